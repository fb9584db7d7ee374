#pragma once

#include "engine/scene/HandleRegistry.h"

namespace engine {

// Base of everything a weak handle can point at (objects, components, scenes). It takes a handle slot on
// construction and frees it on destruction; it can be neither copied nor moved, so its address is stable.
class Object {
public:
    Object() : id_(HandleRegistry::Acquire(this)) {}
    virtual ~Object() { HandleRegistry::Release(id_); }

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    HandleRegistry::Id HandleId() const { return id_; }

private:
    HandleRegistry::Id id_;
};

}  // namespace engine
