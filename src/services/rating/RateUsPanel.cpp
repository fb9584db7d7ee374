/*
 * Builds the rating panel, shows it on request, takes one rating per showing and closes it again.
 * Open finds or makes the panel and calls Show, which resets the stars and starts the scale-in. A
 * tapped star goes to Rate, which locks the stars and starts a timed wait; the wait and the close
 * button both end in ClosePanel, which scales the window down and then hides the root. Show and
 * ClosePanel first call StopPendingClose, so a wait or tween left from before can't act on the new
 * state.
 */
#include "services/rating/RateUsPanel.h"

#include <fmt/format.h>

#include "core/data/DataManager.h"
#include "engine/device/StorePage.h"
#include "engine/io/Log.h"
#include "engine/scene/WeakCallback.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/ServiceDevices.h"
#include "ui/dialogs/DialogTemplates.h"

namespace deadrock {

namespace {

// Layout at the 1080 x 1920 reference, in the panel's own coordinates (centre of the screen, y up): the
// stars on the screen's line y 1000 at x 300 to 780, the close button at (900, 700).
constexpr engine::Vec2 kPanelSize{880.0f, 640.0f};
// The screen's y runs down from the top and the panel's runs up from the centre, so a line is 960
// minus its screen y: 1000 becomes -40. An x loses 540: 300 becomes -240.
constexpr float kStarY = 960.0f - 1000.0f;
constexpr float kFirstStarX = 300.0f - 540.0f;
// Five stars stand at -240, -120, 0, 120 and 240. Being 112 wide, they leave 8 units between
// neighbours.
constexpr float kStarStep = 120.0f;
constexpr engine::Vec2 kStarSize{112.0f, 112.0f};
constexpr engine::Vec2 kClosePosition{900.0f - 540.0f, 960.0f - 700.0f};
constexpr engine::Vec2 kCloseSize{110.0f, 110.0f};
constexpr float kTitleY = 170.0f;
constexpr float kMessageY = kStarY - 150.0f;
constexpr engine::SpriteBorder kWindowBorder{72.0f, 80.0f, 72.0f, 72.0f};
constexpr const char* kCloseSprite = "Images/UI/Common/close_button";
constexpr const char* kDimSprite = "Images/UI/Common/dim";
// Over the scene and its HUD, under the dialogs (100).
constexpr int kCanvasSortingOrder = 90;

}  // namespace

// ---- Template ----

void RateUsPanel::BuildTemplate(engine::GameObject& rootObject) {
    auto& rootRect = rootObject.AddComponent<engine::RectTransform>();
    rootRect.StretchToParent();
    rootObject.AddComponent<engine::Canvas>().sortingOrder = kCanvasSortingOrder;
    auto& self = rootObject.AddComponent<RateUsPanel>();
    self.root = &rootObject;

    // The dimmer swallows taps beside the panel.
    engine::RectTransform& dimRect = DialogTemplates::AddRect(rootObject, "Dim", {0.0f, 0.0f}, {0.0f, 0.0f});
    dimRect.StretchToParent();
    auto& dim = dimRect.GetGameObject().AddComponent<engine::Image>();
    dim.SetSprite(kDimSprite);
    dim.color = engine::Color{0.0f, 0.0f, 0.0f, 0.45f};

    engine::Image& window =
        DialogTemplates::AddImage(rootObject, "Panel", kWindowSprite, {0.0f, 0.0f}, kPanelSize);
    window.type = engine::Image::Type::Sliced;
    window.SetBorder(kWindowBorder);
    engine::GameObject& panelObject = window.GetGameObject();
    // Starts at the closed scale, the same one ClosePanel shrinks to, so the first showing grows
    // in as later ones do.
    panelObject.GetTransform().SetLocalScale({kClosedScale, kClosedScale, 1.0f});
    self.panel = &panelObject;

    engine::Text& title = DialogTemplates::AddText(panelObject, "Title", {0.0f, kTitleY},
                                                   {kPanelSize.x - 200.0f, 100.0f}, 64.0f);
    title.bold = true;
    title.color = DialogTemplates::kInk;
    title.SetText(kTitle);

    for (int i = 0; i < kStarCount; ++i) {
        GameButton& star =
            DialogTemplates::AddButton(panelObject, fmt::format("Star{}", i + 1), kUnlitStarSprite, "",
                                       {kFirstStarX + kStarStep * static_cast<float>(i), kStarY}, kStarSize);
        star.GetGameObject().GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
        // The slot is the star's value in Rate: slot 0 is the object named Star1.
        self.starButtons[static_cast<size_t>(i)] = &star;
    }

    engine::Text& message = DialogTemplates::AddText(panelObject, "Message", {0.0f, kMessageY},
                                                     {kPanelSize.x - 120.0f, 140.0f}, 44.0f);
    message.SetText(kPrompt);
    self.messageText = &message;

    GameButton& close =
        DialogTemplates::AddButton(panelObject, "Close", kCloseSprite, "", kClosePosition, kCloseSize);
    close.GetGameObject().GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
    self.closeButton = &close;

    // Show relies on the root being inactive here: switching it on enables the panel, and that
    // starts the scale-in.
    rootObject.SetActive(false);
}

// Closing merely deactivates the panel, so later calls find the same one and reset it through
// Show. Returns null, after a warning, if the template gives no panel.
RateUsPanel* RateUsPanel::Open(engine::World& world) {
    RateUsPanel* panel = world.FindObjectOfType<RateUsPanel>(true);
    if (panel == nullptr) {
        panel = world.InstantiateTemplate<RateUsPanel>(kTemplatePath);
    }
    if (panel == nullptr) {
        engine::LogWarning("the rate panel is not available");
        return nullptr;
    }
    panel->Show();
    return panel;
}

// ---- Panel ----

void RateUsPanel::Awake() {
    // Bound once: however often the panel is shown, a tap runs its handler once.
    for (size_t i = 0; i < starButtons.size(); ++i) {
        if (GameButton* star = starButtons[i].Get()) {
            // Each handler holds its own copy of the index, since the loop variable is gone by the
            // time of a tap.
            const auto index = static_cast<int32_t>(i);
            star->clickAction = engine::WeakCallback(*this, [index](RateUsPanel& self) { self.Rate(index); });
        }
    }
    if (GameButton* close = closeButton.Get()) {
        close->clickAction = engine::WeakCallback(*this, &RateUsPanel::ClosePanel);
    }
}

void RateUsPanel::OnEnable() {
    ScaleIn();
}

// Grows from whatever scale the window has now. A panel shown again halfway through its close
// turns round from there instead of jumping.
void RateUsPanel::ScaleIn() {
    engine::GameObject* part = panel.Get();
    if (part == nullptr) {
        return;
    }
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    // An older tween on the same transform would otherwise keep writing its own scale against this
    // one.
    tweens.KillTweensOf(part->GetTransform());
    scaleTween_ = tweens.Scale(part->GetTransform(), 1.0f, kScaleSeconds);
}

void RateUsPanel::Show() {
    // A close on its way (a tween or the wait after a rating) would hide the panel just shown.
    StopPendingClose();
    starsLive_ = true;
    // Undoes what Rate did to the buttons, since the same panel is used for every showing.
    for (engine::Handle<GameButton>& star : starButtons) {
        if (GameButton* button = star.Get()) {
            button->interactable = true;
            if (auto* image = button->GetComponent<engine::Image>()) {
                image->SetSprite(unlitStar);
            }
        }
    }
    if (engine::Text* message = messageText.Get()) {
        message->SetText(kPrompt);
    }
    engine::GameObject* shown = root.Get();
    if (shown != nullptr && !shown->ActiveSelf()) {
        shown->SetActive(true);  // the scale-in runs as the panel is enabled
        return;
    }
    // The root was already active, so OnEnable does not run and the scale-in has to be started
    // here.
    ScaleIn();
}

// The star counts from 0, so 3 lights slots 0 to 3, which is four stars. Values outside 0 to 4 and
// calls made while the stars are held change nothing.
void RateUsPanel::Rate(int32_t star) {
    if (!starsLive_ || star < 0 || star >= kStarCount) {
        return;
    }
    // Set before anything else, so that one showing can start one wait and open the store page
    // once at most.
    starsLive_ = false;
    for (size_t i = 0; i < starButtons.size(); ++i) {
        GameButton* button = starButtons[i].Get();
        if (button == nullptr) {
            continue;
        }
        button->interactable = false;
        if (static_cast<int32_t>(i) <= star) {
            if (auto* image = button->GetComponent<engine::Image>()) {
                image->SetSprite(litStar);
            }
        }
    }
    DataManager::Instance().savegame.IsRated = true;
    // Indexes 3 and 4 are four and five stars. With three or fewer the player just gets the
    // thanks.
    if (star > 2) {
        OpenStorePage();
    }
    if (engine::Text* message = messageText.Get()) {
        message->SetText(kThanks);
    }
    // The scale-in may still run: only the wait starts here.
    closeRoutine_ = StartRoutine(CloseAfterDelay());
}

engine::Routine RateUsPanel::CloseAfterDelay() {
    co_await engine::WaitSeconds(kCloseDelaySeconds);
    // This routine is the one the id names. Clearing it first keeps StopPendingClose, called by
    // ClosePanel, from stopping the routine that is still running.
    closeRoutine_ = 0;
    ClosePanel();
}

// Ends both forms of a pending close: the wait after a rating, and the shrinking tween whose
// completion hides the root. It also kills a running scale-in, so callers start the tween they
// need afterwards.
void RateUsPanel::StopPendingClose() {
    if (closeRoutine_ != 0) {
        StopRoutine(closeRoutine_);
        closeRoutine_ = 0;
    }
    if (engine::GameObject* part = panel.Get()) {
        GetWorld().System<engine::Tweener>().KillTweensOf(part->GetTransform());
    }
}

// Does nothing on a hidden panel. The root stays active while the window shrinks, so a second call
// in that time restarts the shrink from the current scale.
void RateUsPanel::ClosePanel() {
    engine::GameObject* shown = root.Get();
    if (shown == nullptr || !shown->ActiveSelf()) {
        return;
    }
    StopPendingClose();
    // A star tapped while the window shrinks must not count, even if none was tapped before.
    starsLive_ = false;
    engine::GameObject* part = panel.Get();
    // With no window to scale there is no tween to complete, so the root is hidden directly.
    if (part == nullptr) {
        HideRoot();
        return;
    }
    // The root may be hidden only once the shrink is complete, hence the callback. InOutBack
    // overshoots at both ends, so the window swells a little above full size before it shrinks.
    scaleTween_ = GetWorld()
                      .System<engine::Tweener>()
                      .Scale(part->GetTransform(), kClosedScale, kScaleSeconds)
                      .SetEase(engine::Ease::InOutBack)
                      .OnComplete(engine::WeakCallback(*this, &RateUsPanel::HideRoot));
}

void RateUsPanel::HideRoot() {
    if (engine::GameObject* shown = root.Get()) {
        shown->SetActive(false);
    }
}

// A device without a store page is a normal case: it is logged, and Rate goes on to thank the
// player and close.
void RateUsPanel::OpenStorePage() {
    engine::StorePage* page = ServiceDevices::Current().storePage;
    if (page == nullptr) {
        engine::LogInfo("no store page on this device");
        return;
    }
    page->Open();
}

}  // namespace deadrock
