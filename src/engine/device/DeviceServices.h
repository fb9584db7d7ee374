#pragma once

#include <memory>

namespace engine {

class AnalyticsLogger;
class AudioBackend;
class CloudStore;
class GameServices;
class NotificationService;
class PreferenceStore;
class RewardedVideoDevice;
class SocialSdk;
class StorePage;
class ImageDownloader;

// Every service of the device the game uses, built once by the app (desktop implementations, or test
// doubles in tests) and handed in once at start-up. Any member may be missing; the game then skips what
// needs it. The stores are not owned and must outlive the game's world.
struct DeviceServices {
    PreferenceStore* preferences = nullptr;
    CloudStore* cloud = nullptr;
    GameServices* gameServices = nullptr;
    SocialSdk* social = nullptr;
    NotificationService* notifications = nullptr;
    AnalyticsLogger* analytics = nullptr;
    // Rewarded videos (on the desktop, the sponsor-break card).
    RewardedVideoDevice* rewardedVideo = nullptr;
    StorePage* storePage = nullptr;
    // Pictures by web address (friends' avatars).
    ImageDownloader* images = nullptr;
    // Sound output; none plays nothing.
    std::shared_ptr<AudioBackend> audio;
};

}  // namespace engine
