#pragma once

#include <functional>
#include <utility>

namespace deadrock {

// The only gateway to rewarded videos.
class IRewardedVideoService {
public:
    virtual ~IRewardedVideoService() = default;
    // A video can be shown now: the device has one and none is playing.
    virtual bool IsReady() const = 0;
    // `onFinished` runs once, only for a video watched to its end, never from inside Show; `onNotFinished`
    // runs instead for a video that failed or was skipped. Refused (false, both dropped) while another
    // video plays or when none is ready.
    virtual bool Show(std::function<void()> onFinished, std::function<void()> onNotFinished) = 0;
    bool Show(std::function<void()> onFinished) { return Show(std::move(onFinished), nullptr); }
};

}  // namespace deadrock
