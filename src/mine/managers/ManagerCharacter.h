#pragma once

#include <cstdint>
#include <optional>

#include "core/data/save/ManagerSavegame.h"
#include "core/data/tables/ManagerEntity.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Handle.h"
#include "mine/hooks/IManagerSeat.h"
#include "mine/managers/ManagerSkillClock.h"
#include "mine/scene/AnimatedCharacter.h"

namespace engine {
class Text;
}  // namespace engine

namespace deadrock {

class WorldButton;

// The manager seat beside an area: vacant, or a hired manager standing there who keeps the area working
// and whose timed skill is switched on with the skill button. The skill's only stored state is the tick
// it was started (the record's HireTime), so it runs on across scene loads and while the game is closed.
// The seat refers to its record by key in the current mine's dictionary and looks it up on each use.
class ManagerCharacter : public AnimatedCharacter,
                         public IManagerSeat,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerExitHandler {
public:
    static constexpr const char* kActivateSound = "Audios/Effect/activeskill";
    static constexpr int32_t kSeatTapStep = 7;

    engine::Handle<engine::GameObject> vacantMark;
    engine::Handle<engine::GameObject> occupiedMark;
    engine::Handle<WorldButton> skillButton;
    engine::Handle<engine::Text> countdownLabel;
    // The cards showing this manager in the managers dialog and the overview (weak: the dialogs destroy
    // them); written by those dialogs.
    engine::Handle<engine::Component> dialogCard;
    engine::Handle<engine::Component> overviewCard;

    bool isVacant = true;
    ManagerSkillState skillState = ManagerSkillState::Ready;
    std::optional<ManagerEntity::Param> managerRow;

    // IManagerSeat
    bool IsVacant() const override { return isVacant; }
    void ShowSeat() override;
    void RestoreFromSave(const ManagerSavegame& record) override;

    virtual void SetVacant(bool vacant);
    virtual void SetSkillState(ManagerSkillState state, bool silent);
    virtual void AssignManager(const ManagerEntity::Param& row);
    virtual int32_t AreaKind() const { return 1; }

    // Switches the skill on; only an occupied seat with a record whose skill is ready.
    bool ActivateSkill();
    void OnActivatePressed();
    bool CanActivate() const;
    double ActiveDuration() const;
    double CooldownDuration() const;
    void ShowCountdown(double seconds);
    // The seated manager's record in the current mine, null when vacant or gone.
    ManagerSavegame* Record();
    const ManagerSavegame* Record() const;
    // Where the skill stands now, by the record's start and the current durations.
    ManagerSkillClock::Reading ReadSkill() const;

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;

protected:
    void Start() override;
    void Update() override;

    // The record of an order id in this seat's area dictionary of the current mine.
    virtual ManagerSavegame* FindRecord(int32_t orderId) const = 0;
    // Opens the area's managers dialog (a tap on the seat).
    virtual void OpenManagersDialog() = 0;

private:
    engine::Routine WaveRoutine();
    void StopWave();
    void RefreshCards();

    std::optional<int32_t> recordKey_;
    uint64_t waveRoutine_ = 0;
    bool pointerLeft_ = false;
    int32_t shownCountdown_ = -1;
};

}  // namespace deadrock
