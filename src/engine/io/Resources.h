#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The game's packaged resources, addressed by extension-less paths such as "Data/Corridor" or
// "Images/UI/Shop/IC" (spaces allowed) under one root folder. Texts are cached for the run.
class Resources {
public:
    // Sets the root folder (the build's "resources/"); clears the cache.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The file for a path, trying the given extensions in order (".csv", ".png", ...). A path that
    // leaves the root ("..", absolute) is refused. Nothing when no file exists.
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions);

    // The text of "path" + one of .csv/.json/.txt; logged and nothing when missing.
    static std::optional<std::string> LoadText(std::string_view path);
};

}  // namespace engine
