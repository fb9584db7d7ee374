#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/controller/GameBehaviour.h"
#include "core/services/ITutorialService.h"
#include "core/services/TutorialStep.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/tutorial/TutorialArrow.h"
#include "ui/tutorial/TutorialArrowVariant.h"
#include "ui/tutorial/TutorialFocus.h"
#include "ui/tutorial/TutorialSpeechBox.h"

namespace engine {
class Scene;
}

namespace deadrock {

// Leads a new player through the first mine. The screens request a step when its situation arises and
// report when the player did it; the tutorial speaks the step's lines, then points an arrow at the target
// and darkens all but a frame around it. One step at a time: a request while another step speaks or is
// marked waits, in arrival order, until that one is completed, dropped (its target gone) or done without
// marks. Requests for a step already speaking, waiting or marked are ignored, so a screen may repeat its
// request on every refresh. Arrow and focus follow their target each frame; the mine view does not
// scroll under a focus, and a scene target off the screen is scrolled into view. Completed steps are kept
// for the run only. A service child of the GameController.
class TutorialManager : public GameBehaviour, public ITutorialService {
public:
    static constexpr std::string_view kTemplate = "Prefabs/UI/Tutorial";
    // Above the dialogs, below the toast banner.
    static constexpr int kCanvasSortingOrder = 150;
    // The scene arrow draws over the mine.
    static constexpr int kWorldArrowOrder = 30000;
    static constexpr std::string_view kUiArrowArt = "Images/UI/Tutorial/arrow";
    static constexpr std::string_view kWorldArrowArt = "Images/UI/Tutorial/arrow_world";

    engine::Handle<engine::GameObject> uiArrowParent;
    engine::Handle<TutorialFocus> focus;
    engine::Handle<TutorialSpeechBox> speechBox;
    std::map<int32_t, engine::Handle<TutorialArrow>> activeArrows;
    std::vector<TutorialStep> completedSteps;
    engine::Handle<TutorialArrowVariant> uiArrow;
    engine::Handle<TutorialArrow> worldArrow;

    // The step table: the lines spoken before the marks, and whether marks follow the speech.
    static std::vector<std::string> LinesOf(int32_t step);
    static bool ShowsMarks(int32_t step);

    void ShowStep(int32_t step, engine::Handle<engine::GameObject> target, bool isUi, float arrowHeight,
                  bool withSpeech, float focusScale, engine::Vector3 focusOffset) override;
    void CompleteStep(int32_t step) override;
    void HideTutorialMarks() override;
    void FlashButton(engine::Handle<engine::Component> button) override;
    void StopButtonFlash(engine::Handle<engine::Component> button) override;
    void FlashSprite(engine::Handle<engine::Component> spriteRenderer) override;
    void StopSpriteFlash(engine::Handle<engine::Component> spriteRenderer) override;
    void PlaceArrow(int32_t step, engine::Handle<engine::GameObject> target, bool isUi,
                    float arrowHeight) override;
    bool IsStepShowing(int32_t step) const override;

    bool IsCompleted(int32_t step) const;
    // The step speaking or marked now; -1 with none.
    int32_t CurrentStep() const { return phase_ != Phase::Idle ? current_.step : -1; }
    bool IsSpeaking() const { return phase_ == Phase::Speaking; }
    // Steps waiting for the current one, in order.
    std::vector<int32_t> QueuedSteps() const;
    // Where the focus sits on the screen, pixels from the top-left.
    engine::Vec2 FocusScreenPoint() const;

    // Screen pixels (top-left, y down) to tutorial-canvas units (bottom-left, y up), and back.
    engine::Vec2 ScreenToCanvas(engine::Vec2 screen) const;
    engine::Vec2 CanvasToScreen(engine::Vec2 canvas) const;

    // Makes the tutorial (its canvas, focus, speech box and both arrows) under `parent`.
    static TutorialManager& CreateUnder(engine::GameObject& parent);
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    enum class Phase { Idle, Speaking, Marked };
    struct Request {
        int32_t step = -1;
        engine::Handle<engine::GameObject> target;
        bool isUi = false;
        float arrowHeight = 1.0f;
        bool withSpeech = false;
        float focusScale = 1.0f;
        engine::Vector3 focusOffset{};
    };

    static bool TargetLive(const Request& request);
    bool TakesSpeechPath(const Request& request) const;
    void Begin(Request request);
    void OnSpeechFinished(uint64_t serial);
    void ShowNext();
    // Ends the current step without recording it: its speech, arrow and focus go.
    void DropCurrent();
    void HideArrows();
    void Follow();
    // The target's point on the screen, pixels; false when it cannot be projected.
    bool TargetScreenPoint(const Request& request, engine::Vec2& out) const;
    engine::Vector3 ArrowRestPoint(const Request& request) const;
    void SetScrolling(bool enabled) const;
    // Scrolling comes back unless a speech or a focus needs the view to stay.
    void RefreshScrolling() const;
    void ScrollTargetIntoView(const Request& request);
    void OnSceneUnloaded(engine::Scene& scene);

    Phase phase_ = Phase::Idle;
    Request current_;
    bool focusWanted_ = false;
    uint64_t serial_ = 0;
    double nextScrollAt_ = 0.0;
    std::deque<Request> queue_;
};

}  // namespace deadrock
