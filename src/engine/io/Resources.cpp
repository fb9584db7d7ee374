/*
 * Turns extension-less resource paths into files under one root folder and keeps the texts it has
 * read in memory. LoadText looks in the cache first, then asks Find for the file, reads it and
 * stores the outcome, found or not. Root folder and cache share one state, and LoadText and Find
 * hold its mutex only for short look-ups, not while they touch the disk.
 */
#include "engine/io/Resources.h"

#include <map>
#include <mutex>
#include <system_error>

#include "engine/io/FileIo.h"
#include "engine/io/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct ResourceState {
    std::mutex mutex;
    fs::path root = "resources";
    // Texts by resource path; an empty entry remembers a missing resource so it is logged once.
    std::map<std::string, std::optional<std::string>, std::less<>> texts;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

// A resource path stays inside the root: relative, forward slashes only, no parent steps.
bool IsSafeResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    // Whole segments are compared, so "a/../b" is refused while "a..b" passes. The bound includes
    // size() itself, where a path ending in '/' yields one last empty segment.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        if (path.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

void Resources::SetRoot(fs::path root) {
    ResourceState& state = State();
    std::lock_guard lock(state.mutex);
    state.root = std::move(root);
    // Cache keys do not contain the root, so texts read under the old one would otherwise still be
    // returned.
    state.texts.clear();
}

const fs::path& Resources::Root() {
    return State().root;
}

std::optional<fs::path> Resources::Find(std::string_view path,
                                        std::initializer_list<std::string_view> extensions) {
    if (!IsSafeResourcePath(path)) {
        LogWarning("resource path '{}' refused: it must stay inside the resources folder", path);
        return std::nullopt;
    }
    fs::path base;
    {
        ResourceState& state = State();
        std::lock_guard lock(state.mutex);
        base = state.root;
    }
    std::error_code ec;
    auto candidate = [&](std::string_view extension) -> std::optional<fs::path> {
        // The extension is appended to the text, so a dot in the name survives: "a.b" with ".png"
        // gives "a.b.png".
        fs::path file = base / fs::path(std::string(path) + std::string(extension));
        if (fs::is_regular_file(file, ec)) {
            return file;
        }
        return std::nullopt;
    };
    if (extensions.size() == 0) {
        return candidate("");
    }
    for (std::string_view extension : extensions) {
        if (std::optional<fs::path> file = candidate(extension)) {
            return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    ResourceState& state = State();
    {
        std::lock_guard lock(state.mutex);
        const auto found = state.texts.find(path);
        if (found != state.texts.end()) {
            return found->second;
        }
    }
    std::optional<std::string> text;
    // The lock must be released by now: Find takes the same non-recursive mutex. With several
    // matching files, ".csv" wins.
    if (const std::optional<fs::path> file = Find(path, {".csv", ".json", ".txt"})) {
        text = ReadFile(*file);
    }
    if (!text && IsSafeResourcePath(path)) {  // a refused path was logged by Find
        LogWarning("resource '{}' not found", path);
    }
    std::lock_guard lock(state.mutex);
    // If another thread stored this path meanwhile, emplace keeps that entry.
    state.texts.emplace(std::string(path), text);
    return text;
}

}  // namespace engine
