#pragma once

#include <cstdint>
#include <optional>

#include "core/controller/GameBehaviour.h"
#include "core/data/save/ExpeditionSavegame.h"
#include "core/data/tables/ExpeditionEntity.h"
#include "core/services/IExpeditionService.h"

namespace deadrock {

struct SavegameData;

// The expeditions' rules and live state: rolls the offers, starts one, speeds it up, finishes it on the
// wall clock and pays its rewards. A long-lived service child of the game controller; every durable
// value lives in the savegame, the state is derived from it at start-up.
class ExpeditionManager : public GameBehaviour, public IExpeditionService {
public:
    // The rarities of an expedition (the expedition table's key).
    enum class Rarity : int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };

    static constexpr int32_t kGemRewardId = 1;
    static constexpr int64_t kSpeedUpCooldownTicks = 4LL * 3600 * 10'000'000;
    static constexpr int32_t kBaseOfferCount = 3;
    static constexpr double kLongAbsenceDays = 3.0;

    // IExpeditionService.
    ExpeditionState State() const override { return state_; }
    const ExpeditionSavegame* CurrentExpedition() const override;
    void GenerateOffers(bool initial) override;
    bool CanRerollToday() const override;
    void RefreshState() override;
    bool StartExpedition(size_t offerIndex) override;
    void SpeedUp(int64_t ticks) override;
    bool IsSpeedUpReady() const override;
    void ClaimRewards() override;

    void SetCurrentExpedition(std::optional<ExpeditionSavegame> expedition);
    void NotifyChanged() { ChangeListeners.Invoke(); }
    void NotifySpeedUp(int64_t ticks) { SpeedUpListeners.Invoke(ticks); }
    ExpeditionSavegame RollExpedition();
    ExpeditionSavegame CreateExpedition(int32_t rarity);

    // The table row of a rarity, the rarity held within 0 to 3; nullptr when the table has none.
    static const ExpeditionEntity::Param* RowOf(int32_t rarity);
    // The end of an expedition in ticks.
    static int64_t EndTicks(const ExpeditionSavegame& expedition);
    // Progress within 0 to 1, from a 64-bit tick difference (a start later than now reads 0).
    static double Progress(const ExpeditionSavegame& expedition, int64_t nowTicks);
    // Whole seconds to the end, within 0 to the duration.
    static int64_t RemainingSeconds(const ExpeditionSavegame& expedition, int64_t nowTicks);
    // Whole seconds until the next speed-up, within 0 to 4 h.
    static int64_t CooldownRemainingSeconds(int64_t boostTicks, int64_t nowTicks);
    // The gem reward drawn between the row's bounds, both inclusive (swapped when they are reversed).
    static int32_t DrawGems(const ExpeditionEntity::Param* row);
    // An offer that can be started: a duration and reward slots.
    static bool IsUsable(const ExpeditionSavegame& expedition);

protected:
    void Start() override;
    void Update() override;

private:
    // The offer that is the started expedition gets the same change.
    void SyncOffer(const ExpeditionSavegame& before, const ExpeditionSavegame& after);

    ExpeditionState state_ = ExpeditionState::None;
    bool started_ = false;
};

}  // namespace deadrock
