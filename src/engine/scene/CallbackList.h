#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

// Identifies one subscription of a CallbackList (0 = none).
struct CallbackToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const CallbackToken&) const = default;
};

// A list of callbacks run in subscription order. The count is read anew before each call, so a callback
// added during a run is called in that run; a callback removed during a run is skipped and freed once the
// run is over (never while it executes). A subscription can be bound to an object: it ends by itself when
// that object is destroyed, and is never called after.
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    CallbackList() = default;
    ~CallbackList() {
        if (alive_) {
            *alive_ = false;
        }
    }
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    CallbackToken Add(Callback callback) { return Insert(std::move(callback), Handle<Object>{}, false); }

    // The callback runs only while `owner` is alive.
    CallbackToken Add(Callback callback, const Object& owner) {
        return Insert(std::move(callback), Handle<Object>(const_cast<Object*>(&owner)), true);
    }

    bool Remove(CallbackToken token) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& entry = *entries_[i];
            if (entry.id == token.id && !entry.removed) {
                MarkRemoved(i);
                return true;
            }
        }
        return false;
    }

    void Clear() {
        if (running_ == 0) {
            entries_.clear();
            return;
        }
        for (auto& entry : entries_) {
            entry->removed = true;
        }
        dirty_ = true;
    }

    // Live subscriptions (bound ones whose owner died count until the next run notices).
    size_t Count() const {
        return static_cast<size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->removed; }));
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) {
        const std::shared_ptr<bool> alive = alive_;
        ++running_;
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry* entry = entries_[i].get();
            if (entry->removed) {
                continue;
            }
            if (entry->bound && !entry->owner.Get()) {
                entry->removed = true;
                dirty_ = true;
                continue;
            }
            entry->callback(args...);
            if (!*alive) {
                return;  // a callback destroyed this list
            }
        }
        if (--running_ == 0 && dirty_) {
            Compact();
        }
    }

private:
    struct Entry {
        uint64_t id = 0;
        Callback callback;
        Handle<Object> owner;
        bool bound = false;
        bool removed = false;
    };

    CallbackToken Insert(Callback callback, Handle<Object> owner, bool bound) {
        if (!callback) {
            return {};
        }
        auto entry = std::make_unique<Entry>();
        entry->id = nextId_++;
        entry->callback = std::move(callback);
        entry->owner = owner;
        entry->bound = bound;
        const CallbackToken token{entry->id};
        entries_.push_back(std::move(entry));
        return token;
    }

    void MarkRemoved(size_t index) {
        if (running_ > 0) {
            entries_[index]->removed = true;
            dirty_ = true;
        } else {
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }

    void Compact() {
        std::erase_if(entries_, [](const auto& e) { return e->removed; });
        dirty_ = false;
    }

    // Entries are boxed so that a callback keeps its address while the list grows during a run.
    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    int running_ = 0;
    bool dirty_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
