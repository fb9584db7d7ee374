/*
 * Keeps scheduled notifications in a list that a test can inspect, with no clock and no file.
 * Schedule adds to the list and both cancel calls take from it, while the record of those cancel
 * calls stays.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/device/NotificationService.h"

namespace engine {

// A recording notification service for tests. SetRefuse makes Schedule fail (id 0).
class NotificationServiceFake : public NotificationService {
public:
    // Holds the arguments as they were passed: a negative delay is not raised to 0.
    struct Scheduled {
        int64_t id = 0;
        double delaySeconds = 0.0;
        std::string title;
        std::string message;
        NotificationColor color;
        std::string icon;
    };

    void SetRefuse(bool refuse) { refuse_ = refuse; }

    int64_t Schedule(double delaySeconds, const std::string& title, const std::string& message,
                     NotificationColor color, const std::string& icon) override {
        // A refused call records nothing and uses up no id.
        if (refuse_) {
            return 0;
        }
        Scheduled entry{nextId_++, delaySeconds, title, message, color, icon};
        pending_.push_back(entry);
        return entry.id;
    }
    void Cancel(int64_t id) override {
        // Recorded whether or not the id is pending, so unknown and repeated ids show up too.
        // CancelAll adds nothing here.
        cancelled_.push_back(id);
        std::erase_if(pending_, [id](const Scheduled& s) { return s.id == id; });
    }
    void CancelAll() override {
        ++cancelAllCalls_;
        pending_.clear();
    }

    const std::vector<Scheduled>& Pending() const { return pending_; }
    const std::vector<int64_t>& Cancelled() const { return cancelled_; }
    int CancelAllCalls() const { return cancelAllCalls_; }

private:
    std::vector<Scheduled> pending_;
    std::vector<int64_t> cancelled_;
    int64_t nextId_ = 1;
    int cancelAllCalls_ = 0;
    bool refuse_ = false;
};

}  // namespace engine
