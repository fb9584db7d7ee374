#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/Enums.h"
#include "core/data/save/CollectibleSavegame.h"
#include "core/data/save/ExpeditionSavegame.h"
#include "core/data/save/MineSavegame.h"

namespace deadrock {

namespace savejson {
class JsonTextWriter;
}
struct SavegameReading;

// The whole saved progress of the player. Member names and order are the stored format.
struct SavegameData {
    // The most mines a player can own: three continents of five.
    static constexpr int32_t kMaxMines = 15;
    // Added to saveGameTime by every save.
    static constexpr double kSaveTimeStep = 0.0001;
    // The largest stored document that is read; a late-game save is about 60 KB.
    static constexpr size_t kMaxTextBytes = 1 << 20;

    double saveGameTime = 0;     // save counter; decides between the local and the cloud copy
    double lastTimePlaying = 0;  // tick the game was last paused or closed
    int32_t currentMine = 0;     // global index of the current mine
    int32_t mineUnlocked = 0;    // global index of the newest owned mine
    int32_t continentUnlocked = 0;
    int32_t currentShaft = 0;
    double firstAreaCoin = 10;
    double secondAreaCoin = 10;
    double thirdAreaCoin = 10;
    double superDiamond = 0;
    double coinNetworth = 0;
    double texasCoinNetworth = 0;
    double ChineseCoinNetworth = 0;
    double superCoinNetworth = 0;
    int32_t firstAraSkillPoint = 0;
    int32_t secondAreaSkillPoint = 0;
    int32_t thirdAreaSkillPoint = 0;
    int32_t firstAraSkillPointBuyDiamond = 0;
    int32_t secondAreaSkillPointBuyDiamond = 0;
    int32_t thirdAreaSkillPointBuyDiamond = 0;
    int32_t firstAraSkillPointNetworth = 0;
    int32_t secondAreaSkillPointNetworth = 0;
    int32_t thirdAreaSkillPointNetworth = 0;
    bool isHaveLaboratory = false;
    bool isHaveWorkshop = false;
    bool isHaveExpedition = false;
    std::vector<MineSavegame> mines;          // written as null while empty; the repair adds the first mine
    std::map<int32_t, int32_t> dicInvent;     // item id -> count
    std::map<double, int64_t> dicBoostEnd;    // boost factor -> end tick
    std::map<double, int64_t> dicBoostStart;  // boost factor -> start tick
    int32_t numberDailyReward = 0;
    int64_t lastDailyReward = 0;  // tick, 0 = never
    int64_t lastChest = 0;
    int32_t chestFromDailyReward = 0;
    std::map<int32_t, int64_t> LocalNotificationDictionary;  // notification kind -> platform id
    std::map<int32_t, int32_t> dicSkill;                     // skill id -> level
    std::map<int32_t, CollectibleSavegame> dicCollect;       // collectible id -> state
    bool isOpenChest = false;
    std::map<int32_t, int32_t> dicChest;  // chest kind -> count
    int32_t currentCorridorCard = 0;      // equipped worker cards; -1 = none
    int32_t currentWarehouseCard = 10;
    int32_t currentElevatorCard = 20;
    int64_t expeditionTime = 0;
    int64_t expeditionLastTime = 0;
    int64_t expeditionBoostTime = 0;
    std::optional<std::vector<ExpeditionSavegame>> listchoosenExpendation;  // absent until offered
    std::optional<ExpeditionSavegame> currentExpendation;                   // absent when none runs
    std::map<int32_t, int32_t> Achievement;  // achievement kind (0 to 24) -> progress
    bool IsCompleteTutorial = false;
    bool IsOpenAchievement = false;
    bool IsRated = false;
    bool isHavex2Income = false;  // permanent double income

    // Computed, not stored.
    int32_t CurrentContinent() const { return currentMine / 5; }
    int32_t CurrentMineIndex() const { return currentMine % 5; }
    int32_t CurrentMineUnlockedIndex() const { return mineUnlocked % 5; }
    // The equipped card of an area; any kind other than warehouse or elevator gives the shaft card.
    int32_t GetCurrentCard(AreaKind area) const;
    // Equips a card for area 1, 2 or 3; other values change nothing.
    void SetCurrentCard(int32_t card, AreaKind area);

    nlohmann::ordered_json ToJson() const;
    // The same text as ToJson().dump(), written without building the tree.
    std::string ToJsonText() const;
    void WriteJson(savejson::JsonTextWriter& out) const;
    // Reads a document; members it lacks keep their defaults, members this type lacks are ignored.
    static SavegameData FromJson(const nlohmann::ordered_json& json);
    // Nothing when the text is not a JSON object (a damaged copy).
    static std::optional<SavegameData> FromJsonText(std::string_view text);

    // Reads a stored copy and tells what was wrong with it.
    static SavegameReading Read(std::string_view text);

    bool operator==(const SavegameData&) const = default;
};

}  // namespace deadrock
