/*
 * Silences the engine's log for as long as an object lives, and builds one large, fully determined
 * savegame in memory. The two parts are independent: a benchmark holds the log object on its stack
 * around its measured run and calls the builder before timing starts. Each value in the save comes
 * from constants and loop counters, so repeated calls give the same content and runs can be
 * compared.
 */
#pragma once

// What the savegame benchmarks share: a quiet log and a late-game savegame.
#include <cstdint>
#include <string>
#include <utility>

#include "core/data/save/SavegameData.h"
#include "engine/io/Log.h"

namespace benchsaves {

using deadrock::ManagerSavegame;
using deadrock::MineSavegame;
using deadrock::SavegameData;

// Scope guard for the process-wide log sink. Nested guards must end in reverse order, which stack
// objects do by themselves; otherwise an outer sink would be put back too early.
struct QuietLog {
    QuietLog() {
        // SetLogSink hands back the sink it replaces, and that one is kept for the destructor.
        previous = engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    }
    ~QuietLog() { engine::SetLogSink(previous); }
    engine::LogSink previous;
};

// Fifteen mines of thirty shafts with their managers, the whole skill tree and every card.
inline SavegameData LateGameSave() {
    SavegameData s;
    s.saveGameTime = 512.0001;
    s.currentMine = s.mineUnlocked = 14;
    s.continentUnlocked = 2;
    s.firstAreaCoin = 1.234e300;
    s.secondAreaCoin = 5.678e200;
    s.thirdAreaCoin = 9.1011e150;
    s.superDiamond = 98765;
    for (int32_t m = 0; m < SavegameData::kMaxMines; ++m) {
        MineSavegame mine;
        // Five mines to a continent: m = 7 gives continent 1, mine 2.
        mine.ContinentIndex = m / 5;
        mine.MineIndex = m % 5;
        mine.IdleCash = 1.5e40 * (m + 1);
        mine.MineLastTimeVisit = 638400000000000000 + m;
        mine.ElevatorLevel = 2400;
        mine.GroundLevel = 2400;
        for (int32_t shaft = 1; shaft <= 30; ++shaft) {
            mine.CorridorLevel.push_back(800);
            // Managers are keyed from 0 and shafts counted from 1, so shaft 30 gets the manager
            // under key 29. The same key goes to SetCorridorManager below.
            mine.CorridorManagerDictionary[shaft - 1] =
                ManagerSavegame{shaft % 10, "Shaft Manager #" + std::to_string(shaft), shaft - 1, 0};
            mine.SetCorridorManager(shaft, shaft - 1);
        }
        for (int32_t order = 0; order < 5; ++order) {
            mine.ElevatorManagerDictionary[order] = ManagerSavegame{20 + order, "Elevator Manager", order, 0};
            mine.GroundManagerDictionary[order] = ManagerSavegame{40 + order, "Warehouse Manager", order, 0};
        }
        mine.ElevatorCurrentManager = mine.GroundCurrentManager = 0;
        s.mines.push_back(std::move(mine));
    }
    for (int32_t skill = 0; skill < 90; ++skill) {
        s.dicSkill[skill] = 5;
    }
    for (int32_t card = 0; card < 30; ++card) {
        s.dicCollect[card] = {card, 5, 10};
    }
    for (int32_t item = 0; item < 40; ++item) {
        s.dicInvent[item] = 3;
    }
    for (int32_t kind = 0; kind < 25; ++kind) {
        s.Achievement[kind] = 1000;
    }
    return s;
}

}  // namespace benchsaves
