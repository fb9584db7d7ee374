#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class BackgroundFileWriter;

// The persistent key-value store of the player's preferences: strings and integers by key.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual int64_t GetInt(const std::string& key, int64_t fallback = 0) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetInt(const std::string& key, int64_t value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Writes pending changes to storage. False when the write failed (the values stay in memory).
    virtual bool Save() = 0;

    // The value the store's previous copy (the backup of its last write) holds under key; nothing when
    // there is no such copy or value.
    virtual std::optional<std::string> GetBackupString(const std::string& key) const {
        (void)key;
        return std::nullopt;
    }
    // While held, writes leave the previous copy as it is: the caller knows that the current one holds a
    // damaged value, and the previous good copy must stay until a good one has reached storage. A release
    // waits for the pending writes and takes effect only when they succeeded.
    virtual void HoldBackup(bool hold) { (void)hold; }
    // Returns once every change made so far has reached storage (or failed to).
    virtual void WaitForWrites() {}
};

// Values held in memory only: for tests, and the base of the file store.
class MemoryPreferenceStore : public PreferenceStore {
public:
    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    int64_t GetInt(const std::string& key, int64_t fallback = 0) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int64_t value) override;
    void DeleteKey(const std::string& key) override;
    bool Save() override { return true; }

protected:
    using Value = std::variant<std::string, int64_t>;
    std::map<std::string, Value> values_;
};

// One JSON file "preferences.json" in a folder. Every change is saved at once, atomically, keeping the
// previous good copy; a truncated or corrupt file is replaced by that copy when it loads. With background
// writes a save only hands a snapshot of the values to a worker, which writes the file.
class FilePreferenceStore : public MemoryPreferenceStore {
public:
    enum class Writes { Immediate, Background };
    // The largest preferences file that is read: a few stored savegames with room to spare.
    static constexpr size_t kMaxFileBytes = 8 << 20;

    explicit FilePreferenceStore(std::filesystem::path folder, Writes writes = Writes::Immediate);
    ~FilePreferenceStore() override;

    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int64_t value) override;
    void DeleteKey(const std::string& key) override;
    bool Save() override;
    std::optional<std::string> GetBackupString(const std::string& key) const override;
    void HoldBackup(bool hold) override;
    void WaitForWrites() override;

    const std::filesystem::path& FilePath() const { return file_; }

private:
    void Load();
    // True while the file lags behind the values (the last save failed).
    bool Dirty() const;

    std::filesystem::path file_;
    bool dirty_ = false;
    bool holdBackup_ = false;
    std::unique_ptr<BackgroundFileWriter> writer_;  // background writes only
};

}  // namespace engine
