#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/save/ManagerSavegame.h"

namespace deadrock {

namespace savejson {
class JsonTextWriter;
}

// One owned mine. Its position in SavegameData::mines is its global index (continent * 5 + mine).
struct MineSavegame {
    // The most shafts a mine has.
    static constexpr size_t kMaxShafts = 30;
    // Idle time counts at most 30 days.
    static constexpr double kMaxIdleSeconds = 2'592'000.0;

    int32_t ContinentIndex = 0;
    int32_t MineIndex = 0;
    int32_t PrestigeCount = 0;
    double IdleCash = 0;             // idle cash per second
    double IdleBonusCashGain = 0;    // extra idle cash earned under boosts, paid with the next return
    int64_t MineLastTimeVisit = 0;   // tick, 0 = never
    int64_t MineBoostx2EndTime = 0;  // tick, 0 = none
    int32_t MileStoneUnlockState = 0;
    int64_t MileStoneStartTime = 0;
    int32_t AdMileStoneCount = 0;
    int64_t AdMileStoneEndTime = 0;
    int32_t ElevatorLevel = 0;
    int32_t GroundLevel = 0;
    std::vector<int32_t> CorridorLevel;  // index = shaft number - 1
    int32_t CorridorManagerOrder = 0;
    int32_t ElevatorManagerOrder = 0;
    int32_t GroundManagerOrder = 0;
    int32_t ElevatorCurrentManager = -1;  // order id of the seated manager, -1 = none
    int32_t GroundCurrentManager = -1;
    std::map<int32_t, int32_t> CorridorCurrentManager;  // shaft number -> order id
    std::map<int32_t, ManagerSavegame> CorridorManagerDictionary;
    std::map<int32_t, ManagerSavegame> ElevatorManagerDictionary;
    std::map<int32_t, ManagerSavegame> GroundManagerDictionary;
    // When the running video boost was bought afresh (kept when it is extended, cleared with its end);
    // 0 = before this was kept: the boost then counts from the last visit.
    int64_t MineBoostx2StartTime = 0;
    // Idle cash offered in the idle-cash dialog and not paid yet (the app was killed meanwhile); offered
    // again at the next entry. 0 = none.
    double PendingIdleCash = 0;

    // Computed, not stored.
    int32_t MineOrder() const { return ContinentIndex * 5 + MineIndex; }
    // Idle cash earned since the last visit: IdleCash per whole second (at most 30 days; a clock set back
    // counts as no time), doubled with the permanent double income, plus the boost bonus.
    double CurrentIdleCash(bool doubleIncome = false) const;
    double CurrentIdleCashAt(int64_t nowTicks, bool doubleIncome = false) const;

    // The seated elevator / warehouse manager; nullptr when none or when its record is missing.
    ManagerSavegame* ElevatorManagerSavegame();
    const ManagerSavegame* ElevatorManagerSavegame() const;
    ManagerSavegame* GroundManagerSavegame();
    const ManagerSavegame* GroundManagerSavegame() const;
    // Seats a manager (its OrderId) or nobody (nullptr).
    void SetElevatorManagerSavegame(const ManagerSavegame* manager);
    void SetGroundManagerSavegame(const ManagerSavegame* manager);

    // The manager seated at a shaft (number from 1); nullptr when the shaft has none or the record is gone.
    ManagerSavegame* GetCorridorManagerSavegame(int32_t shaft);
    const ManagerSavegame* GetCorridorManagerSavegame(int32_t shaft) const;
    void SetCorridorManager(int32_t shaft, int32_t orderId);
    void ClearCorridorManager(int32_t shaft);

    nlohmann::ordered_json ToJson() const;
    // The same text as ToJson().dump(), written directly.
    void WriteJson(savejson::JsonTextWriter& out) const;
    static MineSavegame FromJson(const nlohmann::ordered_json& json);

    bool operator==(const MineSavegame&) const = default;
};

}  // namespace deadrock
