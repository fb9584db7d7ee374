#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SpriteRenderer;
}

namespace deadrock {

// A glow of the 2D scene that lights up and goes out at random moments: a blink starts every 4 to 6 s.
class RandomGlowBlink : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> glow;

    static constexpr float kFadeSeconds = 1.5f;

protected:
    void Start() override;

private:
    engine::Routine Blink();
};

}  // namespace deadrock
