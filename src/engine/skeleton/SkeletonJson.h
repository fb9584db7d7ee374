#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

// Reads the game's JSON skeleton format (README.md in this folder). Every failure gives null and one
// message "<source>: <where>: <what>", which is logged as an error and, when `error` is given, stored
// there; a malformed file never crashes and never yields half a skeleton.
class SkeletonJson {
public:
    static std::shared_ptr<const SkeletonData> Parse(std::string_view text, std::string_view sourceName,
                                                     std::string* error = nullptr);
    static std::shared_ptr<const SkeletonData> LoadFile(const std::filesystem::path& file,
                                                        std::string* error = nullptr);
    // An extension-less resource path such as "Skeletons/Miner" (the file is Skeletons/Miner.json).
    static std::shared_ptr<const SkeletonData> LoadResource(std::string_view resourcePath,
                                                            std::string* error = nullptr);

private:
    class Reader;
};

}  // namespace engine
