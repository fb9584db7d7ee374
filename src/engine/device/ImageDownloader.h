#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Pictures by web address (friends' avatars). The answer comes on a later frame, never inside the call:
// the encoded picture, or nothing when it could not be fetched.
class ImageDownloader {
public:
    using Done = std::function<void(std::optional<std::string> encoded)>;

    // The largest picture file taken, and the longest address.
    static constexpr size_t kMaxBytes = 1 << 20;
    static constexpr size_t kMaxAddressLength = 2048;

    virtual ~ImageDownloader() = default;
    virtual void Download(const std::string& address, Done done) = 0;

    // Secure web addresses only, of printable characters and without blanks.
    static bool IsAllowedAddress(std::string_view address) {
        constexpr std::string_view kScheme = "https://";
        if (address.size() <= kScheme.size() || address.size() > kMaxAddressLength ||
            address.substr(0, kScheme.size()) != kScheme) {
            return false;
        }
        for (const char c : address) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte <= 0x20 || byte >= 0x7f) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace engine
