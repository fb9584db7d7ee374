/*
 * Serves skeletons from one process-wide map; a miss goes through SkeletonJson, and its result,
 * null included, stays until Register or Clear changes it.
 */
#include "engine/skeleton/SkeletonDataCache.h"

#include "engine/skeleton/SkeletonJson.h"

namespace engine {

SkeletonDataCache::Map& SkeletonDataCache::Entries() {
    static Map entries;
    return entries;
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::Get(std::string_view resourcePath) {
    Map& entries = Entries();
    if (auto it = entries.find(resourcePath); it != entries.end()) {
        return it->second;
    }
    auto data = SkeletonJson::LoadResource(resourcePath);
    entries.emplace(std::string(resourcePath), data);
    return data;
}

void SkeletonDataCache::Register(std::string resourcePath, std::shared_ptr<const SkeletonData> data) {
    // Assignment replaces an entry already under the path, where the emplace in Get would keep it.
    Entries()[std::move(resourcePath)] = std::move(data);
}

void SkeletonDataCache::Clear() {
    Entries().clear();
}

}  // namespace engine
