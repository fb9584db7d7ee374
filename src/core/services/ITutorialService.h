#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace deadrock {

// The tutorial: steps are requested by the screens and completed when the player did what they ask.
// Steps are numbers of the tutorial-step enumeration (TutorialStep). Targets and flashed widgets are held
// weakly.
class ITutorialService {
public:
    virtual ~ITutorialService() = default;

    // Requests a step: `isUi` says whether the target lives on the canvas (pixels) or in the 2D scene.
    virtual void ShowStep(int32_t step, engine::Handle<engine::GameObject> target, bool isUi,
                          float arrowHeight, bool withSpeech, float focusScale,
                          engine::Vector3 focusOffset) = 0;
    virtual void CompleteStep(int32_t step) = 0;
    // Hides both arrows and the focus and forgets the active steps.
    virtual void HideTutorialMarks() = 0;
    // Shine effects on a screen button or a scene sprite (added once, removed by the matching stop).
    virtual void FlashButton(engine::Handle<engine::Component> button) = 0;
    virtual void StopButtonFlash(engine::Handle<engine::Component> button) = 0;
    virtual void FlashSprite(engine::Handle<engine::Component> spriteRenderer) = 0;
    virtual void StopSpriteFlash(engine::Handle<engine::Component> spriteRenderer) = 0;
    // Puts the step's arrow on the target (ShowStep and the end of a speech use it).
    virtual void PlaceArrow(int32_t step, engine::Handle<engine::GameObject> target, bool isUi,
                            float arrowHeight) = 0;
    // Whether the step is being spoken or marked now (a screen keeps a control quiet meanwhile).
    virtual bool IsStepShowing(int32_t step) const {
        (void)step;
        return false;
    }
};

}  // namespace deadrock
