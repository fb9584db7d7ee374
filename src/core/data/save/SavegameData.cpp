/*
 * Converts the whole savegame to JSON and back, and keeps the selected card of each work area. The
 * member list exists three times: ToJson builds a tree, WriteJson streams the same members as
 * text, and FromJson looks them up by name. A new member therefore has to go into all three under
 * one spelling, and at the same place in both writers. Saving as text runs from ToJsonText into
 * WriteJson; loading runs from Read through ParseObject into FromJson, while a counter collects
 * the unusable values. Loading is tolerant, so a damaged document still gives data, and the
 * reading tells how much of it was unusable.
 */
#include "core/data/save/SavegameData.h"

#include <algorithm>

#include "core/data/save/JsonTextWriter.h"
#include "core/data/save/SaveJson.h"
#include "core/data/save/SavegameReading.h"

namespace deadrock {

using savejson::Json;

// An area that is neither Elevator nor Warehouse reads the corridor card, so MineShaft is served
// by the default branch.
int32_t SavegameData::GetCurrentCard(AreaKind area) const {
    switch (area) {
        case AreaKind::Elevator:
            return currentElevatorCard;
        case AreaKind::Warehouse:
            return currentWarehouseCard;
        default:
            return currentCorridorCard;
    }
}

// Unlike the getter, this names MineShaft explicitly: an area outside the three cases changes
// nothing, so it cannot overwrite the corridor card.
void SavegameData::SetCurrentCard(int32_t card, AreaKind area) {
    switch (area) {
        case AreaKind::MineShaft:
            currentCorridorCard = card;
            break;
        case AreaKind::Warehouse:
            currentWarehouseCard = card;
            break;
        case AreaKind::Elevator:
            currentElevatorCard = card;
            break;
        default:
            break;
    }
}

// Members come out in the order they are added, because ordered_json keeps insertion order. Add
// does not look for an existing name, so a name added twice would appear twice in the document.
nlohmann::ordered_json SavegameData::ToJson() const {
    using savejson::Finite;
    // 52 is the number of members added below. It only reserves space, so a wrong count would cost
    // a reallocation or some unused memory and would not change the result.
    savejson::ObjectBuilder json(52);
    // Finite replaces NaN or infinity with 0. The JSON library would dump such a number as null,
    // which reads back as a missing member.
    json.Add("saveGameTime", Finite(saveGameTime));
    json.Add("lastTimePlaying", Finite(lastTimePlaying));
    json.Add("currentMine", currentMine);
    json.Add("mineUnlocked", mineUnlocked);
    json.Add("continentUnlocked", continentUnlocked);
    json.Add("currentShaft", currentShaft);
    json.Add("firstAreaCoin", Finite(firstAreaCoin));
    json.Add("secondAreaCoin", Finite(secondAreaCoin));
    json.Add("thirdAreaCoin", Finite(thirdAreaCoin));
    json.Add("superDiamond", Finite(superDiamond));
    json.Add("coinNetworth", Finite(coinNetworth));
    json.Add("texasCoinNetworth", Finite(texasCoinNetworth));
    json.Add("ChineseCoinNetworth", Finite(ChineseCoinNetworth));
    json.Add("superCoinNetworth", Finite(superCoinNetworth));
    json.Add("firstAraSkillPoint", firstAraSkillPoint);
    json.Add("secondAreaSkillPoint", secondAreaSkillPoint);
    json.Add("thirdAreaSkillPoint", thirdAreaSkillPoint);
    json.Add("firstAraSkillPointBuyDiamond", firstAraSkillPointBuyDiamond);
    json.Add("secondAreaSkillPointBuyDiamond", secondAreaSkillPointBuyDiamond);
    json.Add("thirdAreaSkillPointBuyDiamond", thirdAreaSkillPointBuyDiamond);
    json.Add("firstAraSkillPointNetworth", firstAraSkillPointNetworth);
    json.Add("secondAreaSkillPointNetworth", secondAreaSkillPointNetworth);
    json.Add("thirdAreaSkillPointNetworth", thirdAreaSkillPointNetworth);
    json.Add("isHaveLaboratory", isHaveLaboratory);
    json.Add("isHaveWorkshop", isHaveWorkshop);
    json.Add("isHaveExpedition", isHaveExpedition);
    // An empty list is stored as null, not as []. ArrayMember treats null as missing, so this
    // round trip gives an empty list again and counts no unusable value.
    json.Add("mines", mines.empty() ? Json(nullptr) : savejson::WriteRecordList(mines));
    json.Add("dicInvent", savejson::WriteIntMap(dicInvent));
    // The keys are real numbers and become text, such as 1.5 -> "1.5", because JSON object keys
    // are strings. FromJson turns them back with ParseRealKey.
    json.Add("dicBoostEnd", savejson::WriteRealLongMap(dicBoostEnd));
    json.Add("dicBoostStart", savejson::WriteRealLongMap(dicBoostStart));
    json.Add("numberDailyReward", numberDailyReward);
    json.Add("lastDailyReward", lastDailyReward);
    json.Add("lastChest", lastChest);
    json.Add("chestFromDailyReward", chestFromDailyReward);
    json.Add("LocalNotificationDictionary", savejson::WriteIntLongMap(LocalNotificationDictionary));
    json.Add("dicSkill", savejson::WriteIntMap(dicSkill));
    // Each record goes through its own ToJson here and through its own WriteJson in the text path,
    // so those two must stay in step as well.
    json.Add("dicCollect", savejson::WriteIntRecordMap(dicCollect));
    json.Add("isOpenChest", isOpenChest);
    json.Add("dicChest", savejson::WriteIntMap(dicChest));
    json.Add("currentCorridorCard", currentCorridorCard);
    json.Add("currentWarehouseCard", currentWarehouseCard);
    json.Add("currentElevatorCard", currentElevatorCard);
    json.Add("expeditionTime", expeditionTime);
    json.Add("expeditionLastTime", expeditionLastTime);
    json.Add("expeditionBoostTime", expeditionBoostTime);
    // Null stands for no list and [] for a list without entries. FromJson keeps them apart: []
    // gives a present but empty list, while null leaves the member at its default.
    json.Add("listchoosenExpendation",
             listchoosenExpendation ? savejson::WriteRecordList(*listchoosenExpendation) : Json(nullptr));
    json.Add("currentExpendation", currentExpendation ? currentExpendation->ToJson() : Json(nullptr));
    json.Add("Achievement", savejson::WriteIntMap(Achievement));
    json.Add("IsCompleteTutorial", IsCompleteTutorial);
    json.Add("IsOpenAchievement", IsOpenAchievement);
    json.Add("IsRated", IsRated);
    json.Add("isHavex2Income", isHavex2Income);
    return json.Take();
}

std::string SavegameData::ToJsonText() const {
    // Written directly: the autosave's snapshot runs in the frame, and the tree would cost several times
    // as much.
    std::string text;
    // A starting capacity of 98304 bytes, which spares the repeated copying of a growing string.
    // It is no limit: a longer document makes the string grow as usual.
    text.reserve(96 * 1024);
    savejson::JsonTextWriter out(text);
    WriteJson(out);
    return text;
}

// Writes the members of ToJson in the same order, straight into the writer's text. Each Key call
// must be followed by exactly one value, and the three helpers keep that pairing for the scalars.
void SavegameData::WriteJson(savejson::JsonTextWriter& out) const {
    using savejson::Finite;
    auto number = [&out](const char* name, double value) {
        out.Key(name);
        out.Double(Finite(value));
    };
    // Takes int64_t, so that one helper serves both the 32-bit and the 64-bit members; widening an
    // int32_t loses nothing.
    auto integer = [&out](const char* name, int64_t value) {
        out.Key(name);
        out.Int(value);
    };
    auto boolean = [&out](const char* name, bool value) {
        out.Key(name);
        out.Bool(value);
    };
    out.BeginObject();
    number("saveGameTime", saveGameTime);
    number("lastTimePlaying", lastTimePlaying);
    integer("currentMine", currentMine);
    integer("mineUnlocked", mineUnlocked);
    integer("continentUnlocked", continentUnlocked);
    integer("currentShaft", currentShaft);
    number("firstAreaCoin", firstAreaCoin);
    number("secondAreaCoin", secondAreaCoin);
    number("thirdAreaCoin", thirdAreaCoin);
    number("superDiamond", superDiamond);
    number("coinNetworth", coinNetworth);
    number("texasCoinNetworth", texasCoinNetworth);
    number("ChineseCoinNetworth", ChineseCoinNetworth);
    number("superCoinNetworth", superCoinNetworth);
    integer("firstAraSkillPoint", firstAraSkillPoint);
    integer("secondAreaSkillPoint", secondAreaSkillPoint);
    integer("thirdAreaSkillPoint", thirdAreaSkillPoint);
    integer("firstAraSkillPointBuyDiamond", firstAraSkillPointBuyDiamond);
    integer("secondAreaSkillPointBuyDiamond", secondAreaSkillPointBuyDiamond);
    integer("thirdAreaSkillPointBuyDiamond", thirdAreaSkillPointBuyDiamond);
    integer("firstAraSkillPointNetworth", firstAraSkillPointNetworth);
    integer("secondAreaSkillPointNetworth", secondAreaSkillPointNetworth);
    integer("thirdAreaSkillPointNetworth", thirdAreaSkillPointNetworth);
    boolean("isHaveLaboratory", isHaveLaboratory);
    boolean("isHaveWorkshop", isHaveWorkshop);
    boolean("isHaveExpedition", isHaveExpedition);
    out.Key("mines");
    // Makes the same choice as ToJson: null for no mines. Both branches write a value, since a key
    // left without one would make the document unreadable.
    if (mines.empty()) {
        out.Null();
    } else {
        savejson::WriteRecordList(out, mines);
    }
    out.Key("dicInvent");
    savejson::WriteIntKeyMap(out, dicInvent);
    out.Key("dicBoostEnd");
    savejson::WriteRealKeyMap(out, dicBoostEnd);
    // Start and end of the boosts are two separate maps, linked only by using equal keys. Both go
    // through the same key formatting, so equal factors keep equal texts.
    out.Key("dicBoostStart");
    savejson::WriteRealKeyMap(out, dicBoostStart);
    integer("numberDailyReward", numberDailyReward);
    integer("lastDailyReward", lastDailyReward);
    integer("lastChest", lastChest);
    integer("chestFromDailyReward", chestFromDailyReward);
    out.Key("LocalNotificationDictionary");
    savejson::WriteIntKeyMap(out, LocalNotificationDictionary);
    out.Key("dicSkill");
    savejson::WriteIntKeyMap(out, dicSkill);
    out.Key("dicCollect");
    // Only the key is written by the map function; the record's own WriteJson supplies the object
    // after it.
    savejson::WriteIntRecordMap(out, dicCollect);
    boolean("isOpenChest", isOpenChest);
    out.Key("dicChest");
    savejson::WriteIntKeyMap(out, dicChest);
    integer("currentCorridorCard", currentCorridorCard);
    integer("currentWarehouseCard", currentWarehouseCard);
    integer("currentElevatorCard", currentElevatorCard);
    integer("expeditionTime", expeditionTime);
    integer("expeditionLastTime", expeditionLastTime);
    integer("expeditionBoostTime", expeditionBoostTime);
    out.Key("listchoosenExpendation");
    // Tests whether the optional holds a list, not whether that list has entries, so an empty list
    // still comes out as [].
    if (listchoosenExpendation) {
        savejson::WriteRecordList(out, *listchoosenExpendation);
    } else {
        out.Null();
    }
    out.Key("currentExpendation");
    if (currentExpendation) {
        currentExpendation->WriteJson(out);
    } else {
        out.Null();
    }
    out.Key("Achievement");
    savejson::WriteIntKeyMap(out, Achievement);
    boolean("IsCompleteTutorial", IsCompleteTutorial);
    boolean("IsOpenAchievement", IsOpenAchievement);
    boolean("IsRated", IsRated);
    boolean("isHavex2Income", isHavex2Income);
    out.EndObject();
}

// Starts from a default SavegameData and overwrites only what the document supplies in usable
// form, so a document that lacks a newer member still loads. Lookup is by name, which makes the
// order of the reads irrelevant to the result. A value that is no object yields the defaults
// throughout.
SavegameData SavegameData::FromJson(const nlohmann::ordered_json& json) {
    using namespace savejson;
    constexpr std::string_view kContext = "SavegameData";
    SavegameData data;
    ReadDouble(json, "saveGameTime", data.saveGameTime, kContext);
    ReadDouble(json, "lastTimePlaying", data.lastTimePlaying, kContext);
    ReadInt(json, "currentMine", data.currentMine, kContext);
    ReadInt(json, "mineUnlocked", data.mineUnlocked, kContext);
    ReadInt(json, "continentUnlocked", data.continentUnlocked, kContext);
    ReadInt(json, "currentShaft", data.currentShaft, kContext);
    ReadDouble(json, "firstAreaCoin", data.firstAreaCoin, kContext);
    ReadDouble(json, "secondAreaCoin", data.secondAreaCoin, kContext);
    ReadDouble(json, "thirdAreaCoin", data.thirdAreaCoin, kContext);
    ReadDouble(json, "superDiamond", data.superDiamond, kContext);
    ReadDouble(json, "coinNetworth", data.coinNetworth, kContext);
    ReadDouble(json, "texasCoinNetworth", data.texasCoinNetworth, kContext);
    ReadDouble(json, "ChineseCoinNetworth", data.ChineseCoinNetworth, kContext);
    ReadDouble(json, "superCoinNetworth", data.superCoinNetworth, kContext);
    ReadInt(json, "firstAraSkillPoint", data.firstAraSkillPoint, kContext);
    ReadInt(json, "secondAreaSkillPoint", data.secondAreaSkillPoint, kContext);
    ReadInt(json, "thirdAreaSkillPoint", data.thirdAreaSkillPoint, kContext);
    ReadInt(json, "firstAraSkillPointBuyDiamond", data.firstAraSkillPointBuyDiamond, kContext);
    ReadInt(json, "secondAreaSkillPointBuyDiamond", data.secondAreaSkillPointBuyDiamond, kContext);
    ReadInt(json, "thirdAreaSkillPointBuyDiamond", data.thirdAreaSkillPointBuyDiamond, kContext);
    ReadInt(json, "firstAraSkillPointNetworth", data.firstAraSkillPointNetworth, kContext);
    ReadInt(json, "secondAreaSkillPointNetworth", data.secondAreaSkillPointNetworth, kContext);
    ReadInt(json, "thirdAreaSkillPointNetworth", data.thirdAreaSkillPointNetworth, kContext);
    ReadBool(json, "isHaveLaboratory", data.isHaveLaboratory, kContext);
    ReadBool(json, "isHaveWorkshop", data.isHaveWorkshop, kContext);
    ReadBool(json, "isHaveExpedition", data.isHaveExpedition, kContext);
    if (const Json* mines = ArrayMember(json, "mines", kContext)) {
        // The cast gives std::min two arguments of one type, and `kept` then bounds the reserve as
        // well as the loop.
        const size_t kept = std::min(mines->size(), static_cast<size_t>(kMaxMines));
        if (kept < mines->size()) {
            // This cut is logged but does not raise the unusable count, so an overlong list alone
            // does not mark the document as damaged.
            LogOverLimit(kContext, "mines", kept);
        }
        data.mines.reserve(kept);
        for (size_t i = 0; i < kept; ++i) {
            const Json& mine = (*mines)[i];
            // A bad entry is counted but not skipped. Mine 2 of continent 1 belongs at position 1
            // * 5 + 2 = 7; leaving out a bad entry at position 3 would move it to 6, where it
            // would pass for another mine.
            if (!mine.is_object()) {
                // Keep the positions of the others: a mine's position is its global index.
                LogUnusable(kContext, "mines[]", mine);
            }
            data.mines.push_back(MineSavegame::FromJson(mine));
        }
    }
    ReadIntMap(json, "dicInvent", data.dicInvent, kContext);
    // A key that is no finite number, or a value that is no whole number within int64_t, loses
    // just that entry; the other entries are kept.
    ReadRealLongMap(json, "dicBoostEnd", data.dicBoostEnd, kContext);
    ReadRealLongMap(json, "dicBoostStart", data.dicBoostStart, kContext);
    ReadInt(json, "numberDailyReward", data.numberDailyReward, kContext);
    ReadLong(json, "lastDailyReward", data.lastDailyReward, kContext);
    ReadLong(json, "lastChest", data.lastChest, kContext);
    ReadInt(json, "chestFromDailyReward", data.chestFromDailyReward, kContext);
    ReadIntLongMap(json, "LocalNotificationDictionary", data.LocalNotificationDictionary, kContext);
    ReadIntMap(json, "dicSkill", data.dicSkill, kContext);
    // Entries that are no objects are left out and counted, because records here are found by key
    // and a gap moves no other record.
    ReadIntRecordMap(json, "dicCollect", data.dicCollect, kContext, CollectibleSavegame::FromJson);
    ReadBool(json, "isOpenChest", data.isOpenChest, kContext);
    ReadIntMap(json, "dicChest", data.dicChest, kContext);
    ReadInt(json, "currentCorridorCard", data.currentCorridorCard, kContext);
    ReadInt(json, "currentWarehouseCard", data.currentWarehouseCard, kContext);
    ReadInt(json, "currentElevatorCard", data.currentElevatorCard, kContext);
    ReadLong(json, "expeditionTime", data.expeditionTime, kContext);
    ReadLong(json, "expeditionLastTime", data.expeditionLastTime, kContext);
    ReadLong(json, "expeditionBoostTime", data.expeditionBoostTime, kContext);
    if (const Json* list = ArrayMember(json, "listchoosenExpendation", kContext)) {
        // Collected in a local list and assigned after the loop, so that [] also sets the
        // optional.
        std::vector<ExpeditionSavegame> offers;
        for (const Json& item : *list) {
            // Counts the offers kept so far, so unusable items do not use up the limit.
            if (offers.size() >= kMaxListItems) {
                LogOverLimit(kContext, "listchoosenExpendation", kMaxListItems);
                break;
            }
            // Bad items are dropped here, unlike in the mine list, and the later ones move up:
            // offer, 5, offer becomes a list of two offers with one unusable value.
            if (item.is_object()) {
                offers.push_back(ExpeditionSavegame::FromJson(item));
            } else {
                LogUnusable(kContext, "listchoosenExpendation[]", item);
            }
        }
        data.listchoosenExpendation = std::move(offers);
    }
    // Null means that there is no current expedition and passes silently; a value of another kind
    // is logged and counted. Either way the member keeps its default.
    if (const Json* current = ObjectMember(json, "currentExpendation", kContext)) {
        data.currentExpendation = ExpeditionSavegame::FromJson(*current);
    }
    ReadIntMap(json, "Achievement", data.Achievement, kContext);
    ReadBool(json, "IsCompleteTutorial", data.IsCompleteTutorial, kContext);
    ReadBool(json, "IsOpenAchievement", data.IsOpenAchievement, kContext);
    ReadBool(json, "IsRated", data.IsRated, kContext);
    ReadBool(json, "isHavex2Income", data.isHavex2Income, kContext);
    return data;
}

// Returns whatever could be read, even when members were unusable. A caller that must tell a
// damaged document from a whole one needs Read, whose counts are discarded here.
std::optional<SavegameData> SavegameData::FromJsonText(std::string_view text) {
    return Read(text).data;
}

// Empty and refused text both return the reading as it was constructed, without setting data. In
// the other cases data is set, and the two fields beside it describe its condition.
SavegameReading SavegameData::Read(std::string_view text) {
    SavegameReading reading;
    if (text.empty()) {
        return reading;
    }
    std::optional<Json> json = savejson::ParseObject(text, kMaxTextBytes);
    if (!json) {
        return reading;
    }
    // Must exist before FromJson runs, since LogUnusable counts into the innermost live counter of
    // the thread. If a caller holds a counter of its own, this one adds its total there when Read
    // returns.
    savejson::UnusableCount unusable;
    reading.data = FromJson(*json);
    reading.unusableMembers = unusable.Count();
    // True for a missing, null, empty or mistyped mine list alike. Only the mistyped one also
    // raises unusableMembers: {"mines": 5} gives noMines with a count of 1, while {"mines": null}
    // gives noMines with 0.
    reading.noMines = reading.data->mines.empty();
    return reading;
}

}  // namespace deadrock
