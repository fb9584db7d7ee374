/*
 * Shows one manager as a card and keeps it in step with the savegame while it is on screen.
 * BindManager stores the order id and a copy of the design row, and from then on Record finds the
 * saved entry afresh, so a removed manager reads as null. Update derives the skill state from the
 * saved start time and the research-adjusted durations, and SetSkillState restyles the card when
 * that state changes. The card writes nothing to the savegame: button presses leave through
 * onActivate, onAssign and onSell, which the owner fills in.
 */
#include "mine/managers/DialogManagerItem.h"

#include <cmath>

#include <fmt/format.h>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/format/BigNumberFormatter.h"
#include "core/data/save/MineSavegame.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/style/ColorPalette.h"
#include "ui/style/GameTexts.h"
#include "ui/style/IconCatalog.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {

namespace {

constexpr const char* kPanelSprite = "Images/UI/Common/panel";
constexpr const char* kBarFrameSprite = "Images/UI/Common/progress_frame";
constexpr const char* kAssignSprite = "Images/UI/Managers/assignbar";
constexpr const char* kUnassignSprite = "Images/UI/Managers/assignbar_red";
constexpr const char* kActiveBarSprite = "Images/UI/Managers/skill bar_activated";
constexpr const char* kCooldownBarSprite = "Images/UI/Managers/skill bar_cooldown";
constexpr const char* kSellSprite = "Images/UI/Common/button_red";
constexpr engine::Color kCardTint{0.42f, 0.3f, 0.22f, 1.0f};
constexpr engine::Color kActiveText{1.0f, 0.92f, 0.016f, 1.0f};
constexpr engine::Color kCooldownText{1.0f, 1.0f, 1.0f, 0.6f};
// Names and colours share one index, the rarity minus 1, so both tables must keep the same order.
constexpr std::array<const char*, 3> kRankNames{"Junior", "Senior", "Executive"};
constexpr std::array<engine::Color, 3> kRankColors{engine::Color::FromBytes(0xFF, 0x99, 0x2B),
                                                   engine::Color::FromBytes(0xFF, 0x50, 0x44),
                                                   engine::Color::FromBytes(0x21, 0xC8, 0xFF)};

// Null without a game controller; the callers then use a bonus or reduction of 0.
IResearchEffects* Research() {
    GameController* controller = GameBehaviour::Controller();
    return controller != nullptr ? controller->ResearchSkillEffects() : nullptr;
}

void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

// Switches the whole game object that carries the component, children included, and ignores an
// empty handle.
template <class T>
void ShowComponent(const engine::Handle<T>& handle, bool shown) {
    if (T* component = handle.Get()) {
        Show(&component->GetGameObject(), shown);
    }
}

void SetTextColor(const engine::Handle<engine::Text>& handle, const engine::Color& color) {
    if (engine::Text* text = handle.Get()) {
        text->color = color;
    }
}

// Adds a left-aligned line that does not wrap: text too long for its box shrinks, down to size 20,
// and so keeps to one line.
engine::Text& AddLine(engine::GameObject& parent, std::string name, engine::Vec2 position, float size) {
    engine::Text& text = DialogTemplates::AddText(parent, std::move(name), position, {470.0f, 50.0f}, size);
    text.alignH = engine::TextAlignH::Left;
    text.wrap = false;
    text.autoSize = true;
    text.autoSizeMin = 20.0f;
    return text;
}

}  // namespace

void DialogManagerItem::BuildTemplate(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {kWidth, kHeight};
    // Gives a layout group the card's preferred size, matching the rect above.
    auto& element = root.AddComponent<engine::LayoutElement>();
    element.preferredWidth = kWidth;
    element.preferredHeight = kHeight;
    auto& panel = root.AddComponent<engine::Image>();
    panel.SetSprite(kPanelSprite);
    panel.type = engine::Image::Type::Sliced;
    panel.SetBorder({28.0f, 28.0f, 28.0f, 28.0f});
    // A dark card, so the skill colours (white, yellow, faded) read on it.
    panel.color = kCardTint;
    auto& card = root.AddComponent<DialogManagerItem>();

    card.avatarImage = &DialogTemplates::AddImage(root, "Avatar", ThemePaths::kUnavailableAvatar,
                                                  {-335.0f, 0.0f}, {180.0f, 180.0f});
    card.rarityLabel = &AddLine(root, "Rarity", {-5.0f, 30.0f}, 36.0f);

    // Holds the parts that an empty card hides in one go. The avatar and the rarity line stay
    // outside on the root, because the empty card uses them for its own picture and text.
    engine::GameObject& details =
        DialogTemplates::AddRect(root, "Details", {0.0f, 0.0f}, {kWidth, kHeight}).GetGameObject();
    card.details = &details;
    engine::Text& name = AddLine(details, "Name", {-5.0f, 80.0f}, 40.0f);
    name.bold = true;
    name.color = engine::Color::White();
    card.nameLabel = &name;
    card.effectLabel = &AddLine(details, "Effect", {-5.0f, -22.0f}, 34.0f);
    engine::Image& barFrame =
        DialogTemplates::AddImage(details, "SkillBar", kBarFrameSprite, {-40.0f, -78.0f}, {400.0f, 48.0f});
    card.skillBar = &barFrame.GetGameObject();
    engine::Image& fill = DialogTemplates::AddImage(barFrame.GetGameObject(), "Fill", kActiveBarSprite,
                                                    {0.0f, 0.0f}, {390.0f, 38.0f});
    // The filled type is what makes fillAmount, set in Update, show as progress.
    fill.type = engine::Image::Type::Filled;
    card.skillBarFill = &fill;
    engine::Text& time = AddLine(details, "Time", {-40.0f, -78.0f}, 32.0f);
    time.GetGameObject().GetComponent<engine::RectTransform>()->sizeDelta = {400.0f, 50.0f};
    time.alignH = engine::TextAlignH::Center;
    card.timeLabel = &time;

    // This picture and the activate button share one place and size; RefreshSkillButton shows one
    // or the other.
    card.inactiveSkillImage = &DialogTemplates::AddImage(
        details, "InactiveSkill", IconCatalog::GetEffectIcon(0, false), {360.0f, 40.0f}, {120.0f, 120.0f});
    GameButton& activate =
        DialogTemplates::AddButton(details, "ActivateButton", IconCatalog::GetEffectIcon(0, true), "",
                                   {360.0f, 40.0f}, {120.0f, 120.0f});
    activate.GetGameObject().GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
    card.activateButton = &activate;
    GameButton& assign = DialogTemplates::AddButton(details, "AssignButton", kAssignSprite, "Assign",
                                                    {350.0f, -75.0f}, {170.0f, 70.0f});
    assign.GetGameObject().GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
    card.assignButton = &assign;
    GameButton& sell = DialogTemplates::AddButton(details, "SellButton", kSellSprite, "Sell",
                                                  {195.0f, -75.0f}, {110.0f, 70.0f});
    card.sellButton = &sell;
    for (GameButton* button : {&assign, &sell}) {
        if (engine::Text* label = button->LabelText()) {
            label->fontSize = 32.0f;
            label->autoSize = true;
            label->autoSizeMin = 18.0f;
        }
    }
    engine::GameObject& value =
        DialogTemplates::AddRect(root, "ValueHolder", {300.0f, -72.0f}, {240.0f, 70.0f}).GetGameObject();
    DialogTemplates::AddText(value, "Value", {0.0f, 0.0f}, {240.0f, 70.0f}, 34.0f);
    // Hidden by default; an overview row turns it on in place of the assign and sell buttons.
    value.SetActive(false);
    card.valueHolder = &value;
}

// Looks the entry up on each call instead of keeping a pointer. The result is null for an empty or
// unbound card, without a current mine, or once the order id has left the dictionary. Order ids
// are looked up per area, so areaKind must match the one given at binding.
ManagerSavegame* DialogManagerItem::Record() const {
    MineSavegame* mine = DataManager::Instance().CurrentMine();
    if (isEmpty || !orderId_ || mine == nullptr) {
        return nullptr;
    }
    auto& records = areaKind == AreaKind::Warehouse  ? mine->GroundManagerDictionary
                    : areaKind == AreaKind::Elevator ? mine->ElevatorManagerDictionary
                                                     : mine->CorridorManagerDictionary;
    auto found = records.find(*orderId_);
    return found != records.end() ? &found->second : nullptr;
}

// Active time in seconds with the research bonus for the area applied, or 0 without a design row.
// It is computed anew on each call, so research takes effect on a skill that is already running.
double DialogManagerItem::ActiveDuration() const {
    if (!managerRow) {
        return 0.0;
    }
    const IResearchEffects* research = Research();
    const double bonus =
        research != nullptr ? research->ManagerDurationBonus(static_cast<int32_t>(areaKind)) : 0.0;
    return managerRow->activateTime * ManagerSkillClock::BonusFactor(bonus);
}

// The counterpart for the waiting time: here research shortens the span instead of lengthening it.
double DialogManagerItem::CooldownDuration() const {
    if (!managerRow) {
        return 0.0;
    }
    const IResearchEffects* research = Research();
    const double reduction =
        research != nullptr ? research->ManagerCooldownReduction(static_cast<int32_t>(areaKind)) : 0.0;
    return managerRow->cooldownTime * ManagerSkillClock::ReductionFactor(reduction);
}

// Turns a multiplier into the figure on the card. Below 1 it is a saving and is shown as a
// percentage, so 0.8 with a factor of 1 reads 20; from 1 upward it is shown as the multiplier
// itself, so 2 reads 2.
double DialogManagerItem::EffectValue(double multiValue, double bonusPercent) {
    // A bonus that is infinite or not a number would spoil the text, so it counts as 0.
    const double bonus = std::isfinite(bonusPercent) ? bonusPercent : 0.0;
    const double value = multiValue < 1.0
                             ? (1.0 - multiValue * ManagerSkillClock::ReductionFactor(bonus)) * 100.0
                             : multiValue * ManagerSkillClock::BonusFactor(bonus);
    // (1 - 0.8) * 100 is 19.999...: the shown figure is the decimal one.
    return std::round(value * 1000.0) / 1000.0;
}

// The effect's category picks the sentence and the figure fills its placeholder. The format is
// known only at run time, hence fmt::runtime, and a bad format string shows up as an exception,
// not as a compile error.
std::string DialogManagerItem::EffectText(int32_t effectKind, double multiValue, double bonusPercent) {
    const auto group = static_cast<size_t>(IconCatalog::GetEffectCategory(effectKind));
    return fmt::format(fmt::runtime(GameTexts::ManagerEffectFormats()[group]),
                       BigNumberFormatter::FormatDecimal(EffectValue(multiValue, bonusPercent)));
}

// Points the card at a record, or makes it the empty card, and can be called again on the same
// card. The record is read during the call and not kept; afterwards the order id leads back to it.
void DialogManagerItem::BindManager(const ManagerSavegame* record, AreaKind area, bool empty) {
    // A record whose manager id has no design row (a damaged save) shows as the empty card.
    const bool known = record != nullptr && DataManager::Instance().FindManager(record->ManagerId) != nullptr;
    isEmpty = empty || !known;
    areaKind = area;
    // Cleared before the early return below, so a card rebound as empty keeps no trace of its
    // former manager and Update leaves it alone.
    orderId_.reset();
    managerRow.reset();
    Show(details.Get(), !isEmpty);
    // No real time is negative, so -1 makes the next ShowTime write its text even if the seconds
    // are the same as before.
    shownSeconds_ = -1;
    if (isEmpty) {
        if (engine::Text* rarity = rarityLabel.Get()) {
            rarity->SetText(kEmptyText);
            rarity->color = engine::Color::White();
        }
        if (engine::Image* avatar = avatarImage.Get()) {
            avatar->SetSprite(ThemePaths::kUnavailableAvatar);
        }
        return;
    }
    orderId_ = record->OrderId;
    if (const ManagerEntity::Param* row = DataManager::Instance().FindManager(record->ManagerId)) {
        managerRow = *row;
    }
    if (engine::Text* name = nameLabel.Get()) {
        name->SetText(record->Name);
    }
    const int32_t rank = managerRow ? managerRow->rarity : 0;
    // Rarity 1 to 3 maps to entries 0 to 2; another value leaves the label as it was and so stays
    // inside the tables.
    if (engine::Text* rarity = rarityLabel.Get(); rarity != nullptr && rank >= 1 && rank <= 3) {
        rarity->SetText(kRankNames[static_cast<size_t>(rank - 1)]);
        rarity->color = kRankColors[static_cast<size_t>(rank - 1)];
    }
    if (managerRow) {
        if (engine::Image* avatar = avatarImage.Get()) {
            const std::string_view path = IconCatalog::GetAreaManagerAvatar(managerRow->positionInArea, rank);
            // Without a picture for this position and rank the present sprite stays.
            if (!path.empty()) {
                avatar->SetSprite(path);
            }
        }
        if (GameButton* activate = activateButton.Get()) {
            activate->GetGameObject().GetComponent<engine::Image>()->SetSprite(
                IconCatalog::GetEffectIcon(managerRow->effect, true));
        }
        if (engine::Image* inactive = inactiveSkillImage.Get()) {
            inactive->SetSprite(IconCatalog::GetEffectIcon(managerRow->effect, false));
        }
    }
    // Needs the design row and the visible details set up above, otherwise it returns without
    // writing the text.
    UpdateEffectText();
    // A fresh binding starts as unassigned; the owner marks the seated manager afterwards.
    SetAssigned(false);
    const engine::Handle<DialogManagerItem> self(this);
    // The click handler keeps a pointer to the member, not the callback's present value. The
    // callback is read at the moment of the click, so the owner may set or replace onAssign and
    // the others after binding, and an unset one is skipped.
    const auto bind = [self](const engine::Handle<GameButton>& button,
                             std::function<void()> DialogManagerItem::*slot) {
        if (GameButton* target = button.Get()) {
            target->clickAction = [self, slot] {
                DialogManagerItem* card = self.Get();
                if (card != nullptr && card->*slot) {
                    // A copy: the callback may rebind the card.
                    const std::function<void()> action = card->*slot;
                    action();
                }
            };
        }
    };
    bind(activateButton, &DialogManagerItem::onActivate);
    bind(assignButton, &DialogManagerItem::onAssign);
    bind(sellButton, &DialogManagerItem::onSell);
    // Last, because it finds the record through the order id and takes the durations from the
    // design row.
    RefreshSkillState();
}

// The seated manager gets no sell button in the list, so he has to be unassigned before he can be
// sold here.
void DialogManagerItem::ShowListButtons() {
    ShowComponent(assignButton, true);
    ShowComponent(sellButton, !isAssigned);
    Show(valueHolder.Get(), false);
}

void DialogManagerItem::ShowAsOverviewRow() {
    ShowComponent(assignButton, false);
    ShowComponent(sellButton, false);
    Show(valueHolder.Get(), true);
    // Set directly, since this row has no assign button to relabel. It lets the activate button
    // appear once the skill is ready.
    isAssigned = true;
    RefreshSkillButton();
}

// Changes the look of the card and its own flag; the assignment in the savegame is made by the
// dialog.
void DialogManagerItem::SetAssigned(bool assigned) {
    isAssigned = assigned;
    ShowComponent(sellButton, !assigned);
    RefreshSkillButton();
    if (GameButton* assign = assignButton.Get()) {
        assign->SetLabel(assigned ? "Unassign" : "Assign");
        assign->GetGameObject().GetComponent<engine::Image>()->SetSprite(assigned ? kUnassignSprite
                                                                                  : kAssignSprite);
    }
}

// The button shows only for a seated manager whose skill is ready; otherwise the inactive picture
// takes its place. It must run after a change to either isAssigned or skillState.
void DialogManagerItem::RefreshSkillButton() {
    const bool ready = isAssigned && skillState == ManagerSkillState::Ready && managerRow.has_value();
    ShowComponent(activateButton, ready);
    ShowComponent(inactiveSkillImage, !ready);
}

void DialogManagerItem::UpdateEffectText() {
    engine::GameObject* shown = details.Get();
    // An empty card has its details hidden and no design row, so there is no effect to describe.
    if (shown == nullptr || !shown->ActiveSelf() || !managerRow) {
        return;
    }
    const IResearchEffects* research = Research();
    const double bonus = research != nullptr ? research->ManagerEffectBonus(managerRow->effect) : 0.0;
    if (engine::Text* effect = effectLabel.Get()) {
        effect->SetText(EffectText(managerRow->effect, managerRow->multiValue, bonus));
    }
}

void DialogManagerItem::ShowTime(double seconds) {
    // Fractions are cut off, so 59.9 seconds shows as 59; negative and non-finite values show as
    // 0.
    const int32_t whole = std::isfinite(seconds) && seconds > 0.0 ? static_cast<int32_t>(seconds) : 0;
    // Update comes here every frame, but the text is rebuilt only when the whole second changes.
    if (whole == shownSeconds_) {
        return;
    }
    shownSeconds_ = whole;
    if (engine::Text* time = timeLabel.Get()) {
        const std::string duration = BigNumberFormatter::FormatDuration(whole);
        // The wording depends on skillState, so the state has to be set before the time is shown.
        time->SetText(skillState == ManagerSkillState::Cooldown ? "Ready in " + duration
                                                                : "Effect: " + duration);
    }
}

// Applies a state without checking whether it is new; Update makes that check, while binding and
// enabling rely on the full restyling.
void DialogManagerItem::SetSkillState(ManagerSkillState state) {
    skillState = state;
    RefreshSkillButton();
    Show(skillBar.Get(), state != ManagerSkillState::Ready);
    // Both remembered values are set to something out of range. Without that, an equal number of
    // seconds in the new state would keep the old wording.
    shownSeconds_ = -1;
    shownFill_ = -1.0f;
    const engine::Color color = state == ManagerSkillState::Active     ? kActiveText
                                : state == ManagerSkillState::Cooldown ? kCooldownText
                                                                       : engine::Color::White();
    SetTextColor(timeLabel, color);
    SetTextColor(effectLabel, color);
    if (engine::Image* fill = skillBarFill.Get(); fill != nullptr && state != ManagerSkillState::Ready) {
        fill->SetSprite(state == ManagerSkillState::Active ? kActiveBarSprite : kCooldownBarSprite);
    }
    // Starts from the full length of the new state, which Update then replaces with the remaining
    // time. A ready skill keeps the active duration on show, though its bar is hidden.
    ShowTime(state == ManagerSkillState::Cooldown ? CooldownDuration() : ActiveDuration());
}

void DialogManagerItem::RefreshSkillState() {
    const ManagerSavegame* record = Record();
    if (record == nullptr || !managerRow) {
        return;
    }
    const ManagerSkillClock::Reading reading = ManagerSkillClock::Read(
        record->HireTime, engine::Clock::Current().NowTicks(), ActiveDuration(), CooldownDuration());
    SetSkillState(reading.state);
}

// The skill may have changed state while the card was disabled, so it is read again at once.
void DialogManagerItem::OnEnable() {
    GameBehaviour::OnEnable();
    RefreshSkillState();
}

void DialogManagerItem::Update() {
    GameBehaviour::Update();
    // HireTime is read from the savegame every frame, so an activation or an early end made
    // elsewhere shows up here without a call to the card.
    const ManagerSavegame* record = Record();
    if (record == nullptr || !managerRow) {
        return;
    }
    const ManagerSkillClock::Reading reading = ManagerSkillClock::Read(
        record->HireTime, engine::Clock::Current().NowTicks(), ActiveDuration(), CooldownDuration());
    if (reading.state != skillState) {
        SetSkillState(reading.state);
    }
    // A ready skill has no countdown and its bar is hidden, so the rest is skipped.
    if (skillState == ManagerSkillState::Ready) {
        return;
    }
    ShowTime(reading.remaining);
    const double span = skillState == ManagerSkillState::Active ? ActiveDuration() : CooldownDuration();
    // A span of 0 would divide by zero; the remaining share then counts as 0.
    double fill = span > 0.0 ? reading.remaining / span : 0.0;
    // The bar drains while active and fills up during the cooldown. With 15 of 60 active seconds
    // left it stands at 0.25; with 50 of 200 cooldown seconds left it stands at 0.75.
    fill = skillState == ManagerSkillState::Active ? fill : 1.0 - fill;
    const float clamped = static_cast<float>(std::clamp(fill, 0.0, 1.0));
    // The image is touched only when the value differs from the last one shown; SetSkillState
    // resets that to -1, so a new state is drawn at least once.
    if (engine::Image* image = skillBarFill.Get(); image != nullptr && clamped != shownFill_) {
        shownFill_ = clamped;
        image->fillAmount = clamped;
    }
}

}  // namespace deadrock
