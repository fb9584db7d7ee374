#pragma once

#include <array>
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/tween/ColorTarget.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class GameObject;

// What a value tween changes.
enum class TweenProperty {
    Position,
    LocalPosition,
    PositionX,
    PositionY,
    LocalPositionX,
    LocalPositionY,
    LocalScale,
    LocalScaleX,
    LocalScaleY,
    RotationZ,
    LocalRotationZ,
    Color,
    Alpha,
    CustomFloat,
    CustomVector3,
};

// A tween of up to four numbers of one target between a start (read when the delay ends) and an end.
class ValueTween final : public TweenCore {
public:
    using Values = std::array<float, 4>;

    // Transform properties: `object` is the target. Colour properties: `owner` is the target and `color`
    // the tint it carries.
    ValueTween(TweenProperty property, GameObject& object, const Values& end, float duration);
    ValueTween(TweenProperty property, Object& owner, ColorTarget& color, const Values& end, float duration);
    ValueTween(Object& owner, std::function<float()> getter, std::function<void(float)> setter, float end,
               float duration);
    ValueTween(Object& owner, std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
               const Vector3& end, float duration);

    double LoopDuration() const override { return duration_; }
    TweenProperty Property() const { return property_; }

    void SetRelative(bool relative) { relative_ = relative; }
    void SetRotateMode(RotateMode mode) { rotateMode_ = mode; }
    // Swaps the ends: the target jumps to the given value now and tweens back to its current one.
    void MakeFrom(bool relative);

protected:
    void Startup() override;
    void Apply(int64_t loopIndex, double local, bool runCallbacks) override;

private:
    Values Read() const;
    void Write(const Values& values) const;
    bool IsRotation() const {
        return property_ == TweenProperty::RotationZ || property_ == TweenProperty::LocalRotationZ;
    }

    TweenProperty property_;
    int dimensions_ = 1;
    double duration_ = 0.0;
    GameObject* object_ = nullptr;        // valid while `target` resolves
    ColorTarget* colorTarget_ = nullptr;  // valid while `target` resolves
    std::function<float()> floatGetter_;
    std::function<void(float)> floatSetter_;
    std::function<Vector3()> vectorGetter_;
    std::function<void(const Vector3&)> vectorSetter_;
    Values start_{};
    Values end_{};
    Values change_{};
    bool relative_ = false;
    bool fromSet_ = false;
    RotateMode rotateMode_ = RotateMode::Shortest;
};

}  // namespace engine
