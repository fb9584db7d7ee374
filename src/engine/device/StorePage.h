#pragma once

#include <string>
#include <string_view>

namespace engine {

// The application's page in the platform's store, where a happy player can rate it.
class StorePage {
public:
    static constexpr std::string_view kMarketPrefix = "market://details?id=";

    virtual ~StorePage() = default;
    virtual void Open() = 0;

    // The phone's store link for an application id.
    static std::string MarketAddress(std::string_view applicationId) {
        return std::string(kMarketPrefix) + std::string(applicationId);
    }
};

}  // namespace engine
