#pragma once

#include <functional>
#include <string_view>

#include "engine/device/RewardedVideoDevice.h"

namespace engine {

// The desktop stand-in for rewarded videos: this build shows no adverts, so a "video" is a sponsor-break
// card on screen with a countdown. The card is part of the game's scene world, so it installs itself as
// the presenter when it is made and removes itself when it goes; without a presenter the device reports
// no video ready, and a Show then fails (through the handler, never from inside Show).
class SponsorBreakDevice : public RewardedVideoDevice {
public:
    using Presenter = std::function<void(ResultHandler done)>;

    bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement, ResultHandler done) override;

    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
    void ClearPresenter() { presenter_ = nullptr; }
    bool HasPresenter() const { return static_cast<bool>(presenter_); }

private:
    Presenter presenter_;
};

}  // namespace engine
