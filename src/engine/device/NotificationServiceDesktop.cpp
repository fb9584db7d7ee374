#include "engine/device/NotificationServiceDesktop.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/io/FileIo.h"
#include "engine/io/Log.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {

constexpr const char* kFileName = "notifications.json";

uint8_t Channel(const nlohmann::json& value) {
    return value.is_number_integer()
               ? static_cast<uint8_t>(std::clamp(value.get<int64_t>(), int64_t{0}, int64_t{255}))
               : uint8_t{255};
}

}  // namespace

NotificationServiceDesktop::NotificationServiceDesktop(std::filesystem::path folder)
    : file_(std::move(folder) / kFileName) {
    Load();
}

int64_t NotificationServiceDesktop::Schedule(double delaySeconds, const std::string& title,
                                             const std::string& message, NotificationColor color,
                                             const std::string& icon) {
    if (std::isnan(delaySeconds) || delaySeconds < 0.0) {
        delaySeconds = 0.0;
    }
    // About 29,000 years of ticks: far enough for any reminder, and no overflow.
    const double maxSeconds = static_cast<double>(std::numeric_limits<int64_t>::max() / 4 / kTicksPerSecond);
    delaySeconds = std::min(delaySeconds, maxSeconds);
    Entry entry;
    entry.id = nextId_++;
    entry.fireAtTicks = Clock::Current().NowTicks() + static_cast<int64_t>(delaySeconds * kTicksPerSecond);
    entry.title = title;
    entry.message = message;
    entry.color = color;
    entry.icon = icon;
    pending_.push_back(entry);
    if (!Store()) {
        LogWarning("notifications: could not record '{}' in {}", title, file_.string());
    }
    LogInfo("notification {} in {:.0f} s: {} - {}", entry.id, delaySeconds, title, message);
    return entry.id;
}

void NotificationServiceDesktop::Cancel(int64_t id) {
    const size_t before = pending_.size();
    std::erase_if(pending_, [id](const Entry& entry) { return entry.id == id; });
    if (pending_.size() != before) {
        Store();
    }
}

void NotificationServiceDesktop::CancelAll() {
    pending_.clear();
    Store();
}

void NotificationServiceDesktop::Load() {
    std::optional<std::string> text = ReadFile(file_);
    if (!text) {
        return;
    }
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        LogWarning("notifications: {} is damaged; starting with none", file_.string());
        return;
    }
    const nlohmann::json& next = document["nextId"];
    if (next.is_number_integer() && next.get<int64_t>() > 0) {
        nextId_ = next.get<int64_t>();
    }
    const nlohmann::json& list = document["pending"];
    if (!list.is_array()) {
        return;
    }
    for (const nlohmann::json& item : list) {
        if (!item.is_object() || !item["id"].is_number_integer() || !item["fireAt"].is_number_integer()) {
            continue;
        }
        Entry entry;
        entry.id = item["id"].get<int64_t>();
        entry.fireAtTicks = item["fireAt"].get<int64_t>();
        entry.title = item.value("title", "");
        entry.message = item.value("message", "");
        entry.icon = item.value("icon", "");
        if (item.contains("color") && item["color"].is_array() && item["color"].size() == 4) {
            const nlohmann::json& c = item["color"];
            entry.color = NotificationColor{Channel(c[0]), Channel(c[1]), Channel(c[2]), Channel(c[3])};
        }
        nextId_ = std::max(nextId_, entry.id + 1);  // never hand out an id that is still recorded
        pending_.push_back(std::move(entry));
    }
}

bool NotificationServiceDesktop::Store() const {
    nlohmann::json list = nlohmann::json::array();
    for (const Entry& entry : pending_) {
        list.push_back({{"id", entry.id},
                        {"fireAt", entry.fireAtTicks},
                        {"title", entry.title},
                        {"message", entry.message},
                        {"color", {entry.color.r, entry.color.g, entry.color.b, entry.color.a}},
                        {"icon", entry.icon}});
    }
    nlohmann::json document = {{"nextId", nextId_}, {"pending", std::move(list)}};
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    return WriteFileAtomic(file_, document.dump(2));
}

}  // namespace engine
