#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

// Skeleton data by resource path, loaded once and shared by every character that uses it. A path that
// failed to load is remembered too, so it is logged once and not read again.
class SkeletonDataCache {
public:
    // Null when the resource is missing or malformed.
    static std::shared_ptr<const SkeletonData> Get(std::string_view resourcePath);
    // Puts data under a path (generated or test skeletons).
    static void Register(std::string resourcePath, std::shared_ptr<const SkeletonData> data);
    static void Clear();

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, std::shared_ptr<const SkeletonData>, Hash, std::equal_to<>>;
    static Map& Entries();
};

}  // namespace engine
