/*
 * Plays one rewarded video at a time and turns the device's answer into one of two callbacks. Show
 * keeps both callbacks and starts the device, whose answer is only parked in arrived_; Update
 * picks it up and OnVideoResult runs the matching callback. playing_ stays set over that whole
 * span.
 */
#include "rewards/video/RewardedVideoController.h"

#include <utility>

#include "engine/io/Log.h"
#include "engine/scene/Handle.h"

namespace deadrock {

bool RewardedVideoController::IsReady() const {
    return device_ != nullptr && !playing_ && device_->IsReady(kPlacementId);
}

bool RewardedVideoController::Show(std::function<void()> onFinished, std::function<void()> onNotFinished) {
    if (!IsReady()) {
        engine::LogWarning("rewarded video refused: {}", playing_ ? "one is playing" : "none is ready");
        return false;
    }
    // All of this is set before the device is called, because a handler that runs inside
    // device_->Show already needs playing_ and the new id to be accepted.
    playing_ = true;
    reward_ = std::move(onFinished);
    noReward_ = std::move(onNotFinished);
    arrived_.reset();
    const uint64_t id = ++videoId_;
    engine::Handle<RewardedVideoController> self(this);
    device_->Show(kPlacementId, [self, id](engine::VideoResult result) {
        RewardedVideoController* gateway = self.Get();
        if (gateway != nullptr && gateway->playing_ && gateway->videoId_ == id && !gateway->arrived_) {
            gateway->arrived_ = result;
        }
    });
    return true;
}

void RewardedVideoController::Update() {
    if (arrived_) {
        const engine::VideoResult result = *arrived_;
        arrived_.reset();
        OnVideoResult(result);
    }
}

void RewardedVideoController::OnVideoResult(engine::VideoResult result) {
    if (!playing_) {
        return;
    }
    // The state is cleared and both callbacks are taken out before either runs, so a callback may
    // call Show again without its new callbacks being lost.
    playing_ = false;
    std::function<void()> reward = std::exchange(reward_, nullptr);
    std::function<void()> noReward = std::exchange(noReward_, nullptr);
    switch (result) {
        case engine::VideoResult::Failed:
            engine::LogError("Video failed to show");
            if (noReward) {
                noReward();
            }
            break;
        case engine::VideoResult::Skipped:
            engine::LogWarning("Video was skipped - Do NOT reward the player");
            if (noReward) {
                noReward();
            }
            break;
        case engine::VideoResult::Finished:
            engine::LogInfo("Video completed - Offer a reward to the player");
            if (reward) {
                reward();
            }
            break;
    }
}

}  // namespace deadrock
