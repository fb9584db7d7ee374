/*
 * Builds the popup's object tree in code and runs its life from showing to destruction. Awake
 * attaches the popup to a layer or gives it a canvas, then prepares the glow, the icon effect and
 * the close button. ShowReward or ShowText fills in the parts and starts the timer, and either the
 * timer or a click leads to Close, whose shrink ends in Finish. The flags appearing and closing,
 * together with the timer's id, keep these paths from closing the popup twice. Parts are reached
 * through handles that are checked before use, so a template lacking one still works.
 */
#include "ui/feedback/ReceiveEffect.h"

#include <iterator>
#include <utility>

#include <fmt/format.h>

#include "core/controller/GameController.h"
#include "core/data/assets/SpriteTags.h"
#include "core/data/format/BigNumberFormatter.h"
#include "engine/math/Color.h"
#include "engine/scene/WeakCallback.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/style/IconCatalog.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {

namespace {

constexpr engine::Color kDimColor{0.0f, 0.0f, 0.0f, 0.55f};

// The template's layout, canvas units from the centre of the screen.
constexpr engine::Vec2 kWindowSize{820.0f, 780.0f};
constexpr engine::Vec2 kRibbonSize{880.0f, 150.0f};
// Half the window's height of 780, which centres the ribbon on the window's top edge.
constexpr float kRibbonY = 390.0f;
constexpr engine::Vec2 kCloseSize{110.0f, 110.0f};
// With a 110 unit button this reaches x = 415 and y = 395, just past the window's edges at 410 and
// 390.
constexpr engine::Vec2 kClosePosition{360.0f, 340.0f};
constexpr engine::Vec2 kGlowSize{600.0f, 600.0f};
constexpr float kPictureY = 40.0f;
constexpr engine::Vec2 kDetailSize{720.0f, 240.0f};
constexpr engine::Vec2 kAmountSize{760.0f, 120.0f};
// The amount line spans -330 to -210, clear of the detail line, which ends at 40 - 120 = -80.
constexpr float kAmountY = -270.0f;

// 9-slice insets of the art (texture pixels: left, bottom, right, top).
constexpr engine::SpriteBorder kWindowBorder{72.0f, 80.0f, 72.0f, 72.0f};
// With no top or bottom insets only the width is divided: the two 130 pixel ends keep their shape
// and the middle stretches.
constexpr engine::SpriteBorder kRibbonBorder{130.0f, 0.0f, 130.0f, 0.0f};

// Drawn over the dialogs when the popup finds no effect layer and brings its own canvas.
constexpr int kOwnCanvasOrder = 900;

// Indexed by chest kind from 0, so kind 2 shows "chest3".
constexpr std::string_view kChestPictures[] = {"Images/UI/Icons/chest1", "Images/UI/Icons/chest2",
                                               "Images/UI/Icons/chest3", "Images/UI/Icons/chest4",
                                               "Images/UI/Icons/chest5"};

engine::RectTransform& Element(engine::GameObject& parent, const char* name, engine::Vec2 position,
                               engine::Vec2 size) {
    engine::GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

engine::Text& Label(engine::GameObject& object, float size, float outline) {
    auto& text = object.AddComponent<engine::Text>();
    text.fontSize = size;
    text.alignH = engine::TextAlignH::Center;
    text.alignV = engine::TextAlignV::Middle;
    text.color = engine::Color::White();
    text.outlineWidth = outline;
    text.outlineColor = DialogTemplates::kInk;
    text.autoSize = true;
    text.autoSizeMin = 24.0f;
    return text;
}

// The default number-to-text form the game uses for unformatted amounts ("2", "1.5").
std::string PlainNumber(double value) {
    return fmt::format("{}", value);
}

// Dim and Panel are siblings so that closing can fade the one and shrink the other. The window
// sits inside the panel, which gives the opening bounce and the closing shrink separate
// transforms: a popup closed during its bounce doesn't have two tweens fighting over one scale.
void BuildTemplate(engine::GameObject& root) {
    auto& rootRect = root.AddComponent<engine::RectTransform>();
    rootRect.StretchToParent();

    engine::GameObject& dimObject = root.CreateChild("Dim");
    dimObject.AddComponent<engine::RectTransform>().StretchToParent();
    auto& dim = dimObject.AddComponent<engine::Image>();
    dim.color = kDimColor;  // no sprite: the box in this colour; it also keeps taps off the screen below

    engine::GameObject& panel = root.CreateChild("Panel");
    panel.AddComponent<engine::RectTransform>().StretchToParent();

    engine::RectTransform& windowRect = Element(panel, "Window", {0.0f, 0.0f}, kWindowSize);
    engine::GameObject& window = windowRect.GetGameObject();
    auto& windowArt = window.AddComponent<engine::Image>();
    windowArt.type = engine::Image::Type::Sliced;
    windowArt.SetBorder(kWindowBorder);
    windowArt.SetSprite("Images/UI/Common/window");

    auto& glow =
        Element(window, "Glow", {0.0f, kPictureY}, kGlowSize).GetGameObject().AddComponent<engine::Image>();
    glow.SetSprite("Images/UI/Common/glow_rays");
    glow.raycastTarget = false;

    engine::GameObject& picture =
        Element(window, "Reward", {0.0f, kPictureY}, {200.0f, 200.0f}).GetGameObject();
    auto& rewardImage = picture.AddComponent<engine::Image>();
    rewardImage.preserveAspect = true;
    rewardImage.raycastTarget = false;
    picture.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});  // grows in when shown

    engine::Text& detail =
        Label(Element(window, "Detail", {0.0f, kPictureY}, kDetailSize).GetGameObject(), 150.0f, 0.0f);
    // Hidden until a reward type that shows a line of icons turns it on.
    detail.GetGameObject().SetActive(false);

    engine::GameObject& amountObject =
        Element(window, "Amount", {0.0f, kAmountY}, kAmountSize).GetGameObject();
    Label(amountObject, 72.0f, 6.0f);
    auto& amount = amountObject.AddComponent<CurrencyLabel>();

    engine::RectTransform& ribbonRect = Element(window, "Ribbon", {0.0f, kRibbonY}, kRibbonSize);
    auto& ribbon = ribbonRect.GetGameObject().AddComponent<engine::Image>();
    ribbon.type = engine::Image::Type::Sliced;
    ribbon.SetBorder(kRibbonBorder);
    ribbon.SetSprite("Images/UI/Common/header_ribbon");
    ribbon.raycastTarget = false;
    engine::RectTransform& titleRect =
        Element(ribbonRect.GetGameObject(), "Title", {0.0f, 10.0f}, {0.0f, 0.0f});
    // Replaces the placement given to Element. Stretched over the ribbon, the negative sizes are
    // margins: 880 - 160 = 720 wide and 150 - 40 = 110 high.
    titleRect.StretchToParent();
    titleRect.sizeDelta = {-160.0f, -40.0f};
    titleRect.anchoredPosition = {0.0f, 8.0f};
    engine::Text& title = Label(titleRect.GetGameObject(), 60.0f, 6.0f);

    engine::GameObject& closeObject = Element(window, "Close", kClosePosition, kCloseSize).GetGameObject();
    closeObject.AddComponent<engine::Image>().SetSprite("Images/UI/Common/close_button");
    auto& close = closeObject.AddComponent<GameButton>();

    // Added last, when the parts its handles point to exist.
    auto& popup = root.AddComponent<ReceiveEffect>();
    popup.closeButton = close;
    popup.window = window;
    popup.panel = panel;
    popup.dim = dim;
    popup.glow = glow;
    popup.rewardImage = rewardImage;
    popup.titleText = title;
    popup.detailText = detail;
    popup.amountLabel = amount;
}

}  // namespace

void ReceiveEffect::RegisterTemplate(engine::World& world) {
    // Stands outside the check below, so the icon template gets registered even in a world that
    // already has the popup's.
    FlyingIconEffect::RegisterTemplate(world);
    if (!world.HasTemplate(kTemplatePath)) {
        world.RegisterTemplate(std::string(kTemplatePath), BuildTemplate);
    }
}

void ReceiveEffect::Awake() {
    GameBehaviour::Awake();
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    if (engine::Image* turning = glow.Get()) {
        // One turn in 5 s is 72 degrees per second. The linear ease keeps that speed across the
        // endless restarts; an easing curve would show a hitch at each turn.
        tweens.LocalRotate(turning->GetTransform(), 360.0f, kGlowTurnSeconds, engine::RotateMode::Beyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    }
    engine::World& world = GetWorld();
    if (engine::GameObject* layer = world.FindWithTag(FlyingIconEffect::kEffectTag)) {
        GetGameObject().SetParent(layer, false);
    } else if (GetComponent<engine::Canvas>() == nullptr) {
        // No effect layer in the loaded scenes: the popup draws on a canvas of its own.
        GetGameObject().AddComponent<engine::Canvas>().sortingOrder = kOwnCanvasOrder;
    }
    // The effect is the popup's child and goes with it, while icons already sent hang under the
    // tagged layer and fly on. With no such layer the popup still shows, but sends no icons.
    flyingIcons = FlyingIconEffect::Create(world, &GetGameObject());

    // A GameButton takes the click through its own action, a plain Button through its listener
    // list; both end in OnCloseClicked.
    if (auto* gameButton = dynamic_cast<GameButton*>(closeButton.Get())) {
        gameButton->clickAction = engine::WeakCallback(*this, &ReceiveEffect::OnCloseClicked);
    } else if (engine::Button* button = closeButton.Get()) {
        button->onClick.Add([this] { OnCloseClicked(); }, *this);
    }
}

// Without a controller or a sound service the popup simply stays silent.
void ReceiveEffect::PlayRewardSound() {
    if (GameController* controller = Controller()) {
        if (ISoundService* sound = controller->SoundManager()) {
            sound->PlayEffect(std::string(kRewardSound));
        }
    }
}

std::string ReceiveEffect::PictureFor(const ItemsEntity::Param& item) {
    switch (item.type) {
        case ItemsEntity::kGems:
            return std::string(kGemPicture);
        case ItemsEntity::kIncomeBoost:
            return IconCatalog::GetBoostIcon(static_cast<int64_t>(item.incomeIncreaseFactor),
                                             item.activateTime);
        case ItemsEntity::kFixedCash:
            return std::string(kCashPicture);
        case ItemsEntity::kChests: {
            const int32_t kind = item.typeOfChest;
            // A kind outside the table falls back to the first picture: both -1 and 7 give
            // "chest1".
            const size_t slot = kind >= 0 && static_cast<size_t>(kind) < std::size(kChestPictures)
                                    ? static_cast<size_t>(kind)
                                    : 0;
            return std::string(kChestPictures[slot]);
        }
        default:
            // An empty path tells ShowPicture to leave the current sprite alone.
            return {};
    }
}

// Fills the popup in one pass: callback, sound and title first, then the window's bounce, the
// parts that depend on the item type, and the timer last. The opener must have set resourceType by
// now, because cash rewards read it here for both the label and the icons.
void ReceiveEffect::ShowReward(const std::string& title, const ItemsEntity::Param& item,
                               std::function<void()> closed) {
    onClosed = std::move(closed);
    PlayRewardSound();
    if (engine::Text* label = titleText.Get()) {
        label->SetText(title);
    }
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    if (engine::GameObject* bounced = window.Get()) {
        engine::Transform& transform = bounced->GetTransform();
        // The window drops in from twice its size and settles at 1 within a second.
        transform.SetLocalScale({kWindowStartScale, kWindowStartScale, 1.0f});
        tweens.Scale(transform, 1.0f, kWindowBounceSeconds).SetEase(engine::Ease::OutBounce);
    }

    // Detail line and picture exclude each other: these two types show the line, all others the
    // picture.
    const bool withDetail = item.type == ItemsEntity::kInstantCash || item.type == ItemsEntity::kSkillPoints;
    if (engine::Text* detail = detailText.Get()) {
        detail->GetGameObject().SetActive(withDetail);
    }
    if (engine::Image* picture = rewardImage.Get()) {
        picture->GetGameObject().SetActive(!withDetail);
    }

    CurrencyLabel* label = amountLabel.Get();
    // When there is no picture the source is empty, and the icons start near the layer's centre.
    engine::GameObject* pictureObject = rewardImage ? &rewardImage->GetGameObject() : nullptr;
    float pictureScale = 1.0f;
    switch (item.type) {
        case ItemsEntity::kGems:
            if (label != nullptr) {
                label->SetAmount(item.cashGainAmount, false, true);
            }
            if (FlyingIconEffect* icons = flyingIcons.Get()) {
                // A count of 0 asks for the effect's defaultCount.
                icons->FlyIcons(ResourceType::SuperCash, pictureObject, FlyingIconKind::SuperCash, 0);
            }
            if (label != nullptr) {
                label->SetResourceType(ResourceType::SuperCash);
            }
            break;
        case ItemsEntity::kIncomeBoost:
            if (label != nullptr) {
                label->SetResourceType(ResourceType::Multiplier);
                // A factor of 2 reads "2x ", followed by the clock icon and the duration.
                label->SetText(PlainNumber(item.incomeIncreaseFactor) + "x " + SpriteTags::ClockTag() +
                               BigNumberFormatter::FormatDuration(item.activateTime, false));
            }
            pictureScale = kLargePictureScale;
            break;
        case ItemsEntity::kInstantCash:
            if (label != nullptr) {
                label->SetResourceType(resourceType);
                label->SetText(BigNumberFormatter::FormatDuration(item.instantCash, false) + " Instant Cash");
            }
            if (engine::Text* detail = detailText.Get()) {
                detail->SetText(InstantCashIcons(item.instantCash));
            }
            break;
        case ItemsEntity::kFixedCash:
            if (label != nullptr) {
                label->SetAmount(item.instantCashGainAmount, true, true);
            }
            if (FlyingIconEffect* icons = flyingIcons.Get()) {
                // Passing the reward's own currency sends the icons to that continent's counter,
                // if there is one.
                icons->FlyIcons(resourceType, pictureObject, FlyingIconKind::Cash, 0);
            }
            if (label != nullptr) {
                label->SetResourceType(resourceType);
            }
            break;
        case ItemsEntity::kSkillPoints:
            if (label != nullptr) {
                // For an id that is no continent the label keeps its current icon, and the number
                // of points is still written.
                if (IsContinent(item.skillID)) {
                    label->SetResourceType(SkillPointResourceType(item.skillID));
                }
                label->SetText(fmt::format("{}", item.skillPoint));
            }
            if (engine::Text* detail = detailText.Get()) {
                detail->SetText(SpriteTags::SkillPointTag(item.skillID));
            }
            break;
        case ItemsEntity::kChests:
            // The chest kind's icon and how many came; the chests fly to their counter when added.
            if (label != nullptr) {
                label->SetResourceType(deadrock::ChestResourceType(item.typeOfChest));
                label->SetText(fmt::format("{}", item.numberOfChest));
            }
            pictureScale = kLargePictureScale;
            break;
        default:
            // An unknown type leaves the amount as it was, yet the popup still appears and closes
            // on time.
            break;
    }
    // Skipped for the detail types because ShowPicture would activate the picture that was just
    // hidden.
    if (!withDetail) {
        ShowPicture(PictureFor(item), {pictureScale, pictureScale, 1.0f});
    }
    StartTimer();
}

// Unlike ShowReward this plays no sound, sends no icons and leaves the window at its size. It
// doesn't touch onClosed either, which is empty on a popup that was never given a callback.
void ReceiveEffect::ShowText(const std::string& title, const std::string& spritePath, const std::string& text,
                             const engine::Vector3& scale) {
    if (engine::Text* label = titleText.Get()) {
        label->SetText(title);
    }
    if (CurrencyLabel* label = amountLabel.Get()) {
        label->SetText(text);
    }
    if (engine::Text* detail = detailText.Get()) {
        detail->GetGameObject().SetActive(false);
    }
    ShowPicture(spritePath, scale);
    StartTimer();
}

// Grows the picture from its current scale, which is zero in a fresh copy of the template, to the
// given one.
void ReceiveEffect::ShowPicture(const std::string& path, const engine::Vector3& scale) {
    engine::Image* picture = rewardImage.Get();
    if (picture == nullptr) {
        return;
    }
    picture->GetGameObject().SetActive(true);
    if (!path.empty()) {
        picture->SetSprite(path);
        // Taking the sprite's own size makes the scale relative to the art, so 1.5 means half as
        // large again. If the sprite didn't load, the old size stays.
        if (picture->GetSprite() != nullptr) {
            picture->SetNativeSize();
        }
    }
    GetWorld()
        .System<engine::Tweener>()
        .Scale(picture->GetTransform(), scale, kPictureSeconds)
        .SetEase(engine::Ease::OutBounce);
}

void ReceiveEffect::StartTimer() {
    // Ends a countdown that is still running, so showing something new on the same popup restarts
    // the time and leaves one timer.
    StopTimer();
    closing = false;
    appearing = true;
    timer_ = StartRoutine(Timer());
}

void ReceiveEffect::StopTimer() {
    // An id of 0 means that no timer is running.
    if (timer_ != 0) {
        StopRoutine(timer_);
        timer_ = 0;
    }
}

// The close button works from 0.3 s on; after 2.3 s the popup closes itself and, with the 0.2 s
// shrink, is gone at about 2.5 s.
engine::Routine ReceiveEffect::Timer() {
    co_await engine::WaitSeconds(kAppearSeconds);
    appearing = false;
    co_await engine::WaitSeconds(kShownSeconds);
    // Cleared before Close, since the routine is at its end and StopTimer must not try to stop it.
    // No member is used after Close, which may already have destroyed the popup.
    timer_ = 0;
    Close();
}

void ReceiveEffect::OnCloseClicked() {
    if (closing || appearing) {
        return;
    }
    Close();
    // The countdown has no more work once the popup is closing.
    StopTimer();
}

void ReceiveEffect::Close() {
    if (closing) {
        return;
    }
    // Set before anything else starts, so a second call during the shrink returns early and Finish
    // isn't scheduled twice.
    closing = true;
    engine::GameObject* shrinking = panel.Get();
    // With no panel to animate, the popup ends at once.
    if (shrinking == nullptr) {
        Finish();
        return;
    }
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    if (engine::Image* shade = dim.Get()) {
        // Takes as long as the shrink, so the shade and the panel vanish together.
        tweens.Fade(*shade, 0.0f, kCloseSeconds);
    }
    tweens.Scale(shrinking->GetTransform(), 0.0f, kCloseSeconds)
        .OnComplete(engine::WeakCallback(*this, &ReceiveEffect::Finish));
}

// The callback is moved out first, so it no longer depends on the popup, and the member is reset
// because a moved-from std::function has no specified content. Destroy comes before the call, so
// the opener's action, which may well show the next popup, runs when this one is already on its
// way out.
void ReceiveEffect::Finish() {
    std::function<void()> closed = std::move(onClosed);
    onClosed = nullptr;
    GetGameObject().Destroy();
    if (closed) {
        closed();
    }
}

}  // namespace deadrock
