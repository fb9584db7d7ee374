#pragma once

#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

// A weak, generation-checked reference to an Object (or a type derived from it). It reads as empty once
// the target has been destroyed. Use it for anything you do not own: a controller found in another scene,
// a tween's target, a callback's receiver.
template <class T>
class Handle {
public:
    Handle() = default;
    // Implicit on purpose: a component or object converts to a handle wherever one is expected.
    Handle(T* target) : id_(target ? target->HandleId() : HandleRegistry::Id{}) {}
    Handle(T& target) : id_(target.HandleId()) {}

    template <class U>
    requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>) Handle(const Handle<U>& other)
        : id_(other.Id()) {}

    T* Get() const { return static_cast<T*>(HandleRegistry::Resolve(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() { id_ = {}; }
    HandleRegistry::Id Id() const { return id_; }

    bool operator==(const Handle& other) const { return id_ == other.id_; }

private:
    HandleRegistry::Id id_;
};

}  // namespace engine
