/*
 * Runs the tutorial one step at a time. ShowStep filters a request and starts it or queues it
 * behind the current one; Begin places a bare arrow or lets the speech box talk first, after which
 * OnSpeechFinished adds arrow and focus frame. LateUpdate keeps the marks on the target, and a
 * completed step or lost target returns phase_ to Idle and lets ShowNext take the next request.
 * These paths share phase_, current_ and serial_, the last telling a late speech callback from a
 * current one. Apart from that, the class attaches flash effects to buttons and sprites and builds
 * its own template.
 */
#include "ui/tutorial/TutorialManager.h"

#include <algorithm>
#include <cmath>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/ScreenMetrics.h"
#include "core/services/IMineViewScroll.h"
#include "engine/io/Log.h"
#include "engine/math/Affine2D.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/dialogs/DialogController.h"
#include "ui/effects/ButtonFlashEffect.h"
#include "ui/effects/EffectTemplates.h"
#include "ui/effects/SpriteFlashEffect.h"
#include "ui/feedback/ToastMessage.h"
#include "ui/tutorial/TutorialFeature.h"

namespace deadrock {

namespace {

constexpr engine::Vec2 kUiArrowSize{110.0f, 140.0f};
// The scene arrow's picture is 1.4 units high (140 px at 100 px per unit).
constexpr float kWorldArrowHalfHeight = 0.7f;
// A scene target whose point lies this close to the screen's top or bottom edge (share of the height)
// is scrolled into view; the view is asked again at most once a second while it stays out.
constexpr float kVisibleMargin = 0.1f;
constexpr double kScrollRetrySeconds = 1.0;

// Writes `out` only when it returns true. A determinant that is zero or not finite is refused,
// since dividing by it would put infinities or NaN into the positions of the marks.
bool InvertAffine(const engine::Affine2D& m, engine::Affine2D& out) {
    const float det = m.a * m.d - m.b * m.c;
    if (det == 0.0f || !std::isfinite(det)) {
        return false;
    }
    const float a = m.d / det;
    const float b = -m.b / det;
    const float c = -m.c / det;
    const float d = m.a / det;
    out = {a, b, c, d, -(a * m.tx + c * m.ty), -(b * m.tx + d * m.ty)};
    return true;
}

static_assert(TutorialManager::kCanvasSortingOrder > DialogController::kCanvasSortingOrder,
              "the tutorial's marks lie over every dialog");
static_assert(TutorialManager::kCanvasSortingOrder < ToastMessage::kCanvasOrder,
              "a toast shows over the tutorial");

// Looked up on each call rather than kept, so a change of main camera cannot leave an old pointer
// behind.
IMineViewScroll* MainScroller(const engine::World& world) {
    engine::CameraComponent* camera = engine::CameraComponent::Main(world);
    return camera != nullptr ? camera->GetGameObject().GetComponent<IMineViewScroll>() : nullptr;
}

}  // namespace

// ---- The step table ----

std::vector<std::string> TutorialManager::LinesOf(int32_t step) {
    // Neighbouring literals join into one line and only a comma starts another: TapShaftLevel
    // gives one line, EarnedMoneyStory two. A literal that is continued needs its trailing space.
    // A step without a case gives an empty list.
    switch (static_cast<TutorialStep>(step)) {
        case TutorialStep::OpenFirstShaft:
            return {"Hello, we hiring zombies are coming to work for you!"};
        case TutorialStep::TapMiner:
            return {"Tap into zombies to mine minerals!"};
        case TutorialStep::TapElevator:
            return {"Tap into the zombies in the elevator to transport minerals to the ground!"};
        case TutorialStep::TapTransporter:
            return {"Great! Tap into zombie transport to transfer minerals to the warehouse!"};
        case TutorialStep::TapShaftLevel:
            return {
                "Shaft has been able to expand, expanding Shaft will help increase the number of minerals "
                "collected in that shaft."};
        case TutorialStep::EarnedMoneyStory:
            return {
                "You have just earned money from collecting minerals, and money will help you expand your "
                "shafts and other gathering places.",
                "All human are waiting for you, keep going!"};
        case TutorialStep::TapManagerSeat:
            return {
                "Hire manager will urge Zombie to work harder, each Manager has a skill to speed up the "
                "speed of collecting minerals, let's explore together!"};
        case TutorialStep::SafeContinentStory:
            return {
                "After the relentless efforts of humans, Europe is safe, this is no longer the dead land.",
                "However there are places where the ruins of Hades comet still exist.",
                "People are still searching and rejecting it in the hope that the planet will come back as "
                "it began."};
        case TutorialStep::OpenSecondShaft:
            return {
                "The deeper underground is, the faster the speed of collecting minerals, let's unlock more "
                "Shaft."};
        case TutorialStep::LaboratoryIntro:
            return {
                "Research Laboratory is the place to study new technologies that speed up the rate of zombie "
                "exploitation all around the world.",
                "Try to find some skill points to upgrade it, you will see the great effect!"};
        case TutorialStep::WorkshopIntro:
            return {
                "The workshop is where the zombies are upgraded in different locations. As it upgrades, the "
                "productivity of zombies is increasing rapidly."};
        case TutorialStep::TapMole:
            return {
                "Look ! There is a mole appears on a mine shaft. Try to tap on the mole as fast as "
                "possible!"};
        case TutorialStep::ActivateManagerSkill:
            return {"Every manager has his own skill, tap on the skill icon to activate that skill!"};
        default:
            return {};
    }
}

// False for the story steps, which talk and then end without arrow or frame. Begin stores the
// answer in focusWanted_ for OnSpeechFinished, which does not add such a step to completedSteps.
bool TutorialManager::ShowsMarks(int32_t step) {
    switch (static_cast<TutorialStep>(step)) {
        case TutorialStep::EarnedMoneyStory:
        case TutorialStep::SafeContinentStory:
        case TutorialStep::LaboratoryIntro:
        case TutorialStep::WorkshopIntro:
            return false;
        default:
            return true;
    }
}

// ---- Requests and completions ----

void TutorialManager::ShowStep(int32_t step, engine::Handle<engine::GameObject> target, bool isUi,
                               float arrowHeight, bool withSpeech, float focusScale,
                               engine::Vector3 focusOffset) {
    // Together with the queue search below this keeps a step from being held twice: it is refused
    // when completed, marked, current or already waiting.
    if (step < 0 || step >= kTutorialStepCount || IsCompleted(step) || activeArrows.count(step) != 0 ||
        IsStepShowing(step)) {
        return;
    }
    // The tutorial ends for good once the player went to the world map.
    if (DataManager::HasInstance() && DataManager::Instance().savegame.IsCompleteTutorial) {
        return;
    }
    const bool queued =
        std::any_of(queue_.begin(), queue_.end(), [step](const Request& r) { return r.step == step; });
    if (queued) {
        return;
    }
    // Goes off as soon as a request is accepted, even if it only joins the queue; the next
    // RefreshScrolling decides anew.
    SetScrolling(false);
    engine::LogInfo("Tut {}", step);
    Request request;
    request.step = step;
    request.target = target;
    request.isUi = isUi;
    // A height or scale that is not finite becomes 1, so NaN cannot reach a transform. The scale
    // must also be positive: 0 would collapse the frame together with its covers, so it becomes 1
    // too.
    request.arrowHeight = std::isfinite(arrowHeight) ? arrowHeight : 1.0f;
    request.withSpeech = withSpeech;
    request.focusScale = std::isfinite(focusScale) && focusScale > 0.0f ? focusScale : 1.0f;
    request.focusOffset = focusOffset;
    // One step runs at a time; later requests wait in the order they came.
    if (phase_ != Phase::Idle) {
        queue_.push_back(std::move(request));
        return;
    }
    Begin(std::move(request));
}

// A step with an entry in activeArrows has its marks hidden and is recorded; any other is only
// taken out of the queue. Either way scrolling is worked out again and ShowNext is called, which
// does nothing while another step still runs.
void TutorialManager::CompleteStep(int32_t step) {
    if (activeArrows.count(step) != 0) {
        HideArrows();
        activeArrows.erase(step);
        if (TutorialFocus* frame = focus.Get()) {
            frame->Hide();
        }
        completedSteps.push_back(static_cast<TutorialStep>(step));
        // Only the current step's own completion frees the phase; an entry of another step leaves
        // the running one alone.
        if (phase_ == Phase::Marked && current_.step == step) {
            phase_ = Phase::Idle;
            ++serial_;
        }
    } else {
        // The player did a waiting step before it came up: it is not shown at all.
        std::erase_if(queue_, [step](const Request& r) { return r.step == step; });
    }
    RefreshScrolling();
    ShowNext();
}

// Clears the marks and the queue without recording anything as completed, so the steps can be
// requested again. A step that is still speaking keeps its phase, and scrolling stays off for it.
void TutorialManager::HideTutorialMarks() {
    HideArrows();
    activeArrows.clear();
    if (TutorialFocus* frame = focus.Get()) {
        frame->Hide();
    }
    if (phase_ == Phase::Marked) {
        phase_ = Phase::Idle;
        ++serial_;
    }
    queue_.clear();
    RefreshScrolling();
}

bool TutorialManager::IsStepShowing(int32_t step) const {
    return phase_ != Phase::Idle && current_.step == step;
}

bool TutorialManager::IsCompleted(int32_t step) const {
    return std::find(completedSteps.begin(), completedSteps.end(), static_cast<TutorialStep>(step)) !=
           completedSteps.end();
}

// The waiting steps, next one first; the current step is not among them.
std::vector<int32_t> TutorialManager::QueuedSteps() const {
    std::vector<int32_t> steps;
    steps.reserve(queue_.size());
    for (const Request& request : queue_) {
        steps.push_back(request.step);
    }
    return steps;
}

// An inactive target counts as lost just like a destroyed one, so closing the panel it sits on is
// enough to drop the step.
bool TutorialManager::TargetLive(const Request& request) {
    const engine::GameObject* target = request.target.Get();
    return target != nullptr && !target->IsDestroyPending() && target->ActiveInHierarchy();
}

// Chooses between speaking first and a bare arrow. The laboratory and workshop steps speak in any
// case, the safe continent story when mineUnlocked is 1. Otherwise a step speaks only when asked
// to and while mineUnlocked is 0, which is also the value used without a DataManager. TapMiner
// with speech wanted and mineUnlocked at 2 gets just the arrow.
bool TutorialManager::TakesSpeechPath(const Request& request) const {
    const int32_t mineUnlocked =
        DataManager::HasInstance() ? DataManager::Instance().savegame.mineUnlocked : 0;
    const auto step = static_cast<TutorialStep>(request.step);
    if (step == TutorialStep::LaboratoryIntro || step == TutorialStep::WorkshopIntro) {
        return true;
    }
    if (step == TutorialStep::SafeContinentStory && mineUnlocked == 1) {
        return true;
    }
    if (!request.withSpeech || mineUnlocked != 0) {
        return false;
    }
    if (request.isUi) {
        return true;
    }
    // A scene target gets no speech while a dialog is open; a screen target has already passed
    // above. Without a controller, or with one whose dialogs are of another type, no dialog counts
    // as open.
    GameController* controller = Controller();
    auto* dialogs =
        controller != nullptr ? dynamic_cast<DialogController*>(controller->DialogController()) : nullptr;
    return dialogs == nullptr || dialogs->CountOpenDialogs() == 0;
}

void TutorialManager::Begin(Request request) {
    // ShowNext calls Begin again with the next waiting request, so a run of lost targets is used
    // up until one is live or the queue is empty.
    if (!TargetLive(request)) {
        // Nothing is placed for a target that is gone.
        ShowNext();
        return;
    }
    current_ = std::move(request);
    // The speech callback carries this number. Ending a step raises serial_ or the next Begin
    // does, so a callback left over from an earlier step no longer matches.
    const uint64_t serial = ++serial_;
    if (!TakesSpeechPath(current_)) {
        phase_ = Phase::Marked;
        // This path shows no focus frame, and Follow returns before its scrolling part while the
        // frame is hidden, so the view is not moved to the target either.
        focusWanted_ = false;
        PlaceArrow(current_.step, current_.target, current_.isUi, current_.arrowHeight);
        return;
    }
    phase_ = Phase::Speaking;
    focusWanted_ = ShowsMarks(current_.step);
    TutorialSpeechBox* box = speechBox.Get();
    // Without a speech box the step goes on as if its lines had been read.
    if (box == nullptr) {
        OnSpeechFinished(serial);
        return;
    }
    // The callback holds a handle instead of `this`, because the box may call it after the manager
    // is gone.
    engine::Handle<TutorialManager> self(this);
    box->Show(LinesOf(current_.step), [self, serial] {
        if (TutorialManager* manager = self.Get()) {
            manager->OnSpeechFinished(serial);
        }
    });
}

void TutorialManager::OnSpeechFinished(uint64_t serial) {
    // The serial stops a callback of an earlier step, the phase a second callback of the same
    // step.
    if (serial != serial_ || phase_ != Phase::Speaking) {
        return;
    }
    if (TutorialSpeechBox* box = speechBox.Get()) {
        box->Hide();
    }
    if (!focusWanted_) {
        // A story step: nothing to point at, and the view may scroll again.
        phase_ = Phase::Idle;
        // phase_ has to be Idle before these two calls: RefreshScrolling reads it to allow
        // scrolling, and ShowNext starts nothing otherwise.
        RefreshScrolling();
        ShowNext();
        return;
    }
    // The target was live when the step began but may have gone while the speech ran.
    if (!TargetLive(current_)) {
        DropCurrent();
        return;
    }
    phase_ = Phase::Marked;
    PlaceArrow(current_.step, current_.target, current_.isUi, current_.arrowHeight);
    if (TutorialFocus* frame = focus.Get()) {
        // Set before Show, which takes the frame's current scale as the one to settle to. A
        // focusScale of 1.5 with an AspectScale of 0.8 gives 1.2.
        frame->GetTransform().SetLocalScale(engine::Vector3::One() *
                                            (current_.focusScale * ScreenMetrics::AspectScale));
        engine::Vec2 screen;
        const bool projected = TargetScreenPoint(current_, screen);
        const engine::Vec2 canvas = projected ? ScreenToCanvas(screen) : engine::Vec2{};
        // The offset is added after the conversion, so it is in canvas units. When the target
        // could not be projected the frame opens around the canvas origin, and Follow moves it
        // once a projection succeeds.
        frame->Show({canvas.x + current_.focusOffset.x, canvas.y + current_.focusOffset.y});
    }
    // Lifts the wait left by an earlier scroll request, so the new target can be scrolled to at
    // once.
    nextScrollAt_ = 0.0;
    ScrollTargetIntoView(current_);
}

void TutorialManager::ShowNext() {
    // Begin normally leaves Idle and so ends the loop. It goes on only past requests completed
    // while they waited or whose target is lost.
    while (phase_ == Phase::Idle && !queue_.empty()) {
        Request next = std::move(queue_.front());
        queue_.pop_front();
        if (IsCompleted(next.step)) {
            continue;
        }
        Begin(std::move(next));
    }
}

// Ends the current step without recording it as completed, then lets the next one start. It is
// used when the target is lost and when the scene unloads.
void TutorialManager::DropCurrent() {
    if (phase_ == Phase::Speaking) {
        if (TutorialSpeechBox* box = speechBox.Get()) {
            box->Hide();
        }
    }
    // The erase tells whether this step had placed an arrow; a step still speaking has none to
    // hide.
    if (activeArrows.erase(current_.step) != 0) {
        HideArrows();
    }
    if (TutorialFocus* frame = focus.Get()) {
        frame->Hide();
    }
    // Hide has already cleared the frame's shown flag, although its fade still runs, so with the
    // phase at Idle RefreshScrolling can switch scrolling on now. The raised serial makes a
    // pending speech callback lapse.
    phase_ = Phase::Idle;
    ++serial_;
    RefreshScrolling();
    ShowNext();
}

// Deactivates both arrows, whichever one the step used. The entries in activeArrows are left to
// the caller.
void TutorialManager::HideArrows() {
    if (TutorialArrowVariant* arrow = uiArrow.Get()) {
        arrow->GetGameObject().SetActive(false);
    }
    if (TutorialArrow* arrow = worldArrow.Get()) {
        arrow->GetGameObject().SetActive(false);
    }
}

void TutorialManager::PlaceArrow(int32_t step, engine::Handle<engine::GameObject> target, bool isUi,
                                 float arrowHeight) {
    if (target.Get() == nullptr) {
        return;
    }
    // The cast gives both branches the common base type, so the code below treats the screen and
    // the scene arrow alike.
    TutorialArrow* arrow = isUi ? static_cast<TutorialArrow*>(uiArrow.Get()) : worldArrow.Get();
    if (arrow == nullptr) {
        return;
    }
    // A temporary request that holds just the fields ArrowRestPoint reads.
    Request placed;
    placed.target = target;
    placed.isUi = isUi;
    placed.arrowHeight = arrowHeight;
    arrow->GetGameObject().SetActive(true);
    arrow->SetRestPosition(ArrowRestPoint(placed));
    // The entry makes the step one that CompleteStep can finish, and tells Follow which arrow to
    // move.
    activeArrows[step] = engine::Handle<TutorialArrow>(arrow);
}

// ---- Following the target ----

void TutorialManager::LateUpdate() {
    if (phase_ == Phase::Idle) {
        return;
    }
    // Checked while speaking as well, so a target lost in the middle of a speech ends the step
    // without waiting for the last line.
    if (!TargetLive(current_)) {
        DropCurrent();
        return;
    }
    if (phase_ == Phase::Marked) {
        Follow();
    }
}

void TutorialManager::Follow() {
    auto entry = activeArrows.find(current_.step);
    if (entry != activeArrows.end()) {
        if (TutorialArrow* arrow = entry->second.Get()) {
            arrow->SetRestPosition(ArrowRestPoint(current_));
        }
    }
    TutorialFocus* frame = focus.Get();
    if (frame == nullptr || !frame->IsShown()) {
        return;
    }
    engine::Vec2 screen;
    // Without a projection the frame stays where it last stood.
    if (!TargetScreenPoint(current_, screen)) {
        return;
    }
    const engine::Vec2 canvas = ScreenToCanvas(screen);
    frame->MoveTo({canvas.x + current_.focusOffset.x, canvas.y + current_.focusOffset.y});
    ScrollTargetIntoView(current_);
}

// Gives the target's point in screen coordinates; `out` is left untouched when the result is
// false. A screen target needs no camera, a scene target fails without a main one.
bool TutorialManager::TargetScreenPoint(const Request& request, engine::Vec2& out) const {
    engine::GameObject* target = request.target.Get();
    if (target == nullptr) {
        return false;
    }
    if (request.isUi) {
        if (auto* rect = target->GetComponent<engine::RectTransform>()) {
            out = rect->LocalToScreenPoint({0.0f, 0.0f});
            return true;
        }
        // A screen target without a RectTransform has its transform position read as canvas units.
        const engine::Vector3 position = target->GetTransform().Position();
        out = CanvasToScreen({position.x, position.y});
        return true;
    }
    engine::CameraComponent* camera = engine::CameraComponent::Main(GetWorld());
    if (camera == nullptr) {
        return false;
    }
    const engine::Vector3 position = target->GetTransform().Position();
    out = camera->WorldToScreen({position.x, position.y});
    return true;
}

engine::Vector3 TutorialManager::ArrowRestPoint(const Request& request) const {
    engine::GameObject* target = request.target.Get();
    if (target == nullptr) {
        return {};
    }
    if (!request.isUi) {
        // Scene arrows live in world units, so the height is added as it is; z is flattened to 0
        // for the 2D scene.
        engine::Vector3 position = target->GetTransform().Position();
        position.y += request.arrowHeight;
        position.z = 0.0f;
        return position;
    }
    engine::Vec2 screen;
    // The result can be ignored: the target was checked above, and for a screen target that is the
    // only way to fail.
    TargetScreenPoint(request, screen);
    const engine::Vec2 canvas = ScreenToCanvas(screen);
    // arrowHeight is given in world units for both kinds of target. With PixelsPerUnit at 100, a
    // height of 1.5 lifts the screen arrow by 150 canvas units.
    return {canvas.x, canvas.y + request.arrowHeight * ScreenMetrics::PixelsPerUnit, 0.0f};
}

engine::Vec2 TutorialManager::ScreenToCanvas(engine::Vec2 screen) const {
    engine::Affine2D toCanvas;
    // A canvas transform that cannot be inverted gives the point back unchanged.
    if (!InvertAffine(engine::Canvas::CanvasToScreenIn(GetWorld()), toCanvas)) {
        return screen;
    }
    return toCanvas.Apply(screen);
}

engine::Vec2 TutorialManager::CanvasToScreen(engine::Vec2 canvas) const {
    return engine::Canvas::CanvasToScreenIn(GetWorld()).Apply(canvas);
}

// The frame's place taken from canvas to screen coordinates, offset included; the zero point
// without a frame.
engine::Vec2 TutorialManager::FocusScreenPoint() const {
    const TutorialFocus* frame = focus.Get();
    return frame != nullptr ? CanvasToScreen(frame->Position()) : engine::Vec2{};
}

// ---- Scrolling ----

void TutorialManager::SetScrolling(bool enabled) const {
    if (IMineViewScroll* scroller = MainScroller(GetWorld())) {
        scroller->SetScrollingEnabled(enabled);
    }
}

void TutorialManager::RefreshScrolling() const {
    const TutorialFocus* frame = focus.Get();
    const bool focused = frame != nullptr && frame->IsShown();
    // Speech and a shown frame each block scrolling. An arrow alone does not count here, so with
    // just an arrow up this call allows scrolling.
    SetScrolling(phase_ != Phase::Speaking && !focused);
}

void TutorialManager::ScrollTargetIntoView(const Request& request) {
    // Screen targets do not move with the mine view, so scrolling it could not bring them closer.
    if (request.isUi) {
        return;
    }
    engine::CameraComponent* camera = engine::CameraComponent::Main(GetWorld());
    IMineViewScroll* scroller = MainScroller(GetWorld());
    engine::GameObject* target = request.target.Get();
    // Real time, so the retry wait also runs out while game time is paused.
    const double now = GetTime().RealtimeSinceStartup();
    if (camera == nullptr || scroller == nullptr || target == nullptr || now < nextScrollAt_) {
        return;
    }
    const engine::Vector3 position = target->GetTransform().Position();
    const engine::Vec2 viewport = camera->WorldToViewport({position.x, position.y});
    // A height of 0.5 counts as visible, 0.95 does not. Leaving here keeps nextScrollAt_ as it
    // was, so a target that later slips out is not held up by this check.
    if (viewport.y >= kVisibleMargin && viewport.y <= 1.0f - kVisibleMargin) {
        return;
    }
    nextScrollAt_ = now + kScrollRetrySeconds;
    scroller->ScrollToShow(position.y);
}

// ---- Shines ----

void TutorialManager::FlashButton(engine::Handle<engine::Component> button) {
    engine::Component* owner = button.Get();
    // A button carries at most one flash; the effect is found among its children, so asking again
    // changes nothing.
    if (owner == nullptr ||
        owner->GetGameObject().GetComponentInChildren<ButtonFlashEffect>(true) != nullptr) {
        return;
    }
    engine::GameObject& object = owner->GetGameObject();
    // The button's own image is preferred, and one on a child serves when it has none.
    auto* image = object.GetComponent<engine::Image>();
    if (image == nullptr) {
        image = object.GetComponentInChildren<engine::Image>(true);
    }
    if (image == nullptr) {
        return;
    }
    engine::World& world = GetWorld();
    // The effect templates are registered on first need, so flashing does not depend on an earlier
    // setup step.
    if (!world.HasTemplate(EffectTemplates::kButtonFlash)) {
        EffectTemplates::RegisterAll(world);
    }
    // Created under the button, which is how a repeated FlashButton and StopButtonFlash find it
    // again.
    auto* effect = world.InstantiateTemplate<ButtonFlashEffect>(EffectTemplates::kButtonFlash, &object);
    if (effect != nullptr) {
        effect->Attach(*image);
    }
}

void TutorialManager::StopButtonFlash(engine::Handle<engine::Component> button) {
    if (engine::Component* owner = button.Get()) {
        if (auto* effect = owner->GetGameObject().GetComponentInChildren<ButtonFlashEffect>(true)) {
            effect->Remove();
        }
    }
}

void TutorialManager::FlashSprite(engine::Handle<engine::Component> spriteRenderer) {
    // The handle is of the general component type; the cast turns both an empty handle and a
    // component that is no sprite renderer into null.
    auto* renderer = dynamic_cast<engine::SpriteRenderer*>(spriteRenderer.Get());
    if (renderer == nullptr ||
        renderer->GetGameObject().GetComponentInChildren<SpriteFlashEffect>(true) != nullptr) {
        return;
    }
    engine::World& world = GetWorld();
    if (!world.HasTemplate(EffectTemplates::kSpriteFlash)) {
        EffectTemplates::RegisterAll(world);
    }
    auto* effect = world.InstantiateTemplate<SpriteFlashEffect>(EffectTemplates::kSpriteFlash,
                                                                &renderer->GetGameObject());
    if (effect != nullptr) {
        effect->Attach(*renderer);
    }
}

void TutorialManager::StopSpriteFlash(engine::Handle<engine::Component> spriteRenderer) {
    // Needs no cast to a renderer, since the effect is looked up through the object alone.
    if (engine::Component* owner = spriteRenderer.Get()) {
        if (auto* effect = owner->GetGameObject().GetComponentInChildren<SpriteFlashEffect>(true)) {
            effect->Remove();
        }
    }
}

// ---- Lifecycle and building ----

void TutorialManager::Awake() {
    GameBehaviour::Awake();
    GetWorld().Scenes().sceneUnloaded.Add([this](engine::Scene& scene) { OnSceneUnloaded(scene); }, *this);
}

void TutorialManager::OnEnable() {
    HideArrows();
}

void TutorialManager::OnSceneUnloaded(engine::Scene&) {
    // The marks and the waiting steps belong to the screen that is going.
    queue_.clear();
    // The queue has to be empty by now: DropCurrent ends in ShowNext, which would otherwise start
    // a waiting step on the screen that is closing.
    if (phase_ != Phase::Idle) {
        DropCurrent();
    }
}

// Builds the whole hierarchy under `root` and stores handles to its parts in the manager. Both
// arrows start inactive, and PlaceArrow activates the one a step needs.
void TutorialManager::BuildTemplate(engine::GameObject& root) {
    auto& manager = root.AddComponent<TutorialManager>();

    engine::GameObject& canvasObject = root.CreateChild("TutorialCanvas");
    canvasObject.AddComponent<engine::Canvas>().sortingOrder = kCanvasSortingOrder;
    manager.focus = engine::Handle<TutorialFocus>(&TutorialFocus::Create(canvasObject));

    engine::GameObject& arrowLayer = canvasObject.CreateChild("ArrowLayer");
    arrowLayer.AddComponent<engine::RectTransform>().StretchToParent();
    manager.uiArrowParent = engine::Handle<engine::GameObject>(&arrowLayer);
    engine::GameObject& uiArrowObject = arrowLayer.CreateChild("UiArrow");
    auto& arrowRect = uiArrowObject.AddComponent<engine::RectTransform>();
    // Anchored bottom-left, so the anchored position equals the canvas point from ArrowRestPoint;
    // the pivot at the bottom middle puts the arrow's tip on that point.
    arrowRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    arrowRect.pivot = {0.5f, 0.0f};
    arrowRect.sizeDelta = kUiArrowSize;
    auto& arrowImage = uiArrowObject.AddComponent<engine::Image>();
    arrowImage.SetSprite(kUiArrowArt);
    // The arrow stands over its target and must not catch the taps meant for it.
    arrowImage.raycastTarget = false;
    manager.uiArrow =
        engine::Handle<TutorialArrowVariant>(&uiArrowObject.AddComponent<TutorialArrowVariant>());
    uiArrowObject.SetActive(false);

    manager.speechBox = engine::Handle<TutorialSpeechBox>(&TutorialSpeechBox::Create(canvasObject));

    engine::GameObject& worldArrowObject = root.CreateChild("WorldArrow");
    // The picture stands on its tip: the arrow's point is the bottom of the picture.
    engine::GameObject& spriteObject = worldArrowObject.CreateChild("Picture");
    // Raised by half its height, a picture centred on its origin spans 0 to 1.4 above the arrow
    // object, whose own position is the tip. The bounce moves the parent and leaves this offset
    // alone.
    spriteObject.GetTransform().SetLocalPosition({0.0f, kWorldArrowHalfHeight, 0.0f});
    auto& sprite = spriteObject.AddComponent<engine::SpriteRenderer>(kWorldArrowArt);
    sprite.SetSortingOrder(kWorldArrowOrder);
    manager.worldArrow = engine::Handle<TutorialArrow>(&worldArrowObject.AddComponent<TutorialArrow>());
    worldArrowObject.SetActive(false);
}

TutorialManager& TutorialManager::CreateUnder(engine::GameObject& parent) {
    engine::World& world = parent.GetWorld();
    // Registers the template only if the world lacks it, so several calls can share one world. The
    // cast-free return relies on BuildTemplate putting a TutorialManager on the root.
    if (!world.HasTemplate(kTemplate)) {
        RegisterTutorialFeature(world);
    }
    auto* manager = world.InstantiateTemplate<TutorialManager>(kTemplate, &parent);
    return *manager;
}

}  // namespace deadrock
