/*
 * Creates tweens, keeps them in lists and advances them once per frame. The factory methods pack
 * their end value into four floats, build a ValueTween and go through AddValueTween, which applies
 * the default easing and returns a weak handle. Step advances the live entries of tweens_, then
 * removes the finished ones and takes in those that waited in added_. Between steps a killed tween
 * stays in its list as a dead entry, so the calls that search, count or kill filter with IsLive.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {

ValueTween::Values Vec(const Vector3& v) {
    return {v.x, v.y, v.z, 0.0f};
}
ValueTween::Values Scalar(float v) {
    return {v, 0.0f, 0.0f, 0.0f};
}

// A tween of one of a transform's own values (position, scale, rotation).
std::shared_ptr<ValueTween> TransformTween(TweenProperty property, Transform& transform,
                                           const ValueTween::Values& to, float duration) {
    return std::make_shared<ValueTween>(property, transform.GetGameObject(), to, duration);
}

// A nested tween counts as not live here because its sequence drives it; advancing it from the
// list too would move it twice per frame.
bool IsLive(const std::shared_ptr<TweenCore>& core) {
    return !core->dead && !core->IsNested();
}

}  // namespace

Tweener::Tweener(World& world) {
    World* owner = &world;
    // The lambda holds bare pointers to this tweener and to the world, so both must still exist
    // whenever the hook runs.
    world.AddFrameHook(FramePhase::AfterUpdate, [this, owner] { Step(owner->GetTime()); });
}

// Step reads the size of tweens_ anew on each pass, so a tween pushed there by a callback would
// already move in the frame that made it.
void Tweener::Add(const std::shared_ptr<TweenCore>& core) {
    (stepping_ ? added_ : tweens_).push_back(core);
}

// The defaults are copied into the tween, so a later SetDefaultEase leaves it alone, while SetEase
// on the returned handle still overrides them.
Tween Tweener::AddValueTween(std::shared_ptr<TweenCore> core) {
    core->ease = defaultEase_;
    core->easeAmplitude = defaultAmplitude_;
    core->easePeriod = defaultPeriod_;
    Add(core);
    return Tween(core);
}

Tween Tweener::Move(Transform& transform, const Vector3& to, float duration) {
    return AddValueTween(TransformTween(TweenProperty::Position, transform, Vec(to), duration));
}

Tween Tweener::MoveX(Transform& transform, float to, float duration) {
    return AddValueTween(TransformTween(TweenProperty::PositionX, transform, Scalar(to), duration));
}

Tween Tweener::MoveY(Transform& transform, float to, float duration) {
    return AddValueTween(TransformTween(TweenProperty::PositionY, transform, Scalar(to), duration));
}

Tween Tweener::LocalMove(Transform& transform, const Vector3& to, float duration) {
    return AddValueTween(TransformTween(TweenProperty::LocalPosition, transform, Vec(to), duration));
}

Tween Tweener::LocalMoveX(Transform& transform, float to, float duration) {
    return AddValueTween(TransformTween(TweenProperty::LocalPositionX, transform, Scalar(to), duration));
}

Tween Tweener::LocalMoveY(Transform& transform, float to, float duration) {
    return AddValueTween(TransformTween(TweenProperty::LocalPositionY, transform, Scalar(to), duration));
}

Tween Tweener::Scale(Transform& transform, float to, float duration) {
    return Scale(transform, Vector3{to, to, to}, duration);
}

Tween Tweener::Scale(Transform& transform, const Vector3& to, float duration) {
    return AddValueTween(TransformTween(TweenProperty::LocalScale, transform, Vec(to), duration));
}

Tween Tweener::ScaleX(Transform& transform, float to, float duration) {
    return AddValueTween(TransformTween(TweenProperty::LocalScaleX, transform, Scalar(to), duration));
}

Tween Tweener::ScaleY(Transform& transform, float to, float duration) {
    return AddValueTween(TransformTween(TweenProperty::LocalScaleY, transform, Scalar(to), duration));
}

Tween Tweener::Rotate(Transform& transform, float degrees, float duration, RotateMode mode) {
    auto core = TransformTween(TweenProperty::RotationZ, transform, Scalar(degrees), duration);
    // Set while the pointer still has its ValueTween type, since AddValueTween takes the base
    // class. Startup reads the mode later, when it works out the change of angle.
    core->SetRotateMode(mode);
    return AddValueTween(std::move(core));
}

Tween Tweener::LocalRotate(Transform& transform, float degrees, float duration, RotateMode mode) {
    auto core = TransformTween(TweenProperty::LocalRotationZ, transform, Scalar(degrees), duration);
    core->SetRotateMode(mode);
    return AddValueTween(std::move(core));
}

Tween Tweener::ColorTo(Object& owner, ColorTarget& target, const TweenColor& to, float duration) {
    return AddValueTween(std::make_shared<ValueTween>(TweenProperty::Color, owner, target,
                                                      ValueTween::Values{to.r, to.g, to.b, to.a}, duration));
}

// Alpha travels in slot 0 like any other scalar, not in slot 3 where ColorTo puts it; ValueTween's
// Read and Write rely on this.
Tween Tweener::Fade(Object& owner, ColorTarget& target, float alpha, float duration) {
    return AddValueTween(
        std::make_shared<ValueTween>(TweenProperty::Alpha, owner, target, Scalar(alpha), duration));
}

// The owner is also the key under which KillTweensOf, Pause and IsTweening find this tween,
// whatever object the setter really changes.
Tween Tweener::To(Object& owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                  float duration) {
    return AddValueTween(
        std::make_shared<ValueTween>(owner, std::move(getter), std::move(setter), to, duration));
}

Tween Tweener::To(Object& owner, std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                  const Vector3& to, float duration) {
    return AddValueTween(
        std::make_shared<ValueTween>(owner, std::move(getter), std::move(setter), to, duration));
}

// Goes straight to Add, so the default easing is not applied to the sequence itself.
Sequence Tweener::CreateSequence() {
    auto core = std::make_shared<SequenceCore>();
    Add(core);
    return Sequence(core);
}

// Visits each live, top-level tween bound to the target and returns how many there were. Matching
// is by handle id, so it never follows a pointer to the target. The count rises before the visit,
// so a tween that the visitor kills is included.
template <class Visit>
size_t Tweener::ForEachOf(const Object& target, Visit&& visit) const {
    const HandleRegistry::Id id = target.HandleId();
    size_t count = 0;
    // Only the tweens there are now: a completion callback may add more (to the end of either list).
    const size_t counts[] = {tweens_.size(), added_.size()};
    const std::vector<std::shared_ptr<TweenCore>>* lists[] = {&tweens_, &added_};
    for (size_t l = 0; l < 2; ++l) {
        const auto* list = lists[l];
        for (size_t i = 0; i < counts[l]; ++i) {
            // A copy, not a reference: a callback run by the visitor may push to this vector and
            // move its storage, and the copy also keeps the tween alive during the visit.
            const std::shared_ptr<TweenCore> core = (*list)[i];
            if (IsLive(core) && core->hasTarget && core->target.Id() == id) {
                ++count;
                visit(*core);
            }
        }
    }
    return count;
}

// With complete set, OnComplete may start a follow-up tween on the same target. That one lies past
// the counts fixed by ForEachOf, so it keeps running and is not in the result.
size_t Tweener::KillTweensOf(const Object& target, bool complete) {
    return ForEachOf(target, [complete](TweenCore& core) {
        if (complete) {
            core.CompleteNow();
        }
        core.Kill();
    });
}

size_t Tweener::KillTweensOf(const Transform& transform, bool complete) {
    return KillTweensOf(transform.GetGameObject(), complete);
}

// Only the flag changes, and the result includes tweens that were already paused. Tweens inside a
// sequence are not reached; they stop when the sequence itself is paused.
size_t Tweener::Pause(const Object& target) {
    return ForEachOf(target, [](TweenCore& core) { core.paused = true; });
}

size_t Tweener::Pause(const Transform& transform) {
    return Pause(transform.GetGameObject());
}

size_t Tweener::Play(const Object& target) {
    return ForEachOf(target, [](TweenCore& core) { core.paused = false; });
}

size_t Tweener::Play(const Transform& transform) {
    return Play(transform.GetGameObject());
}

bool Tweener::IsTweening(const Object& target) const {
    return ForEachOf(target, [](TweenCore&) {}) > 0;
}

bool Tweener::IsTweening(const Transform& transform) const {
    return IsTweening(transform.GetGameObject());
}

// Both lists are walked because a callback may call this in the middle of a step, when new tweens
// still sit in added_. Tweens started by the OnComplete calls made here survive.
void Tweener::KillAll(bool complete) {
    const size_t counts[] = {tweens_.size(), added_.size()};
    std::vector<std::shared_ptr<TweenCore>>* lists[] = {&tweens_, &added_};
    for (size_t l = 0; l < 2; ++l) {
        auto* list = lists[l];
        for (size_t i = 0; i < counts[l]; ++i) {
            const std::shared_ptr<TweenCore> core = (*list)[i];
            if (!IsLive(core)) {
                continue;
            }
            if (complete) {
                core->CompleteNow();
            }
            core->Kill();
        }
    }
}

void Tweener::SetDefaultEase(Ease ease, float amplitudeOrOvershoot, float period) {
    defaultEase_ = ease;
    defaultAmplitude_ = amplitudeOrOvershoot;
    defaultPeriod_ = period;
}

// The list sizes would be too high, as dead and nested entries stay until the end of the next
// step.
size_t Tweener::ActiveCount() const {
    size_t count = 0;
    for (const auto* list : {&tweens_, &added_}) {
        count += static_cast<size_t>(std::count_if(list->begin(), list->end(), IsLive));
    }
    return count;
}

void Tweener::Step(const Time& time) {
    Step(time.DeltaTime(), time.UnscaledDeltaTime());
}

void Tweener::Step(float scaledDelta, float unscaledDelta) {
    if (stepping_) {
        return;  // a callback asked for a step inside a step
    }
    stepping_ = true;
    // The list does not change size during the loop: tweens made meanwhile wait in added_.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // The reference stays valid even if a callback kills this tween, because the list keeps
        // its share until the loop is over.
        TweenCore& core = *tweens_[i];
        if (core.dead || core.IsNested()) {
            continue;
        }
        // Checked on every frame before Advance, so neither the target nor the callbacks are
        // touched once the object is gone.
        if (!core.TargetAlive()) {
            core.Kill();
            continue;
        }
        core.Advance(core.unscaledTime ? unscaledDelta : scaledDelta);
    }
    stepping_ = false;
    // Besides dead tweens this drops those that were added to a sequence since they were made;
    // from then on this list no longer holds them.
    std::erase_if(tweens_, [](const auto& core) { return !IsLive(core); });
    for (auto& core : added_) {
        // A tween made during the step may already have been killed or put into a sequence, in
        // which case it never joins the main list.
        if (IsLive(core)) {
            tweens_.push_back(std::move(core));
        }
    }
    added_.clear();
}

}  // namespace engine
