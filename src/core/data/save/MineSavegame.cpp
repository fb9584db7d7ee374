/*
 * Computes the cash a mine has earned while idle, resolves which manager is working at the
 * elevator, the ground and each corridor shaft, and converts the whole record to and from JSON.
 * Managers live in dictionaries keyed by OrderId, and the current assignment is stored only as
 * such a key, so each lookup goes from key to record and can come back null. The tree and the
 * direct text are built by separate lists of members that have to stay in step.
 */
#include "core/data/save/MineSavegame.h"

#include <algorithm>
#include <cmath>

#include "core/data/save/JsonTextWriter.h"
#include "core/data/save/SaveJson.h"
#include "engine/time/Clock.h"

namespace deadrock {

namespace {

// Looks a key up without inserting it, unlike operator[], and gives null when it is absent. The
// result points at the stored value itself, and is a pointer to const when the map is const, which
// lets both kinds of getter share it.
template <class Map>
auto FindIn(Map& map, int32_t key) -> decltype(&map.begin()->second) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

// Uses the current clock time; CurrentIdleCashAt does the same sum for a given tick.
double MineSavegame::CurrentIdleCash(bool doubleIncome) const {
    return CurrentIdleCashAt(engine::Clock::Current().NowTicks(), doubleIncome);
}

double MineSavegame::CurrentIdleCashAt(int64_t nowTicks, bool doubleIncome) const {
    // 0 means no visit has been recorded, so there is no start to count from; the bonus is not
    // paid out either.
    if (MineLastTimeVisit == 0) {
        return 0;
    }
    // Time is capped first and then cut to whole seconds, so time beyond kMaxIdleSeconds and a
    // started second earn nothing.
    double seconds =
        std::trunc(std::min(engine::ElapsedSecondsSince(MineLastTimeVisit, nowTicks), kMaxIdleSeconds));
    double earned = IdleCash * seconds;
    if (doubleIncome) {
        earned *= 2;
    }
    // The bonus is added after the doubling and so is never doubled. With IdleCash 10, 59.9
    // seconds, doubling and a bonus of 5, this is 10 * 59 * 2 + 5 = 1185.
    return earned + IdleBonusCashGain;
}

// Null when nobody is assigned (-1) or when the stored key has no record. Otherwise the pointer
// leads into the dictionary, so changes made through it change this save.
ManagerSavegame* MineSavegame::ElevatorManagerSavegame() {
    return ElevatorCurrentManager == -1 ? nullptr : FindIn(ElevatorManagerDictionary, ElevatorCurrentManager);
}

const ManagerSavegame* MineSavegame::ElevatorManagerSavegame() const {
    return ElevatorCurrentManager == -1 ? nullptr : FindIn(ElevatorManagerDictionary, ElevatorCurrentManager);
}

ManagerSavegame* MineSavegame::GroundManagerSavegame() {
    return GroundCurrentManager == -1 ? nullptr : FindIn(GroundManagerDictionary, GroundCurrentManager);
}

const ManagerSavegame* MineSavegame::GroundManagerSavegame() const {
    return GroundCurrentManager == -1 ? nullptr : FindIn(GroundManagerDictionary, GroundCurrentManager);
}

// Stores only the key, and null clears the assignment. The manager is not added to the dictionary:
// unless a record already exists under its OrderId, the getter returns null.
void MineSavegame::SetElevatorManagerSavegame(const ManagerSavegame* manager) {
    ElevatorCurrentManager = manager == nullptr ? -1 : manager->OrderId;
}

void MineSavegame::SetGroundManagerSavegame(const ManagerSavegame* manager) {
    GroundCurrentManager = manager == nullptr ? -1 : manager->OrderId;
}

// Two lookups: shaft to OrderId, then OrderId to record. If shaft 3 maps to 7, the result is entry
// 7 of the one dictionary that all shafts share. A miss in either step gives null.
ManagerSavegame* MineSavegame::GetCorridorManagerSavegame(int32_t shaft) {
    const int32_t* order = FindIn(CorridorCurrentManager, shaft);
    return order == nullptr ? nullptr : FindIn(CorridorManagerDictionary, *order);
}

const ManagerSavegame* MineSavegame::GetCorridorManagerSavegame(int32_t shaft) const {
    const int32_t* order = FindIn(CorridorCurrentManager, shaft);
    return order == nullptr ? nullptr : FindIn(CorridorManagerDictionary, *order);
}

void MineSavegame::SetCorridorManager(int32_t shaft, int32_t orderId) {
    // Adds the shaft or replaces its previous manager; the key is not checked against the
    // dictionary.
    CorridorCurrentManager[shaft] = orderId;
}

void MineSavegame::ClearCorridorManager(int32_t shaft) {
    // An unassigned shaft has no entry at all, unlike the elevator and ground, which use -1.
    CorridorCurrentManager.erase(shaft);
}

nlohmann::ordered_json MineSavegame::ToJson() const {
    using savejson::Finite;
    // Equals the number of members added below; keep it in step when adding one.
    savejson::ObjectBuilder json(25);
    json.Add("ContinentIndex", ContinentIndex);
    json.Add("MineIndex", MineIndex);
    json.Add("PrestigeCount", PrestigeCount);
    // Finite wraps the three cash values here and in WriteJson alike; using it in only one of them
    // could make the two texts differ.
    json.Add("IdleCash", Finite(IdleCash));
    json.Add("IdleBonusCashGain", Finite(IdleBonusCashGain));
    json.Add("MineLastTimeVisit", MineLastTimeVisit);
    json.Add("MineBoostx2EndTime", MineBoostx2EndTime);
    json.Add("MileStoneUnlockState", MileStoneUnlockState);
    json.Add("MileStoneStartTime", MileStoneStartTime);
    json.Add("AdMileStoneCount", AdMileStoneCount);
    json.Add("AdMileStoneEndTime", AdMileStoneEndTime);
    json.Add("ElevatorLevel", ElevatorLevel);
    json.Add("GroundLevel", GroundLevel);
    json.Add("CorridorLevel", CorridorLevel);
    json.Add("CorridorManagerOrder", CorridorManagerOrder);
    json.Add("ElevatorManagerOrder", ElevatorManagerOrder);
    json.Add("GroundManagerOrder", GroundManagerOrder);
    json.Add("ElevatorCurrentManager", ElevatorCurrentManager);
    json.Add("GroundCurrentManager", GroundCurrentManager);
    json.Add("CorridorCurrentManager", savejson::WriteIntMap(CorridorCurrentManager));
    json.Add("CorridorManagerDictionary", savejson::WriteIntRecordMap(CorridorManagerDictionary));
    json.Add("ElevatorManagerDictionary", savejson::WriteIntRecordMap(ElevatorManagerDictionary));
    json.Add("GroundManagerDictionary", savejson::WriteIntRecordMap(GroundManagerDictionary));
    json.Add("MineBoostx2StartTime", MineBoostx2StartTime);
    json.Add("PendingIdleCash", Finite(PendingIdleCash));
    return json.Take();
}

MineSavegame MineSavegame::FromJson(const nlohmann::ordered_json& json) {
    using namespace savejson;
    constexpr std::string_view kContext = "MineSavegame";
    // Any member its reader leaves untouched keeps the default of a new mine.
    MineSavegame mine;
    ReadInt(json, "ContinentIndex", mine.ContinentIndex, kContext);
    ReadInt(json, "MineIndex", mine.MineIndex, kContext);
    ReadInt(json, "PrestigeCount", mine.PrestigeCount, kContext);
    ReadDouble(json, "IdleCash", mine.IdleCash, kContext);
    ReadDouble(json, "IdleBonusCashGain", mine.IdleBonusCashGain, kContext);
    ReadLong(json, "MineLastTimeVisit", mine.MineLastTimeVisit, kContext);
    ReadLong(json, "MineBoostx2EndTime", mine.MineBoostx2EndTime, kContext);
    ReadInt(json, "MileStoneUnlockState", mine.MileStoneUnlockState, kContext);
    ReadLong(json, "MileStoneStartTime", mine.MileStoneStartTime, kContext);
    ReadInt(json, "AdMileStoneCount", mine.AdMileStoneCount, kContext);
    ReadLong(json, "AdMileStoneEndTime", mine.AdMileStoneEndTime, kContext);
    ReadInt(json, "ElevatorLevel", mine.ElevatorLevel, kContext);
    ReadInt(json, "GroundLevel", mine.GroundLevel, kContext);
    // The only list in this record, and the only read that also passes kMaxShafts.
    ReadIntList(json, "CorridorLevel", mine.CorridorLevel, kContext, kMaxShafts);
    ReadInt(json, "CorridorManagerOrder", mine.CorridorManagerOrder, kContext);
    ReadInt(json, "ElevatorManagerOrder", mine.ElevatorManagerOrder, kContext);
    ReadInt(json, "GroundManagerOrder", mine.GroundManagerOrder, kContext);
    ReadInt(json, "ElevatorCurrentManager", mine.ElevatorCurrentManager, kContext);
    ReadInt(json, "GroundCurrentManager", mine.GroundCurrentManager, kContext);
    ReadIntMap(json, "CorridorCurrentManager", mine.CorridorCurrentManager, kContext);
    // ManagerSavegame::FromJson is handed over to turn the dictionary's entries into records, as
    // for the other two dictionaries.
    ReadIntRecordMap(json, "CorridorManagerDictionary", mine.CorridorManagerDictionary, kContext,
                     ManagerSavegame::FromJson);
    ReadIntRecordMap(json, "ElevatorManagerDictionary", mine.ElevatorManagerDictionary, kContext,
                     ManagerSavegame::FromJson);
    ReadIntRecordMap(json, "GroundManagerDictionary", mine.GroundManagerDictionary, kContext,
                     ManagerSavegame::FromJson);
    ReadLong(json, "MineBoostx2StartTime", mine.MineBoostx2StartTime, kContext);
    ReadDouble(json, "PendingIdleCash", mine.PendingIdleCash, kContext);
    return mine;
}

// Repeats ToJson member by member. The order is part of the result, so a new member must go to the
// same position in both.
void MineSavegame::WriteJson(savejson::JsonTextWriter& out) const {
    using savejson::Finite;
    out.BeginObject();
    out.Key("ContinentIndex");
    out.Int(ContinentIndex);
    out.Key("MineIndex");
    out.Int(MineIndex);
    out.Key("PrestigeCount");
    out.Int(PrestigeCount);
    out.Key("IdleCash");
    out.Double(Finite(IdleCash));
    out.Key("IdleBonusCashGain");
    out.Double(Finite(IdleBonusCashGain));
    out.Key("MineLastTimeVisit");
    out.Int(MineLastTimeVisit);
    out.Key("MineBoostx2EndTime");
    out.Int(MineBoostx2EndTime);
    out.Key("MileStoneUnlockState");
    out.Int(MileStoneUnlockState);
    out.Key("MileStoneStartTime");
    out.Int(MileStoneStartTime);
    out.Key("AdMileStoneCount");
    out.Int(AdMileStoneCount);
    out.Key("AdMileStoneEndTime");
    out.Int(AdMileStoneEndTime);
    out.Key("ElevatorLevel");
    out.Int(ElevatorLevel);
    out.Key("GroundLevel");
    out.Int(GroundLevel);
    out.Key("CorridorLevel");
    savejson::WriteIntList(out, CorridorLevel);
    out.Key("CorridorManagerOrder");
    out.Int(CorridorManagerOrder);
    out.Key("ElevatorManagerOrder");
    out.Int(ElevatorManagerOrder);
    out.Key("GroundManagerOrder");
    out.Int(GroundManagerOrder);
    out.Key("ElevatorCurrentManager");
    out.Int(ElevatorCurrentManager);
    out.Key("GroundCurrentManager");
    out.Int(GroundCurrentManager);
    out.Key("CorridorCurrentManager");
    // The direct counterpart of WriteIntMap in ToJson, despite the different name.
    savejson::WriteIntKeyMap(out, CorridorCurrentManager);
    out.Key("CorridorManagerDictionary");
    savejson::WriteIntRecordMap(out, CorridorManagerDictionary);
    out.Key("ElevatorManagerDictionary");
    savejson::WriteIntRecordMap(out, ElevatorManagerDictionary);
    out.Key("GroundManagerDictionary");
    savejson::WriteIntRecordMap(out, GroundManagerDictionary);
    // Stands apart from MineBoostx2EndTime, just as in ToJson; moving it next to its partner here
    // alone would change the text.
    out.Key("MineBoostx2StartTime");
    out.Int(MineBoostx2StartTime);
    out.Key("PendingIdleCash");
    out.Double(Finite(PendingIdleCash));
    out.EndObject();
}

}  // namespace deadrock
