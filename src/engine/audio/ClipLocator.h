#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Maps audio resource paths to files under the resources folder (".wav" first, then ".ogg"). Answers are
// kept for the run, missing ones too, so that a missing clip is logged only once. A change of the
// resources root starts afresh.
class ClipLocator {
public:
    std::optional<std::filesystem::path> Find(std::string_view path);

    size_t FoundCount() const;
    size_t MissingCount() const;

private:
    std::filesystem::path root_;
    std::map<std::string, std::optional<std::filesystem::path>, std::less<>> files_;
};

}  // namespace engine
