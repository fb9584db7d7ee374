/*
 * Checks how running tweens are stopped, completed, paused and dropped, and what their handles and
 * callbacks do afterwards. Each test steps a world for a stretch of time, interferes through a
 * tween handle or through the world's tweener, and then compares positions, callback counts and
 * activity. Tweens are addressed by the target they are bound to, and a sequence counts as one
 * tween. Most durations are one second from a start at zero, so expected values are simply the
 * elapsed share of the end value.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/tween/TweenTestSupport.h"

using engine::GameObject;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Tweener;
using tweentest::kStep;
using tweentest::Tint;
using tweentest::TweenWorld;

namespace {

// A 1 s tween of local x from 0 to 10, stopped halfway in one of the ways game code stops tweens.
TEST(TweenControlTest, KillLeavesTheValueAndCompleteJumpsToTheEndOnce) {
    struct Case {
        const char* name;
        std::function<void(TweenWorld&, Tween&)> stop;
        float expected;
        int completions;
    };
    // Killing without completion leaves x at 5, halfway to 10, and raises no callback. The
    // completing forms move it to 10 and raise exactly one, even when completion is asked for
    // twice.
    const Case cases[] = {
        {"handle kill", [](TweenWorld&, Tween& t) { t.Kill(); }, 5.0f, 0},
        {"tweener kill", [](TweenWorld& w, Tween& t) { w.tweens.Kill(t); }, 5.0f, 0},
        {"kill of the target", [](TweenWorld& w, Tween&) { w.tweens.KillTweensOf(w.transform); }, 5.0f, 0},
        {"kill all", [](TweenWorld& w, Tween&) { w.tweens.KillAll(); }, 5.0f, 0},
        {"kill completing", [](TweenWorld&, Tween& t) { t.Kill(true); }, 10.0f, 1},
        {"kill of the target completing",
         [](TweenWorld& w, Tween&) { w.tweens.KillTweensOf(w.object, true); }, 10.0f, 1},
        {"complete twice",
         [](TweenWorld& w, Tween& t) {
             w.tweens.Complete(t);
             t.Complete();
         },
         10.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenWorld w;
        int completions = 0;
        Tween tween = w.tweens.LocalMoveX(w.transform, 10.0f, 1.0f).OnComplete([&] { ++completions; });
        w.Run(0.5);
        c.stop(w, tween);
        EXPECT_FLOAT_EQ(w.transform.LocalPosition().x, c.expected);
        EXPECT_EQ(completions, c.completions);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_FALSE(w.tweens.IsTweening(w.transform));
        // Another second would carry a tween that was still running to 10, so an unchanged value
        // shows that it has really ended.
        w.Run(1.0);
        EXPECT_FLOAT_EQ(w.transform.LocalPosition().x, c.expected);
        EXPECT_EQ(completions, c.completions);
        // A stale handle is harmless.
        tween.SetEase(engine::Ease::OutBounce).SetDelay(1).OnComplete([&] { ++completions; }).Kill(true);
        tween.Play();
        // An ended tween answers queries with neutral values instead of its last state.
        EXPECT_EQ(tween.Elapsed(), 0.0f);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(w.tweens.ActiveCount(), 0u);
    }
}

TEST(TweenControlTest, CompleteEndsWhereTheLastLoopEnds) {
    struct Case {
        int loops;
        LoopType type;
        float expected;
    };
    // After 1.5 s the tween is in its second loop. Two yoyo loops end back at 0 and three
    // incremental ones at 3 x 10 = 30. An endless tween has no last loop, so the end of the
    // current one counts: 10 when restarting, 20 when each loop starts where the last ended.
    const Case cases[] = {
        {2, LoopType::Yoyo, 0.0f},
        {3, LoopType::Incremental, 30.0f},
        {-1, LoopType::Restart, 10.0f},      // endless: the end of the current loop
        {-1, LoopType::Incremental, 20.0f},  // stopped in the second loop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.loops << " loops of kind " << static_cast<int>(c.type));
        TweenWorld w;
        int completions = 0;
        Tween tween = w.tweens.LocalMoveX(w.transform, 10.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completions;
        });
        w.Run(1.5);
        tween.Complete();
        EXPECT_FLOAT_EQ(w.transform.LocalPosition().x, c.expected);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST(TweenControlTest, CompletingASequenceSettlesItsTweensWithoutItsInnerCallbacks) {
    TweenWorld w;
    int inner = 0;
    int done = 0;
    // Only the first move has begun when the sequence is completed at 0.25 s. The scale has not
    // started yet and must still reach its end value. The callback of the nested tween and the
    // appended one are skipped, and just the sequence's own completion is raised.
    Sequence seq = w.tweens.CreateSequence();
    seq.Append(w.tweens.LocalMoveX(w.transform, 4.0f, 1.0f).OnComplete([&] { ++inner; }))
        .AppendCallback([&] { ++inner; })
        .Append(w.tweens.Scale(w.transform, 0.0f, 1.0f))
        .OnComplete([&] { ++done; });
    w.Run(0.25);
    seq.Complete();
    EXPECT_FLOAT_EQ(w.transform.LocalPosition().x, 4.0f);
    EXPECT_FLOAT_EQ(w.transform.LocalScale().x, 0.0f);
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(done, 1);
}

TEST(TweenControlTest, TargetsAreKilledPausedAndResumedOnTheirOwn) {
    TweenWorld w;
    GameObject& other = w.world->CreateObject("Other");
    Tint& tint = w.object.AddComponent<Tint>();
    w.tweens.LocalMoveX(w.transform, 10.0f, 1.0f);
    w.tweens.Scale(w.transform, 2.0f, 1.0f);
    Sequence seq = w.tweens.CreateSequence();  // bound to its first tween's object
    seq.Append(w.tweens.LocalMoveY(w.transform, 10.0f, 1.0f));
    Tween fade = w.tweens.Fade(tint, 0.0f, 1.0f);  // bound to the component, not the object
    Tween otherMove = w.tweens.LocalMoveX(other.GetTransform(), 10.0f, 1.0f);

    w.Run(0.25);
    // The three are the x move, the scale and the sequence; the y move inside the sequence is not
    // counted separately. The fade is left out because it is bound to the component.
    EXPECT_EQ(w.tweens.Pause(w.transform), 3u);
    EXPECT_TRUE(w.tweens.IsTweening(w.transform));
    w.Run(0.25);
    // The paused tweens stay at their value from 0.25 s while the unpaused ones go on to the
    // halfway point.
    EXPECT_FLOAT_EQ(w.transform.LocalPosition().x, 2.5f);
    EXPECT_FLOAT_EQ(w.transform.LocalPosition().y, 2.5f);
    EXPECT_FLOAT_EQ(other.GetTransform().LocalPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(tint.color.a, 0.5f);
    // The tweens were paused through the transform and are resumed through the object, so both
    // must name the same target.
    EXPECT_EQ(w.tweens.Play(w.object), 3u);
    w.Run(0.25);
    // A total of 0.75 s has passed, but the move ran for only 0.5 s of it; resuming goes on from
    // 2.5 without a jump.
    EXPECT_FLOAT_EQ(w.transform.LocalPosition().x, 5.0f);

    EXPECT_EQ(w.tweens.KillTweensOf(w.transform), 3u);
    EXPECT_FALSE(w.tweens.IsTweening(w.object));
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(fade.IsActive());
    EXPECT_TRUE(otherMove.IsActive());
    EXPECT_TRUE(w.tweens.IsTweening(tint));

    fade.Pause();
    EXPECT_FALSE(fade.IsPlaying());
    w.Run(0.25);
    // Alpha was already 0.25 after 0.75 s of fading, and the paused quarter second does not lower
    // it further.
    EXPECT_FLOAT_EQ(tint.color.a, 0.25f);
    fade.Play();
    w.Run(0.25);
    EXPECT_FLOAT_EQ(tint.color.a, 0.0f);
    EXPECT_FLOAT_EQ(w.transform.LocalPosition().x, 5.0f);
}

// The target goes away while its tween runs: the tween is dropped without a callback and without touching
// the freed memory (the test build runs under AddressSanitizer).
TEST(TweenControlTest, TweensOfADestroyedTargetAreDropped) {
    struct Case {
        const char* name;
        std::function<Tween(TweenWorld&, Tint&, GameObject& doomed)> start;
        bool destroyComponentOnly;
    };
    const Case cases[] = {
        {"transform",
         [](TweenWorld& w, Tint&, GameObject& d) {
             return w.tweens.Move(d.GetTransform(), {5, 5}, 1);
         },
         false},
        {"colour of a removed component",
         [](TweenWorld& w, Tint& t, GameObject&) { return w.tweens.Fade(t, 0, 1); }, true},
        {"custom value of a destroyed owner",
         [](TweenWorld& w, Tint& t, GameObject&) {
             // The getter and setter hold a plain reference to the component. Passing it as the
             // first argument also binds the tween to it, so the tween is dropped before the
             // setter could reach freed memory.
             return w.tweens.To(
                 t, [&t] { return t.color.r; }, [&t](float v) { t.color.r = v; }, 0.0f, 1);
         },
         false},
        {"sequence of the object",
         [](TweenWorld& w, Tint&, GameObject& d) {
             Sequence s = w.tweens.CreateSequence();
             // No SetTarget is used here, so the sequence takes its target from the scale tween,
             // the first one appended after the interval.
             s.AppendInterval(0.25f).Append(w.tweens.Scale(d.GetTransform(), 3.0f, 1.0f));
             return Tween(s);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenWorld w;
        GameObject& doomed = w.world->CreateObject("Doomed");
        Tint& tint = doomed.AddComponent<Tint>();
        int calls = 0;
        // Both callbacks raise the same counter, so a late completion would be noticed as well as
        // a late update.
        Tween tween = c.start(w, tint, doomed).OnComplete([&] { ++calls; }).OnUpdate([&] { ++calls; });
        w.Run(0.5);
        if (c.destroyComponentOnly) {
            w.world->Destroy(&tint);
        } else {
            w.world->Destroy(&doomed);
        }
        w.Run(kStep);  // the target lives to the end of this frame
        // The count is taken only after the frame in which the target is removed, since an update
        // in that frame is still legitimate. It must be above zero, or the later comparison would
        // prove nothing.
        const int callsBefore = calls;
        EXPECT_GT(callsBefore, 0);
        w.Run(1.0);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(calls, callsBefore);
        EXPECT_EQ(w.tweens.ActiveCount(), 0u);
    }
}

TEST(TweenControlTest, ASequenceOutlivesANestedTargetWhenBoundElsewhere) {
    TweenWorld w;
    GameObject& doomed = w.world->CreateObject("Doomed");
    int ends = 0;
    Sequence seq = w.tweens.CreateSequence();
    seq.Append(w.tweens.LocalMoveX(doomed.GetTransform(), 4.0f, 1.0f))
        .Join(w.tweens.LocalMoveX(w.transform, 4.0f, 1.0f))
        .AppendCallback([&] { ++ends; })
        .SetTarget(w.object);
    w.Run(0.5);
    w.world->Destroy(&doomed);
    w.Run(0.5);
    // Only the nested move of the destroyed object is lost. The joined one reaches 4 at one
    // second, and the callback behind both still fires.
    EXPECT_FLOAT_EQ(w.transform.LocalPosition().x, 4.0f);
    EXPECT_EQ(ends, 1);
}

TEST(TweenControlTest, ZeroTimeScaleStopsGameTimeTweensButNotRealTimeOnes) {
    TweenWorld w;
    GameObject& other = w.world->CreateObject("Other");
    Tween game = w.tweens.LocalMoveX(w.transform, 10.0f, 1.0f);
    // SetUpdate(true) puts a tween on real time, so the time scale does not affect it.
    Tween real = w.tweens.LocalMoveX(other.GetTransform(), 10.0f, 1.0f).SetUpdate(true);
    int realTicks = 0;
    Sequence realSeq = w.tweens.CreateSequence();
    realSeq.AppendInterval(0.25f).AppendCallback([&] { ++realTicks; }).SetLoops(-1).SetUpdate(true);
    w.Run(0.25);
    w.world->GetTime().SetTimeScale(0.0f);
    w.Run(0.5);
    // Game time stood still after 0.25 s, which leaves x at 2.5. Real time reached 0.75 s, hence
    // 7.5 and three rounds of the quarter-second sequence.
    EXPECT_FLOAT_EQ(w.transform.LocalPosition().x, 2.5f);
    EXPECT_FLOAT_EQ(other.GetTransform().LocalPosition().x, 7.5f);
    EXPECT_EQ(realTicks, 3);
    w.world->GetTime().SetTimeScale(0.5f);
    w.Run(0.5);
    // At half speed 0.5 s of real time adds 0.25 s of game time, which takes the move to its
    // midpoint. The real-time move has passed its one second and ended.
    EXPECT_FLOAT_EQ(w.transform.LocalPosition().x, 5.0f);
    EXPECT_FALSE(real.IsActive());
    EXPECT_TRUE(game.IsActive());
}

TEST(TweenControlTest, CallbacksMayStartAndKillTweensDuringAStep) {
    // Grow, then settle from the completion, as a pop-in does.
    TweenWorld w;
    w.tweens.Scale(w.transform, 1.5f, 0.25f).OnComplete([&] {
        // The tween that is just completing belongs to this target too, so the kill reaches the
        // tween whose callback is running. The new tween is started after it and is therefore
        // spared.
        w.tweens.KillTweensOf(w.transform);
        w.tweens.Scale(w.transform, 1.0f, 0.25f);
    });
    w.Run(0.25);
    EXPECT_FLOAT_EQ(w.transform.LocalScale().x, 1.5f);  // the new tween first moves in the next step
    EXPECT_TRUE(w.tweens.IsTweening(w.transform));
    w.Run(0.125);
    // Halfway from 1.5 to 1.0, so the second tween took its start from the scale the first one
    // left behind.
    EXPECT_FLOAT_EQ(w.transform.LocalScale().x, 1.25f);
    w.Run(0.125);
    EXPECT_FLOAT_EQ(w.transform.LocalScale().x, 1.0f);
    EXPECT_FALSE(w.tweens.IsTweening(w.transform));

    // A callback kills a tween later in the same step, and one made in that step: both skipped at once.
    GameObject& other = w.world->CreateObject("Other");
    int laterUpdates = 0;
    // The handle is declared empty first so that the callback can capture it by reference, and is
    // filled below. That tween is created second, so its turn in a step comes after the one that
    // kills it.
    Tween later;
    // With a duration of a single step this tween completes in the first one, before the other has
    // had an update.
    w.tweens.LocalMoveX(w.transform, 1.0f, kStep).OnComplete([&] {
        later.Kill();
        w.tweens.LocalMoveY(other.GetTransform(), 5.0f, 1.0f);
        w.tweens.KillTweensOf(other.GetTransform());
    });
    later = w.tweens.LocalMoveX(other.GetTransform(), 8.0f, 1.0f).OnUpdate([&] { ++laterUpdates; });
    w.Run(1.0);
    EXPECT_EQ(laterUpdates, 0);
    EXPECT_EQ(other.GetTransform().LocalPosition().x, 0.0f);
    EXPECT_EQ(other.GetTransform().LocalPosition().y, 0.0f);

    // Killing a target's tweens with completion keeps the tween a completion starts on that target.
    w.tweens.LocalMoveX(other.GetTransform(), 2.0f, 1.0f).OnComplete([&] {
        w.tweens.LocalMoveX(other.GetTransform(), 6.0f, 1.0f);
    });
    // The returned count covers only the tween that was there at the call, not the one its
    // completion adds.
    EXPECT_EQ(w.tweens.KillTweensOf(other.GetTransform(), true), 1u);
    // The new tween is active but has not moved yet, so x is still the end value of the completed
    // one.
    EXPECT_EQ(other.GetTransform().LocalPosition().x, 2.0f);
    EXPECT_TRUE(w.tweens.IsTweening(other.GetTransform()));
    w.Run(1.0);
    EXPECT_FLOAT_EQ(other.GetTransform().LocalPosition().x, 6.0f);

    // A tween that kills itself from its update, and one that completes itself there.
    int completions = 0;
    // The callback needs the handle of the very tween it belongs to, so the variable must exist
    // before the tween is made and must outlive its updates.
    Tween self;
    self = w.tweens.LocalMoveX(w.transform, 9.0f, 1.0f).OnUpdate([&] { self.Kill(); }).OnComplete([&] {
        ++completions;
    });
    Tween eager;
    eager = w.tweens.Scale(w.transform, 4.0f, 1.0f).OnUpdate([&] { eager.Complete(); }).OnComplete([&] {
        ++completions;
    });
    w.Run(0.5);
    // The killed tween raises no completion and the self-completing one raises exactly one,
    // although Complete is called from within its own step.
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(w.transform.LocalScale().x, 4.0f);
    EXPECT_EQ(w.tweens.ActiveCount(), 0u);
}

TEST(TweenControlTest, EachWorldHasItsOwnTweenerForItsLifetime) {
    auto first = std::make_unique<engine::World>();
    // Asking for the same system again gives the same instance, so references to the tweener can
    // be kept as long as the world lives.
    Tweener& a = first->System<engine::Tweener>();
    EXPECT_EQ(&first->System<engine::Tweener>(), &a);
    GameObject& object = first->CreateObject("A");
    // Ten seconds is far longer than the test steps this world, so the tween is still running when
    // the world is destroyed.
    Tween leftover = a.LocalMoveX(object.GetTransform(), 1.0f, 10.0f);
    {
        TweenWorld second;
        EXPECT_NE(&second.tweens, &a);
        second.tweens.LocalMoveX(second.transform, 1.0f, 1.0f);
        second.Run(0.5);
        EXPECT_FLOAT_EQ(second.transform.LocalPosition().x, 0.5f);
        EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 0.0f);  // only ticked worlds step
    }
    first->Tick(kStep);
    EXPECT_TRUE(leftover.IsActive());
    // Destroying the world takes its tweener along while a handle still exists, and the handle has
    // to report inactive from then on.
    first.reset();
    EXPECT_FALSE(leftover.IsActive());
    leftover.Kill(true);  // the world and its tweener are gone; the handle stays safe

    auto third = std::make_unique<engine::World>();
    // A new world starts with no tweens, so nothing is carried over from the worlds before it.
    EXPECT_EQ(third->System<engine::Tweener>().ActiveCount(), 0u);
}

}  // namespace
