#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/controller/GameBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace deadrock {

class GameButton;
class WorldButton;

// Turns a dialog's GameButton or a scene's WorldButton into a rewarded-video button: it takes the click
// (the button's clickInterceptor), plays a video, and runs the button's own action only when that video
// was watched to its end. It shows whether a video can be watched ("PlayIcon" / turning
// "PlayIconNoVideoAvailable") and can limit the videos before a cooldown.
class AdVideoButton : public GameBehaviour {
public:
    static constexpr std::string_view kNoVideoText = "No video available";
    static constexpr std::string_view kNextVideoText = "Next video:\n";
    // The no-video icon's turn, per second of unscaled time.
    static constexpr float kNoVideoDegreesPerSecond = 480.0f;

    std::function<void()> refreshCallback;
    engine::Handle<engine::GameObject> playIcon;
    engine::Handle<engine::GameObject> noVideoIcon;
    int32_t videoLimit = 0;  // 0 = no limit
    int64_t cooldownSeconds = 0;
    int64_t cooldownEndTicks = 0;  // 0 = none
    int32_t videosWatched = 0;
    std::string videoLabel;
    bool isUiButton = false;
    engine::Handle<WorldButton> worldButton;
    engine::Handle<GameButton> gameButton;
    bool videoAvailable = true;
    // Run after every video this button started, finished or not (after the reward when finished).
    std::function<void(bool finished)> videoEnded;

    // A video started by this button has not ended yet.
    bool IsWaitingForVideo() const { return waiting_; }

    // Plays a video whose reward runs the action; nothing when no video is ready.
    void ShowVideoFor(std::function<void()> action);
    void SetVideoLabel(std::string text) { videoLabel = std::move(text); }
    void SetLabel(std::string_view text);
    std::string GetLabel();
    void SetVideoState(bool on);
    // A finished video's reward: counts it against the limit, then refreshes and runs the action.
    void OnRewarded(const std::function<void()>& action);

protected:
    void Start() override;
    void Update() override;

private:
    bool IsVideoReady() const;
    void EndVideo(bool finished);

    bool waiting_ = false;
};

}  // namespace deadrock
