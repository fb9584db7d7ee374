#include "core/data/save/ManagerSavegame.h"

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
    ReadInt(json, "ManagerId", manager.ManagerId, kContext);
    ReadString(json, "Name", manager.Name, kContext);
    ReadInt(json, "OrderId", manager.OrderId, kContext);
    ReadLong(json, "HireTime", manager.HireTime, kContext);
    return manager;
}

}  // namespace deadrock
