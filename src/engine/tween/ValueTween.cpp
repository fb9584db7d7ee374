/*
 * Interpolates one property of an object, as up to four floats, between a start and an end value.
 * The constructors store only the end value and bind the target handle. Startup later reads the
 * start from the target and fixes change_, and from then on Apply computes each frame from start_,
 * change_ and the eased fraction, never from the previous frame. Read and Write translate between
 * the float slots and the real property and must agree on the slot order. MakeFrom has to come
 * before Startup, because it swaps the two ends.
 */
#include "engine/tween/ValueTween.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// NaN, infinite and negative durations all become 0, which makes a loop without length that shows
// its end state at once.
double SanitisedDuration(float duration) {
    return std::isfinite(duration) && duration > 0.0f ? duration : 0.0;
}

// The number of slots the loops below work on. Single axes, alpha, angles and custom floats all
// fall to the default of 1, so a new property with more components needs its own case here.
int DimensionsOf(TweenProperty property) {
    switch (property) {
        case TweenProperty::Position:
        case TweenProperty::LocalPosition:
        case TweenProperty::LocalScale:
        case TweenProperty::CustomVector3:
            return 3;
        case TweenProperty::Color:
            return 4;
        default:
            return 1;
    }
}

}  // namespace

// object_ is a bare pointer and does not keep the object alive. The handle in target tells whether
// it may still be used.
ValueTween::ValueTween(TweenProperty property, GameObject& object, const Values& end, float duration)
    : property_(property),
      dimensions_(DimensionsOf(property)),
      duration_(SanitisedDuration(duration)),
      object_(&object),
      end_(end) {
    target = Handle<Object>(static_cast<Object&>(object));
    hasTarget = true;
}

// Only the owner's lifetime is tracked, so the colour target must live at least as long as the
// owner.
ValueTween::ValueTween(TweenProperty property, Object& owner, ColorTarget& color, const Values& end,
                       float duration)
    : property_(property),
      dimensions_(DimensionsOf(property)),
      duration_(SanitisedDuration(duration)),
      colorTarget_(&color),
      end_(end) {
    target = Handle<Object>(owner);
    hasTarget = true;
}

ValueTween::ValueTween(Object& owner, std::function<float()> getter, std::function<void(float)> setter,
                       float end, float duration)
    : property_(TweenProperty::CustomFloat),
      dimensions_(1),
      duration_(SanitisedDuration(duration)),
      floatGetter_(std::move(getter)),
      floatSetter_(std::move(setter)),
      end_{end, 0.0f, 0.0f, 0.0f} {
    target = Handle<Object>(owner);
    hasTarget = true;
}

ValueTween::ValueTween(Object& owner, std::function<Vector3()> getter,
                       std::function<void(const Vector3&)> setter, const Vector3& end, float duration)
    : property_(TweenProperty::CustomVector3),
      dimensions_(3),
      duration_(SanitisedDuration(duration)),
      vectorGetter_(std::move(getter)),
      vectorSetter_(std::move(setter)),
      end_{end.x, end.y, end.z, 0.0f} {
    target = Handle<Object>(owner);
    hasTarget = true;
}

// With a current value of 10 and a given value of 4, the tween runs from 4 to 10, or from 14 to 10
// when relative. It does nothing once the tween has started, because change_ is then already
// fixed.
void ValueTween::MakeFrom(bool relative) {
    if (!TargetAlive() || started_) {
        return;
    }
    const Values current = Read();
    for (int i = 0; i < dimensions_; ++i) {
        start_[i] = relative ? current[i] + end_[i] : end_[i];
    }
    end_ = current;
    // end_ now holds an absolute value, so Startup must not add the start to it again.
    relative_ = false;
    fromSet_ = true;
    // Written right away so that the target does not show its old value during a delay.
    Write(start_);
}

// Runs after the delay, so changes made to the target while waiting are part of the start value. A
// relative tween given 20 that finds 5 here ends at 25. After MakeFrom both ends are known and the
// target is not read.
void ValueTween::Startup() {
    if (!fromSet_) {
        const Values given = end_;
        start_ = Read();
        if (relative_) {
            for (int i = 0; i < dimensions_; ++i) {
                end_[i] = start_[i] + given[i];
            }
        }
    }
    for (int i = 0; i < dimensions_; ++i) {
        change_[i] = end_[i] - start_[i];
    }
    // Going from 350 to 10 degrees is a change of -340, which the remainder turns into +20; the
    // result always lies within -180 to 180. Relative tweens are left out so that a given 720
    // still makes two full turns.
    if (IsRotation() && rotateMode_ == RotateMode::Shortest && !relative_) {
        change_[0] = static_cast<float>(std::remainder(static_cast<double>(change_[0]), 360.0));
    }
}

void ValueTween::Apply(int64_t loopIndex, double local, bool /*runCallbacks*/) {
    if (!TargetAlive()) {
        return;
    }
    double fraction = duration_ > 0.0 ? local / duration_ : 1.0;
    // Odd loops run backwards. The fraction is flipped before easing, so the way back retraces the
    // same curve, and an even number of loops ends on the start value.
    if (loopType == LoopType::Yoyo && (loopIndex % 2) == 1) {
        fraction = 1.0 - fraction;
    }
    const double progress = EaseValue(ease, static_cast<float>(fraction), easeAmplitude, easePeriod);
    // Each loop starts where the one before it ended: from 0 with a change of 10, halfway through
    // loop 2 with linear easing gives 20 + 5 = 25.
    const bool incremental = loopType == LoopType::Incremental && loopIndex > 0;
    Values values{};
    for (int i = 0; i < dimensions_; ++i) {
        double base = start_[i];
        if (incremental) {
            double offset = static_cast<double>(loopIndex) * change_[i];
            if (IsRotation()) {
                // Whole turns are taken out: a change of 100 in loop 7 gives an offset of 700,
                // reduced to 340. Without this the angle would grow until a float could no longer
                // hold small steps.
                offset = std::fmod(offset, 360.0);  // endless turns keep their precision
            }
            base += offset;
        }
        values[i] = static_cast<float>(base + change_[i] * progress);
    }
    Write(values);
}

// Only the constructor for transform properties sets object_, so the colour and custom cases must
// return before it is used. Slots that a property does not use are filled with 0.
ValueTween::Values ValueTween::Read() const {
    if (colorTarget_) {
        const TweenColor color = colorTarget_->GetTweenColor();
        if (property_ == TweenProperty::Alpha) {
            return {color.a, 0.0f, 0.0f, 0.0f};
        }
        return {color.r, color.g, color.b, color.a};
    }
    if (property_ == TweenProperty::CustomFloat) {
        // An empty getter reads as 0, since calling an empty std::function would throw.
        return {floatGetter_ ? floatGetter_() : 0.0f, 0.0f, 0.0f, 0.0f};
    }
    if (property_ == TweenProperty::CustomVector3) {
        const Vector3 v = vectorGetter_ ? vectorGetter_() : Vector3{};
        return {v.x, v.y, v.z, 0.0f};
    }
    const Transform& t = object_->GetTransform();
    auto vector = [](const Vector3& v) { return Values{v.x, v.y, v.z, 0.0f}; };
    auto scalar = [](float v) { return Values{v, 0.0f, 0.0f, 0.0f}; };
    switch (property_) {
        case TweenProperty::Position:
            return vector(t.Position());
        case TweenProperty::LocalPosition:
            return vector(t.LocalPosition());
        case TweenProperty::PositionX:
            return scalar(t.Position().x);
        case TweenProperty::PositionY:
            return scalar(t.Position().y);
        case TweenProperty::LocalPositionX:
            return scalar(t.LocalPosition().x);
        case TweenProperty::LocalPositionY:
            return scalar(t.LocalPosition().y);
        case TweenProperty::LocalScale:
            return vector(t.LocalScale());
        case TweenProperty::LocalScaleX:
            return scalar(t.LocalScale().x);
        case TweenProperty::LocalScaleY:
            return scalar(t.LocalScale().y);
        case TweenProperty::RotationZ:
            return scalar(t.WorldRotationZ());
        case TweenProperty::LocalRotationZ:
            return scalar(t.LocalRotationZ());
        default:
            return {};
    }
}

// The counterpart of Read, with the same slot order and the same order of cases.
void ValueTween::Write(const Values& v) const {
    if (colorTarget_) {
        if (property_ == TweenProperty::Alpha) {
            // The colour is read again on each write, so a change of tint made by other code
            // during a fade is kept.
            TweenColor color = colorTarget_->GetTweenColor();
            color.a = v[0];
            colorTarget_->SetTweenColor(color);
        } else {
            colorTarget_->SetTweenColor(TweenColor{v[0], v[1], v[2], v[3]});
        }
        return;
    }
    if (property_ == TweenProperty::CustomFloat) {
        if (floatSetter_) {
            floatSetter_(v[0]);
        }
        return;
    }
    if (property_ == TweenProperty::CustomVector3) {
        if (vectorSetter_) {
            vectorSetter_(Vector3{v[0], v[1], v[2]});
        }
        return;
    }
    Transform& t = object_->GetTransform();
    switch (property_) {
        case TweenProperty::Position:
            t.SetPosition({v[0], v[1], v[2]});
            break;
        case TweenProperty::LocalPosition:
            t.SetLocalPosition({v[0], v[1], v[2]});
            break;
        // The other axes are taken from the transform at this moment, not from the start of the
        // tween, so an X and a Y tween can run on one object at the same time.
        case TweenProperty::PositionX: {
            Vector3 p = t.Position();
            p.x = v[0];
            t.SetPosition(p);
            break;
        }
        case TweenProperty::PositionY: {
            Vector3 p = t.Position();
            p.y = v[0];
            t.SetPosition(p);
            break;
        }
        case TweenProperty::LocalPositionX: {
            Vector3 p = t.LocalPosition();
            p.x = v[0];
            t.SetLocalPosition(p);
            break;
        }
        case TweenProperty::LocalPositionY: {
            Vector3 p = t.LocalPosition();
            p.y = v[0];
            t.SetLocalPosition(p);
            break;
        }
        case TweenProperty::LocalScale:
            t.SetLocalScale({v[0], v[1], v[2]});
            break;
        // Width and height can be tweened separately in the same way, as each write replaces one
        // component of the current scale.
        case TweenProperty::LocalScaleX: {
            Vector3 s = t.LocalScale();
            s.x = v[0];
            t.SetLocalScale(s);
            break;
        }
        case TweenProperty::LocalScaleY: {
            Vector3 s = t.LocalScale();
            s.y = v[0];
            t.SetLocalScale(s);
            break;
        }
        // The angle is passed on without wrapping: the turn from 350 to 10 degrees ends by writing
        // 370.
        case TweenProperty::RotationZ:
            t.SetWorldRotationZ(v[0]);
            break;
        case TweenProperty::LocalRotationZ:
            t.SetLocalRotationZ(v[0]);
            break;
        default:
            break;
    }
}

}  // namespace engine
