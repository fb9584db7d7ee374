#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/CloudStore.h"

namespace engine {

// A scriptable cloud store for tests. By default it comes up at the first Initialise and is empty.
// SetDown makes it never come up; SetLate(n) makes it come up only after n further polls (calls of
// IsInitialised, or repeated Initialise calls) once it was asked to start; BecomeInitialised brings it up
// at once. Put holds a document without counting as a Set call; every Set call is recorded.
class FakeCloudStore : public CloudStore {
public:
    struct SetCall {
        std::string key;
        std::string value;
        bool accepted = false;
    };

    FakeCloudStore() = default;

    void SetDown(bool down) { down_ = down; }
    void SetLate(int polls) { remainingPolls_ = polls; }
    void BecomeInitialised() { initialised_ = true; }
    // Makes every Set fail, as a lost connection would.
    void SetFailWrites(bool fail) { failWrites_ = fail; }
    void Put(const std::string& key, const std::string& value) { values_[key] = value; }
    void Erase(const std::string& key) { values_.erase(key); }

    bool IsInitialised() override {
        Poll();
        return initialised_;
    }
    void Initialise() override {
        ++initialiseCalls_;
        if (requested_) {
            Poll();
            return;
        }
        requested_ = true;
        if (!down_ && remainingPolls_ <= 0) {
            initialised_ = true;
        }
    }
    std::optional<std::string> Get(const std::string& key) override {
        ++getCalls_;
        if (!initialised_) {
            return std::nullopt;
        }
        const auto found = values_.find(key);
        if (found == values_.end()) {
            return std::nullopt;
        }
        return found->second;
    }
    bool Set(const std::string& key, const std::string& value) override {
        const bool accepted = initialised_ && !failWrites_;
        setCalls_.push_back(SetCall{key, value, accepted});
        if (accepted) {
            values_[key] = value;
        }
        return accepted;
    }

    int InitialiseCalls() const { return initialiseCalls_; }
    int GetCalls() const { return getCalls_; }
    const std::vector<SetCall>& SetCalls() const { return setCalls_; }
    // What the store holds now, whether it is up or not.
    std::optional<std::string> Stored(const std::string& key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? std::nullopt : std::optional<std::string>(found->second);
    }

private:
    void Poll() {
        if (initialised_ || down_ || !requested_) {
            return;
        }
        if (--remainingPolls_ <= 0) {
            initialised_ = true;
        }
    }

    std::map<std::string, std::string> values_;
    std::vector<SetCall> setCalls_;
    bool down_ = false;
    bool requested_ = false;
    bool initialised_ = false;
    bool failWrites_ = false;
    int remainingPolls_ = 0;
    int initialiseCalls_ = 0;
    int getCalls_ = 0;
};

}  // namespace engine
