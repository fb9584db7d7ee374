#pragma once

#include <optional>

#include "core/data/save/SavegameData.h"

namespace deadrock {

// A stored copy of the savegame as read, with what was wrong with it.
struct SavegameReading {
    // Nothing when the text is empty, is no JSON object, is too large or nested too deep.
    std::optional<SavegameData> data;
    // Members of the wrong JSON type or out of range, read as their defaults.
    int unusableMembers = 0;
    // The document has no mines (missing, null or empty).
    bool noMines = false;

    // Parsed, and every member read as stored.
    bool Clean() const { return data.has_value() && unusableMembers == 0; }
};

}  // namespace deadrock
