#pragma once

#include <string_view>

#include "engine/device/RewardedVideoDevice.h"
#include "engine/device/SponsorBreakDevice.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

namespace deadrock {

class GameButton;

// What the desktop build shows instead of a rewarded video: a full-screen card above every dialog saying
// that there are no adverts here and that the reward comes when the countdown ends. The countdown runs on
// unscaled time; the close button at the top right skips (no reward). While shown, the card takes every
// tap. It is the presenter of the desktop's SponsorBreakDevice, made under the controller in "Init".
class SponsorBreakCard : public engine::Component {
public:
    static constexpr float kSeconds = 5.0f;
    // Above the dialogs (100), popups (900) and the toast (1000).
    static constexpr int kCanvasOrder = 1100;
    static constexpr std::string_view kTitle = "Sponsor Break";
    static constexpr std::string_view kMessage =
        "This build shows no adverts.\nYour reward comes when the countdown ends.";

    engine::Handle<engine::GameObject> card;
    engine::Handle<engine::Text> countdownLabel;
    engine::Handle<GameButton> closeButton;

    bool IsShowing() const { return static_cast<bool>(done_); }
    float Remaining() const { return remaining_; }
    // Shows the card; `done` gets Finished when the countdown ends, Skipped on close. A card already
    // showing fails the new request at once.
    void Present(engine::RewardedVideoDevice::ResultHandler done);
    void Close();

    // A canvas of its own under `parent` with the hidden card; installs it as the device's presenter
    // (nullptr: no device, the card is only built).
    static SponsorBreakCard& Create(engine::GameObject& parent, engine::SponsorBreakDevice* device);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Finish(engine::VideoResult result);
    void RefreshCountdown();

    engine::SponsorBreakDevice* device_ = nullptr;  // not owned
    engine::RewardedVideoDevice::ResultHandler done_;
    float remaining_ = 0.0f;
};

}  // namespace deadrock
