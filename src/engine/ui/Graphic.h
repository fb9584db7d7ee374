#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/tween/ColorTarget.h"

namespace engine {

class RectTransform;
struct UiDrawContext;
struct UiNode;

// Base of everything a canvas draws (images, texts). `color` is the graphic's own tint; a control's
// state transition multiplies its own tint on top (so a pressed button darkens whatever colour the game
// gave its image). With `raycastTarget` the graphic catches the pointer over its whole box, whatever its
// alpha: a clear full-screen image still blocks the screen behind it. Colour tweens and fades work on it.
class Graphic : public Component, public ColorTarget {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // The tint a control's transition puts on top of `color`.
    Color TransitionTint() const { return transitionTint_; }
    void SetTransitionTint(Color tint) { transitionTint_ = tint; }

    RectTransform* GetRectTransform() const;

    // Adds the graphic to the frame; the node gives its box, matrices and group alpha.
    virtual void Populate(UiDrawContext& context, const UiNode& node) = 0;
    // The size a layout would give it, canvas units (0 where it has no own idea).
    virtual Vec2 PreferredSize() { return {0.0f, 0.0f}; }
    // Whether a point in its local space counts as a hit (the box was already tested).
    virtual bool HitTest(Vec2 localPoint) const {
        (void)localPoint;
        return true;
    }

    TweenColor GetTweenColor() const override { return color; }
    void SetTweenColor(const TweenColor& c) override { color = c; }

protected:
    // `color` x transition tint x group alpha.
    Color DrawColor(const UiNode& node) const;

private:
    Color transitionTint_ = Color::White();
};

}  // namespace engine
