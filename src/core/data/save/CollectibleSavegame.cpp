/*
 * Converts three integers to a JSON tree, back from one, and straight to JSON text, using the same
 * member names in the same order for both outputs.
 */
#include "core/data/save/CollectibleSavegame.h"

#include "core/data/save/JsonTextWriter.h"
#include "core/data/save/SaveJson.h"

namespace deadrock {

nlohmann::ordered_json CollectibleSavegame::ToJson() const {
    savejson::ObjectBuilder json(3);
    json.Add("CollectibleId", CollectibleId);
    json.Add("Level", Level);
    json.Add("Parts", Parts);
    return json.Take();
}

CollectibleSavegame CollectibleSavegame::FromJson(const nlohmann::ordered_json& json) {
    using namespace savejson;
    constexpr std::string_view kContext = "CollectibleSavegame";
    // Starts from a default record, so a member its reader leaves untouched stays 0, which for
    // Level means not owned.
    CollectibleSavegame collectible;
    ReadInt(json, "CollectibleId", collectible.CollectibleId, kContext);
    ReadInt(json, "Level", collectible.Level, kContext);
    ReadInt(json, "Parts", collectible.Parts, kContext);
    return collectible;
}

void CollectibleSavegame::WriteJson(savejson::JsonTextWriter& out) const {
    // A member added here also belongs in ToJson, FromJson and at the same position.
    out.BeginObject();
    out.Key("CollectibleId");
    out.Int(CollectibleId);
    out.Key("Level");
    out.Int(Level);
    out.Key("Parts");
    out.Int(Parts);
    out.EndObject();
}

}  // namespace deadrock
