/*
 * Holds back a button's click action until a rewarded video has ended. Awake takes over the tap
 * through the button's interceptor, Update keeps tint and label in step with video availability,
 * and OnTap starts the video with the action to run afterwards.
 */
#include "progression/collect/VideoGate.h"

#include "core/controller/GameController.h"

namespace deadrock {

namespace {

IRewardedVideoService* Videos() {
    GameController* controller = GameBehaviour::Controller();
    return controller != nullptr ? controller->RewardedVideoController() : nullptr;
}

}  // namespace

bool VideoGate::IsVideoReady() {
    IRewardedVideoService* videos = Videos();
    return videos != nullptr && videos->IsReady();
}

void VideoGate::Awake() {
    GameBehaviour::Awake();
    // A button assigned beforehand wins; otherwise the one on the same object is used.
    if (button.Get() == nullptr) {
        button = engine::Handle<GameButton>(GetGameObject().GetComponent<GameButton>());
    }
    if (GameButton* target = button.Get()) {
        engine::Handle<VideoGate> self(this);
        target->clickInterceptor = [self] {
            if (VideoGate* gate = self.Get()) {
                gate->OnTap();
            }
        };
    }
}

void VideoGate::SetVideoLabel(const std::string& label) {
    videoLabel_ = label;
    // Makes the next Update write the label even if readiness hasn't changed.
    firstUpdate_ = true;
    if (GameButton* target = button.Get(); target != nullptr && shownReady_) {
        target->SetLabel(videoLabel_);
    }
}

void VideoGate::Update() {
    GameBehaviour::Update();
    GameButton* target = button.Get();
    if (target == nullptr) {
        return;
    }
    const bool ready = IsVideoReady();
    // The button is touched only on a change or after a new label, not every frame.
    if (ready != shownReady_ || firstUpdate_) {
        target->SetTint(ready);
        target->SetLabel(ready ? videoLabel_ : std::string(kNoVideoText));
        shownReady_ = ready;
        firstUpdate_ = false;
    }
}

void VideoGate::OnTap() {
    IRewardedVideoService* videos = Videos();
    GameButton* target = button.Get();
    if (videos == nullptr || target == nullptr || !videos->IsReady()) {
        return;
    }
    // The action is taken now; the video's end runs it once, and only while the button lives.
    engine::Handle<GameButton> weak(target);
    // Shared, so that copies of the callback see the same action.
    auto action = std::make_shared<GameButton::Action>(target->clickAction);
    videos->Show([weak, action] {
        if (weak.Get() != nullptr && action && *action) {
            // Moved out and cleared before running, so a repeated callback finds nothing left to
            // run.
            GameButton::Action run = std::move(*action);
            *action = nullptr;
            run();
        }
    });
}

}  // namespace deadrock
