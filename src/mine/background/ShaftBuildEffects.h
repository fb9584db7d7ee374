#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "mine/scene/MineSceneBehaviour.h"

namespace deadrock {

class AnimatedCharacter;

// The two construction effects of the column: the shaft effect where a bought shaft opens and the tier
// effect at a tier marker when a broken barrier reveals the next tier. The column places and times them;
// this only shows, plays and hides them. Both start hidden.
class ShaftBuildEffects : public MineSceneBehaviour {
public:
    static constexpr float kTierStepSeconds = 0.2f;

    engine::Handle<engine::GameObject> shaftEffect;
    std::vector<engine::Handle<AnimatedCharacter>> shaftCharacters;
    engine::Handle<engine::GameObject> tierEffect;
    std::vector<engine::Handle<AnimatedCharacter>> tierCharacters;

    void PlayShaftEffect();
    void HideShaftEffect();
    void PlayTierEffect();
    void HideTierEffect();

protected:
    void Awake() override;

private:
    engine::Routine TierRoutine();
};

}  // namespace deadrock
