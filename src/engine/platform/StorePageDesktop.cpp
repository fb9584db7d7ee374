/*
 * Logs the configured address and passes it to an opener, unless the address is empty or the run
 * is headless.
 */
#include "engine/platform/StorePageDesktop.h"

#include <utility>

#include <SDL.h>

#include "engine/io/Log.h"

namespace engine {

StorePageDesktop::StorePageDesktop(std::string address, bool headless, Opener opener)
    : address_(std::move(address)), headless_(headless), opener_(std::move(opener)) {
    // Filling in a default lets Open call opener_ unchecked; an empty std::function would throw.
    if (!opener_) {
        opener_ = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
    }
}

void StorePageDesktop::Open() {
    if (address_.empty()) {
        LogInfo("store page: none configured");
        return;
    }
    LogInfo("store page: {}", address_);
    if (headless_) {
        return;
    }
    if (!opener_(address_)) {
        LogWarning("store page: could not open {} ({})", address_, SDL_GetError());
    }
}

}  // namespace engine
