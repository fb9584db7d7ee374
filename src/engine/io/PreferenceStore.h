#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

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
// previous good copy; a truncated or corrupt file is replaced by that copy when it loads.
class FilePreferenceStore : public MemoryPreferenceStore {
public:
    explicit FilePreferenceStore(std::filesystem::path folder);

    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int64_t value) override;
    void DeleteKey(const std::string& key) override;
    bool Save() override;

    const std::filesystem::path& FilePath() const { return file_; }

private:
    void Load();

    std::filesystem::path file_;
    // True while the file lags behind the values (the last save failed).
    bool dirty_ = false;
};

}  // namespace engine
