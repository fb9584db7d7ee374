/*
 * Schedules the game's reminders at the device and keeps the id the device returns, one per kind,
 * in the savegame. The calls that take a duration work out a point in ticks and end in
 * ScheduleNotification, which checks the player's switch and the kind, cancels what is pending for
 * that kind, then schedules and stores the new id. Cancelling reads the same map, so the map must
 * change together with the device.
 */
#include "services/notifications/LocalNotificationScheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "core/data/DataManager.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "ui/style/GameTexts.h"

namespace deadrock {

namespace {

// Ticks far enough ahead for any reminder, and far from overflowing when added to a point in time.
constexpr int64_t kMaxOffsetTicks = std::numeric_limits<int64_t>::max() / 4;

// The kind indexes the text tables, so a value cast from outside the enum has to stop here. The
// signed comparison catches negative values before they turn into huge indexes.
std::optional<size_t> IndexOf(NotificationKind kind) {
    const auto index = static_cast<int64_t>(kind);
    if (index < 0 || index >= static_cast<int64_t>(GameTexts::kNotificationCount)) {
        return std::nullopt;
    }
    return static_cast<size_t>(index);
}

// Returned by reference: an insert or erase by the callers changes the savegame's own map.
std::map<int32_t, int64_t>& PendingIds() {
    return DataManager::Instance().savegame.LocalNotificationDictionary;
}

// A start plus a duration in seconds as ticks; nothing for a duration that is not finite.
std::optional<int64_t> AddSeconds(int64_t startTicks, double seconds) {
    // A NaN would pass through the clamp unchanged, and rounding it to an integer has no defined
    // result.
    if (!std::isfinite(seconds)) {
        return std::nullopt;
    }
    // Clamped while still a double, because a value beyond the range of int64_t cannot be
    // converted.
    const double offset =
        std::clamp(seconds * static_cast<double>(engine::kTicksPerSecond),
                   -static_cast<double>(kMaxOffsetTicks), static_cast<double>(kMaxOffsetTicks));
    const int64_t ticks = static_cast<int64_t>(std::llround(offset));
    // The limit is moved to the other side so that the check itself cannot overflow. With a start
    // of max - 5 and 10 ticks, the start is above max - 10 and the sum is refused.
    if ((ticks > 0 && startTicks > std::numeric_limits<int64_t>::max() - ticks) ||
        (ticks < 0 && startTicks < std::numeric_limits<int64_t>::min() - ticks)) {
        return std::nullopt;
    }
    return startTicks + ticks;
}

}  // namespace

LocalNotificationScheduler& LocalNotificationScheduler::CreateUnder(engine::GameObject& controllerObject,
                                                                    engine::NotificationService* service) {
    return controllerObject.CreateChild("LocalNotificationScheduler")
        .AddComponent<LocalNotificationScheduler>(service);
}

std::string LocalNotificationScheduler::MessageOf(NotificationKind kind,
                                                  const std::optional<std::string>& argument) {
    const std::optional<size_t> index = IndexOf(kind);
    if (!index) {
        return {};
    }
    std::string message = GameTexts::NotificationMessages()[*index];
    if (!argument) {
        return message;
    }
    // Only the placeholder is replaced: braces inside the argument stay as they are.
    const size_t at = message.find("{0}");
    // The 3 is the length of "{0}". Just the first placeholder is filled, and a message without
    // one drops the argument.
    if (at != std::string::npos) {
        message.replace(at, 3, *argument);
    }
    return message;
}

void LocalNotificationScheduler::ScheduleNotification(NotificationKind kind, int64_t whenTicks,
                                                      std::optional<std::string> argument) {
    // Read before anything else: with the switch off, a notification already pending for this kind
    // stays as it is.
    if (!DataManager::Instance().settings.Notification()) {
        return;
    }
    const std::optional<size_t> index = IndexOf(kind);
    if (!index) {
        engine::LogWarning("notification kind {} does not exist", static_cast<int32_t>(kind));
        return;
    }
    const std::string& title = GameTexts::NotificationTitles()[*index];
    const std::string message = MessageOf(kind, argument);
    // The map holds one id per kind, so the old notification must be cancelled before its id is
    // overwritten; afterwards nothing could reach it. This also runs without a service, which
    // clears the stored entry.
    CancelNotification(kind);
    if (service_ == nullptr) {
        engine::LogInfo("no notification service: '{}' not scheduled", title);
        return;
    }
    // A point in the past gives a negative delay, which is handed to the service unchanged.
    const int64_t now = engine::Clock::Current().NowTicks();
    // Differences of far-apart points are taken in doubles, so that no subtraction overflows.
    const double delaySeconds = (static_cast<double>(whenTicks) - static_cast<double>(now)) /
                                static_cast<double>(engine::kTicksPerSecond);
    const int64_t id = service_->Schedule(delaySeconds, title, message, kSmallIconColor, kSmallIcon);
    if (id == 0) {
        // Nothing pending: a stored 0 would later be "cancelled" as if it were a notification.
        engine::LogWarning("the device did not schedule '{}'", title);
        return;
    }
    // The enum's number is the key in the savegame, so renumbering the kinds would tie stored ids
    // to the wrong ones.
    PendingIds()[static_cast<int32_t>(kind)] = id;
}

void LocalNotificationScheduler::CancelNotification(NotificationKind kind) {
    std::map<int32_t, int64_t>& pending = PendingIds();
    const auto found = pending.find(static_cast<int32_t>(kind));
    if (found == pending.end()) {
        return;
    }
    // Copied first, since erasing the entry invalidates the iterator. The entry goes even when
    // there is no service to tell.
    const int64_t id = found->second;
    pending.erase(found);
    if (service_ != nullptr) {
        service_->Cancel(id);
    }
}

// The start need not be the present moment. A duration that is refused returns before any
// cancelling, so an earlier notification of the kind stays pending.
void LocalNotificationScheduler::ScheduleAfter(NotificationKind kind, int64_t startTicks, double seconds) {
    const std::optional<int64_t> when = AddSeconds(startTicks, seconds);
    if (!when) {
        engine::LogWarning("notification {} not scheduled: duration {} s", static_cast<int32_t>(kind),
                           seconds);
        return;
    }
    ScheduleNotification(kind, *when, std::nullopt);
}

void LocalNotificationScheduler::ScheduleBarrierRemoved(int64_t startTicks, double seconds) {
    ScheduleAfter(NotificationKind::BarrierRemoved, startTicks, seconds);
}

void LocalNotificationScheduler::ScheduleExpeditionBoostAvailable(int64_t startTicks, double seconds) {
    ScheduleAfter(NotificationKind::ExpeditionBoostAvailable, startTicks, seconds);
}

void LocalNotificationScheduler::ScheduleMineBoostExpired(int64_t remainingTicks) {
    // Cancelled up front, so the old reminder is gone even if the switch is off or the sum below
    // overflows. The cancel inside ScheduleNotification then finds nothing.
    CancelNotification(NotificationKind::MineBoostExpired);
    const int64_t now = engine::Clock::Current().NowTicks();
    // The clamp also keeps the limit checks that follow from overflowing when they subtract the
    // offset.
    const int64_t offset = std::clamp(remainingTicks, -kMaxOffsetTicks, kMaxOffsetTicks);
    if ((offset > 0 && now > std::numeric_limits<int64_t>::max() - offset) ||
        (offset < 0 && now < std::numeric_limits<int64_t>::min() - offset)) {
        return;
    }
    ScheduleNotification(NotificationKind::MineBoostExpired, now + offset, std::nullopt);
}

void LocalNotificationScheduler::CancelAllNotifications() {
    if (service_ != nullptr) {
        service_->CancelAll();
    }
    PendingIds().clear();
}

}  // namespace deadrock
