#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/tables/DesignTables.h"

namespace deadrock {

// Reads the text of a packaged resource by its extension-less path ("Data/Corridor"); nothing when the
// resource is missing.
using ResourceTextLoader = std::function<std::optional<std::string>(std::string_view resourcePath)>;

// Loads all fourteen tables in load order. Every table is tried; on any failure the result is false and
// *error lists one line per failed table (a missing resource, a malformed document or the first bad
// cell). Tables that loaded stay filled; failed ones are left empty.
bool LoadDesignTables(DesignTables& tables, const ResourceTextLoader& loadText, std::string* error = nullptr);

// The same from the packaged resources (engine::Resources).
bool LoadDesignTables(DesignTables& tables, std::string* error = nullptr);

}  // namespace deadrock
