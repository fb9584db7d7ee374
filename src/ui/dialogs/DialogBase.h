#pragma once

#include "core/controller/GameBehaviour.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace deadrock {

class DialogController;
class DialogContentBox;
class DialogFrame;

// The base of every dialog. Show activates the dialog, plays the pop-up sound and pops the window and
// its content in with a short overshoot while the screen behind darkens; Close hides it at once. The
// dialog's template carries a DialogFrame (the window's parts) and a DialogContentBox (the part that pops
// in on its own); dialogs fill themselves after calling Show. Dialogs are made and kept by the registry;
// closing only deactivates them, so they keep what they last showed.
class DialogBase : public GameBehaviour {
public:
    static constexpr const char* kPopupSound = "Audios/Effect/xuathienpopup";
    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kDimSeconds = 0.4f;
    static constexpr float kDimAlpha = 0.3f;

    // The registry that made the dialog; set on creation.
    engine::Handle<DialogController> controller;

    // The resting scale of the window.
    virtual float GetBaseScale() const { return 1.0f; }
    // How far the pop-in overshoots (the full-screen dialogs use 0.01).
    virtual float GetPopOvershoot() const { return 0.05f; }

    virtual void Show();
    virtual void Close();

    bool Visible() const;
    void SetVisible(bool visible);

    // The first frame / content box among the children, inactive ones included; cached once found.
    DialogFrame* GetFrame();
    DialogContentBox* GetContentBox();

    // The running pop-in tweens (inactive handles once they ended).
    const engine::Tween& FrameTween() const { return frameTween_; }
    const engine::Tween& ContentTween() const { return contentTween_; }
    const engine::Tween& BackgroundTween() const { return backgroundTween_; }

protected:
    // Binds the frame's close button and background to Close (when the frame has both).
    void Awake() override;
    // The most recently shown dialog is drawn above the others under the registry.
    void OnEnable() override;

    // Stops the pop-in and puts window, dimmer and content back to their resting values.
    void ResetShowState();
    void SettleFrame();
    void SettleContent();

private:
    void BindCloseControls();

    engine::Handle<DialogFrame> frame_;
    engine::Handle<DialogContentBox> contentBox_;
    engine::Tween frameTween_;
    engine::Tween contentTween_;
    engine::Tween backgroundTween_;
    bool warnedNoContent_ = false;
};

}  // namespace deadrock
