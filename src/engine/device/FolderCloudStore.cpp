/*
 * Keeps the value of each key in its own file inside one folder. Get and Set refuse until
 * Initialise has succeeded, and both find their file through PathForKey. With a background writer,
 * Set returns once the value is queued, and Get waits for the queue before reading.
 */
#include "engine/device/FolderCloudStore.h"

#include <system_error>

#include "engine/io/BackgroundFileWriter.h"
#include "engine/io/FileIo.h"
#include "engine/io/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// File names longer than this are refused by common file systems (255 bytes), with room for the
// temporary suffix.
constexpr size_t kMaxFileNameLength = 240;

bool IsPlainByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

FolderCloudStore::FolderCloudStore(fs::path folder, Writes writes) : folder_(std::move(folder)) {
    // In immediate mode writer_ stays null, which is what Set and WaitForWrites test.
    if (writes == Writes::Background) {
        writer_ = std::make_unique<BackgroundFileWriter>();
    }
}

// Defined here because unique_ptr needs the complete BackgroundFileWriter to delete it.
FolderCloudStore::~FolderCloudStore() = default;

void FolderCloudStore::WaitForWrites() {
    if (writer_) {
        writer_->WaitIdle();
    }
}

void FolderCloudStore::Initialise() {
    if (initialised_) {
        return;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec || !fs::is_directory(folder_, ec)) {
        LogWarning("cloud store folder '{}' is not usable; the cloud store stays down", folder_.string());
        return;
    }
    initialised_ = true;
}

std::string FolderCloudStore::FileNameForKey(std::string_view key) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string name;
    for (const char c : key) {
        // Where char is signed, bytes above 127 would be negative and the shift below would give a
        // bad index.
        const auto byte = static_cast<unsigned char>(c);
        if (IsPlainByte(byte)) {
            name.push_back(c);
        } else {
            // '/' is 0x2F and becomes "%2F"; '%' itself becomes "%25", so an escaped name cannot
            // be confused with a literal one.
            name.push_back('%');
            name.push_back(kHex[byte >> 4]);
            name.push_back(kHex[byte & 0x0F]);
        }
    }
    // The limit applies after escaping: 80 escaped bytes make 240 characters and fit, 81 make 243
    // and do not.
    if (name.size() > kMaxFileNameLength) {
        return {};
    }
    return name;
}

std::optional<fs::path> FolderCloudStore::PathForKey(const std::string& key) const {
    const std::string name = FileNameForKey(key);
    if (name.empty()) {
        LogWarning("cloud store key of {} bytes cannot be stored", key.size());
        return std::nullopt;
    }
    return folder_ / name;
}

std::optional<std::string> FolderCloudStore::Get(const std::string& key) {
    if (!initialised_) {
        return std::nullopt;
    }
    const std::optional<fs::path> path = PathForKey(key);
    if (!path) {
        return std::nullopt;
    }
    WaitForWrites();  // a value set before is read back
    return ReadFile(*path);
}

bool FolderCloudStore::Set(const std::string& key, const std::string& value) {
    if (!initialised_) {
        return false;
    }
    const std::optional<fs::path> path = PathForKey(key);
    if (!path) {
        return false;
    }
    if (writer_) {
        // The lambda holds its own copy of the value, since the caller's string may be gone when
        // the worker runs it.
        writer_->Submit(
            *path, [value] { return value; }, /*keepBackup=*/false);
        return true;
    }
    return WriteFileAtomic(*path, value);
}

}  // namespace engine
