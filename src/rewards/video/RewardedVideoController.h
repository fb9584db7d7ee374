#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/services/IRewardedVideoService.h"
#include "engine/device/RewardedVideoDevice.h"
#include "engine/scene/Component.h"

namespace deadrock {

// The game's gateway to the device's rewarded videos, a service child of the game controller. Each video
// carries its own reward: the callback handed to Show is kept with that video and taken when its result
// comes, so a later video never runs an earlier one's reward and a reward runs at most once. While a video
// plays, further Show calls are refused. The device's result is passed on in the gateway's next frame,
// never from inside Show.
class RewardedVideoController : public engine::Component, public IRewardedVideoService {
public:
    static constexpr std::string_view kPlacementId = "rewardedVideo";

    // Not owned; nullptr means no video is ever ready.
    explicit RewardedVideoController(engine::RewardedVideoDevice* device = nullptr) : device_(device) {}

    bool IsReady() const override;
    using IRewardedVideoService::Show;
    bool Show(std::function<void()> onFinished, std::function<void()> onNotFinished) override;

    bool IsPlaying() const { return playing_; }
    // Failed: an error line; Skipped: a warning and no reward; Finished: the video's reward runs.
    void OnVideoResult(engine::VideoResult result);

protected:
    void Update() override;

private:
    engine::RewardedVideoDevice* device_ = nullptr;
    std::function<void()> reward_;
    std::function<void()> noReward_;
    // Bumped by every video, so that a result from an older one cannot end the current one.
    uint64_t videoId_ = 0;
    bool playing_ = false;
    std::optional<engine::VideoResult> arrived_;
};

}  // namespace deadrock
