#pragma once

#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

class Collider2D;
class GameObject;
class World;

// Point queries against the world's colliders, for taps on world objects (the event system asks after
// the interface had no hit).
class Physics2D {
public:
    // The object of the topmost collider under the point, or null. Topmost follows drawing order: the
    // sort key of the renderer on the collider's object (or its nearest parent with one), then the
    // smaller z, then the later in hierarchy order.
    static GameObject* RaycastWorld(const World& world, Vec2 worldPoint);
    // The same through the main camera, from screen pixels (null without a camera).
    static GameObject* RaycastScreen(const World& world, Vec2 screenPoint);
    // Every collider under the point, topmost first.
    static std::vector<Collider2D*> RaycastWorldAll(const World& world, Vec2 worldPoint);

    // The colliders of the world taking part in raycasts (active and enabled), in enabling order.
    static std::vector<Collider2D*> ActiveColliders(const World& world);

private:
    friend class Collider2D;
    static void Register(Collider2D& collider);
    static void Unregister(Collider2D& collider);
};

}  // namespace engine
