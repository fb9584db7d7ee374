/*
 * Converts an expedition to a JSON tree, back from one, and straight to JSON text, with its reward
 * ids as a list under one member.
 */
#include "core/data/save/ExpeditionSavegame.h"

#include "core/data/save/JsonTextWriter.h"
#include "core/data/save/SaveJson.h"

namespace deadrock {

nlohmann::ordered_json ExpeditionSavegame::ToJson() const {
    savejson::ObjectBuilder json(4);
    json.Add("Rarity", Rarity);
    json.Add("ItemID", ItemID);
    // Ticks here but seconds in the next member; both are saved unconverted, so code that combines
    // them must convert one first.
    json.Add("StartTime", StartTime);
    json.Add("Duration", Duration);
    return json.Take();
}

ExpeditionSavegame ExpeditionSavegame::FromJson(const nlohmann::ordered_json& json) {
    using namespace savejson;
    constexpr std::string_view kContext = "ExpeditionSavegame";
    ExpeditionSavegame expedition;
    ReadInt(json, "Rarity", expedition.Rarity, kContext);
    ReadIntList(json, "ItemID", expedition.ItemID, kContext);
    ReadLong(json, "StartTime", expedition.StartTime, kContext);
    ReadLong(json, "Duration", expedition.Duration, kContext);
    return expedition;
}

void ExpeditionSavegame::WriteJson(savejson::JsonTextWriter& out) const {
    out.BeginObject();
    // The members follow ToJson's order, because an ordered tree keeps insertion order and dumps
    // it.
    out.Key("Rarity");
    out.Int(Rarity);
    out.Key("ItemID");
    savejson::WriteIntList(out, ItemID);
    out.Key("StartTime");
    out.Int(StartTime);
    out.Key("Duration");
    out.Int(Duration);
    out.EndObject();
}

}  // namespace deadrock
