#pragma once

#include <optional>
#include <string>

namespace engine {

// The game-services cloud key-value store. It starts on request and comes up in the background (sign-in,
// synchronisation); callers poll IsInitialised. Until then Get gives nothing and Set refuses.
class CloudStore {
public:
    virtual ~CloudStore() = default;

    virtual bool IsInitialised() = 0;
    // Starts the store; harmless when it is already starting or up.
    virtual void Initialise() = 0;
    // The string stored under key; nothing when absent or while the store is not up.
    virtual std::optional<std::string> Get(const std::string& key) = 0;
    // Stores value under key. False when the store is not up or the write failed.
    virtual bool Set(const std::string& key, const std::string& value) = 0;
    // Returns once every value set so far has been handed to the store's storage (or failed to).
    virtual void WaitForWrites() {}
};

}  // namespace engine
