#pragma once

#include <functional>
#include <string>

#include "core/controller/GameBehaviour.h"
#include "engine/scene/Handle.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {

// Puts a rewarded video in front of a button's action: a tap shows a video when one is ready, and the
// action runs once, only after the video was watched to its end (and only while the button still
// exists). Without a ready video, or without the video service, the button is greyed and reads
// "No video available".
class VideoGate : public GameBehaviour {
public:
    static constexpr const char* kNoVideoText = "No video available";

    engine::Handle<GameButton> button;

    // The label shown while a video is ready.
    void SetVideoLabel(const std::string& label);
    // True when a video can be shown now.
    static bool IsVideoReady();

protected:
    void Awake() override;
    void Update() override;

private:
    void OnTap();

    std::string videoLabel_;
    bool shownReady_ = false;
    bool firstUpdate_ = true;
};

}  // namespace deadrock
