/*
 * Converts a hired manager's record to a JSON tree, back from one, and straight to JSON text; the
 * mine's save uses it for the entries of its manager dictionaries.
 */
#include "core/data/save/ManagerSavegame.h"

#include "core/data/save/JsonTextWriter.h"
#include "core/data/save/SaveJson.h"

namespace deadrock {

nlohmann::ordered_json ManagerSavegame::ToJson() const {
    savejson::ObjectBuilder json(4);
    json.Add("ManagerId", ManagerId);
    json.Add("Name", Name);
    json.Add("OrderId", OrderId);
    json.Add("HireTime", HireTime);
    return json.Take();
}

ManagerSavegame ManagerSavegame::FromJson(const nlohmann::ordered_json& json) {
    using namespace savejson;
    constexpr std::string_view kContext = "ManagerSavegame";
    ManagerSavegame manager;
    // Members are looked up by name, so each name must match the one ToJson and WriteJson use,
    // letter for letter.
    ReadInt(json, "ManagerId", manager.ManagerId, kContext);
    ReadString(json, "Name", manager.Name, kContext);
    ReadInt(json, "OrderId", manager.OrderId, kContext);
    ReadLong(json, "HireTime", manager.HireTime, kContext);
    return manager;
}

void ManagerSavegame::WriteJson(savejson::JsonTextWriter& out) const {
    out.BeginObject();
    out.Key("ManagerId");
    out.Int(ManagerId);
    out.Key("Name");
    // Goes through the writer's escaping, so quotes or control characters in a name cannot break
    // the text.
    out.String(Name);
    out.Key("OrderId");
    out.Int(OrderId);
    out.Key("HireTime");
    out.Int(HireTime);
    out.EndObject();
}

}  // namespace deadrock
