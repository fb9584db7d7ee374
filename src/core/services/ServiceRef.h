#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace deadrock {

// A weak reference to a component that provides a service interface. It reads as empty once the
// component is destroyed, so a caller never reaches a service that is gone.
template <class Interface>
class ServiceRef {
public:
    ServiceRef() = default;

    // Empty unless the component implements the interface.
    static ServiceRef From(engine::Component* component) {
        ServiceRef ref;
        if (dynamic_cast<Interface*>(component) != nullptr) {
            ref.component_ = component;
        }
        return ref;
    }

    Interface* Get() const { return dynamic_cast<Interface*>(component_.Get()); }
    engine::Component* GetComponent() const { return component_.Get(); }
    Interface* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { component_.Reset(); }

private:
    engine::Handle<engine::Component> component_;
};

}  // namespace deadrock
