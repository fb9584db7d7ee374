#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldSystem.h"
#include "engine/tween/ColorTarget.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class Component;
class Time;
class Transform;
class TweenCore;
class World;

// Runs the tweens of one World. world.System<Tweener>() gives the world's own, made on first use and
// stepped after Update every frame; it goes away with the world. Every tween is bound to its target's handle:
// tweens of a destroyed target are dropped without touching it. Callbacks may start, kill or complete
// tweens at any time; tweens started during a step first move in the next one, killed ones are skipped.
//
//     auto& tweens = GetWorld().System<engine::Tweener>();  // from a component
//     tweens.KillTweensOf(GetTransform());
//     tweens.Scale(GetTransform(), 1.05f, 0.2f).OnComplete([this] { Settle(); });
//     tweens.Fade(image, 0.0f, 0.5f).SetDelay(1.0f);        // image: a component that is a ColorTarget
//     tweens.LocalMoveY(arrow, 20.0f, 0.65f).SetRelative().SetLoops(-1, engine::LoopType::Yoyo);
class Tweener : public WorldSystem {
public:
    // A tweener that nothing steps by itself (see Step); games use the world's own.
    Tweener() = default;
    // The world's tweener, stepped by the world after Update (World::System<Tweener>() makes it).
    explicit Tweener(World& world);
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // Positions (world or local; one axis keeps the others), scale (uniform, per axis; 0 allowed),
    // z rotation (world or local) to an angle.
    Tween Move(Transform& transform, const Vector3& to, float duration);
    Tween MoveX(Transform& transform, float to, float duration);
    Tween MoveY(Transform& transform, float to, float duration);
    Tween LocalMove(Transform& transform, const Vector3& to, float duration);
    Tween LocalMoveX(Transform& transform, float to, float duration);
    Tween LocalMoveY(Transform& transform, float to, float duration);
    Tween Scale(Transform& transform, float to, float duration);
    Tween Scale(Transform& transform, const Vector3& to, float duration);
    Tween ScaleX(Transform& transform, float to, float duration);
    Tween ScaleY(Transform& transform, float to, float duration);
    Tween Rotate(Transform& transform, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
    Tween LocalRotate(Transform& transform, float degrees, float duration,
                      RotateMode mode = RotateMode::Shortest);

    // Tint and opacity of a drawable; `owner` is the object that carries `target` (usually the same).
    Tween ColorTo(Object& owner, ColorTarget& target, const TweenColor& to, float duration);
    Tween Fade(Object& owner, ColorTarget& target, float alpha, float duration);
    template <class T>
    requires std::derived_from<T, Object> && std::derived_from<T, ColorTarget> Tween
    ColorTo(T& drawable, const TweenColor& to, float duration) {
        return ColorTo(static_cast<Object&>(drawable), static_cast<ColorTarget&>(drawable), to, duration);
    }
    template <class T>
    requires std::derived_from<T, Object> && std::derived_from<T, ColorTarget> Tween Fade(T& drawable,
                                                                                          float alpha,
                                                                                          float duration) {
        return Fade(static_cast<Object&>(drawable), static_cast<ColorTarget&>(drawable), alpha, duration);
    }

    // Any value reached through a getter and a setter (anchored positions, fill amounts, counters). The
    // tween runs while `owner` lives; the functions are called only then.
    Tween To(Object& owner, std::function<float()> getter, std::function<void(float)> setter, float to,
             float duration);
    Tween To(Object& owner, std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
             const Vector3& to, float duration);

    Sequence CreateSequence();

    // Ends a tween; with `complete` it first jumps to the end and runs OnComplete.
    void Kill(const Tween& tween, bool complete = false) { Tween(tween).Kill(complete); }
    void Complete(const Tween& tween) { Tween(tween).Complete(); }
    // The tweens and sequences bound to `target` (for a Transform: to its object). Returns how many.
    size_t KillTweensOf(const Object& target, bool complete = false);
    size_t KillTweensOf(const Transform& transform, bool complete = false);
    size_t Pause(const Object& target);
    size_t Pause(const Transform& transform);
    size_t Play(const Object& target);
    size_t Play(const Transform& transform);
    // True while a tween of `target` runs, is paused or waits for its delay.
    bool IsTweening(const Object& target) const;
    bool IsTweening(const Transform& transform) const;
    void KillAll(bool complete = false);

    // The easing of tweens made from now on (Linear unless changed).
    void SetDefaultEase(Ease ease, float amplitudeOrOvershoot = 0.0f, float period = 0.0f);
    Ease DefaultEase() const { return defaultEase_; }

    // Tweens and sequences running on their own (not inside a sequence).
    size_t ActiveCount() const;

    // One frame: scaled tweens advance by `scaledDelta`, real-time ones by `unscaledDelta`.
    void Step(float scaledDelta, float unscaledDelta);
    void Step(const Time& time);

private:
    Tween AddValueTween(std::shared_ptr<TweenCore> core);
    void Add(const std::shared_ptr<TweenCore>& core);
    template <class Visit>
    size_t ForEachOf(const Object& target, Visit&& visit) const;

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::vector<std::shared_ptr<TweenCore>> added_;  // made during a step; joins after it
    bool stepping_ = false;
    Ease defaultEase_ = Ease::Linear;
    float defaultAmplitude_ = 0.0f;
    float defaultPeriod_ = 0.0f;
};

}  // namespace engine
