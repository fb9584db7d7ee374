/*
 * Lists the skeletons the game uses with the skins, animations and events it expects of each, as
 * one table for the character tests. Worker and manager names are copied from the game's own
 * SkeletonSkinNames tables, so a change there reaches the tests by itself; the rest is written out
 * here. The asset tests check these names against the loaded data, while the sheet test takes only
 * the path and draws whatever the file holds.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/style/SkeletonSkinNames.h"

namespace charactertest {

// What the game asks of one shipped skeleton: the skins it sets, the animations it plays and the events
// it listens for (animation, event).
struct CharacterSpec {
    std::string path;  // resource path, "Skeletons/<file>"
    std::vector<std::string> skins;
    std::vector<std::string> animations;
    std::vector<std::pair<std::string, std::string>> events;
};

template <class Table>
std::vector<std::string> Names(const Table& table) {
    // Copies the entries into owning strings, so the result does not depend on the table's element
    // type.
    return std::vector<std::string>(table.begin(), table.end());
}

// "idle" stays first: SkinsReadApart poses each character in the first animation of its list.
inline std::vector<std::string> ManagerAnimations() {
    std::vector<std::string> names{"idle", "wave"};
    for (auto n : deadrock::SkeletonSkinNames::ManagerAuraIdle) {
        names.emplace_back(n);
    }
    for (auto n : deadrock::SkeletonSkinNames::ManagerAuraWave) {
        names.emplace_back(n);
    }
    return names;
}

inline const std::vector<CharacterSpec>& Characters() {
    using deadrock::SkeletonSkinNames;
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<CharacterSpec> table = [] {
        const auto workers = Names(SkeletonSkinNames::WorkerSkins);
        const auto managers = Names(SkeletonSkinNames::ManagerSkins);
        // Names must match the skeleton files to the letter: the sand pile has "material out" with
        // a space, the sakura pile "material_out". A character with two or more skins needs at
        // least one animation, because SkinsReadApart takes the front one.
        return std::vector<CharacterSpec>{
            {"Skeletons/Miner",
             workers,
             {"idle", "walk", "walk_bag", "smash", "dig", "drill", "T_idle_walk", "T_walk_dig", "T_bag_idle"},
             {{"smash", "effect_rock"}, {"dig", "effect_rock"}, {"drill", "effect_rock"}}},
            {"Skeletons/RockHitEffect", {"default"}, {"animation"}, {}},
            {"Skeletons/Transporter",
             workers,
             {"idle", "walk", "idle_rare", "walk_rare", "idle_epic", "walk_epic", "idle_legendary",
              "walk_legendary"},
             {}},
            {"Skeletons/ElevatorCabin", workers, {"wave", "idle"}, {}},
            {"Skeletons/StoragePileGrass", {"default"}, {"idle", "animation"}, {}},
            {"Skeletons/StoragePileSand", {"default"}, {"idle", "material out"}, {}},
            {"Skeletons/StoragePileSakura", {"default"}, {"idle", "material_out"}, {}},
            {"Skeletons/ManagerShaft", managers, ManagerAnimations(), {}},
            {"Skeletons/ManagerElevator", managers, ManagerAnimations(), {}},
            {"Skeletons/ManagerWarehouse", managers, ManagerAnimations(), {}},
            {"Skeletons/RockDecoration", {"1", "2", "3", "4", "5", "6"}, {"idle"}, {}},
            {"Skeletons/ShaftBuildEffect", {"default"}, {"animation"}, {}},
            {"Skeletons/TierBuildEffect", {"default"}, {"animation"}, {}},
            {"Skeletons/ContinentDecorationGrass", {"default"}, {"idle"}, {}},
            {"Skeletons/ContinentDecorationSand", {"default"}, {"idle"}, {}},
            {"Skeletons/ContinentDecorationSakura", {"default"}, {"idle"}, {}},
            {"Skeletons/WarehouseSakura", {"default"}, {"idle"}, {}},
            {"Skeletons/Mole", {"default"}, {"idle"}, {}},
            {"Skeletons/Guide", {"default"}, {"idle", "talk"}, {}},
        };
    }();
    return table;
}

}  // namespace charactertest
