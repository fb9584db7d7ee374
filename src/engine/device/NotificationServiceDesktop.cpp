/*
 * Keeps the pending notifications in memory and mirrors them to a JSON file. The constructor reads
 * the file once; Schedule, Cancel and CancelAll then change only the list and set a dirty flag.
 * Flush, which the destructor also calls, rewrites the whole file when the flag is set. Reading is
 * tolerant: a damaged entry is dropped alone, while a text that does not parse to an object leaves
 * the list empty. The id counter is stored beside the list, so ids keep rising across runs even
 * after their entries are cancelled.
 */
#include "engine/device/NotificationServiceDesktop.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/io/FileIo.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Log.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {

constexpr const char* kFileName = "notifications.json";

using Json = nlohmann::json;

// The largest record file that is read: thousands of reminders.
constexpr size_t kMaxFileBytes = 1 << 20;
// Ids and times are bounded so that the next id and any later arithmetic on them cannot overflow.
constexpr int64_t kMaxId = std::numeric_limits<int64_t>::max() / 2;
constexpr int64_t kMaxTicks = std::numeric_limits<int64_t>::max() / 2;

// An integer member within [low, high]; nothing when it is missing, of another type or out of range.
std::optional<int64_t> IntegerMember(const Json& object, const char* name, int64_t low, int64_t high) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    // The JSON library can hold integers beyond int64_t as unsigned. A value such as 2^63 is
    // refused here, before the conversion below would turn it negative. The cast of `high` relies
    // on callers passing a bound that is not negative.
    if (found->is_number_unsigned() && found->get<uint64_t>() > static_cast<uint64_t>(high)) {
        return std::nullopt;
    }
    const int64_t value = found->get<int64_t>();
    if (value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// A string member: "" when missing, nothing when of another type.
std::optional<std::string> StringMember(const Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end()) {
        return std::string();
    }
    // An explicit null is not a string, so it gives nothing, unlike a missing member.
    if (!found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

// One recorded notification; nothing when any field is missing, of the wrong type or out of range.
std::optional<NotificationServiceDesktop::Entry> ReadEntry(const Json& item) {
    if (!item.is_object()) {
        return std::nullopt;
    }
    NotificationServiceDesktop::Entry entry;
    const std::optional<int64_t> id = IntegerMember(item, "id", 1, kMaxId);
    const std::optional<int64_t> fireAt = IntegerMember(item, "fireAt", 0, kMaxTicks);
    const std::optional<std::string> title = StringMember(item, "title");
    const std::optional<std::string> message = StringMember(item, "message");
    const std::optional<std::string> icon = StringMember(item, "icon");
    // Only id and fireAt must be present. A missing text has already become "" and a missing
    // colour keeps the default white, but a wrong type in any of them rejects the whole entry.
    if (!id || !fireAt || !title || !message || !icon) {
        return std::nullopt;
    }
    entry.id = *id;
    entry.fireAtTicks = *fireAt;
    entry.title = *title;
    entry.message = *message;
    entry.icon = *icon;
    const auto color = item.find("color");
    if (color != item.end()) {
        if (!color->is_array() || color->size() != 4) {
            return std::nullopt;
        }
        uint8_t channels[4] = {};
        for (size_t i = 0; i < 4; ++i) {
            const Json& c = (*color)[i];
            // Each channel must be an integer from 0 to 255: 256, -1 and 1.0 all reject the entry,
            // so the cast to a byte below never cuts a value.
            if (!c.is_number_integer() || (c.is_number_unsigned() && c.get<uint64_t>() > 255) ||
                c.get<int64_t>() < 0 || c.get<int64_t>() > 255) {
                return std::nullopt;
            }
            channels[i] = static_cast<uint8_t>(c.get<int64_t>());
        }
        entry.color = NotificationColor{channels[0], channels[1], channels[2], channels[3]};
    }
    return entry;
}

}  // namespace

NotificationServiceDesktop::NotificationServiceDesktop(std::filesystem::path folder)
    : file_(std::move(folder) / kFileName) {
    Load();
}

int64_t NotificationServiceDesktop::Schedule(double delaySeconds, const std::string& title,
                                             const std::string& message, NotificationColor color,
                                             const std::string& icon) {
    // NaN needs its own test: it fails every comparison, so std::min would pass it on and the cast
    // to an integer would be undefined.
    if (std::isnan(delaySeconds) || delaySeconds < 0.0) {
        delaySeconds = 0.0;
    }
    // About 29,000 years of ticks: far enough for any reminder, and no overflow.
    const double maxSeconds = static_cast<double>(std::numeric_limits<int64_t>::max() / 4 / kTicksPerSecond);
    // A capped delay is about a quarter of the int64_t range at most. With a clock value below
    // another quarter, the sum stays within kMaxTicks, the limit Load applies when it reads the
    // entry back.
    delaySeconds = std::min(delaySeconds, maxSeconds);
    Entry entry;
    entry.id = nextId_++;
    entry.fireAtTicks = Clock::Current().NowTicks() + static_cast<int64_t>(delaySeconds * kTicksPerSecond);
    entry.title = title;
    entry.message = message;
    entry.color = color;
    entry.icon = icon;
    pending_.push_back(entry);
    dirty_ = true;
    LogInfo("notification {} in {:.0f} s: {} - {}", entry.id, delaySeconds, title, message);
    return entry.id;
}

void NotificationServiceDesktop::Cancel(int64_t id) {
    const size_t before = pending_.size();
    std::erase_if(pending_, [id](const Entry& entry) { return entry.id == id; });
    // An id that matched nothing leaves the flag alone, so it causes no write.
    if (pending_.size() != before) {
        dirty_ = true;
    }
}

void NotificationServiceDesktop::CancelAll() {
    pending_.clear();
    dirty_ = true;
}

void NotificationServiceDesktop::Flush() {
    if (!dirty_) {
        return;
    }
    if (!Store()) {
        LogWarning("notifications: could not record the pending notifications in {}", file_.string());
        return;
    }
    dirty_ = false;
}

// Changes made since the last Flush would be lost without this write; a failure here is logged but
// has no later try.
NotificationServiceDesktop::~NotificationServiceDesktop() {
    Flush();
}

void NotificationServiceDesktop::Load() {
    // Without any text the list stays empty and nextId_ stays 1, and no warning is logged.
    std::optional<std::string> text = ReadFile(file_);
    if (!text) {
        return;
    }
    std::string error;
    const std::optional<Json> document = JsonReader::Parse<Json>(*text, kMaxFileBytes, &error);
    if (!document || !document->is_object()) {
        LogWarning("notifications: {} is damaged ({}); starting with none", file_.string(),
                   error.empty() ? "no JSON object" : error);
        return;
    }
    // Read before the entries, because the loop below may only raise the counter. When this member
    // is missing or out of range, the recorded ids alone decide where counting goes on.
    if (const std::optional<int64_t> next = IntegerMember(*document, "nextId", 1, kMaxId)) {
        nextId_ = *next;
    }
    const auto list = document->find("pending");
    if (list == document->end() || !list->is_array()) {
        return;
    }
    size_t index = 0;
    for (const Json& item : *list) {
        std::optional<Entry> entry = ReadEntry(item);
        if (!entry) {
            LogWarning("notifications: entry {} of {} is damaged; skipped", index, file_.string());
        } else {
            // With nextId 3 in the file and an entry of id 7, the counter becomes 8. ReadEntry
            // limits ids to kMaxId, so the + 1 cannot overflow.
            nextId_ = std::max(nextId_, entry->id + 1);  // never hand out an id that is still recorded
            pending_.push_back(std::move(*entry));
        }
        // Damaged entries count too, so the logged number is the zero-based position in the file's
        // list.
        ++index;
    }
}

bool NotificationServiceDesktop::Store() const {
    nlohmann::json list = nlohmann::json::array();
    for (const Entry& entry : pending_) {
        // The names and types must match what ReadEntry accepts. The four channels become a JSON
        // array, since a braced list turns into an object only when every element is a pair that
        // starts with a string.
        list.push_back({{"id", entry.id},
                        {"fireAt", entry.fireAtTicks},
                        {"title", entry.title},
                        {"message", entry.message},
                        {"color", {entry.color.r, entry.color.g, entry.color.b, entry.color.a}},
                        {"icon", entry.icon}});
    }
    nlohmann::json document = {{"nextId", nextId_}, {"pending", std::move(list)}};
    std::error_code error;
    // This overload reports through `error` instead of throwing; the result of Store comes from
    // the write alone.
    std::filesystem::create_directories(file_.parent_path(), error);
    return WriteFileAtomic(file_, document.dump(2));
}

}  // namespace engine
