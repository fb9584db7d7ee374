#pragma once

#include <functional>

namespace deadrock {

// The only gateway to rewarded videos.
class IRewardedVideoService {
public:
    virtual ~IRewardedVideoService() = default;
    virtual bool IsReady() const = 0;
    // `onFinished` runs only for a video watched to its end, never from inside Show.
    virtual void Show(std::function<void()> onFinished) = 0;
};

}  // namespace deadrock
