/*
 * Runs the opening and closing of a dialog. Show activates the object, reports to the registry,
 * clears what an earlier opening left and then starts three tweens: window scale, background
 * colour and content scale. The two scale tweens grow past the resting size and hand over to
 * SettleFrame and SettleContent, which bring them back. Window, background and content are looked
 * up when needed and skipped when absent, so a dialog with an incomplete template still opens.
 */
#include "ui/dialogs/DialogBase.h"

#include "core/controller/GameController.h"
#include "engine/io/Log.h"
#include "engine/scene/WeakCallback.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
#include "ui/dialogs/DialogContentBox.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogFrame.h"

namespace deadrock {

namespace {

engine::Vector3 Uniform(float scale) {
    return {scale, scale, scale};
}

}  // namespace

void DialogBase::Awake() {
    GameBehaviour::Awake();
    BindCloseControls();
}

void DialogBase::OnEnable() {
    GameBehaviour::OnEnable();
    GetGameObject().SetAsLastSibling();
}

void DialogBase::BindCloseControls() {
    DialogFrame* frame = GetFrame();
    if (frame == nullptr) {
        return;
    }
    engine::Button* close = frame->closeButton.Get();
    engine::Button* background = frame->background.Get();
    // Both or neither: a frame that lacks one of the two gets no close handler from here at all.
    if (close == nullptr || background == nullptr) {
        return;
    }
    // Virtual, so that a dialog's extended close runs whichever way the player leaves.
    close->onClick.Add([this] { Close(); }, *this);
    background->onClick.Add([this] { Close(); }, *this);
}

bool DialogBase::Visible() const {
    return GetGameObject().ActiveSelf();
}

void DialogBase::SetVisible(bool visible) {
    GetGameObject().SetActive(visible);
}

DialogFrame* DialogBase::GetFrame() {
    // Looked up again as long as the handle is empty, so a frame added after the first call is
    // still found.
    if (!frame_) {
        frame_ = GetGameObject().GetComponentInChildren<DialogFrame>(true);
    }
    return frame_.Get();
}

DialogContentBox* DialogBase::GetContentBox() {
    if (!contentBox_) {
        contentBox_ = GetGameObject().GetComponentInChildren<DialogContentBox>(true);
    }
    return contentBox_.Get();
}

void DialogBase::Show() {
    SetVisible(true);
    // Also when it was open already: the dialog shown last is the one on top.
    GetGameObject().SetAsLastSibling();
    if (DialogController* registry = controller.Get()) {
        registry->OnDialogShown(*this);
    }
    if (GameController* game = Controller()) {
        if (ISoundService* sound = game->SoundManager()) {
            sound->PlayEffect(kPopupSound);
        }
    }
    // Must come before the new tweens: those left over from a quick reopening would otherwise go
    // on writing to the same scales and colour.
    ResetShowState();

    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    const float overshoot = GetPopOvershoot();
    const float base = GetBaseScale();
    DialogFrame* frame = GetFrame();
    if (frame != nullptr) {
        if (engine::GameObject* window = frame->window.Get()) {
            engine::Transform& transform = window->GetTransform();
            // With the default 0.05 and a base of 1 the window starts at 0.95, grows to 1.05 in
            // 0.2 seconds and settles at 1 in another 0.2, about when the 0.4-second dimming ends.
            transform.SetLocalScale(Uniform((1.0f - overshoot) * base));
            frameTween_ = tweens.Scale(transform, Uniform((1.0f + overshoot) * base), kPopSeconds);
            frameTween_.OnComplete(engine::WeakCallback(*this, &DialogBase::SettleFrame));
        }
        if (engine::Image* dim = frame->BackgroundImage()) {
            backgroundTween_ =
                tweens.ColorTo(*dim, engine::TweenColor{0.0f, 0.0f, 0.0f, kDimAlpha}, kDimSeconds);
        }
    }

    DialogContentBox* content = GetContentBox();
    if (content == nullptr) {
        // Every template carries one; a missing one only loses the content's pop.
        if (!warnedNoContent_) {
            engine::LogError("dialog \"{}\" has no content box", GetGameObject().Name());
            warnedNoContent_ = true;
        }
        return;
    }
    engine::Transform& contentTransform = content->GetTransform();
    // The content ignores GetBaseScale: it pops around 1 even in a dialog whose window rests at
    // another scale.
    contentTransform.SetLocalScale(Uniform(1.0f - overshoot));
    contentTween_ = tweens.Scale(contentTransform, Uniform(1.0f + overshoot), kPopSeconds);
    contentTween_.OnComplete(engine::WeakCallback(*this, &DialogBase::SettleContent));
}

void DialogBase::ResetShowState() {
    frameTween_.Kill();
    contentTween_.Kill();
    backgroundTween_.Kill();
    if (DialogFrame* frame = GetFrame()) {
        if (engine::Image* dim = frame->BackgroundImage()) {
            dim->color = engine::Color::Clear();
        }
        if (engine::GameObject* window = frame->window.Get()) {
            window->GetTransform().SetLocalScale(Uniform(GetBaseScale()));
        }
    }
    if (DialogContentBox* content = GetContentBox()) {
        content->GetTransform().SetLocalScale(engine::Vector3::One());
    }
}

void DialogBase::SettleFrame() {
    DialogFrame* frame = GetFrame();
    engine::GameObject* window = frame ? frame->window.Get() : nullptr;
    if (window == nullptr) {
        return;
    }
    // Stored over the finished tween so that ResetShowState can also stop this second half.
    frameTween_ = GetWorld().System<engine::Tweener>().Scale(window->GetTransform(), Uniform(GetBaseScale()),
                                                             kPopSeconds);
}

void DialogBase::SettleContent() {
    DialogContentBox* content = GetContentBox();
    if (content == nullptr) {
        return;
    }
    contentTween_ = GetWorld().System<engine::Tweener>().Scale(content->GetTransform(), 1.0f, kPopSeconds);
}

void DialogBase::Close() {
    // Hidden first, so Visible is already false when the registry hears of it. Running tweens are
    // not killed here; the next Show does that through ResetShowState.
    SetVisible(false);
    if (DialogController* registry = controller.Get()) {
        registry->OnDialogClosed(*this);
    }
}

}  // namespace deadrock
