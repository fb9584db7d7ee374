#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace deadrock {

// Skin and animation names inside the skeletal characters; they must match the skeleton files.
class SkeletonSkinNames {
public:
    static constexpr int32_t kNoCard = -1;

    // By equipped worker card id mod 10.
    static constexpr std::array<std::string_view, 10> WorkerSkins{
        "common1", "common2", "common3", "common4", "rare1", "rare2", "rare3", "epic1", "epic2", "legendary"};
    // By manager rank - 1: the looping animation after each gesture while the skill is active, and the
    // gesture itself.
    static constexpr std::array<std::string_view, 3> ManagerAuraIdle{"jun_aura_idle", "sen_aura_idle",
                                                                     "exe_aura_idle"};
    static constexpr std::array<std::string_view, 3> ManagerAuraWave{"jun_aura_wave", "sen_aura_wave",
                                                                     "exe_aura_wave"};
    static constexpr std::array<std::string_view, 3> ManagerSkins{"1_junior", "2_senior", "3_executive"};

    // Index into WorkerSkins of an equipped card id: id mod 10, and 0 for no card (-1). Any other negative
    // id (a damaged save) also gives 0 rather than a negative index.
    static constexpr int32_t WorkerSkinIndex(int32_t cardId) {
        return cardId < 0 ? 0 : cardId % static_cast<int32_t>(WorkerSkins.size());
    }
    static constexpr std::string_view WorkerSkin(int32_t cardId) {
        return WorkerSkins[WorkerSkinIndex(cardId)];
    }

    // Checked reads by manager rank 1..3; rank 1's names for anything else.
    static constexpr std::string_view ManagerSkin(int32_t rank) { return ManagerSkins[RankIndex(rank)]; }
    static constexpr std::string_view AuraIdle(int32_t rank) { return ManagerAuraIdle[RankIndex(rank)]; }
    static constexpr std::string_view AuraWave(int32_t rank) { return ManagerAuraWave[RankIndex(rank)]; }

private:
    static constexpr size_t RankIndex(int32_t rank) {
        return rank >= 1 && rank <= 3 ? static_cast<size_t>(rank - 1) : 0;
    }
};

// The shorter name the scene code uses.
using SkinNames = SkeletonSkinNames;

}  // namespace deadrock
