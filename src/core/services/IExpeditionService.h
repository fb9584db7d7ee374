#pragma once

#include <cstdint>

#include "core/data/save/ExpeditionSavegame.h"
#include "engine/scene/CallbackList.h"

namespace deadrock {

// Where the current expedition stands; derived from the savegame, never stored.
enum class ExpeditionState : int32_t { None = 0, Running = 1, Finished = 2 };

// The expeditions: offers, the running expedition and its rewards.
class IExpeditionService {
public:
    virtual ~IExpeditionService() = default;

    virtual ExpeditionState State() const = 0;
    // The started expedition; nullptr while none is.
    virtual const ExpeditionSavegame* CurrentExpedition() const = 0;
    // Replaces the savegame's offer list with freshly rolled offers; stamps the reroll day unless initial.
    virtual void GenerateOffers(bool initial) = 0;
    virtual bool CanRerollToday() const = 0;
    virtual void RefreshState() = 0;
    // Starts the offer at that position of the offer list; only while nothing is started.
    virtual bool StartExpedition(size_t offerIndex) = 0;
    virtual void SpeedUp(int64_t ticks) = 0;
    virtual bool IsSpeedUpReady() const = 0;
    virtual void ClaimRewards() = 0;

    // Run after every change of the current expedition or its state / after every speed-up (ticks).
    engine::CallbackList<> ChangeListeners;
    engine::CallbackList<int64_t> SpeedUpListeners;
};

}  // namespace deadrock
