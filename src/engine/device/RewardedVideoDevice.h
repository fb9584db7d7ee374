#pragma once

#include <functional>
#include <string_view>

namespace engine {

// How a rewarded video ended. Only a finished video earns its reward.
enum class VideoResult { Failed, Skipped, Finished };

// The device's rewarded-video player. `Show` starts the placement's video and hands its result to
// `done` exactly once; a device that cannot show one reports Failed. The game's gateway passes a result
// on in its next frame whenever it arrives, so a device may answer from inside `Show`.
class RewardedVideoDevice {
public:
    using ResultHandler = std::function<void(VideoResult)>;

    virtual ~RewardedVideoDevice() = default;
    virtual bool IsReady(std::string_view placement) const = 0;
    virtual void Show(std::string_view placement, ResultHandler done) = 0;
};

}  // namespace engine
