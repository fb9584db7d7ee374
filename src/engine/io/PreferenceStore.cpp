#include "engine/io/PreferenceStore.h"

#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/io/BackgroundFileWriter.h"
#include "engine/io/FileIo.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;
using Values = std::map<std::string, std::variant<std::string, int64_t>>;

// Reads a stored document; nothing when it is not a complete JSON object. Members of a type the store does
// not hold are skipped with a log line (the rest of the document survives).
std::optional<Values> ParseDocument(const std::string& text, const fs::path& source) {
    std::string error;
    const std::optional<Json> document =
        JsonReader::Parse<Json>(text, FilePreferenceStore::kMaxFileBytes, &error);
    if (!document || !document->is_object()) {
        if (!error.empty()) {
            LogWarning("preferences '{}': {}", source.string(), error);
        }
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : document->items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() &&
                   (!value.is_number_unsigned() ||
                    value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))) {
            values[key] = value.get<int64_t>();
        } else {
            LogWarning("preferences '{}': key '{}' holds neither a string nor an integer; skipped",
                       source.string(), key);
        }
    }
    return values;
}

// Moves an unreadable file out of the way under the first free "<name>.corrupt-<n>", so that it is kept
// for inspection and never read again.
void MoveAside(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        return;
    }
    for (int n = 1; n < 10000; ++n) {
        fs::path target = file;
        target += ".corrupt-" + std::to_string(n);
        if (fs::exists(target, ec)) {
            continue;
        }
        fs::rename(file, target, ec);
        if (ec) {
            LogError("cannot move unreadable '{}' aside: {}", file.string(), ec.message());
        } else {
            LogWarning("unreadable '{}' kept as '{}'", file.string(), target.string());
        }
        return;
    }
}

// The file's text for a set of values.
std::string DocumentText(const Values& values) {
    Json document = Json::object();
    for (const auto& [key, value] : values) {
        if (const std::string* text = std::get_if<std::string>(&value)) {
            document[key] = *text;
        } else {
            document[key] = std::get<int64_t>(value);
        }
    }
    // Bytes that are not UTF-8 are replaced rather than letting the serializer throw.
    return document.dump(1, '\t', false, Json::error_handler_t::replace);
}

}  // namespace

bool MemoryPreferenceStore::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

std::string MemoryPreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return fallback;
    }
    const std::string* text = std::get_if<std::string>(&found->second);
    return text != nullptr ? *text : fallback;
}

int64_t MemoryPreferenceStore::GetInt(const std::string& key, int64_t fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return fallback;
    }
    const int64_t* number = std::get_if<int64_t>(&found->second);
    return number != nullptr ? *number : fallback;
}

void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

void MemoryPreferenceStore::SetInt(const std::string& key, int64_t value) {
    values_[key] = value;
}

void MemoryPreferenceStore::DeleteKey(const std::string& key) {
    values_.erase(key);
}

FilePreferenceStore::FilePreferenceStore(fs::path folder, Writes writes)
    : file_(std::move(folder) / "preferences.json") {
    Load();
    if (writes == Writes::Background) {
        writer_ = std::make_unique<BackgroundFileWriter>();
    }
}

FilePreferenceStore::~FilePreferenceStore() = default;

bool FilePreferenceStore::Dirty() const {
    return dirty_ || (writer_ && writer_->LastWriteFailed());
}

void FilePreferenceStore::SetString(const std::string& key, const std::string& value) {
    const auto found = values_.find(key);
    if (!Dirty() && found != values_.end() && found->second == Value(value)) {
        return;
    }
    MemoryPreferenceStore::SetString(key, value);
    Save();
}

void FilePreferenceStore::SetInt(const std::string& key, int64_t value) {
    const auto found = values_.find(key);
    if (!Dirty() && found != values_.end() && found->second == Value(value)) {
        return;
    }
    MemoryPreferenceStore::SetInt(key, value);
    Save();
}

void FilePreferenceStore::DeleteKey(const std::string& key) {
    if (!Dirty() && values_.count(key) == 0) {
        return;
    }
    MemoryPreferenceStore::DeleteKey(key);
    Save();
}

bool FilePreferenceStore::Save() {
    // A write that replaces the file keeps the old one as the backup, unless the backup is held.
    const bool rotate = !holdBackup_;
    if (writer_) {
        // The worker builds the text from a snapshot; its failure shows as Dirty() for the next change.
        writer_->Submit(
            file_, [values = values_] { return DocumentText(values); }, rotate);
        dirty_ = false;
        return true;
    }
    dirty_ = !WriteFileAtomic(file_, DocumentText(values_), rotate);
    if (dirty_) {
        LogError("preferences not saved to '{}'; the values stay in memory", file_.string());
    }
    return !dirty_;
}

std::optional<std::string> FilePreferenceStore::GetBackupString(const std::string& key) const {
    if (writer_) {
        writer_->WaitIdle();
    }
    const std::optional<std::string> text = ReadFile(BackupPathFor(file_));
    if (!text) {
        return std::nullopt;
    }
    const std::optional<Values> values = ParseDocument(*text, BackupPathFor(file_));
    if (!values) {
        return std::nullopt;
    }
    const auto found = values->find(key);
    if (found == values->end() || !std::holds_alternative<std::string>(found->second)) {
        return std::nullopt;
    }
    return std::get<std::string>(found->second);
}

void FilePreferenceStore::HoldBackup(bool hold) {
    if (hold) {
        holdBackup_ = true;
        return;
    }
    WaitForWrites();
    if (Dirty()) {
        LogWarning("preferences '{}': the backup stays as it is until a save succeeds", file_.string());
        return;
    }
    holdBackup_ = false;
}

void FilePreferenceStore::WaitForWrites() {
    if (writer_) {
        writer_->WaitIdle();
    }
}

void FilePreferenceStore::Load() {
    values_.clear();
    dirty_ = false;
    std::error_code ec;
    const bool mainExists = fs::exists(file_, ec);
    if (const std::optional<std::string> text = ReadFile(file_)) {
        if (std::optional<Values> values = ParseDocument(*text, file_)) {
            values_ = std::move(*values);
            return;
        }
    }

    const fs::path backup = BackupPathFor(file_);
    const bool backupExists = fs::exists(backup, ec);
    if (!mainExists && !backupExists) {
        return;  // a first run
    }
    if (mainExists) {
        LogWarning("preferences '{}' are truncated or corrupt", file_.string());
    }

    std::optional<Values> restored;
    if (const std::optional<std::string> text = ReadFile(backup)) {
        restored = ParseDocument(*text, backup);
    }
    if (restored) {
        LogWarning("preferences restored from the backup '{}'", backup.string());
        values_ = std::move(*restored);
        // The damaged file is kept aside and the good copy takes its place, so that the next save's
        // backup step cannot overwrite the good copy with the damaged one.
        MoveAside(file_);
        Save();
        return;
    }

    LogWarning("no readable preferences in '{}'; starting empty", file_.parent_path().string());
    MoveAside(file_);
    MoveAside(backup);
}

}  // namespace engine
