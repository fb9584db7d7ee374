#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Random;
}

namespace deadrock {

// Gives the sounds of its object a slightly different pitch each time the object starts: the pitch of
// the object's audio source (its SoundManager) is multiplied by 1 + r, r uniform in
// [-variationPercent / 100, +variationPercent / 100].
class RandomPitch : public engine::Component {
public:
    float variationPercent = 10.0f;

    // The varied pitch. A negative variation counts as its size; a variation of 100 % or more is held
    // just below it, so that the pitch stays positive.
    static float Vary(float pitch, float variationPercent, engine::Random& random);

protected:
    void Start() override;
};

}  // namespace deadrock
