#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads a whole file; nothing when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes a file so that a crash at any moment leaves either the old or the new content: the text goes to
// a temporary file beside it, is flushed to disk, and replaces the target by rename. With keepBackup the
// replaced content stays as "<name>.bak". Creates missing parent folders. False when anything failed.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content, bool keepBackup = false);

// The backup that WriteFileAtomic keeps beside a file.
std::filesystem::path BackupPathFor(const std::filesystem::path& path);

}  // namespace engine
