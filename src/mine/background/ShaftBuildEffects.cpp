/*
 * Shows, plays and hides the two construction effects by switching their objects on and off and
 * starting their characters' animations. The shaft effect plays its characters together, while the
 * tier effect brings them in one after another through a routine. Each Play call starts its effect
 * over, so it can be used again for a later shaft or tier.
 */
#include "mine/background/ShaftBuildEffects.h"

#include "engine/scene/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "mine/scene/AnimatedCharacter.h"

namespace deadrock {

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace

void ShaftBuildEffects::Awake() {
    MineSceneBehaviour::Awake();
    Show(shaftEffect.Get(), false);
    Show(tierEffect.Get(), false);
}

void ShaftBuildEffects::PlayShaftEffect() {
    Show(shaftEffect.Get(), true);
    for (const auto& handle : shaftCharacters) {
        if (AnimatedCharacter* character = handle.Get()) {
            if (engine::AnimationState* state = character->GetAnimationState()) {
                // The track is emptied first so that a repeated effect does not build on the entry
                // left from the last shaft.
                state->ClearTrack(0);
                state->SetAnimation(0, "animation", false);
            }
        }
    }
}

void ShaftBuildEffects::HideShaftEffect() {
    Show(shaftEffect.Get(), false);
}

void ShaftBuildEffects::PlayTierEffect() {
    // The characters are switched off before their parent is shown, so that TierRoutine can reveal
    // them in turn.
    for (const auto& handle : tierCharacters) {
        if (AnimatedCharacter* character = handle.Get()) {
            character->GetGameObject().SetActive(false);
        }
    }
    Show(tierEffect.Get(), true);
    // A routine still running from an earlier call would reveal characters alongside the new one.
    StopAllRoutines();
    StartRoutine(TierRoutine());
}

void ShaftBuildEffects::HideTierEffect() {
    Show(tierEffect.Get(), false);
}

engine::Routine ShaftBuildEffects::TierRoutine() {
    for (size_t i = 0; i < tierCharacters.size(); ++i) {
        if (AnimatedCharacter* character = tierCharacters[i].Get()) {
            character->GetGameObject().SetActive(true);
            character->Play("animation", false);
        }
        // No wait follows the last character: three of them appear at 0, 0.2 and 0.4 seconds.
        if (i + 1 < tierCharacters.size()) {
            co_await engine::WaitSeconds(kTierStepSeconds);
        }
    }
}

}  // namespace deadrock
