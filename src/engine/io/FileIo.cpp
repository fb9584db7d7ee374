#include "engine/io/FileIo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/io/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path SiblingPath(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

// Makes a finished rename durable: the folder entry itself is flushed. Best effort; some file systems
// refuse to sync a folder, which loses nothing but the guarantee.
void SyncFolder(const fs::path& folder) {
    const fs::path target = folder.empty() ? fs::path(".") : folder;
    const int fd = ::open(target.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return;
    }
    ::fsync(fd);
    ::close(fd);
}

// Writes content to a fresh file and forces it to disk. The file is replaced if it exists (a stale
// temporary left by a crash is simply overwritten).
bool WriteAndSync(const fs::path& path, std::string_view content) {
    std::error_code ec;
    fs::remove(path, ec);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        LogError("cannot create '{}': {}", path.string(), std::strerror(errno));
        return false;
    }
    bool ok = content.empty() || std::fwrite(content.data(), 1, content.size(), file) == content.size();
    ok = ok && std::fflush(file) == 0;
    ok = ok && ::fsync(::fileno(file)) == 0;
    const int savedErrno = errno;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        LogError("cannot write '{}': {}", path.string(), std::strerror(savedErrno));
        fs::remove(path, ec);
    }
    return ok;
}

bool Rename(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        LogError("cannot replace '{}': {}", to.string(), ec.message());
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return std::nullopt;
    }
    std::string content;
    char buffer[16 * 1024];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
        content.append(buffer, count);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        LogWarning("cannot read '{}'", path.string());
        return std::nullopt;
    }
    return content;
}

fs::path BackupPathFor(const fs::path& path) {
    return SiblingPath(path, ".bak");
}

bool WriteFileAtomic(const fs::path& path, std::string_view content, bool keepBackup) {
    if (path.empty() || !path.has_filename()) {
        LogError("cannot write a file without a name: '{}'", path.string());
        return false;
    }
    const fs::path folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) {
            LogError("cannot create folder '{}': {}", folder.string(), ec.message());
            return false;
        }
    }

    // The new content is complete on disk before anything is replaced.
    const fs::path temp = SiblingPath(path, ".tmp");
    if (!WriteAndSync(temp, content)) {
        return false;
    }

    // The current file is copied (not moved) to the backup, so that the target exists at every moment.
    if (keepBackup && fs::is_regular_file(path, ec)) {
        const std::optional<std::string> current = ReadFile(path);
        const fs::path backup = BackupPathFor(path);
        const fs::path backupTemp = SiblingPath(backup, ".tmp");
        if (!current || !WriteAndSync(backupTemp, *current) || !Rename(backupTemp, backup)) {
            LogError("cannot keep a backup of '{}'", path.string());
            fs::remove(temp, ec);
            fs::remove(backupTemp, ec);
            return false;
        }
    }

    if (!Rename(temp, path)) {
        fs::remove(temp, ec);
        return false;
    }
    SyncFolder(folder);
    return true;
}

}  // namespace engine
