#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/controller/GameBehaviour.h"
#include "core/data/Enums.h"
#include "core/services/IDialogService.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

namespace deadrock {

class DialogBase;
class DialogConfirmPurchase;

// Every dialog the registry can hand out, in the order of its getters. The manager and upgrade dialogs
// have one entry per area kind. A new dialog adds its slot here, its row to the slot table in
// DialogController.cpp (the build checks that the rows follow this order), a getter, and registers its
// template in its feature's registration function.
enum class DialogSlot : int32_t {
    IdleCash,
    ShaftManager,
    ElevatorManager,
    WarehouseManager,
    ManagerSell,
    ShaftUpgrade,
    ElevatorUpgrade,
    WarehouseUpgrade,
    MineShaftOverview,
    Setting,
    X2AdBoost,
    DailyReward,
    Ranking,
    Shop,
    NotEnoughSuperCash,
    ConfirmPurchase,
    BoostOverview,
    Statistics,
    Coupon,
    Prestige,
    ResetSkill,
    SkillShop,
    ChestShop,
    ChestConfirm,
    ResearchLaboratory,
    Workshop,
    OpenChest,
    Expedition,
    ExpeditionDetail,
    ExpeditionBoost,
    WSInfo,
    ExpeditionInfo,
    Count  // not a dialog: the number of slots
};

inline constexpr size_t kDialogSlotCount = static_cast<size_t>(DialogSlot::Count);

// The registry of all dialogs. Each dialog is made from its template the first time it is asked for,
// kept (inactive, under the registry) for the rest of the run and handed out again on every later
// request; nothing is destroyed. A second after start it makes the preloaded dialogs ahead of use, one per
// frame. It also counts open dialogs and closes them all. One service child of the GameController; the
// wallet operations reach it as the IDialogService.
//
// The registry puts a screen-space canvas on its own object, so every dialog under it is drawn over the
// scene, the most recently shown one on top.
class DialogController : public GameBehaviour, public IDialogService {
public:
    // What a slot is made from.
    struct SlotInfo {
        DialogSlot slot;
        std::string_view templatePath;
        int32_t preloadPosition;  // 0: made on demand only
        int32_t areaKind;         // the area of a per-area dialog; 0 for the others
    };

    // What the registry asks of the dialogs that need more than showing and closing.
    class AreaDialog {
    public:
        virtual ~AreaDialog() = default;
        virtual void SetAreaKind(AreaKind kind) = 0;
    };
    class RefreshableDialog {
    public:
        virtual ~RefreshableDialog() = default;
        virtual void RefreshItems() = 0;
    };
    class PrestigeDialog {
    public:
        virtual ~PrestigeDialog() = default;
        virtual void ShowPrestige(int32_t continent, int32_t mineIndex) = 0;
    };
    class ManagerListDialog {
    public:
        virtual ~ManagerListDialog() = default;
        virtual void ClearManagerList() = 0;
    };

    static constexpr double kPreloadDelaySeconds = 1.0;
    static constexpr int kCanvasSortingOrder = 100;

    static const std::array<SlotInfo, kDialogSlotCount>& Slots();
    static const SlotInfo& InfoOf(DialogSlot slot);
    // The slots with a preload position, in preload order.
    static std::vector<DialogSlot> PreloadOrder();

    // Adds the registry as a child of the game controller's object (the "Init" scene does this).
    static DialogController& CreateUnder(engine::GameObject& controllerObject);

    // Instantiates a template as a new, inactive dialog of the registry. Null (logged) for a template that
    // is not registered or whose root carries no dialog; nothing is kept then, and the next call tries again.
    DialogBase* CreateDialog(std::string_view templatePath);
    // Makes an existing object one of the registry's dialogs: deactivated and moved under the registry;
    // listed once however often it is adopted.
    DialogBase* AdoptDialog(engine::GameObject& object);

    // The dialog of a slot, made on first use; null while the slot's template is missing.
    DialogBase* Get(DialogSlot slot);
    template <class T>
    T* GetAs(DialogSlot slot) {
        return dynamic_cast<T*>(Get(slot));
    }
    // The dialog of a slot if it was made already; never makes one.
    DialogBase* Existing(DialogSlot slot) const;

    DialogBase* GetDialogIdleCash() { return Get(DialogSlot::IdleCash); }
    DialogBase* GetShaftManagerDialog() { return Get(DialogSlot::ShaftManager); }
    DialogBase* GetElevatorManagerDialog() { return Get(DialogSlot::ElevatorManager); }
    DialogBase* GetWarehouseManagerDialog() { return Get(DialogSlot::WarehouseManager); }
    DialogBase* GetDialogManagerSell() { return Get(DialogSlot::ManagerSell); }
    DialogBase* GetShaftUpgradeDialog() { return Get(DialogSlot::ShaftUpgrade); }
    DialogBase* GetElevatorUpgradeDialog() { return Get(DialogSlot::ElevatorUpgrade); }
    DialogBase* GetWarehouseUpgradeDialog() { return Get(DialogSlot::WarehouseUpgrade); }
    DialogBase* GetDialogMineShaftOverview() { return Get(DialogSlot::MineShaftOverview); }
    DialogBase* GetDialogSetting() { return Get(DialogSlot::Setting); }
    DialogBase* GetDialogx2AdBoost() { return Get(DialogSlot::X2AdBoost); }
    DialogBase* GetDialogDailyReward() { return Get(DialogSlot::DailyReward); }
    DialogBase* GetDialogRanking() { return Get(DialogSlot::Ranking); }
    DialogBase* GetDialogShop() { return Get(DialogSlot::Shop); }
    DialogBase* GetDialogNotEnoughSuperCash() { return Get(DialogSlot::NotEnoughSuperCash); }
    DialogConfirmPurchase* GetDialogConfirmPurchase();
    DialogBase* GetDialogBoostOverview() { return Get(DialogSlot::BoostOverview); }
    DialogBase* GetDialogStatistics() { return Get(DialogSlot::Statistics); }
    DialogBase* GetDialogCoupon() { return Get(DialogSlot::Coupon); }
    DialogBase* GetDialogPrestige() { return Get(DialogSlot::Prestige); }
    DialogBase* GetDialogResetSkill() { return Get(DialogSlot::ResetSkill); }
    DialogBase* GetDialogSkillShop() { return Get(DialogSlot::SkillShop); }
    DialogBase* GetDialogChestShop() { return Get(DialogSlot::ChestShop); }
    DialogBase* GetDialogChestConfirm() { return Get(DialogSlot::ChestConfirm); }
    DialogBase* GetResearchLaboratory() { return Get(DialogSlot::ResearchLaboratory); }
    DialogBase* GetDialogWorkshop() { return Get(DialogSlot::Workshop); }
    DialogBase* GetDialogOpenChest() { return Get(DialogSlot::OpenChest); }
    DialogBase* GetDialogExpedition() { return Get(DialogSlot::Expedition); }
    DialogBase* GetDialogExpeditionDetail() { return Get(DialogSlot::ExpeditionDetail); }
    DialogBase* GetDialogExpeditionBoost() { return Get(DialogSlot::ExpeditionBoost); }
    DialogBase* GetDialogWSInfo() { return Get(DialogSlot::WSInfo); }
    DialogBase* GetDialogExpeditionInfo() { return Get(DialogSlot::ExpeditionInfo); }

    // A new upgrade / managers dialog for an area, named after it ("UpgradeMineShaft",
    // "DialogManagerElevator"). The per-area getters call these once each.
    DialogBase* GetDialogUpgrade(AreaKind kind);
    DialogBase* GetDialogManager(AreaKind kind);

    // Every dialog made so far, in order of creation (entries of destroyed dialogs read empty).
    const std::vector<engine::Handle<DialogBase>>& Dialogs() const { return dialogs_; }
    int32_t CountOpenDialogs() const;
    // Closes every open dialog in creation order, through its own close.
    void CloseAllDialogs() override;
    // The back key closes no dialog.
    bool HandleBackKey() override { return false; }

    // Points of notice for the dialogs' show and close.
    void OnDialogShown(DialogBase& dialog);
    void OnDialogClosed(DialogBase& dialog);

    // IDialogService.
    void ShowNotEnoughSuperCash() override;
    void ShowConfirmPurchase(double amount, PurchaseMode mode, const ItemsEntity::Param* item,
                             engine::Handle<engine::Component> skillShopEntry,
                             std::function<void()> onConfirm) override;
    void ShowPrestige(int32_t continent, int32_t mineIndex) override;
    void ResetManagerLists() override;

    // True once the preload routine went through its whole list.
    bool PreloadFinished() const { return preloadFinished_; }

protected:
    // Puts the canvas on the registry's object.
    void Awake() override;
    void Start() override;

private:
    engine::Routine PreloadDialogs();
    DialogBase* MakeForSlot(const SlotInfo& info);
    engine::GameObject& Nursery();

    std::vector<engine::Handle<DialogBase>> dialogs_;
    std::array<engine::Handle<DialogBase>, kDialogSlotCount> cached_{};
    // An inactive child in which templates are built, so that a new dialog never wakes up active.
    engine::Handle<engine::GameObject> nursery_;
    bool preloadFinished_ = false;
};

}  // namespace deadrock
