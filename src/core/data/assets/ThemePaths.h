#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Enums.h"

namespace deadrock {

// The stats the upgrade dialog lists; the index of their names and icons.
enum class UpgradeStatKind : int32_t {
    Load = 0,
    LoadingSpeed = 1,
    LoadPerTransporter = 2,
    Miners = 3,
    MiningSpeed = 4,
    MovementSpeed = 5,
    TotalExtraction = 6,
    TotalTransportation = 7,
    Transporters = 8,
    WalkingSpeed = 9,
    WarehouseLoadingSpeed = 10,
    WorkerCapacity = 11,
};

inline constexpr int32_t kUpgradeStatKindCount = 12;

// Resource paths of the game's sprites (extension-less, as the loaders take them) and the builders of the
// per-continent and per-mineral paths.
class ThemePaths {
public:
    template <size_t N>
    using Paths = std::array<std::string_view, N>;

    // By continent.
    static constexpr Paths<kContinentCount> ThemeNames{"Grass", "Sand", "Sakura"};
    // [continent][mine index].
    static constexpr std::array<Paths<kMinesPerContinent>, kContinentCount> MineralNames{{
        {"Coal", "Gold", "Ruby", "Diamond", "Emerald"},
        {"Sunstone", "Amber", "Platinum", "Obsidian", "Amethyst"},
        {"Moonstone", "Crystal", "Jade", "Sapphire", "Sakura"},
    }};

    // Manager portraits by rank 1..3 at positions 0..2.
    static constexpr Paths<3> ShaftManagerAvatars{"Images/UI/avatar/corridor_junior",
                                                  "Images/UI/avatar/corridor_senior",
                                                  "Images/UI/avatar/corridor_executive"};
    static constexpr Paths<3> ElevatorManagerAvatars{"Images/UI/avatar/elevator_junior",
                                                     "Images/UI/avatar/elevator_senior",
                                                     "Images/UI/avatar/elevator_executive"};
    static constexpr Paths<3> WarehouseManagerAvatars{"Images/UI/avatar/ground_junior",
                                                      "Images/UI/avatar/ground_senior",
                                                      "Images/UI/avatar/ground_executive"};
    // By AreaKind - 1.
    static constexpr Paths<3> WorkerAvatars{"Images/UI/avatar/corridor_worker",
                                            "Images/UI/avatar/ground_worker",
                                            "Images/UI/avatar/elevator_worker"};

    // The three effect icon lists, each by manager effect category 0..4 (expansion, upgrade cost, loading
    // speed, mining speed, walking speed).
    static constexpr Paths<5> SkillButtonIcons{
        "Images/UI/Buttons/b_storageboost", "Images/UI/Buttons/b_active", "Images/UI/Buttons/b_loadingboost",
        "Images/UI/Buttons/b_miningboost", "Images/UI/Buttons/b_speedboost"};
    static constexpr Paths<5> ManagerEffectIcons{"Images/UI/Managers/Icon_na2", "Images/UI/Managers/Icon_na3",
                                                 "Images/UI/Managers/Icon_na1", "Images/UI/Managers/Icon_na5",
                                                 "Images/UI/Managers/Icon_na4"};
    static constexpr Paths<5> ManagerEffectListIcons{"Images/UI/Managers/icon_2", "Images/UI/Managers/icon_3",
                                                     "Images/UI/Managers/icon_1", "Images/UI/Managers/icon_5",
                                                     "Images/UI/Managers/icon_4"};

    // By UpgradeStatKind.
    static constexpr Paths<kUpgradeStatKindCount> UpgradeStatIcons{
        "Images/UI/Warehouse/load",
        "Images/UI/Warehouse/loadingSpeed",
        "Images/UI/Warehouse/loadpertrans",
        "Images/UI/Warehouse/Miners",
        "Images/UI/Warehouse/miningSpeed",
        "Images/UI/Warehouse/movementSpeed",
        "Images/UI/Warehouse/totalExtraction",
        "Images/UI/Warehouse/totalTransportation",
        "Images/UI/Warehouse/transporters",
        "Images/UI/Warehouse/walkingspeed",
        "Images/UI/Warehouse/wh_loadingspeed",
        "Images/UI/Warehouse/workerCapacity",
    };

    // By rarity 0..3 (Common, Rare, Epic, Legendary).
    static constexpr Paths<4> RarityFrames{"Images/UI/workshop/common", "Images/UI/workshop/rare",
                                           "Images/UI/workshop/epic", "Images/UI/workshop/legendary"};
    static constexpr Paths<4> RarityRibbons{
        "Images/UI/workshop/ribbon/ribbon1", "Images/UI/workshop/ribbon/ribbon2",
        "Images/UI/workshop/ribbon/ribbon3", "Images/UI/workshop/ribbon/ribbon4"};

    static constexpr Paths<6> RewardImages{
        "Images/UI/Reward/Daily Reward_solo", "Images/UI/Reward/Daily Reward06", "Images/UI/Shop/money_1",
        "Images/UI/Reward/Daily Reward09",    "Images/UI/Reward/Daily Reward12", "Images/UI/Shop/money_2"};

    // Single pictures of the scenes and dialogs.
    static constexpr std::string_view kLaboratoryIcon = "Images/UI/Worldmap/wm_lab";
    static constexpr std::string_view kMineLevelBox = "Images/Gameplay/MineLevel/Box";
    static constexpr std::string_view kMineLevelSign = "Images/Gameplay/MineLevel/mine_level";
    // A manager slot without manager.
    static constexpr std::string_view kUnavailableAvatar = "Images/UI/avatar/unavailable";
    static constexpr std::string_view kIdleCashIcon = "Images/UI/Buttons/icon_idle";
    static constexpr std::string_view kAssignBar = "Images/UI/Managers/assignbar";
    static constexpr std::string_view kAssignBarRed = "Images/UI/Managers/assignbar_red";
    static constexpr std::string_view kSkillBarActivated = "Images/UI/Managers/skill bar_activated";
    static constexpr std::string_view kSkillBarCooldown = "Images/UI/Managers/skill bar_cooldown";
    static constexpr std::string_view kSettingsBarOff = "Images/UI/Settings/popup_settings_bar_off";
    static constexpr std::string_view kRewardFrame = "Images/UI/Reward/frame";
    static constexpr std::string_view kRewardFrameWeekend = "Images/UI/Reward/frame_weekend";
    static constexpr std::string_view kRewardFrameActive = "Images/UI/Reward/frame_active";
    static constexpr std::string_view kRewardFrameWeekendActive = "Images/UI/Reward/frame_weekend_active";
    static constexpr std::string_view kCashGainBackground = "Images/UI/Cashgain/Background";
    static constexpr std::string_view kCashGainBoosted = "Images/UI/Cashgain/boosted";
    // Folder of the boost item icons ("x<factor>_<n>").
    static constexpr std::string_view kBoostFolder = "Images/UI/Shop/Boost/";
    static constexpr std::string_view kInstantCashIcon = "Images/UI/Shop/IC";
    static constexpr std::string_view kPrestigeIcon = "Images/UI/Prestige/prestige";
    static constexpr std::string_view kPurchaseCash = "Images/UI/Purchase/cash";
    static constexpr std::string_view kPurchaseSuperCash = "Images/UI/Purchase/super cash";
    static constexpr std::string_view kPurchaseShaft = "Images/UI/Purchase/Shaft";

    // Per-continent scene art. A continent outside 0..2 (a damaged save) takes the first continent's
    // theme, so the scene still has its art.
    static std::string ThemeFolder(int32_t continent);
    static std::string ThemeFolder(Continent continent) {
        return ThemeFolder(static_cast<int32_t>(continent));
    }
    static std::string BackgroundSpritePath(int32_t continent);
    static std::string WarehouseSpritePath(int32_t continent);
    static std::string ShaftDownSpritePath(int32_t continent);
    static std::string ShaftDownEndSpritePath(int32_t continent);
    static std::string FirstLayerSpritePath(int32_t continent);
    static std::string LayerRockSpritePath(int32_t continent);
    // The three rock bases, a new list on every call.
    static std::vector<std::string> ResourceBaseSprites(int32_t continent);

    // The mineral name of a mine; the empty string for a continent or mine index out of range.
    static std::string_view MineralName(int32_t continent, int32_t mineIndex);
    // Per-mineral art; `mineral` is one of MineralNames.
    static std::string MineralFolder(std::string_view mineral);
    static std::string MineralEffectPath(std::string_view mineral);
    static std::vector<std::string> MineralResourceSprites(std::string_view mineral);
    // The storage pile empty, half full and full.
    static std::vector<std::string> PileSprites(std::string_view mineral);

    // The workshop picture of a worker skin for an AreaKind; the empty string for any other area.
    static std::string WorkerAvatarPath(int32_t areaKind, std::string_view skinName);
};

}  // namespace deadrock
