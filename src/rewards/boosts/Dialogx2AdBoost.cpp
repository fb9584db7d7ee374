/*
 * Shows the stored video boost time of the current mine and asks the boost service for more when
 * the watch button fires. Build creates the widgets and stores handles to them, Start connects the
 * button, and Show fills in the texts that depend on the current mine. Update then reads the end
 * time from the savegame each frame and redraws the bars, so a newly added boost shows up without
 * any call back from the service.
 */
#include "rewards/boosts/Dialogx2AdBoost.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/format/BigNumberFormatter.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "rewards/boosts/BoostLedger.h"
#include "rewards/video/AdVideoButton.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/style/GameTexts.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {

namespace {

// The watch button at (540, 1330) of the screen; the bars above it.
constexpr engine::Vec2 kWatchAt{0.0f, -370.0f};
// Shared by the frame and both fill bars, which have to cover each other exactly for their fills
// to be comparable.
constexpr engine::Vec2 kBarAt{0.0f, -130.0f};
constexpr engine::Vec2 kBarSize{760.0f, 64.0f};

// Null while there is no controller. The callers then fall back to the base durations in
// BoostLedger, so the dialog can still draw itself.
IIncomeBoostService* Boosts() {
    GameController* controller = GameBehaviour::Controller();
    return controller != nullptr ? controller->IncomeBoostManager() : nullptr;
}

// The clamp matters for the preview bar: stored time plus one more video can exceed the maximum,
// and the bar then simply shows full.
void SetFill(const engine::Handle<engine::Image>& bar, float fill) {
    if (engine::Image* image = bar.Get()) {
        image->fillAmount = std::clamp(fill, 0.0f, 1.0f);
    }
}

}  // namespace

void Dialogx2AdBoost::Start() {
    DialogBase::Start();
    if (DialogFrame* frame = GetFrame()) {
        frame->SetTitle(std::string(kTitle));
    }
    // The action holds a handle rather than a raw pointer, and checks it on each click, so a click
    // that outlives the dialog does nothing.
    engine::Handle<Dialogx2AdBoost> self(this);
    if (GameButton* watch = watchButton.Get()) {
        watch->clickAction = [self] {
            if (Dialogx2AdBoost* dialog = self.Get()) {
                dialog->WatchForAdBoost();
            }
        };
    }
    // Gives the bars a defined state before the first Update, which leaves them alone when no
    // boost is stored.
    RefreshBars();
}

// The mineral icon and the region name belong to the current mine, which may have changed since
// the dialog was last shown, so they are set here and not in Start.
void Dialogx2AdBoost::Show() {
    DialogBase::Show();
    if (engine::Text* icon = mineralIconLabel.Get()) {
        icon->SetText(CurrentMineralIcon());
    }
    const SavegameData& save = DataManager::Instance().savegame;
    IIncomeBoostService* boosts = Boosts();
    const double duration = boosts != nullptr ? boosts->GetAdBoostDuration() : BoostLedger::kAdBoostSeconds;
    if (engine::Text* description = descriptionLabel.Get()) {
        // The arguments are numbered because the text uses them in another order than they are
        // passed: the multiplier {1} comes before the region {0}.
        description->SetText(
            fmt::format("x{1} income in the {0} for an addition {2}!",
                        GameTexts::RegionName(save.CurrentContinent(), save.CurrentMineIndex()),
                        BigNumberFormatter::FormatDecimal(BoostLedger::AdBoostMultiplier({})),
                        BigNumberFormatter::FormatDurationFromDouble(duration)));
    }
    RefreshBars();
}

// Changes no widget itself. The service adds the time, and Update picks up the new end from the
// savegame.
void Dialogx2AdBoost::WatchForAdBoost() {
    if (IIncomeBoostService* boosts = Boosts()) {
        const MineSavegame* mine = DataManager::Instance().CurrentMine();
        if (mine != nullptr) {
            boosts->AddAdBoost(mine->MineOrder());
        }
    }
}

void Dialogx2AdBoost::RefreshBars() {
    IIncomeBoostService* boosts = Boosts();
    const double max = boosts != nullptr ? boosts->GetMaxAdBoostDuration() : BoostLedger::kMaxAdBoostSeconds;
    const double duration = boosts != nullptr ? boosts->GetAdBoostDuration() : BoostLedger::kAdBoostSeconds;
    SetFill(currentBar, 0.0f);
    // With the base durations this is 14400 / 115200, so the preview fills one eighth of the bar.
    SetFill(nextBar, static_cast<float>(duration / max));
    // The label's whole object is switched off; Update switches it on again while time is left.
    if (engine::Text* remaining = remainingLabel.Get()) {
        remaining->GetGameObject().SetActive(false);
    }
}

void Dialogx2AdBoost::Update() {
    DialogBase::Update();
    const MineSavegame* mine = DataManager::Instance().CurrentMine();
    const int64_t end = mine != nullptr ? mine->MineBoostx2EndTime : 0;
    if (end == 0) {
        return;
    }
    const int64_t now = engine::Clock::Current().NowTicks();
    // The end may have passed while still being stored. Leaving here keeps a zero or negative time
    // out of the label and the bars.
    if (end <= now) {
        RefreshBars();
        return;
    }
    IIncomeBoostService* boosts = Boosts();
    const double max = boosts != nullptr ? boosts->GetMaxAdBoostDuration() : BoostLedger::kMaxAdBoostSeconds;
    const double duration = boosts != nullptr ? boosts->GetAdBoostDuration() : BoostLedger::kAdBoostSeconds;
    // Kept as a fraction of a second, so the bars move smoothly instead of once per second.
    const double left = static_cast<double>(end - now) / static_cast<double>(engine::kTicksPerSecond);
    if (engine::Text* remaining = remainingLabel.Get()) {
        remaining->GetGameObject().SetActive(true);
        remaining->SetText(BigNumberFormatter::FormatDurationFromDouble(left, true));
    }
    SetFill(currentBar, static_cast<float>(left / max));
    // With 2 h left and base durations, the current bar stands at 7200 / 115200 = 0.0625 and the
    // preview at 21600 / 115200 = 0.1875.
    SetFill(nextBar, static_cast<float>((left + duration) / max));
}

void Dialogx2AdBoost::Build(engine::GameObject& root) {
    DialogTemplates::Frame frame = DialogTemplates::BuildFrame(root);
    engine::GameObject& content = *frame.content;
    engine::Text& icon =
        DialogTemplates::AddText(content, "Mineral", {0.0f, 300.0f}, {200.0f, 160.0f}, 120.0f);
    engine::Text& description =
        DialogTemplates::AddText(content, "Description", {0.0f, 100.0f}, {820.0f, 200.0f}, 48.0f);
    DialogTemplates::AddImage(content, "BarFrame", "Images/UI/Common/progress_frame", kBarAt, kBarSize).type =
        engine::Image::Type::Sliced;
    engine::Image& next = DialogTemplates::AddImage(content, "NextBar", "Images/UI/Common/progress_fill_gold",
                                                    kBarAt, kBarSize);
    // Both bars need the Filled type, since SetFill controls them through fillAmount alone.
    next.type = engine::Image::Type::Filled;
    // Half transparent, so the time one more video would add looks different from the time already
    // stored.
    next.color = {1.0f, 1.0f, 1.0f, 0.5f};
    engine::Image& current =
        DialogTemplates::AddImage(content, "CurrentBar", "Images/UI/Common/progress_fill", kBarAt, kBarSize);
    current.type = engine::Image::Type::Filled;
    engine::Text& remaining =
        DialogTemplates::AddText(content, "Remaining", {0.0f, -220.0f}, {800.0f, 70.0f}, 44.0f);
    GameButton& watch = DialogTemplates::AddButton(content, "Watch", "Images/UI/Common/button_blue", "Watch",
                                                   kWatchAt, {380.0f, 130.0f});
    DialogTemplates::AddImage(watch.GetGameObject(), "PlayIcon", "Images/UI/Common/icon_play",
                              {-120.0f, 4.0f}, {64.0f, 64.0f});
    DialogTemplates::AddImage(watch.GetGameObject(), "PlayIconNoVideoAvailable",
                              "Images/UI/Common/icon_no_video", {-120.0f, 4.0f}, {64.0f, 64.0f});
    // Moves the caption to the right to make room for the icons on the left of the button.
    if (engine::GameObject* label = watch.GetGameObject().FindChild("Label")) {
        label->GetComponent<engine::RectTransform>()->anchoredPosition.x = 36.0f;
    }
    auto& video = watch.GetGameObject().AddComponent<AdVideoButton>();
    // Added once the widgets exist, so that the handles can be filled right away. Start, Show and
    // Update skip a widget whose handle is empty, so one forgotten here would stay blank or dead
    // without an error.
    auto& dialog = root.AddComponent<Dialogx2AdBoost>();
    dialog.watchButton = watch;
    dialog.watchVideo = video;
    dialog.currentBar = current;
    dialog.nextBar = next;
    dialog.remainingLabel = remaining;
    dialog.mineralIconLabel = icon;
    dialog.descriptionLabel = description;
}

}  // namespace deadrock
