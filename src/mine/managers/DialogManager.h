#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/data/Enums.h"
#include "engine/scene/Handle.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/dialogs/DialogController.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace deadrock {

class CurrencyLabel;
class DialogManagerItem;
class GameButton;
class ManagerCharacter;
class ManagerRoster;
struct ManagerSavegame;

// The managers dialog of one area kind of the current mine: the hired managers as cards, the seat's
// manager in the slot above the list, hiring at a rising price, assigning and unassigning, the seat's
// skill and the way into the sell dialog. The shaft instance serves every shaft; the seat names its
// shaft before showing it. The savegame holds the truth; cards are rebuilt when they no longer match.
class DialogManager : public DialogBase,
                      public DialogController::AreaDialog,
                      public DialogController::ManagerListDialog {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Dialog/DialogManager";
    static constexpr const char* kHireSound = "Audios/Effect/thuequanlythanhcong";
    static constexpr int32_t kFilterTabCount = 4;
    // More listed managers than this bring the filter tabs up.
    static constexpr int32_t kUnfilteredCount = 8;
    static constexpr int32_t kHireTutorialStep = 8;
    static constexpr int32_t kCloseTutorialStep = 18;

    engine::Handle<GameButton> hireButton;
    engine::Handle<CurrencyLabel> priceLabel;
    engine::Handle<engine::RectTransform> assignedSlot;
    engine::Handle<engine::GameObject> filterBar;
    engine::Handle<engine::RectTransform> scrollView;
    engine::Handle<engine::RectTransform> listContent;
    std::vector<engine::Handle<GameButton>> filterTabs;

    AreaKind areaKind = AreaKind::MineShaft;
    std::map<int32_t, engine::Handle<DialogManagerItem>> cards;
    int32_t shaftNumber = 1;
    engine::Handle<DialogManagerItem> assignedCard;
    float tabHeight = 0.0f;
    int32_t filterKind = 0;
    float listHeight = 0.0f;
    bool tutorialActive = false;

    // The shaft whose dialog ran the hire tutorial, for the skill tip (0 = none).
    static int32_t PendingSkillTutorial() { return pendingSkillTutorial_; }
    static void ClearPendingSkillTutorial() { pendingSkillTutorial_ = 0; }

    static void BuildTemplate(engine::GameObject& root);

    void SetAreaKind(AreaKind kind) override;
    void ClearManagerList() override { ResetManagerList(); }

    void Show() override;
    void Close() override;
    void ResetManagerList();
    double HirePrice(int32_t n) const;
    int32_t HireCount() const;
    void OnHirePressed();
    void HireManager();
    void ToggleAssignment(int32_t order);
    void OpenSellDialog(int32_t order);
    void RemoveManager(int32_t order);
    void ActivateSeatSkill(int32_t order);
    void SetFilter(int32_t kind);
    // Listed managers: the shaft dialog leaves out those seated in shafts.
    int32_t ListedCount() const;
    // The seat this dialog serves; null while its area does not exist.
    ManagerCharacter* Seat() const;
    const ManagerSavegame* AssignedRecord() const;

protected:
    void Start() override;

private:
    void BuildManagerList();
    DialogManagerItem* AddManagerCard(const ManagerSavegame& record);
    void SetAssignedRecord(const ManagerSavegame* record);
    void ShowAssigned();
    void MoveCardToAssignedSlot(int32_t order);
    void ReturnAssignedCard();
    void RefreshSeat();
    void EndActiveSkillNow(int32_t order);
    void LayoutList();
    void BuildFilterTabs();
    void RefreshPrice();
    ManagerRoster Roster() const;

    bool tabsBuilt_ = false;
    inline static int32_t pendingSkillTutorial_ = 0;
};

}  // namespace deadrock
