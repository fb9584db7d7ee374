/*
 * Puts a rewarded video in front of a button's own action, for a GameButton or a WorldButton on
 * the same object. Start hooks the button's clickInterceptor; a click then goes to ShowVideoFor,
 * and the action runs in OnRewarded once the video has earned its reward. EndVideo clears the wait
 * and tells the owner through videoEnded how it went. Update polls the video service and the
 * cooldown each frame and sets label, icons and enabled state from them.
 */
#include "rewards/video/AdVideoButton.h"

#include <algorithm>
#include <utility>

#include "core/controller/GameController.h"
#include "core/data/format/BigNumberFormatter.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"
#include "ui/widgets/GameButton.h"
#include "ui/widgets/WorldButton.h"

namespace deadrock {

namespace {

constexpr engine::Color kGreyed{0.75f, 0.75f, 0.75f, 0.75f};

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

}  // namespace

bool AdVideoButton::IsVideoReady() const {
    GameController* controller = Controller();
    IRewardedVideoService* videos = controller != nullptr ? controller->RewardedVideoController() : nullptr;
    return videos != nullptr && videos->IsReady();
}

void AdVideoButton::Start() {
    GameBehaviour::Start();
    engine::GameObject& object = GetGameObject();
    worldButton = object.GetComponent<WorldButton>();
    gameButton = object.GetComponent<GameButton>();
    isUiButton = static_cast<bool>(gameButton);
    if (engine::GameObject* icon = object.FindChild("PlayIcon")) {
        playIcon = icon;
    }
    if (engine::GameObject* icon = object.FindChild("PlayIconNoVideoAvailable")) {
        noVideoIcon = icon;
        icon->SetActive(false);
    }
    // Takes the text the button already has as its normal label, unless an owner has set one
    // before Start; Update restores it after a notice or a cooldown.
    if (videoLabel.empty()) {
        videoLabel = GetLabel();
    }
    engine::Handle<AdVideoButton> self(this);
    // The button's own action is read at the click, so an owner may set it later.
    auto intercept = [self] {
        AdVideoButton* button = self.Get();
        if (button == nullptr) {
            return;
        }
        if (GameButton* ui = button->gameButton.Get(); button->isUiButton && ui != nullptr) {
            button->ShowVideoFor(ui->clickAction);
        } else if (WorldButton* world = button->worldButton.Get()) {
            button->ShowVideoFor(world->clickAction);
        }
    };
    if (GameButton* ui = gameButton.Get()) {
        ui->clickInterceptor = intercept;
    } else if (WorldButton* world = worldButton.Get()) {
        world->clickInterceptor = intercept;
    }
}

void AdVideoButton::ShowVideoFor(std::function<void()> action) {
    GameController* controller = Controller();
    IRewardedVideoService* videos = controller != nullptr ? controller->RewardedVideoController() : nullptr;
    // With no video to show, the click ends here and the action does not run.
    if (videos == nullptr || !videos->IsReady()) {
        return;
    }
    engine::Handle<AdVideoButton> self(this);
    // A button gone by the time its video ends (its dialog closed, its scene left) gets no reward.
    const bool started = videos->Show(
        [self, action = std::move(action)] {
            if (AdVideoButton* button = self.Get()) {
                // The action runs while the wait is still on, and videoEnded(true) follows, so an
                // owner told of a finished video has already had its action run.
                button->OnRewarded(action);
                button->EndVideo(true);
            }
        },
        [self] {
            if (AdVideoButton* button = self.Get()) {
                button->EndVideo(false);
            }
        });
    // A failed start leaves an earlier wait as it is; only EndVideo ends it.
    waiting_ = waiting_ || started;
}

void AdVideoButton::EndVideo(bool finished) {
    waiting_ = false;
    if (videoEnded) {
        videoEnded(finished);
    }
}

void AdVideoButton::OnRewarded(const std::function<void()>& action) {
    // With a limit of 3, the third video sets the count back to 0 and starts the cooldown. With a
    // limit of 0 each video sets an end time, but Update ignores it.
    ++videosWatched;
    if (videosWatched >= videoLimit) {
        videosWatched = 0;
        cooldownEndTicks = engine::Clock::Current().NowTicks() + cooldownSeconds * engine::kTicksPerSecond;
    }
    if (refreshCallback) {
        refreshCallback();
    }
    if (action) {
        action();
    }
    // The chest a watched video may give comes with the chest rules; without them none is rolled.
}

void AdVideoButton::SetLabel(std::string_view text) {
    if (GameButton* ui = gameButton.Get(); isUiButton && ui != nullptr) {
        ui->SetLabel(text);
    } else if (WorldButton* world = worldButton.Get()) {
        world->SetText(text);
    }
}

std::string AdVideoButton::GetLabel() {
    if (GameButton* ui = gameButton.Get(); isUiButton && ui != nullptr) {
        return ui->GetLabel();
    }
    if (WorldButton* world = worldButton.Get()) {
        return world->GetText();
    }
    return {};
}

void AdVideoButton::SetVideoState(bool on) {
    // Switched only when both exist, so a button with a play icon alone does not end up with no
    // icon.
    if (playIcon && noVideoIcon) {
        SetShown(playIcon, on);
        SetShown(noVideoIcon, !on);
    }
    if (GameButton* ui = gameButton.Get(); isUiButton && ui != nullptr) {
        ui->SetEnabled(on);
    } else if (WorldButton* world = worldButton.Get()) {
        world->SetPressEnabled(on);
        if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
            sprite->SetColor(on ? engine::Color::White() : kGreyed);
        }
    }
}

void AdVideoButton::Update() {
    GameBehaviour::Update();
    const bool ready = IsVideoReady();
    // Label and state are set here only when readiness changes; while no video is ready the
    // cooldown below is not looked at either.
    if (ready != videoAvailable) {
        videoAvailable = ready;
        SetLabel(videoAvailable ? std::string_view(videoLabel) : kNoVideoText);
        SetVideoState(videoAvailable);
    }
    if (videoAvailable) {
        // An end time of 0 means that no cooldown runs.
        if (videoLimit != 0 && cooldownEndTicks != 0) {
            // For a 600 second cooldown, a clock set back by an hour would leave up to 4200
            // seconds; the smaller of the two ends brings it back to 600.
            const int64_t now = engine::Clock::Current().NowTicks();
            // A clock set back cannot stretch a cooldown beyond its own length.
            cooldownEndTicks = std::min(cooldownEndTicks, now + cooldownSeconds * engine::kTicksPerSecond);
            // Whole seconds, cut downwards: with 0.9 seconds left this gives 0 and the cooldown
            // ends.
            const int64_t remaining = (cooldownEndTicks - now) / engine::kTicksPerSecond;
            if (remaining <= 0) {
                cooldownEndTicks = 0;
                videosWatched = 0;
                if (refreshCallback) {
                    refreshCallback();
                }
                SetLabel(videoLabel);
                SetVideoState(true);
            } else {
                // The cooldown also shows the no-video icon, which the code below turns while it
                // is active.
                SetVideoState(false);
                SetLabel(std::string(kNextVideoText) + BigNumberFormatter::FormatDuration(remaining));
            }
        } else {
            SetLabel(videoLabel);
            SetVideoState(true);
        }
    }
    // Unscaled time keeps the icon turning when the game's time scale is 0.
    if (engine::GameObject* icon = noVideoIcon.Get(); icon != nullptr && icon->ActiveSelf()) {
        engine::Transform& turn = icon->GetTransform();
        turn.SetLocalRotationZ(turn.LocalRotationZ() -
                               kNoVideoDegreesPerSecond * GetWorld().GetTime().UnscaledDeltaTime());
    }
}

}  // namespace deadrock
