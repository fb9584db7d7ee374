#pragma once

#include <functional>
#include <string>

#include "engine/device/StorePage.h"

namespace engine {

// The store page on the desktop: the address set at build time, opened in the system's browser. Every
// opening writes "store page: <address>" to the log; a headless run and an empty address only log, so
// that tests and CI never start a browser.
class StorePageDesktop : public StorePage {
public:
    // Hands an address to the system; false when it could not. SDL_OpenURL by default.
    using Opener = std::function<bool(const std::string& address)>;

    StorePageDesktop(std::string address, bool headless, Opener opener = {});

    void Open() override;
    const std::string& Address() const { return address_; }

private:
    std::string address_;
    bool headless_;
    Opener opener_;
};

}  // namespace engine
