#pragma once

namespace engine {

// Base of the systems a World owns (tweens, interface, drawing, input events). A world makes each kind
// once, on first use through World::System<T>(), and destroys them after every object is gone.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
};

}  // namespace engine
