#pragma once

#include <functional>

namespace deadrock {

// The only gateway to rewarded videos.
class IRewardedVideoService {
public:
    virtual ~IRewardedVideoService() = default;
    // A video can be shown now: the device has one and none is playing.
    virtual bool IsReady() const = 0;
    // `onFinished` runs once, only for a video watched to its end, never from inside Show. Refused
    // (false, the callback dropped) while another video plays or when none is ready.
    virtual bool Show(std::function<void()> onFinished) = 0;
};

}  // namespace deadrock
