/*
 * Builds the managers dialog and carries a press on a card through to the savegame and the scene.
 * Records come from a ManagerRoster over the current mine, and the cards that mirror them are
 * keyed by order id, so a callback carries an id and looks the rest up again. A change of
 * assignment goes in a fixed order: savegame first, then the card in the slot, then the character
 * on the seat, because the last two read what the first wrote. LayoutList ends such a change by
 * sizing the list and letting SetFilter decide which cards show. The area kind must be set before
 * Start and the shaft number before Show.
 */
#include "mine/managers/DialogManager.h"

#include <algorithm>
#include <cmath>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/save/MineSavegame.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "mine/elevator/ElevatorController.h"
#include "mine/hooks/MineHooks.h"
#include "mine/managers/DialogManagerItem.h"
#include "mine/managers/DialogManagerSell.h"
#include "mine/managers/ManagerCharacter.h"
#include "mine/managers/ManagerRoster.h"
#include "mine/scene/AreaKindTables.h"
#include "mine/scene/BalanceTables.h"
#include "mine/scene/MineController.h"
#include "mine/shafts/CorridorController.h"
#include "mine/shafts/MineShaftColumn.h"
#include "mine/warehouse/WarehouseController.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/style/GameTexts.h"
#include "ui/style/IconCatalog.h"
#include "ui/widgets/CurrencyLabel.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {

namespace {

constexpr float kWindowHeight = 1620.0f;
constexpr float kTabBarHeight = 120.0f;
constexpr float kSlotTop = -20.0f;
// Measured down from the top of the content, hence negative: the list begins 30 units under the
// lower edge of the slot.
constexpr float kListTop = kSlotTop - DialogManagerItem::kHeight - 30.0f;
constexpr float kListBottom = 300.0f;  // above the price and the hire button
constexpr float kCardPopScale = 1.05f;
constexpr float kCardPopSeconds = 0.2f;
constexpr engine::Color kTabTint{0.8f, 0.8f, 0.8f, 1.0f};

// Calls SetActive just on a real change, which matters because SetFilter passes every card through
// here on each call.
void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

// Null while there is no game controller; HirePrice then works with a reduction of 0.
IResearchEffects* Research() {
    GameController* controller = GameBehaviour::Controller();
    return controller != nullptr ? controller->ResearchSkillEffects() : nullptr;
}

}  // namespace

// ---- Template ----

void DialogManager::BuildTemplate(engine::GameObject& root) {
    // The component goes on first so that the parts built below can be linked into its handles as
    // they are made.
    auto& dialog = root.AddComponent<DialogManager>();
    DialogTemplates::FrameStyle style;
    style.windowSize = {960.0f, kWindowHeight};
    const DialogTemplates::Frame frame = DialogTemplates::BuildFrame(root, style);
    engine::GameObject& content = *frame.content;

    engine::RectTransform& slot =
        DialogTemplates::AddRect(content, "AssignedSlot", {0.0f, kSlotTop},
                                 {DialogManagerItem::kWidth, DialogManagerItem::kHeight}, {0.5f, 1.0f});
    slot.pivot = {0.5f, 1.0f};
    dialog.assignedSlot = &slot;

    engine::RectTransform& bar = DialogTemplates::AddRect(
        content, "FilterBar", {0.0f, kListTop}, {DialogManagerItem::kWidth, kTabBarHeight}, {0.5f, 1.0f});
    bar.pivot = {0.5f, 1.0f};
    dialog.filterBar = &bar.GetGameObject();
    const float tabWidth = DialogManagerItem::kWidth / static_cast<float>(kFilterTabCount);
    for (int32_t i = 0; i < kFilterTabCount; ++i) {
        // Centres tab i in its quarter of the bar, measured from the bar's middle. With four tabs
        // the centres fall at -3/8, -1/8, 1/8 and 3/8 of the card width.
        const float x = tabWidth * (static_cast<float>(i) + 0.5f) - DialogManagerItem::kWidth / 2.0f;
        GameButton& tab = DialogTemplates::AddButton(bar.GetGameObject(), "Tab" + std::to_string(i),
                                                     "Images/UI/Common/button_blue", "", {x, -50.0f},
                                                     {tabWidth - 16.0f, 90.0f});
        auto& tabRect = *tab.GetGameObject().GetComponent<engine::RectTransform>();
        // The pivot sits on the bottom edge so that the selected tab, which SetFilter makes
        // taller, grows upward and keeps its foot in line with the others.
        tabRect.pivot = {0.5f, 0.0f};
        tabRect.anchoredPosition = {x, -kTabBarHeight + 10.0f};
        DialogTemplates::AddImage(tab.GetGameObject(), "Icon", IconCatalog::GetEffectListIcon(0),
                                  {0.0f, 45.0f}, {70.0f, 70.0f});
        dialog.filterTabs.emplace_back(&tab);
    }
    // Starts hidden; LayoutList brings the bar up once the list is long enough.
    bar.GetGameObject().SetActive(false);

    engine::RectTransform& viewport = DialogTemplates::AddRect(
        content, "ScrollView", {0.0f, kListTop}, {DialogManagerItem::kWidth + 20.0f, 0.0f}, {0.5f, 1.0f});
    viewport.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    viewport.pivot = {0.5f, 1.0f};
    viewport.anchoredPosition = {0.0f, kListTop};
    // The anchors stretch over the full height, so sizeDelta.y is the difference from the parent's
    // height. With a content height H the view runs from H + kListTop down to kListBottom, which
    // leaves the bottom 300 units to the price and the hire button.
    viewport.sizeDelta = {DialogManagerItem::kWidth + 20.0f, kListTop - kListBottom};
    viewport.GetGameObject().AddComponent<engine::RectMask>();
    viewport.GetGameObject().AddComponent<engine::Image>().color = engine::Color::Clear();
    auto& scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    dialog.scrollView = &viewport;
    engine::RectTransform& list = DialogTemplates::AddRect(viewport.GetGameObject(), "List", {0.0f, 0.0f},
                                                           {DialogManagerItem::kWidth, 0.0f}, {0.5f, 1.0f});
    list.pivot = {0.5f, 1.0f};
    auto& layout = list.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 16.0f;
    layout.padding = {0.0f, 0.0f, 8.0f, 8.0f};
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    scroll.content = &list;
    dialog.listContent = &list;

    engine::Text& price = DialogTemplates::AddText(content, "Price", {0.0f, 220.0f}, {600.0f, 70.0f}, 48.0f);
    price.GetGameObject().GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    price.bold = true;
    dialog.priceLabel = &price.GetGameObject().AddComponent<CurrencyLabel>();
    GameButton& hire = DialogTemplates::AddButton(content, "HireButton", DialogTemplates::kGreenButtonSprite,
                                                  "Hire Manager", {0.0f, 110.0f}, {460.0f, 130.0f});
    hire.GetGameObject().GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    dialog.hireButton = &hire;
}

// ---- Set-up ----

void DialogManager::SetAreaKind(AreaKind kind) {
    // Needed before Start, which reads the kind once for the title and the filter tabs; a later
    // change would leave both on the old area.
    areaKind = kind;
}

void DialogManager::Start() {
    DialogBase::Start();
    if (DialogFrame* frame = GetFrame()) {
        const auto& titles = GameTexts::ManagerTitles();
        // Turns the kind into a title index: 1 reads entry 0 and 3 reads entry 2. A value outside
        // 1 to 3 is clamped, so the index stays inside those three entries.
        frame->SetTitle(titles[static_cast<size_t>(std::clamp(static_cast<int32_t>(areaKind), 1, 3) - 1)]);
    }
    if (GameButton* hire = hireButton.Get()) {
        hire->SetLabel("Hire Manager");
        // Captures a handle instead of this, so a click that arrives after the dialog is gone
        // finds null and does nothing.
        hire->clickAction = [self = engine::Handle<DialogManager>(this)] {
            if (DialogManager* dialog = self.Get()) {
                dialog->OnHirePressed();
            }
        };
    }
    if (GameController* game = Controller()) {
        // Cash can change without a hire, and the label's affordable state depends on it, so the
        // price is refreshed on each change.
        game->CashChanged.Add([this] { RefreshPrice(); }, *this);
    }
    BuildFilterTabs();
    RefreshPrice();
}

ManagerRoster DialogManager::Roster() const {
    // Dereferences the current mine, so a mine must be loaded before this is called.
    return ManagerRoster(*DataManager::Instance().CurrentMine(), areaKind);
}

// Prices the hire with order id n under the research reduction in force now, so the same n can
// cost less after more research.
double DialogManager::HirePrice(int32_t n) const {
    const IResearchEffects* research = Research();
    return ManagerRoster::HirePrice(areaKind, n,
                                    research != nullptr ? research->ManagerHireCostReduction() : 0.0);
}

// Returns the roster's next order id rather than the number of cards, and that id is what the
// price is based on. Without a mine it is 0, which gives the price of the first hire.
int32_t DialogManager::HireCount() const {
    MineSavegame* mine = DataManager::Instance().CurrentMine();
    return mine != nullptr ? ManagerRoster(*mine, areaKind).NextOrderId() : 0;
}

void DialogManager::RefreshPrice() {
    if (CurrencyLabel* label = priceLabel.Get()) {
        const double price = HirePrice(HireCount());
        label->SetAmount(price);
        label->SetAffordable(HasEnoughCurrentCash(price));
    }
}

// Finds the character in the scene that the dialog acts on. Shaft numbers start at 1 and the
// column at 0, so shaft 3 reads shafts[2]; a number below 1 or past the end gives null. Callers
// must expect null, since the controller, the area or its manager may not exist.
ManagerCharacter* DialogManager::Seat() const {
    MineController* controller = MineController::Instance();
    if (controller == nullptr) {
        return nullptr;
    }
    engine::Component* seat = nullptr;
    if (areaKind == AreaKind::Elevator) {
        seat = controller->elevator.Get() != nullptr ? controller->elevator.Get()->manager.Get() : nullptr;
    } else if (areaKind == AreaKind::Warehouse) {
        seat = controller->warehouse.Get() != nullptr ? controller->warehouse.Get()->manager.Get() : nullptr;
    } else if (MineShaftColumn* column = controller->shaftColumn.Get();
               column != nullptr && shaftNumber >= 1 &&
               static_cast<size_t>(shaftNumber) <= column->shafts.size()) {
        CorridorController* shaft = column->shafts[static_cast<size_t>(shaftNumber - 1)].Get();
        seat = shaft != nullptr ? shaft->manager.Get() : nullptr;
    }
    return dynamic_cast<ManagerCharacter*>(seat);
}

// Reads the seat from the savegame, not from the cards or the scene, so it is right even before
// those have been updated. Warehouse and elevator have one seat each; for a shaft the answer
// depends on shaftNumber.
const ManagerSavegame* DialogManager::AssignedRecord() const {
    const MineSavegame* mine = DataManager::Instance().CurrentMine();
    if (mine == nullptr) {
        return nullptr;
    }
    switch (areaKind) {
        case AreaKind::Warehouse:
            return mine->GroundManagerSavegame();
        case AreaKind::Elevator:
            return mine->ElevatorManagerSavegame();
        case AreaKind::MineShaft:
            break;
    }
    return mine->GetCorridorManagerSavegame(shaftNumber);
}

// The write side of AssignedRecord; null empties the seat. It touches the savegame alone, so
// callers follow it with ShowAssigned and RefreshSeat to bring the cards and the scene along.
void DialogManager::SetAssignedRecord(const ManagerSavegame* record) {
    MineSavegame* mine = DataManager::Instance().CurrentMine();
    if (mine == nullptr) {
        return;
    }
    switch (areaKind) {
        case AreaKind::Warehouse:
            mine->SetGroundManagerSavegame(record);
            return;
        case AreaKind::Elevator:
            mine->SetElevatorManagerSavegame(record);
            return;
        case AreaKind::MineShaft:
            break;
    }
    if (record != nullptr) {
        // A shaft is given the order id, whereas the two calls above hand over the record itself.
        mine->SetCorridorManager(shaftNumber, record->OrderId);
    } else {
        mine->ClearCorridorManager(shaftNumber);
    }
}

// ---- Showing ----

void DialogManager::Show() {
    DialogBase::Show();
    MineSavegame* mine = DataManager::Instance().CurrentMine();
    if (mine == nullptr) {
        return;
    }
    // Runs before anything below reads the roster, so the card count and the seats are taken from
    // repaired records.
    for (AreaKind area : {AreaKind::MineShaft, AreaKind::Warehouse, AreaKind::Elevator}) {
        ManagerRoster(*mine, area).Repair();
    }
    if (CurrencyLabel* label = priceLabel.Get()) {
        label->SetResourceType(CurrentCashType());
    }
    // An equal count keeps the existing cards. A card that could not be created has no entry in
    // the map, so the counts differ and the next Show tries again.
    if (cards.size() != Roster().Records().size()) {
        ResetManagerList();
        BuildManagerList();
    }
    if (!cards.empty()) {
        // The kept cards may still show the manager of the shaft served last, so the slot is
        // filled again for the present shaftNumber.
        ShowAssigned();
    }
    LayoutList();
    for (const auto& [order, card] : cards) {
        if (DialogManagerItem* item = card.Get()) {
            // Research may have moved on since the cards were bound, and the effect figure
            // includes its bonus.
            item->UpdateEffectText();
        }
    }
    RefreshPrice();
    // The hire tutorial starts only in a shaft dialog, before any order id has been given out,
    // with the first price in hand and mineUnlocked at 0.
    if (areaKind == AreaKind::MineShaft && HireCount() == 0 &&
        HasEnoughCurrentCash(BalanceTables::ShaftHirePrices[0]) &&
        DataManager::Instance().savegame.mineUnlocked == 0) {
        tutorialActive = true;
        if (GameButton* hire = hireButton.Get()) {
            MineHooks::ShowStep(kHireTutorialStep, &hire->GetGameObject(), true, 1.0f, true, 1.3f);
        }
    }
}

void DialogManager::Close() {
    DialogBase::Close();
    if (tutorialActive) {
        tutorialActive = false;
        MineHooks::CompleteStep(kHireTutorialStep);
        MineHooks::CompleteStep(kCloseTutorialStep);
        // Kept in a static so the skill tip can still ask for the shaft number once this dialog is
        // closed.
        pendingSkillTutorial_ = shaftNumber;
    }
}

// Destroys the cards and forgets their handles but leaves the savegame alone. The map ends up
// empty, so the next Show rebuilds the list if the roster has records.
void DialogManager::ResetManagerList() {
    RefreshPrice();
    if (DialogManagerItem* card = assignedCard.Get()) {
        card->GetGameObject().Destroy();
    }
    assignedCard = {};
    for (const auto& [order, card] : cards) {
        if (DialogManagerItem* item = card.Get()) {
            item->GetGameObject().Destroy();
        }
    }
    cards.clear();
}

void DialogManager::BuildManagerList() {
    if (DataManager::Instance().CurrentMine() == nullptr) {
        return;
    }
    for (const auto& [order, record] : Roster().Records()) {
        AddManagerCard(record);
    }
    ShowAssigned();
}

DialogManagerItem* DialogManager::AddManagerCard(const ManagerSavegame& record) {
    engine::RectTransform* list = listContent.Get();
    auto* card = GetWorld().InstantiateTemplate<DialogManagerItem>(
        DialogManagerItem::kTemplatePath, list != nullptr ? &list->GetGameObject() : nullptr);
    if (card == nullptr) {
        return nullptr;
    }
    // Every card is inserted at the top, so the record visited last in BuildManagerList, or a
    // fresh hire, stands first in the list.
    card->GetGameObject().SetAsFirstSibling();
    engine::Transform& transform = card->GetTransform();
    auto& tweens = GetWorld().System<engine::Tweener>();
    // Grows the card to 1.05 and back to 1, each in 0.2 seconds, so the pop lasts 0.4 seconds.
    engine::Sequence pop = tweens.CreateSequence();
    pop.Append(tweens.Scale(transform, kCardPopScale, kCardPopSeconds));
    pop.Append(tweens.Scale(transform, 1.0f, kCardPopSeconds));
    card->BindManager(&record, areaKind, false);
    card->ShowListButtons();
    // The callbacks keep the order id and a handle, not the record or the card, because a sale can
    // remove both while the callback still exists.
    const int32_t order = record.OrderId;
    const engine::Handle<DialogManager> self(this);
    card->onActivate = [self, order] {
        if (DialogManager* dialog = self.Get()) {
            dialog->ActivateSeatSkill(order);
        }
    };
    card->onAssign = [self, order] {
        if (DialogManager* dialog = self.Get()) {
            dialog->ToggleAssignment(order);
        }
    };
    card->onSell = [self, order] {
        if (DialogManager* dialog = self.Get()) {
            dialog->OpenSellDialog(order);
        }
    };
    cards[order] = card;
    if (card->managerRow) {
        // Moves the filter to the effect of the card just added; otherwise a new hire with a
        // different effect would be hidden as soon as the tabs are up.
        filterKind = card->managerRow->effect;
    }
    return card;
}

// Brings the slot in line with the savegame and hands the seat its card. The layout is redone at
// the end because a change of seat also changes which shaft managers count as listed.
void DialogManager::ShowAssigned() {
    if (const ManagerSavegame* assigned = AssignedRecord()) {
        MoveCardToAssignedSlot(assigned->OrderId);
        auto found = cards.find(assigned->OrderId);
        ManagerCharacter* seat = Seat();
        if (found != cards.end() && seat != nullptr) {
            seat->dialogCard = engine::Handle<engine::Component>(found->second.Get());
        }
    } else {
        ReturnAssignedCard();
    }
    LayoutList();
}

void DialogManager::MoveCardToAssignedSlot(int32_t order) {
    // Empties the slot first, so it holds one card at most; if the order has no card, the slot
    // stays empty.
    ReturnAssignedCard();
    auto found = cards.find(order);
    DialogManagerItem* card = found != cards.end() ? found->second.Get() : nullptr;
    engine::RectTransform* slot = assignedSlot.Get();
    if (card == nullptr || slot == nullptr) {
        return;
    }
    card->GetGameObject().SetParent(&slot->GetGameObject(), false);
    if (auto* rect = card->GetGameObject().GetComponent<engine::RectTransform>()) {
        // In the list the layout group placed the card. Here nothing does, so centred anchors and
        // a zero offset put it in the middle of the slot.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->anchoredPosition = {0.0f, 0.0f};
    }
    card->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    card->SetAssigned(true);
    assignedCard = card;
}

// Puts the slot's card back at the top of the list and marks it unassigned. With no card in the
// slot this just clears the handle, so calling it twice does no harm.
void DialogManager::ReturnAssignedCard() {
    DialogManagerItem* card = assignedCard.Get();
    engine::RectTransform* list = listContent.Get();
    if (card != nullptr && list != nullptr) {
        card->GetGameObject().SetParent(&list->GetGameObject(), false);
        card->GetGameObject().SetAsFirstSibling();
        card->SetAssigned(false);
    }
    assignedCard = {};
}

// Makes the character in the scene match the savegame, so SetAssignedRecord has to come first.
// With no record the seat is marked vacant.
void DialogManager::RefreshSeat() {
    ManagerCharacter* seat = Seat();
    if (seat == nullptr) {
        return;
    }
    const ManagerSavegame* assigned = AssignedRecord();
    if (assigned == nullptr) {
        seat->SetVacant(true);
        return;
    }
    auto found = cards.find(assigned->OrderId);
    // Linked before the restore, so the seat already points at the new manager's card, or at none,
    // while it takes over the saved state.
    seat->dialogCard =
        engine::Handle<engine::Component>(found != cards.end() ? found->second.Get() : nullptr);
    seat->RestoreFromSave(*assigned);
}

// ---- Hiring, assigning, selling ----

void DialogManager::OnHirePressed() {
    if (tutorialActive) {
        MineHooks::CompleteStep(kHireTutorialStep);
        if (DialogFrame* frame = GetFrame(); frame != nullptr && frame->closeButton.Get() != nullptr) {
            MineHooks::ShowStep(kCloseTutorialStep, &frame->closeButton.Get()->GetGameObject(), true, 0.6f,
                                false, 1.0f);
        }
    }
    // The price is taken before the hire, because hiring moves the next order id on. If the cash
    // is short, nothing below runs and no manager is added.
    if (!SpendCurrentCash(HirePrice(HireCount()))) {
        return;
    }
    MineHooks::PlayEffect(kHireSound);
    HireManager();
    LayoutList();
}

// Adds the manager without charging for it; the payment is made in OnHirePressed.
void DialogManager::HireManager() {
    if (DataManager::Instance().CurrentMine() == nullptr) {
        return;
    }
    ManagerRoster roster = Roster();
    const int32_t order = roster.Hire(engine::Random::Current());
    const ManagerSavegame& record = roster.Records().at(order);
    AddManagerCard(record);
    // A new manager takes the seat at once if it is empty; otherwise the seated one stays and the
    // new card waits in the list.
    if (AssignedRecord() == nullptr) {
        SetAssignedRecord(&record);
    }
    ShowAssigned();
    RefreshSeat();
    if (engine::RectTransform* view = scrollView.Get()) {
        if (auto* scroll = view->GetGameObject().GetComponent<engine::ScrollRect>()) {
            // Position 1 is the top of the list, where the new card was inserted.
            scroll->SetVerticalNormalizedPosition(1.0f);
        }
    }
    RefreshPrice();
}

// Ends a running skill by moving the start time back, since the state is worked out from HireTime.
// With 60 seconds of active time the record reads as started 60 seconds and one tick ago. A card
// in any other state is left alone, so its time is not disturbed.
void DialogManager::EndActiveSkillNow(int32_t order) {
    auto found = cards.find(order);
    DialogManagerItem* card = found != cards.end() ? found->second.Get() : nullptr;
    ManagerSavegame* record = card != nullptr ? card->Record() : nullptr;
    if (record == nullptr || card->skillState != ManagerSkillState::Active) {
        return;
    }
    const auto whole = static_cast<int64_t>(card->ActiveDuration());
    // One tick further back: the active time is over now, not at its last moment (which still reads
    // active and would switch the effect on again for a frame).
    record->HireTime = engine::Clock::Current().NowTicks() - whole * engine::kTicksPerSecond - 1;
}

void DialogManager::ToggleAssignment(int32_t order) {
    const ManagerSavegame* assigned = AssignedRecord();
    if (assigned != nullptr) {
        // Done while the outgoing manager is still the assigned one, so he does not leave the seat
        // with his effect still running.
        EndActiveSkillNow(assigned->OrderId);
    }
    auto& records = Roster().Records();
    auto found = records.find(order);
    const ManagerSavegame* next = nullptr;
    // Pressing the seated manager leaves next at null and empties the seat; pressing another
    // replaces him in one step. With order 2 seated, a press on 5 seats 5, and a press on 2 leaves
    // nobody.
    if (found != records.end() && (assigned == nullptr || assigned->OrderId != order)) {
        next = &found->second;
    }
    // The order matters: the two calls below read the assignment back from the savegame.
    SetAssignedRecord(next);
    ShowAssigned();
    RefreshSeat();
}

// Opens the sale but removes nothing itself; the manager goes when the sell dialog calls onSold.
// Without a record, a design row or a sell dialog it logs and stops.
void DialogManager::OpenSellDialog(int32_t order) {
    auto found = cards.find(order);
    DialogManagerItem* card = found != cards.end() ? found->second.Get() : nullptr;
    const ManagerSavegame* record = card != nullptr ? card->Record() : nullptr;
    DialogController* dialogs = MineHooks::Dialogs();
    auto* sell =
        dialogs != nullptr ? dynamic_cast<DialogManagerSell*>(dialogs->GetDialogManagerSell()) : nullptr;
    if (record == nullptr || !card->managerRow || sell == nullptr) {
        engine::LogInfo("managers dialog: nothing to sell for order {}", order);
        return;
    }
    // Passes the hire price for this manager's own order id, not the price of the next hire.
    sell->Show(HirePrice(order), record->Name, *card->managerRow);
    sell->onSold = [self = engine::Handle<DialogManager>(this), order] {
        if (DialogManager* dialog = self.Get()) {
            dialog->RemoveManager(order);
        }
    };
}

void DialogManager::RemoveManager(int32_t order) {
    auto found = cards.find(order);
    if (found != cards.end()) {
        if (DialogManagerItem* card = found->second.Get()) {
            card->GetGameObject().Destroy();
        }
        // Compared before the erase, because found can no longer be used afterwards.
        if (assignedCard.Get() == found->second.Get()) {
            assignedCard = {};
        }
        cards.erase(found);
    }
    if (DataManager::Instance().CurrentMine() == nullptr) {
        return;
    }
    ManagerRoster roster = Roster();
    // A sold manager leaves whichever seat still names it.
    const int32_t shaft = areaKind == AreaKind::MineShaft ? roster.ShaftOf(order) : 0;
    const bool seated = roster.IsAssigned(order);
    // The shaft and the seated flag are read above this line because the roster can no longer be
    // asked about the manager once he is removed.
    roster.Remove(order);
    if (seated) {
        // Seat looks up the character through shaftNumber, and the sold manager may sit in another
        // shaft. If the dialog serves shaft 2 and he sat in shaft 5, the number is 5 while that
        // seat is vacated and 2 again afterwards.
        const int32_t served = shaftNumber;
        if (shaft != 0) {
            shaftNumber = shaft;
        }
        if (ManagerCharacter* seat = Seat()) {
            seat->SetVacant(true);
        }
        shaftNumber = served;
    }
    LayoutList();
}

// Every card carries this callback, but the press is passed on only for the manager in this
// dialog's seat; the seat then does the activation.
void DialogManager::ActivateSeatSkill(int32_t order) {
    const ManagerSavegame* assigned = AssignedRecord();
    ManagerCharacter* seat = Seat();
    if (assigned != nullptr && assigned->OrderId == order && seat != nullptr) {
        seat->OnActivatePressed();
    }
}

// ---- List ----

int32_t DialogManager::ListedCount() const {
    MineSavegame* mine = DataManager::Instance().CurrentMine();
    if (mine == nullptr) {
        return 0;
    }
    if (areaKind != AreaKind::MineShaft) {
        return static_cast<int32_t>(cards.size());
    }
    // Shaft managers share one roster, so those seated in a shaft, this one included, are left
    // out. With 10 hired and 3 seated the result is 7, which stays under the limit for tabs.
    ManagerRoster roster(*mine, areaKind);
    int32_t listed = 0;
    for (const auto& [order, record] : roster.Records()) {
        listed += roster.ShaftOf(order) == 0 ? 1 : 0;
    }
    return listed;
}

void DialogManager::LayoutList() {
    const bool filtered = ListedCount() > kUnfilteredCount;
    SetShown(filterBar.Get(), filtered);
    if (engine::RectTransform* view = scrollView.Get()) {
        // The full height is stored once, on the first call, where 0 stands for not yet stored.
        // Working from the current height instead would shrink the list by another 120 on each
        // call with the tabs up.
        if (listHeight == 0.0f) {
            listHeight = view->sizeDelta.y;
        }
        view->sizeDelta.y = listHeight - (filtered ? kTabBarHeight : 0.0f);
        // The top moves down by as much as the height shrinks, so the lower edge stays where it
        // was, above the price.
        view->anchoredPosition.y = kListTop - (filtered ? kTabBarHeight : 0.0f);
    }
    // Comes after the bar is shown or hidden, because SetFilter reads the bar's active state to
    // decide whether to filter by effect.
    SetFilter(filterKind);
}

void DialogManager::BuildFilterTabs() {
    if (tabsBuilt_) {
        return;
    }
    tabsBuilt_ = true;
    const std::vector<int32_t> kinds = AreaKindTables::EffectKinds(areaKind);
    // The first effect kind of the area becomes the starting filter, or 0 if it has none.
    filterKind = kinds.empty() ? 0 : kinds.front();
    for (size_t i = 0; i < filterTabs.size(); ++i) {
        GameButton* tab = filterTabs[i].Get();
        if (tab == nullptr) {
            continue;
        }
        if (i >= kinds.size()) {
            // Tabs without an effect kind are switched off: with three kinds, tabs 0 to 2 are used
            // and the fourth is hidden.
            tab->GetGameObject().SetActive(false);
            continue;
        }
        if (auto* rect = tab->GetGameObject().GetComponent<engine::RectTransform>();
            rect != nullptr && tabHeight == 0.0f) {
            // The normal height is kept from the first tab found, before SetFilter has enlarged
            // one.
            tabHeight = rect->sizeDelta.y;
        }
        const int32_t kind = kinds[i];
        const auto images = tab->GetGameObject().GetComponentsInChildren<engine::Image>(true);
        // Index 0 is the button's own image and index 1 the icon placed on it in BuildTemplate.
        if (images.size() > 1) {
            images[1]->SetSprite(IconCatalog::GetEffectListIcon(kind));
        }
        tab->clickAction = [self = engine::Handle<DialogManager>(this), kind] {
            if (DialogManager* dialog = self.Get()) {
                dialog->SetFilter(kind);
            }
        };
    }
    LayoutList();
}

void DialogManager::SetFilter(int32_t kind) {
    filterKind = kind;
    const std::vector<int32_t> kinds = AreaKindTables::EffectKinds(areaKind);
    // A kind the area does not have leaves the tabs as they are and switches off the filter by
    // effect, so it cannot empty the list.
    const bool known = std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    if (known && tabsBuilt_) {
        for (size_t i = 0; i < filterTabs.size() && i < kinds.size(); ++i) {
            GameButton* tab = filterTabs[i].Get();
            auto* rect =
                tab != nullptr ? tab->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
            if (rect == nullptr) {
                continue;
            }
            const bool selected = kinds[i] == kind;
            // Computed from the stored height, not the current one, so repeated calls do not add
            // up: 90 becomes 108 when selected and goes back to 90.
            rect->sizeDelta.y = selected ? 1.2f * tabHeight : tabHeight;
            if (auto* image = tab->GetGameObject().GetComponent<engine::Image>()) {
                image->color = selected ? engine::Color::White() : kTabTint;
            }
        }
    }
    // Visibility runs on every call: cards of managers seated in other shafts are never offered.
    MineSavegame* mine = DataManager::Instance().CurrentMine();
    const bool filtered = filterBar.Get() != nullptr && filterBar.Get()->ActiveSelf();
    const ManagerSavegame* assigned = AssignedRecord();
    for (const auto& [order, handle] : cards) {
        DialogManagerItem* card = handle.Get();
        if (card == nullptr) {
            continue;
        }
        // The card in the slot is exempt from both rules below, so the seated manager stays
        // visible whatever tab is chosen.
        const bool isAssigned = assigned != nullptr && assigned->OrderId == order;
        bool shown = true;
        if (areaKind == AreaKind::MineShaft && mine != nullptr && !isAssigned) {
            shown = ManagerRoster(*mine, areaKind).ShaftOf(order) == 0;
        }
        // The effect counts only while the tab bar is up; a card without a design row has no
        // effect to compare and stays visible.
        if (shown && filtered && known && !isAssigned && card->managerRow &&
            card->managerRow->effect != kind) {
            shown = false;
        }
        SetShown(&card->GetGameObject(), shown);
    }
}

}  // namespace deadrock
