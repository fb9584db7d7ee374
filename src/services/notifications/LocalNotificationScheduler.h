#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/controller/GameBehaviour.h"
#include "core/services/INotificationScheduler.h"
#include "engine/device/NotificationService.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace deadrock {

// The one gateway to the device's local notifications: one pending notification per kind, its id kept in
// the savegame's LocalNotificationDictionary so that it can be replaced or cancelled after a restart. The
// player's notification switch gates every schedule. A service child of the GameController.
class LocalNotificationScheduler : public GameBehaviour, public INotificationScheduler {
public:
    // Every notification carries the game's accent colour and the hoe of the device's small icons.
    static constexpr engine::NotificationColor kSmallIconColor{0, 153, 255, 255};
    static constexpr const char* kSmallIcon = "Hoe";

    // `service` is not owned and outlives the world; none only logs.
    explicit LocalNotificationScheduler(engine::NotificationService* service) : service_(service) {}

    // Adds the scheduler as a child of the game controller's object (the "Init" scene does this).
    static LocalNotificationScheduler& CreateUnder(engine::GameObject& controllerObject,
                                                   engine::NotificationService* service);

    void ScheduleNotification(NotificationKind kind, int64_t whenTicks,
                              std::optional<std::string> argument) override;
    void CancelNotification(NotificationKind kind) override;
    void ScheduleBarrierRemoved(int64_t startTicks, double seconds) override;
    void ScheduleExpeditionBoostAvailable(int64_t startTicks, double seconds) override;
    void ScheduleMineBoostExpired(int64_t remainingTicks) override;
    // Cancels everything at the device and forgets the stored ids, so that a later schedule cannot cancel
    // an unrelated notification the device gave the same id.
    void CancelAllNotifications() override;

    // The message of a kind with `argument` in place of {0}; the plain message without one.
    static std::string MessageOf(NotificationKind kind, const std::optional<std::string>& argument);

private:
    void ScheduleAfter(NotificationKind kind, int64_t startTicks, double seconds);

    engine::NotificationService* service_;
};

}  // namespace deadrock
