#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/controller/GameBehaviour.h"
#include "core/data/Enums.h"
#include "core/data/save/ManagerSavegame.h"
#include "core/data/tables/ManagerEntity.h"
#include "engine/scene/Handle.h"
#include "mine/managers/ManagerSkillClock.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace deadrock {

class GameButton;

// One manager card of the managers dialog (and of the mine-shaft overview): name, rank, portrait, effect,
// skill time and bar, with the activate, assign and sell buttons. It follows the skill from the record's
// start tick on its own, but never writes it: only the seat does, so card and seat cannot disagree.
// The record is looked up by order id in the current mine each time, never kept.
class DialogManagerItem : public GameBehaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Dialog/Component/DialogManagerItem";
    static constexpr float kWidth = 880.0f;
    static constexpr float kHeight = 230.0f;
    static constexpr const char* kEmptyText = "No manager assigned.";

    engine::Handle<engine::Text> nameLabel;
    engine::Handle<engine::Text> rarityLabel;
    engine::Handle<engine::Text> timeLabel;
    engine::Handle<engine::Text> effectLabel;
    engine::Handle<engine::Image> avatarImage;
    engine::Handle<GameButton> activateButton;
    engine::Handle<engine::Image> inactiveSkillImage;
    engine::Handle<GameButton> assignButton;
    engine::Handle<GameButton> sellButton;
    engine::Handle<engine::GameObject> skillBar;
    engine::Handle<engine::Image> skillBarFill;
    engine::Handle<engine::GameObject> valueHolder;
    engine::Handle<engine::GameObject> details;

    std::function<void()> onActivate;
    std::function<void()> onAssign;
    std::function<void()> onSell;

    AreaKind areaKind = AreaKind::MineShaft;
    std::optional<ManagerEntity::Param> managerRow;
    ManagerSkillState skillState = ManagerSkillState::Ready;
    bool isAssigned = false;
    bool isEmpty = false;
    int32_t rowKey = 0;

    static void BuildTemplate(engine::GameObject& root);

    // Shows a record of an area's dictionary (by order id), or the empty card.
    void BindManager(const ManagerSavegame* record, AreaKind area, bool empty);
    void ShowListButtons();
    void ShowAsOverviewRow();
    void SetAssigned(bool assigned);
    void RefreshSkillState();
    void UpdateEffectText();
    double ActiveDuration() const;
    double CooldownDuration() const;
    void SetSkillState(ManagerSkillState state);
    // The shown record in the current mine; null when empty or gone.
    ManagerSavegame* Record() const;
    std::optional<int32_t> OrderId() const { return orderId_; }

    // The value the effect line shows: a reduction of v < 1 in percent, rounded to whole percent points
    // before the research bonus; a multiplier otherwise.
    static double EffectValue(double multiValue, double bonusPercent);
    static std::string EffectText(int32_t effectKind, double multiValue, double bonusPercent);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void RefreshSkillButton();
    void ShowTime(double seconds);

    std::optional<int32_t> orderId_;
    int32_t shownSeconds_ = -1;
    float shownFill_ = -1.0f;
};

}  // namespace deadrock
