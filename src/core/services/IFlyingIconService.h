#pragma once

#include <cstdint>

#include "core/data/Enums.h"
#include "core/services/FlyingIconKind.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace deadrock {

// Icons that burst from a point and fly to the counter of what they stand for.
class IFlyingIconService {
public:
    virtual ~IFlyingIconService() = default;

    // Starts `count` icons of `type` from `origin` (empty: the effect's default origin) towards the
    // counter of `kind`; returns at once.
    virtual void FlyIcons(ResourceType type, engine::Handle<engine::GameObject> origin, FlyingIconKind kind,
                          int32_t count) = 0;
};

}  // namespace deadrock
