/*
 * Offers two fixed cuts to the running expedition's time, or a countdown while neither can be had.
 * BuildTemplate lays out both buttons and the cooldown line, Awake labels and wires the buttons,
 * and from Start on RefreshBoost asks the expedition service which of the two views to show.
 * Update repeats that check, so the view changes by itself once the service reports ready. The
 * boost time in the savegame drives the countdown and also marks which cooldown already has its
 * reminder.
 */
#include "progression/expedition/DialogExpeditionBoost.h"

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/assets/SpriteTags.h"
#include "core/data/format/BigNumberFormatter.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "progression/expedition/ExpeditionManager.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogTemplates.h"

namespace deadrock {

namespace {

// Looked up at each call and null without a controller; RefreshBoost then counts the speed-up as
// not ready, and SpeedUp skips the request.
IExpeditionService* Expeditions() {
    GameController* controller = GameBehaviour::Controller();
    return controller != nullptr ? controller->ExpeditionManager() : nullptr;
}

}  // namespace

void DialogExpeditionBoost::BuildTemplate(engine::GameObject& root) {
    auto& dialog = root.AddComponent<DialogExpeditionBoost>();
    DialogTemplates::FrameStyle style;
    style.windowSize = {900.0f, 800.0f};
    const DialogTemplates::Frame frame = DialogTemplates::BuildFrame(root, style);
    engine::GameObject& window = *frame.window;
    DialogTemplates::AddImage(window, "Picture", "Images/UI/Hud/expedition", {0.0f, 150.0f},
                              {220.0f, 220.0f});
    dialog.minus15Button = engine::Handle<GameButton>(&DialogTemplates::AddButton(
        window, "Minus15", DialogTemplates::kGreenButtonSprite, "", {-200.0f, -150.0f}, {320.0f, 120.0f}));
    dialog.minus30Button = engine::Handle<GameButton>(&DialogTemplates::AddButton(
        window, "Minus30", DialogTemplates::kGreenButtonSprite, "", {200.0f, -150.0f}, {320.0f, 120.0f}));
    // Sits at the same height as the buttons, because RefreshBoost shows either the buttons or
    // this holder.
    engine::RectTransform& cooldown =
        DialogTemplates::AddRect(window, "Cooldown", {0.0f, -150.0f}, {800.0f, 120.0f});
    engine::Text& text =
        DialogTemplates::AddText(cooldown.GetGameObject(), "Text", {0.0f, 0.0f}, {800.0f, 90.0f}, 52.0f);
    dialog.cooldownText = engine::Handle<engine::Text>(&text);
    dialog.cooldownHolder = engine::Handle<engine::GameObject>(&cooldown.GetGameObject());
}

void DialogExpeditionBoost::Awake() {
    DialogBase::Awake();
    engine::Handle<DialogExpeditionBoost> self(this);
    if (GameButton* button = minus15Button.Get()) {
        // The label takes seconds while the click sends ticks: 900 s here and kShortSpeedUpTicks,
        // 9'000'000'000 at 10'000'000 ticks a second, must change together.
        button->SetLabel("-" + BigNumberFormatter::FormatDuration(900));
        // The action holds a handle instead of this and resolves it at click time, so a click does
        // nothing once the dialog no longer resolves.
        button->clickAction = [self] {
            if (DialogExpeditionBoost* dialog = self.Get()) {
                dialog->SpeedUp(kShortSpeedUpTicks);
            }
        };
    }
    if (GameButton* button = minus30Button.Get()) {
        button->SetLabel("-" + BigNumberFormatter::FormatDuration(1800));
        button->clickAction = [self] {
            if (DialogExpeditionBoost* dialog = self.Get()) {
                dialog->SpeedUp(kLongSpeedUpTicks);
            }
        };
    }
}

void DialogExpeditionBoost::Start() {
    DialogBase::Start();
    if (DialogFrame* frame = GetFrame()) {
        frame->SetTitle("Boost Expedition");
    }
    RefreshBoost();
}

void DialogExpeditionBoost::Update() {
    DialogBase::Update();
    RefreshBoost();
}

void DialogExpeditionBoost::SpeedUp(int64_t ticks) {
    Close();
    if (IExpeditionService* expeditions = Expeditions()) {
        expeditions->SpeedUp(ticks);
    }
    RefreshBoost();
}

// Can be called at any time, as it derives the whole view from the service, the savegame and the
// clock. When ready it returns before the countdown and the reminder.
void DialogExpeditionBoost::RefreshBoost() {
    IExpeditionService* expeditions = Expeditions();
    const bool ready = expeditions != nullptr && expeditions->IsSpeedUpReady();
    for (GameButton* button : {minus15Button.Get(), minus30Button.Get()}) {
        if (button != nullptr) {
            button->GetGameObject().SetActive(ready);
        }
    }
    engine::Text* text = cooldownText.Get();
    if (engine::GameObject* holder = cooldownHolder.Get()) {
        holder->SetActive(!ready);
    }
    if (ready) {
        return;
    }
    const int64_t boostTime = DataManager::Instance().savegame.expeditionBoostTime;
    const int64_t now = engine::Clock::Current().NowTicks();
    const int64_t left = ExpeditionManager::CooldownRemainingSeconds(boostTime, now);
    if (text != nullptr) {
        text->SetText(SpriteTags::ClockTag() + " " + BigNumberFormatter::FormatDuration(left, true));
    }
    // One reminder per cooldown, not one per frame.
    if (remindedFor_ == boostTime) {
        return;
    }
    // The saved boost time identifies the cooldown, so a changed value passes the check above
    // again. As this field starts at 0, a boost time of 0 schedules nothing.
    remindedFor_ = boostTime;
    GameController* controller = Controller();
    if (INotificationScheduler* scheduler =
            controller != nullptr ? controller->LocalNotificationScheduler() : nullptr) {
        // The remaining seconds are turned back into ticks: with 3600 left, the reminder falls
        // 36'000'000'000 ticks after now.
        scheduler->ScheduleNotification(NotificationKind::ExpeditionBoostAvailable,
                                        now + left * engine::kTicksPerSecond, std::nullopt);
        ++reminders_;
    }
}

}  // namespace deadrock
