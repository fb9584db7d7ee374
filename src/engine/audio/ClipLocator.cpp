/*
 * Looks a sound path up once and answers from memory afterwards, until the resources root changes;
 * both counts are taken from that memory.
 */
#include "engine/audio/ClipLocator.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace engine {

std::optional<std::filesystem::path> ClipLocator::Find(std::string_view path) {
    // Remembered files lie under the former root, so they are dropped before the lookup.
    if (root_ != Resources::Root()) {
        root_ = Resources::Root();
        files_.clear();
    }
    // The map's transparent comparison takes the string_view directly, so a known path needs no
    // new string.
    if (const auto known = files_.find(path); known != files_.end()) {
        return known->second;
    }
    std::optional<std::filesystem::path> file = Resources::Find(path, {".wav", ".ogg"});
    if (!file) {
        LogWarning("sound '{}' not found, it stays silent", path);
    }
    files_.emplace(std::string(path), file);
    return file;
}

size_t ClipLocator::FoundCount() const {
    return static_cast<size_t>(std::count_if(files_.begin(), files_.end(),
                                             [](const auto& entry) { return entry.second.has_value(); }));
}

size_t ClipLocator::MissingCount() const {
    return files_.size() - FoundCount();
}

}  // namespace engine
