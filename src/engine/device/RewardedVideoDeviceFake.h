#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/device/RewardedVideoDevice.h"

namespace engine {

// A scripted video player for tests: readiness and the result of the next video are set by the test,
// and a result is handed over only when the test calls Deliver (a later frame).
class RewardedVideoDeviceFake : public RewardedVideoDevice {
public:
    bool ready = true;
    VideoResult nextResult = VideoResult::Finished;
    std::vector<std::string> shownPlacements;

    bool IsReady(std::string_view) const override { return ready; }
    void Show(std::string_view placement, ResultHandler done) override {
        shownPlacements.emplace_back(placement);
        pending_.push_back({ready ? nextResult : VideoResult::Failed, std::move(done)});
    }

    bool HasPending() const { return !pending_.empty(); }
    // Hands every waiting result to its handler, oldest first.
    void Deliver() {
        std::vector<std::pair<VideoResult, ResultHandler>> waiting = std::move(pending_);
        pending_.clear();
        for (auto& [result, done] : waiting) {
            if (done) {
                done(result);
            }
        }
    }

private:
    std::vector<std::pair<VideoResult, ResultHandler>> pending_;
};

}  // namespace engine
