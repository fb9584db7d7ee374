#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A notification's accent colour.
struct NotificationColor {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    bool operator==(const NotificationColor&) const = default;
};

// The device's local notifications: shown by the system at a later time, even when the game is closed.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    // Schedules a notification `delaySeconds` from now (a negative delay counts as 0) and returns its id
    // (ids are positive and never reused); 0 when it could not be scheduled.
    virtual int64_t Schedule(double delaySeconds, const std::string& title, const std::string& message,
                             NotificationColor color, const std::string& icon) = 0;
    // Cancels one notification; an unknown id is ignored.
    virtual void Cancel(int64_t id) = 0;
    virtual void CancelAll() = 0;
    // Hands what was scheduled and cancelled so far to the device's storage, for a service that keeps
    // its records itself; the app calls it once a frame and when it is paused or closed.
    virtual void Flush() {}
};

}  // namespace engine
