#pragma once

namespace engine {

class CloudStore;
class NotificationService;
class PreferenceStore;
class RewardedVideoDevice;
class SocialSdk;

// Every service of the device the game uses, built once by the app (desktop implementations, or test
// doubles in tests) and handed in once at start-up. Any member may be missing; the game then skips what
// needs it. None is owned; each must outlive the game's world.
struct DeviceServices {
    PreferenceStore* preferences = nullptr;
    CloudStore* cloud = nullptr;
    SocialSdk* social = nullptr;
    NotificationService* notifications = nullptr;
    RewardedVideoDevice* rewardedVideo = nullptr;
};

}  // namespace engine
