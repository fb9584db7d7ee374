#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace deadrock {

namespace savejson {
class JsonTextWriter;
}

// One hired manager of a mine area.
struct ManagerSavegame {
    int32_t ManagerId = 0;  // id of the manager's design row
    std::string Name;       // display name: area title, " #" and the order number + 1
    int32_t OrderId = 0;    // key in its area's manager dictionary; never reused
    int64_t HireTime = 0;   // tick the active skill was last started (0 = never)

    nlohmann::ordered_json ToJson() const;
    // The same text as ToJson().dump(), written directly.
    void WriteJson(savejson::JsonTextWriter& out) const;
    static ManagerSavegame FromJson(const nlohmann::ordered_json& json);

    bool operator==(const ManagerSavegame&) const = default;
};

}  // namespace deadrock
