#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/CloudStore.h"

namespace engine {

class BackgroundFileWriter;

// A cloud store kept as one file per key in a folder: on the desktop a folder that a file-sync service can
// share between machines. Writes are atomic; with background writes a Set only queues the value for a
// worker. Key names become safe file names, so no key can reach outside the folder or collide with the
// store's temporary files.
class FolderCloudStore : public CloudStore {
public:
    enum class Writes { Immediate, Background };

    explicit FolderCloudStore(std::filesystem::path folder, Writes writes = Writes::Immediate);
    ~FolderCloudStore() override;

    bool IsInitialised() override { return initialised_; }
    // Creates the folder; the store stays down (and says so in the log) when that fails.
    void Initialise() override;
    std::optional<std::string> Get(const std::string& key) override;
    // With background writes true means queued; a failed write is logged by the worker.
    bool Set(const std::string& key, const std::string& value) override;
    void WaitForWrites() override;

    const std::filesystem::path& Folder() const { return folder_; }

    // The file name that holds a key: letters, digits, '-' and '_' stay, every other byte becomes "%XX".
    // Empty for a key that cannot be stored (empty, or too long for a file name).
    static std::string FileNameForKey(std::string_view key);

private:
    std::optional<std::filesystem::path> PathForKey(const std::string& key) const;

    std::filesystem::path folder_;
    bool initialised_ = false;
    std::unique_ptr<BackgroundFileWriter> writer_;  // background writes only
};

}  // namespace engine
