/*
 * Hands out dialogs by slot, building one from its template when the slot's cache entry is empty.
 * A request runs from Get through MakeForSlot to CreateDialog, which instantiates under the
 * inactive nursery; AdoptDialog then moves the result below the registry and lists it. cached_
 * maps slots to dialogs, while dialogs_ lists whatever was adopted and is what counting and
 * closing walk. Start launches a routine that fills the same cache ahead of use, so preloading and
 * requests can interleave. The service calls at the end use these lookups and do without a dialog
 * that cannot be made.
 */
#include "ui/dialogs/DialogController.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/dialogs/DialogConfirmPurchase.h"

namespace deadrock {

namespace {

// These fill SlotInfo::areaKind, where 0 stands for no area, so the three enum values have to be
// nonzero for MakeForSlot to recognise the per-area rows.
constexpr int32_t kShaft = static_cast<int32_t>(AreaKind::MineShaft);
constexpr int32_t kWarehouse = static_cast<int32_t>(AreaKind::Warehouse);
constexpr int32_t kElevator = static_cast<int32_t>(AreaKind::Elevator);

constexpr std::string_view kUpgradeTemplate = "Prefabs/Dialog/DialogUpgrade";
constexpr std::string_view kManagerTemplate = "Prefabs/Dialog/DialogManager";

// The name of an area kind as the per-area dialogs' objects carry it.
const char* AreaKindName(AreaKind kind) {
    switch (kind) {
        case AreaKind::MineShaft:
            return "MineShaft";
        case AreaKind::Warehouse:
            return "Warehouse";
        case AreaKind::Elevator:
            return "Elevator";
    }
    return "";
}

}  // namespace

namespace {

// One row per slot, in the enum's order.
constexpr std::array<DialogController::SlotInfo, kDialogSlotCount> kSlots{{
    {DialogSlot::IdleCash, "Prefabs/Dialog/DialogIdleCash", 1, 0},
    {DialogSlot::ShaftManager, kManagerTemplate, 0, kShaft},
    {DialogSlot::ElevatorManager, kManagerTemplate, 0, kElevator},
    {DialogSlot::WarehouseManager, kManagerTemplate, 0, kWarehouse},
    {DialogSlot::ManagerSell, "Prefabs/Dialog/DialogManagerSell", 2, 0},
    {DialogSlot::ShaftUpgrade, kUpgradeTemplate, 0, kShaft},
    {DialogSlot::ElevatorUpgrade, kUpgradeTemplate, 0, kElevator},
    {DialogSlot::WarehouseUpgrade, kUpgradeTemplate, 0, kWarehouse},
    {DialogSlot::MineShaftOverview, "Prefabs/Dialog/DialogMineOverview", 3, 0},
    {DialogSlot::Setting, "Prefabs/Dialog/DialogSetting", 4, 0},
    {DialogSlot::X2AdBoost, "Prefabs/Dialog/Dialogx2AdBoost", 5, 0},
    {DialogSlot::DailyReward, "Prefabs/Dialog/DialogDailyReward", 6, 0},
    {DialogSlot::Ranking, "Prefabs/Dialog/DialogRanking", 7, 0},
    {DialogSlot::Shop, "Prefabs/Dialog/DialogShop", 8, 0},
    {DialogSlot::NotEnoughSuperCash, "Prefabs/Dialog/DialogNotEnoughSuperCash", 9, 0},
    {DialogSlot::ConfirmPurchase, "Prefabs/Dialog/DialogConfirmPurchase", 10, 0},
    {DialogSlot::BoostOverview, "Prefabs/Dialog/DialogBoostOverview", 11, 0},
    {DialogSlot::Statistics, "Prefabs/Dialog/DialogSettingStatistic", 12, 0},
    {DialogSlot::Coupon, "Prefabs/Dialog/DialogCoupon", 13, 0},
    {DialogSlot::Prestige, "Prefabs/Dialog/DialogPrestige", 14, 0},
    {DialogSlot::ResetSkill, "Prefabs/Dialog/DialogResetSkill", 15, 0},
    {DialogSlot::SkillShop, "Prefabs/Dialog/DialogSkillShop", 16, 0},
    {DialogSlot::ChestShop, "Prefabs/Dialog/DialogChestShop", 17, 0},
    {DialogSlot::ChestConfirm, "Prefabs/Dialog/DialogChestConfirm", 18, 0},
    {DialogSlot::ResearchLaboratory, "Prefabs/Dialog/ResearchLaboratory", 19, 0},
    {DialogSlot::Workshop, "Prefabs/Dialog/WorkShop", 20, 0},
    {DialogSlot::OpenChest, "Prefabs/Dialog/OpenChest", 21, 0},
    {DialogSlot::Expedition, "Prefabs/Dialog/Expedition", 22, 0},
    {DialogSlot::ExpeditionDetail, "Prefabs/Dialog/ExpeditionDetail", 23, 0},
    {DialogSlot::ExpeditionBoost, "Prefabs/Dialog/DialogExpeditionBoost", 24, 0},
    {DialogSlot::WSInfo, "Prefabs/Dialog/DialogWSInfo", 25, 0},
    {DialogSlot::ExpeditionInfo, "Prefabs/Dialog/DialogExpInfo", 26, 0},
}};

// A missing, extra or misplaced row fails the build.
constexpr bool SlotsFollowTheEnum() {
    for (size_t i = 0; i < kSlots.size(); ++i) {
        // A table one row short still fits the array and leaves a value-initialised last element,
        // with slot 0 and an empty path. At index 31 slot 0 does not match, so the check stops the
        // build. Preload positions are not looked at.
        if (static_cast<size_t>(kSlots[i].slot) != i || kSlots[i].templatePath.empty()) {
            return false;
        }
    }
    return true;
}
static_assert(SlotsFollowTheEnum(), "the slot table must have one row per DialogSlot, in the enum's order");

}  // namespace

const std::array<DialogController::SlotInfo, kDialogSlotCount>& DialogController::Slots() {
    return kSlots;
}

// Anything out of range gets row 0, IdleCash, where Get and Existing answer null. A negative value
// becomes a huge size_t in the cast, so one comparison covers both ends.
const DialogController::SlotInfo& DialogController::InfoOf(DialogSlot slot) {
    const auto index = static_cast<size_t>(slot);
    return Slots()[index < kDialogSlotCount ? index : 0];
}

// Position 0 keeps the six per-area rows out; the other 26 carry positions 1 to 26. std::sort is
// not stable, so rows sharing a position would come out in unspecified order.
std::vector<DialogSlot> DialogController::PreloadOrder() {
    std::vector<SlotInfo> preloaded;
    for (const SlotInfo& info : Slots()) {
        if (info.preloadPosition > 0) {
            preloaded.push_back(info);
        }
    }
    std::sort(preloaded.begin(), preloaded.end(),
              [](const SlotInfo& a, const SlotInfo& b) { return a.preloadPosition < b.preloadPosition; });
    std::vector<DialogSlot> order;
    order.reserve(preloaded.size());
    for (const SlotInfo& info : preloaded) {
        order.push_back(info.slot);
    }
    return order;
}

DialogController& DialogController::CreateUnder(engine::GameObject& controllerObject) {
    return controllerObject.CreateChild("DialogController").AddComponent<DialogController>();
}

// ---- Lifecycle ----

void DialogController::Awake() {
    GameBehaviour::Awake();
    if (GetComponent<engine::Canvas>() == nullptr) {
        GetGameObject().AddComponent<engine::Canvas>().sortingOrder = kCanvasSortingOrder;
    }
}

void DialogController::Start() {
    GameBehaviour::Start();
    StartRoutine(PreloadDialogs());
}

// Makes dialogs through Get, so they land in the same cache as requested ones. Other code runs
// during the waits and may ask for dialogs, which is why each slot is tested when its turn comes
// and not once up front.
engine::Routine DialogController::PreloadDialogs() {
    co_await engine::WaitSeconds(kPreloadDelaySeconds);
    co_await engine::WaitForEndOfFrame();
    int unpackaged = 0;
    for (DialogSlot slot : PreloadOrder()) {
        // A dialog asked for earlier is left as it is (it may be open); a missing template only skips
        // its own dialog.
        if (Existing(slot) != nullptr) {
            continue;
        }
        const SlotInfo& info = Slots()[static_cast<size_t>(slot)];
        // Testing here avoids the warning CreateDialog gives for a missing template. A per-area
        // row with a preload position would bypass this test and still get that warning.
        if (info.areaKind == 0 && !GetWorld().HasTemplate(info.templatePath)) {
            // Dialogs of features not built yet: one summary line below instead of a warning each.
            engine::LogDebug("dialog template \"{}\" is not packaged", info.templatePath);
            ++unpackaged;
            continue;
        }
        if (Get(slot) == nullptr) {
            continue;
        }
        // Reached only after a dialog was made, so skipped slots cost no frame: of 26 slots, with
        // 4 made earlier and 10 not packaged, at most 12 waits remain.
        co_await engine::WaitForEndOfFrame();
    }
    if (unpackaged > 0) {
        engine::LogInfo("{} dialog templates are not packaged; their dialogs stay unavailable", unpackaged);
    }
    // Uses Existing so that a skill shop that could not be made is not tried again; dynamic_cast
    // passes the null on and the refresh is skipped.
    if (auto* skillShop = dynamic_cast<RefreshableDialog*>(Existing(DialogSlot::SkillShop))) {
        skillShop->RefreshItems();
    }
    preloadFinished_ = true;
}

// ---- Creation ----

engine::GameObject& DialogController::Nursery() {
    // A destroyed nursery reads empty from the handle and is replaced. The new child is
    // deactivated before it is returned, so no template is built in an active one.
    if (engine::GameObject* nursery = nursery_.Get()) {
        return *nursery;
    }
    engine::GameObject& nursery = GetGameObject().CreateChild("DialogNursery");
    nursery.SetActive(false);
    nursery_ = &nursery;
    return nursery;
}

DialogBase* DialogController::CreateDialog(std::string_view templatePath) {
    engine::World& world = GetWorld();
    if (!world.HasTemplate(templatePath)) {
        engine::LogWarning("dialog template \"{}\" is not packaged", templatePath);
        return nullptr;
    }
    engine::GameObject* object = world.InstantiateTemplate(templatePath, &Nursery()).Get();
    if (object == nullptr) {
        return nullptr;
    }
    if (object->GetComponent<DialogBase>() == nullptr) {
        engine::LogError("dialog template \"{}\" has no dialog on its root", templatePath);
        // Nothing lists this object yet, so without the destroy it would be left behind in the
        // nursery.
        object->Destroy();
        return nullptr;
    }
    return AdoptDialog(*object);
}

DialogBase* DialogController::AdoptDialog(engine::GameObject& object) {
    DialogBase* dialog = object.GetComponent<DialogBase>();
    if (dialog == nullptr) {
        engine::LogError("\"{}\" is no dialog", object.Name());
        return nullptr;
    }
    // Must come before SetParent: the object leaves the inactive nursery for the registry, and
    // with its own active flag still set it could wake up there.
    object.SetActive(false);
    object.SetParent(&GetGameObject(), false);
    dialog->controller = this;
    const engine::Handle<DialogBase> handle(dialog);
    // Entries are not removed when a dialog is destroyed, so each reader of dialogs_ has to test
    // the handle.
    if (std::find(dialogs_.begin(), dialogs_.end(), handle) == dialogs_.end()) {
        dialogs_.push_back(handle);
    }
    return dialog;
}

DialogBase* DialogController::Existing(DialogSlot slot) const {
    const auto index = static_cast<size_t>(slot);
    return index < kDialogSlotCount ? cached_[index].Get() : nullptr;
}

DialogBase* DialogController::Get(DialogSlot slot) {
    const auto index = static_cast<size_t>(slot);
    if (index >= kDialogSlotCount) {
        return nullptr;
    }
    if (DialogBase* dialog = cached_[index].Get()) {
        return dialog;
    }
    // Reached on first use and also after the cached dialog was destroyed. A failed build stores
    // null, which reads like an empty entry, so the next call tries again.
    DialogBase* made = MakeForSlot(Slots()[index]);
    cached_[index] = made;
    return made;
}

DialogBase* DialogController::MakeForSlot(const SlotInfo& info) {
    if (info.areaKind == 0) {
        return CreateDialog(info.templatePath);
    }
    const auto kind = static_cast<AreaKind>(info.areaKind);
    // Compares the characters, not the addresses. Any other per-area path counts as a manager
    // dialog, so a third per-area template needs its own branch here.
    return info.templatePath == kUpgradeTemplate ? GetDialogUpgrade(kind) : GetDialogManager(kind);
}

DialogConfirmPurchase* DialogController::GetDialogConfirmPurchase() {
    DialogBase* dialog = Get(DialogSlot::ConfirmPurchase);
    auto* confirm = dynamic_cast<DialogConfirmPurchase*>(dialog);
    // Tells a dialog of the wrong type from none at all. The wrong one stays cached, so this error
    // repeats on each call.
    if (dialog != nullptr && confirm == nullptr) {
        engine::LogError("the confirm-purchase template carries another dialog");
    }
    return confirm;
}

DialogBase* DialogController::GetDialogUpgrade(AreaKind kind) {
    DialogBase* dialog = CreateDialog(kUpgradeTemplate);
    if (dialog == nullptr) {
        return nullptr;
    }
    // AdoptDialog has left the dialog inactive, so the kind is set before the caller can show it.
    // A dialog that is no AreaDialog is still returned, just without a kind.
    if (auto* area = dynamic_cast<AreaDialog*>(dialog)) {
        area->SetAreaKind(kind);
    }
    dialog->GetGameObject().SetName(std::string("Upgrade") + AreaKindName(kind));
    return dialog;
}

// Takes the same steps as GetDialogUpgrade with the other template. Calling either directly adds a
// further dialog that cached_ does not know of; reuse comes from Get.
DialogBase* DialogController::GetDialogManager(AreaKind kind) {
    DialogBase* dialog = CreateDialog(kManagerTemplate);
    if (dialog == nullptr) {
        return nullptr;
    }
    if (auto* area = dynamic_cast<AreaDialog*>(dialog)) {
        area->SetAreaKind(kind);
    }
    dialog->GetGameObject().SetName(std::string("DialogManager") + AreaKindName(kind));
    return dialog;
}

// ---- Open dialogs ----

int32_t DialogController::CountOpenDialogs() const {
    return static_cast<int32_t>(std::count_if(dialogs_.begin(), dialogs_.end(), [](const auto& handle) {
        const DialogBase* dialog = handle.Get();
        return dialog != nullptr && dialog->GetGameObject().ActiveSelf();
    }));
}

void DialogController::CloseAllDialogs() {
    // A close may make or open dialogs; those are not part of this round.
    const std::vector<engine::Handle<DialogBase>> snapshot = dialogs_;
    // Each handle is read when its turn comes, because an earlier Close may have closed or
    // destroyed a later dialog. Walking the copy also keeps the iterators valid when AdoptDialog
    // appends to dialogs_.
    for (const auto& handle : snapshot) {
        DialogBase* dialog = handle.Get();
        if (dialog != nullptr && dialog->GetGameObject().ActiveSelf()) {
            dialog->Close();
        }
    }
}

void DialogController::OnDialogShown(DialogBase& dialog) {
    (void)dialog;
}

void DialogController::OnDialogClosed(DialogBase& dialog) {
    (void)dialog;
}

// ---- IDialogService ----

void DialogController::ShowNotEnoughSuperCash() {
    if (DialogBase* dialog = GetDialogNotEnoughSuperCash()) {
        dialog->Show();
    }
}

void DialogController::ShowConfirmPurchase(double amount, PurchaseMode mode, const ItemsEntity::Param* item,
                                           engine::Handle<engine::Component> skillShopEntry,
                                           std::function<void()> onConfirm) {
    DialogConfirmPurchase* dialog = GetDialogConfirmPurchase();
    if (dialog == nullptr) {
        // onConfirm is dropped uncalled on this path.
        engine::LogWarning("no confirm dialog: the gem payment of {} is not made", amount);
        return;
    }
    dialog->ShowPurchase(amount, mode, item, skillShopEntry);
    // The dialog is reused, so this replaces the callback of the purchase before. It is assigned
    // after ShowPurchase, so nothing that call does to the callback can undo it.
    dialog->onConfirm = std::move(onConfirm);
}

void DialogController::ShowPrestige(int32_t continent, int32_t mineIndex) {
    DialogBase* dialog = GetDialogPrestige();
    if (dialog == nullptr) {
        return;
    }
    // Opens first and gets its mine afterwards; a dialog that is no PrestigeDialog still opens,
    // without the two values.
    dialog->Show();
    if (auto* prestige = dynamic_cast<PrestigeDialog*>(dialog)) {
        prestige->ShowPrestige(continent, mineIndex);
    }
}

void DialogController::ResetManagerLists() {
    for (DialogSlot slot :
         {DialogSlot::ShaftManager, DialogSlot::ElevatorManager, DialogSlot::WarehouseManager}) {
        // A manager dialog not made yet has no list to clear, so none is built just for this.
        if (auto* managers = dynamic_cast<ManagerListDialog*>(Existing(slot))) {
            managers->ClearManagerList();
        }
    }
}

}  // namespace deadrock
