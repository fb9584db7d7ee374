#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/services/NotificationKind.h"

namespace deadrock {

// Schedules the game's local notifications by kind. Each scheduling replaces the earlier notification of
// the same kind and does nothing while the player has notifications switched off.
class INotificationScheduler {
public:
    virtual ~INotificationScheduler() = default;

    // At a point in time (UTC ticks), with the kind's title and message; `argument` is formatted into the
    // message when given.
    virtual void ScheduleNotification(NotificationKind kind, int64_t whenTicks,
                                      std::optional<std::string> argument) = 0;
    // Cancels the pending notification of a kind; nothing when none is pending.
    virtual void CancelNotification(NotificationKind kind) = 0;
    // The barrier-removed notification at the end of a dig that started at `startTicks`.
    virtual void ScheduleBarrierRemoved(int64_t startTicks, double seconds) = 0;
    // The expedition-boost notification at `startTicks` + `seconds`.
    virtual void ScheduleExpeditionBoostAvailable(int64_t startTicks, double seconds) = 0;
    // The mine-boost-expired notification, `remainingTicks` from now.
    virtual void ScheduleMineBoostExpired(int64_t remainingTicks) = 0;
    virtual void CancelAllNotifications() = 0;
};

}  // namespace deadrock
