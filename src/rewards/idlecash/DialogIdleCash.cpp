/*
 * Runs an offer from ShowIdleCash to Pay, with offerOpen_ telling that the current amount is still
 * unpaid. The collect button goes through Close, which pays the plain total; the video button's
 * click is taken over by AdVideoButton, which runs CollectWithVideo only after a finished video,
 * for the multiplied total. If the dialog closes while that video plays, closedDuringVideo_ leaves
 * the decision to the video's end. Pay clears both flags, adds the cash, runs the caller's
 * callback and, when asked, leads on to the daily reward.
 */
#include "rewards/idlecash/DialogIdleCash.h"

#include <string>
#include <utility>

#include "core/controller/GameController.h"
#include "core/data/assets/SpriteTags.h"
#include "core/data/format/BigNumberFormatter.h"
#include "core/data/format/DoubleChecks.h"
#include "engine/io/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "rewards/video/AdVideoButton.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {

namespace {

// Content positions from the window's centre (the window's centre is the screen's at 1080 x 1920): the
// collect button at (330, 1330) and the video button at (750, 1330) of the screen.
constexpr engine::Vec2 kCollectAt{-210.0f, -370.0f};
constexpr engine::Vec2 kVideoAt{210.0f, -370.0f};
constexpr engine::Vec2 kButtonSize{380.0f, 130.0f};
constexpr engine::Vec2 kBackgroundAt{0.0f, 130.0f};
constexpr engine::Vec2 kBackgroundSize{900.0f, 520.0f};
constexpr float kBoostedTotalX = -110.0f;
constexpr engine::Vec2 kBonusAt{250.0f, 120.0f};

void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->GetGameObject().SetActive(shown);
    }
}

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void DialogIdleCash::Awake() {
    DialogBase::Awake();
    if (DialogFrame* frame = GetFrame()) {
        frame->SetTitle(std::string(kTitle));
    }
    engine::Handle<DialogIdleCash> self(this);
    if (GameButton* collect = collectButton.Get()) {
        collect->clickAction = [self] {
            if (DialogIdleCash* dialog = self.Get()) {
                dialog->Close();
            }
        };
    }
    if (GameButton* video = videoButton.Get()) {
        video->clickAction = [self] {
            if (DialogIdleCash* dialog = self.Get()) {
                dialog->CollectWithVideo();
            }
        };
    }
    if (AdVideoButton* ad = videoAd.Get()) {
        ad->videoEnded = [self](bool finished) {
            if (DialogIdleCash* dialog = self.Get()) {
                dialog->OnVideoEnded(finished);
            }
        };
    }
}

void DialogIdleCash::ShowIdleCash(int64_t seconds, double cash, double bonus, std::function<void()> paid) {
    Show();
    // A showing still open (its video running) pays first: every showing pays once.
    if (offerOpen_ && !closedDuringVideo_) {
        // Paid without leading on, so the daily reward does not open over the showing that is
        // about to start. It has to run before totalCash and paid_ are replaced below, as the
        // payment uses both.
        Pay(totalCash, collectButton.Get() != nullptr ? &collectButton->GetGameObject() : nullptr, false);
    }
    offerOpen_ = true;
    closedDuringVideo_ = false;
    paid_ = std::move(paid);

    if (AdVideoButton* ad = videoAd.Get()) {
        // Stored in videoLabel as well as shown, because the button writes videoLabel back each
        // frame while a video is ready and no cooldown runs, and its Start reads the present text
        // only when videoLabel is empty.
        ad->SetVideoLabel("Collect x" + BigNumberFormatter::FormatDecimal(VideoMultiplier()));
        ad->SetLabel(ad->videoLabel);
    }
    if (engine::Text* icon = cashIconLabel.Get()) {
        icon->SetText(CurrentCashIcon());
    }
    engine::RectTransform* totalRect = RectOf(totalGroup.Get());
    engine::RectTransform* bonusRect =
        bonusLabel ? bonusLabel->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    // The home positions are read only on the first showing, before the total group can have been
    // moved to the boosted anchor; read later, the shifted place could be taken for the home.
    if (!homesTaken_) {
        homesTaken_ = true;
        totalGroupHomeX = totalRect != nullptr ? totalRect->anchoredPosition.x : 0.0f;
        bonusHomeY = bonusRect != nullptr ? bonusRect->anchoredPosition.y : 0.0f;
    }
    // The bonus is part of the total, and its label only shows how much of it the boost gave: cash
    // 1000 and bonus 500 make 1500, or 3000 after a video.
    totalCash = cash + bonus;
    if (engine::Text* total = totalCashLabel.Get()) {
        total->SetText(BigNumberFormatter::FormatNumber(totalCash));
    }
    if (engine::Text* label = bonusLabel.Get()) {
        label->SetText("+" + BigNumberFormatter::FormatNumber(bonus) + " " + SpriteTags::BoltTag());
    }
    // Spaces at the end are cut so that the (MAX) mark follows after exactly one space. The mark
    // appears from kMaxSeconds on; the seconds themselves are not capped here.
    std::string away = BigNumberFormatter::FormatDuration(seconds);
    while (!away.empty() && away.back() == ' ') {
        away.pop_back();
    }
    if (seconds >= kMaxSeconds) {
        away += " (MAX)";
    }
    if (engine::Text* time = timeLabel.Get()) {
        time->SetText(away);
    }
    const bool boosted = DoubleChecks::IsPositive(bonus);
    if (engine::Image* art = background.Get()) {
        art->SetSprite(boosted ? kBoostedArt : kBackgroundArt);
    }
    // A boosted showing shifts the total sideways to make room for the bonus, and a later plain
    // one moves it back home; with no anchor the total stays at home.
    if (totalRect != nullptr) {
        engine::RectTransform* anchor = RectOf(boostedAnchor.Get());
        totalRect->anchoredPosition.x =
            boosted && anchor != nullptr ? anchor->anchoredPosition.x : totalGroupHomeX;
    }
    SetShown(bonusLabel.Get(), boosted);
    if (boosted && bonusRect != nullptr) {
        bonusRect->anchoredPosition.y = bonusHomeY;
    }
    // The free daily chests come with the chest rules; without them none is collected.
    SetShown(chestLabel.Get(), false);
}

void DialogIdleCash::Close() {
    DialogBase::Close();
    if (!offerOpen_) {
        return;
    }
    // While waiting, offerOpen_ stays true: a finished video then still pays through
    // CollectWithVideo, a broken-off one through OnVideoEnded.
    if (AdVideoButton* ad = videoAd.Get(); ad != nullptr && ad->IsWaitingForVideo()) {
        // Its video decides: multiplied when finished, plain otherwise.
        closedDuringVideo_ = true;
        return;
    }
    Pay(totalCash, collectButton.Get() != nullptr ? &collectButton->GetGameObject() : nullptr, true);
}

void DialogIdleCash::CollectWithVideo() {
    if (!offerOpen_) {
        return;
    }
    // Names the base version, because this class's Close would treat the call as a plain collect
    // or as a close during the video.
    DialogBase::Close();
    Pay(totalCash * VideoMultiplier(), videoButton.Get() != nullptr ? &videoButton->GetGameObject() : nullptr,
        false);
}

void DialogIdleCash::OnVideoEnded(bool finished) {
    // A finished video has been paid by then, as the button runs its action before it reports the
    // end. An unfinished one pays only if the dialog was closed meanwhile; otherwise the offer
    // stays open for another choice.
    if (!finished && offerOpen_ && closedDuringVideo_) {
        Pay(totalCash, collectButton.Get() != nullptr ? &collectButton->GetGameObject() : nullptr, true);
    }
}

void DialogIdleCash::Pay(double amount, engine::Handle<engine::GameObject> origin, bool leadOn) {
    // The flags fall before any other call, so a Close made from inside the payment finds no open
    // offer and cannot pay twice.
    offerOpen_ = false;
    closedDuringVideo_ = false;
    GameController* controller = Controller();
    if (IFlyingIconService* icons = controller != nullptr ? controller->FlyingIconEffect() : nullptr) {
        icons->FlyIcons(CurrentCashType(), origin, FlyingIconKind::IdleCash, 10);
    }
    AddCurrentCash(amount);
    if (ISoundService* sound = controller != nullptr ? controller->SoundManager() : nullptr) {
        sound->PlayEffect(std::string(kPaySound));
    }
    // paid_ is emptied before the call, so the callback runs at most once and may open a new
    // showing with a callback of its own, which stays in place.
    if (std::function<void()> paid = std::exchange(paid_, nullptr)) {
        paid();
    }
    // leadOn is false for the video and for a payment forced by a new showing; in those cases no
    // second dialog opens from here.
    if (leadOn && IsDailyRewardDue()) {
        auto* dialogs =
            controller != nullptr ? dynamic_cast<DialogController*>(controller->DialogController()) : nullptr;
        if (DialogBase* daily = dialogs != nullptr ? dialogs->GetDialogDailyReward() : nullptr) {
            daily->Show();
        } else {
            engine::LogInfo("daily reward: not built yet");
        }
    }
}

void DialogIdleCash::Build(engine::GameObject& root) {
    DialogTemplates::Frame frame = DialogTemplates::BuildFrame(root);
    engine::GameObject& content = *frame.content;

    engine::Image& art =
        DialogTemplates::AddImage(content, "Background", kBackgroundArt, kBackgroundAt, kBackgroundSize);
    engine::Text& time = DialogTemplates::AddText(content, "Time", {0.0f, 330.0f}, {800.0f, 80.0f}, 52.0f);
    time.bold = true;

    engine::RectTransform& group =
        DialogTemplates::AddRect(content, "Total", {0.0f, 150.0f}, {700.0f, 140.0f});
    engine::Text& icon =
        DialogTemplates::AddText(group.GetGameObject(), "CashIcon", {-260.0f, 0.0f}, {120.0f, 120.0f}, 90.0f);
    engine::Text& total =
        DialogTemplates::AddText(group.GetGameObject(), "Amount", {60.0f, 0.0f}, {520.0f, 130.0f}, 96.0f);
    total.bold = true;
    total.color = DialogTemplates::kInk;
    // An empty marker whose x alone is read, when a boosted showing places the total.
    engine::RectTransform& anchor =
        DialogTemplates::AddRect(content, "BoostedAnchor", {kBoostedTotalX, 150.0f}, {10.0f, 10.0f});
    engine::Text& bonus = DialogTemplates::AddText(content, "Bonus", kBonusAt, {360.0f, 80.0f}, 48.0f);
    bonus.color = engine::Color::FromBytes(0xff, 0xd8, 0x3a);
    bonus.outlineWidth = 4.0f;
    bonus.outlineColor = DialogTemplates::kInk;
    engine::Text& chests =
        DialogTemplates::AddText(content, "Chests", {0.0f, -170.0f}, {800.0f, 80.0f}, 44.0f);

    GameButton& collect = DialogTemplates::AddButton(content, "Collect", DialogTemplates::kGreenButtonSprite,
                                                     "Collect", kCollectAt, kButtonSize);
    GameButton& video = DialogTemplates::AddButton(content, "Video", "Images/UI/Common/button_blue",
                                                   "Collect x2", kVideoAt, kButtonSize);
    // AdVideoButton's Start finds both icons by these child names and switches between them, so
    // the names must match there.
    DialogTemplates::AddImage(video.GetGameObject(), "PlayIcon", "Images/UI/Common/icon_play",
                              {-155.0f, 4.0f}, {64.0f, 64.0f});
    DialogTemplates::AddImage(video.GetGameObject(), "PlayIconNoVideoAvailable",
                              "Images/UI/Common/icon_no_video", {-155.0f, 4.0f}, {64.0f, 64.0f});
    if (engine::GameObject* label = video.GetGameObject().FindChild("Label")) {
        label->GetComponent<engine::RectTransform>()->anchoredPosition.x = 36.0f;
    }
    auto& ad = video.GetGameObject().AddComponent<AdVideoButton>();

    // Awake wires the buttons through these handles, so they must be filled before it runs.
    auto& dialog = root.AddComponent<DialogIdleCash>();
    dialog.totalCashLabel = total;
    dialog.timeLabel = time;
    dialog.cashIconLabel = icon;
    dialog.chestLabel = chests;
    dialog.bonusLabel = bonus;
    dialog.background = art;
    dialog.boostedAnchor = anchor.GetGameObject();
    dialog.totalGroup = group.GetGameObject();
    dialog.collectButton = collect;
    dialog.videoButton = video;
    dialog.videoAd = ad;
    chests.GetGameObject().SetActive(false);
    bonus.GetGameObject().SetActive(false);
}

}  // namespace deadrock
