#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/NotificationService.h"

namespace engine {

// The desktop has no notification centre the game can reach: scheduled notifications are recorded in
// "notifications.json" in a folder (kept across runs, so that ids stay unique) and logged. The record is
// written (atomically) by Flush and when the service ends, so that a replaced notification (a cancel and
// a schedule) costs one write.
class NotificationServiceDesktop : public NotificationService {
public:
    struct Entry {
        int64_t id = 0;
        int64_t fireAtTicks = 0;  // UTC ticks
        std::string title;
        std::string message;
        NotificationColor color;
        std::string icon;
    };

    explicit NotificationServiceDesktop(std::filesystem::path folder);
    ~NotificationServiceDesktop() override;
    NotificationServiceDesktop(const NotificationServiceDesktop&) = delete;
    NotificationServiceDesktop& operator=(const NotificationServiceDesktop&) = delete;

    int64_t Schedule(double delaySeconds, const std::string& title, const std::string& message,
                     NotificationColor color, const std::string& icon) override;
    void Cancel(int64_t id) override;
    void CancelAll() override;
    // Writes the record when anything changed; a failed write is logged and tried again next time.
    void Flush() override;

    const std::vector<Entry>& Pending() const { return pending_; }
    const std::filesystem::path& FilePath() const { return file_; }

private:
    void Load();
    bool Store() const;

    std::filesystem::path file_;
    std::vector<Entry> pending_;
    int64_t nextId_ = 1;
    bool dirty_ = false;
};

}  // namespace engine
