/*
 * Runs single tweens of each kind in small worlds and compares the animated value at chosen times
 * with results worked out by hand. A tween is created, given its options before time advances,
 * then driven by TweenWorld::Run; one test steps a Tweener directly instead. Most tests are tables
 * whose cases each get a fresh world, so no tween or changed default carries over. The later tests
 * cover delays, loops, rotation modes, relative and reversed ends, the default ease and unusual
 * durations.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/tween/TweenTestSupport.h"

using engine::Ease;
using engine::LoopType;
using engine::RotateMode;
using engine::Transform;
using engine::Tween;
using engine::TweenColor;
using engine::Tweener;
using engine::Vector3;
using tweentest::kStep;
using tweentest::Tint;
using tweentest::TweenWorld;

namespace {

// Every kind of value tween, on a child whose parent is moved, turned and scaled, so that world and local
// values differ: halfway and at the end of a 1 s linear tween.
TEST(TweenTest, EachKindReachesItsEndLinearlyAndLeavesTheOtherAxesAlone) {
    // One row per kind of tween: start launches it and read flattens the affected value into
    // floats, so a single loop can check positions, angles and colours alike. The shared parameter
    // list lets each lambda pick the target it needs and ignore the others.
    struct Case {
        std::string name;
        std::function<Tween(Tweener&, Transform&, Tint&, Vector3&)> start;
        std::function<std::vector<float>(Transform&, Tint&, Vector3&)> read;
        std::vector<float> half;
        std::vector<float> end;
    };
    auto local = [](Transform& t, Tint&, Vector3&) {
        return std::vector<float>{t.LocalPosition().x, t.LocalPosition().y, t.LocalPosition().z};
    };
    // Goes through the parent, unlike the local reader above: local x of 3 under the parent at 10
    // with scale 2 reads as 16.
    auto world = [](Transform& t, Tint&, Vector3&) {
        return std::vector<float>{t.Position().x, t.Position().y, t.Position().z};
    };
    auto scale = [](Transform& t, Tint&, Vector3&) {
        return std::vector<float>{t.LocalScale().x, t.LocalScale().y, t.LocalScale().z};
    };
    auto color = [](Transform&, Tint& tint, Vector3&) {
        return std::vector<float>{tint.color.r, tint.color.g, tint.color.b, tint.color.a};
    };
    // Start: world position (12, 22, 0) = parent (10, 20) + 2 × local (1, 1); scale (1, 1, 1); angle 30
    // locally, 40 in the world; tint (1, 1, 1, 1); custom vector (1, 2, 3).
    const std::vector<Case> cases = {
        {"Move",
         [](Tweener& tw, Transform& t, Tint&, Vector3&) {
             // The target is in world space: halfway between (12, 22) and (16, 30) is (14, 26),
             // even though the local position moves from (1, 1) to (3, 5).
             return tw.Move(t, {16, 30, 0}, 1);
         },
         world,
         {14, 26, 0},
         {16, 30, 0}},
        {"MoveX",
         [](Tweener& tw, Transform& t, Tint&, Vector3&) { return tw.MoveX(t, 16, 1); },
         world,
         {14, 22, 0},
         {16, 22, 0}},
        {"MoveY",
         [](Tweener& tw, Transform& t, Tint&, Vector3&) { return tw.MoveY(t, 18, 1); },
         world,
         {12, 20, 0},
         {12, 18, 0}},
        {"LocalMove",
         [](Tweener& tw, Transform& t, Tint&, Vector3&) {
             return tw.LocalMove(t, {3, -1, 4}, 1);
         },
         local,
         {2, 0, 2},
         {3, -1, 4}},
        {"LocalMoveX",
         [](Tweener& tw, Transform& t, Tint&, Vector3&) { return tw.LocalMoveX(t, 5, 1); },
         local,
         {3, 1, 0},
         {5, 1, 0}},
        {"LocalMoveY",
         [](Tweener& tw, Transform& t, Tint&, Vector3&) { return tw.LocalMoveY(t, -3, 1); },
         local,
         {1, -1, 0},
         {1, -3, 0}},
        {"ScaleUniform",
         [](Tweener& tw, Transform& t, Tint&, Vector3&) { return tw.Scale(t, 3.0f, 1); },
         scale,
         {2, 2, 2},
         {3, 3, 3}},
        {"ScaleToZero",
         [](Tweener& tw, Transform& t, Tint&, Vector3&) { return tw.Scale(t, 0.0f, 1); },
         scale,
         {0.5f, 0.5f, 0.5f},
         {0, 0, 0}},
        {"ScalePerAxis",
         [](Tweener& tw, Transform& t, Tint&, Vector3&) {
             // Naming Vector3 selects the per-axis overload. The z target equals its start, so
             // that axis has to stay at 1.
             return tw.Scale(t, Vector3{2, 0, 1}, 1);
         },
         scale,
         {1.5f, 0.5f, 1},
         {2, 0, 1}},
        {"ScaleX",
         [](Tweener& tw, Transform& t, Tint&, Vector3&) { return tw.ScaleX(t, 0, 1); },
         scale,
         {0.5f, 1, 1},
         {0, 1, 1}},
        {"ScaleY",
         [](Tweener& tw, Transform& t, Tint&, Vector3&) { return tw.ScaleY(t, 5, 1); },
         scale,
         {1, 3, 1},
         {1, 5, 1}},
        {"LocalRotate",
         [](Tweener& tw, Transform& t, Tint&, Vector3&) { return tw.LocalRotate(t, 90, 1); },
         [](Transform& t, Tint&, Vector3&) { return std::vector<float>{t.LocalRotationZ()}; },
         {60},
         {90}},
        {"Rotate",
         [](Tweener& tw, Transform& t, Tint&, Vector3&) { return tw.Rotate(t, 100, 1); },
         [](Transform& t, Tint&, Vector3&) {
             // Reads both spaces at once. Under the parent turned by 10 degrees, a world angle of
             // 100 must come out as 90 locally, and the halfway point as 70 and 60.
             return std::vector<float>{t.WorldRotationZ(), t.LocalRotationZ()};
         },
         {70, 60},
         {100, 90}},
        {"ColorTo",
         [](Tweener& tw, Transform&, Tint& tint, Vector3&) {
             return tw.ColorTo(tint, TweenColor{0, 0, 0, 0.3f}, 1);
         },
         color,
         {0.5f, 0.5f, 0.5f, 0.65f},
         {0, 0, 0, 0.3f}},
        {"Fade",
         [](Tweener& tw, Transform&, Tint& tint, Vector3&) { return tw.Fade(tint, 0.0f, 1); },
         color,
         {1, 1, 1, 0.5f},
         {1, 1, 1, 0}},
        {"CustomFloat",
         [](Tweener& tw, Transform&, Tint& tint, Vector3&) {
             // The getter supplies the start value and the setter receives each new one: green
             // goes from 1 over 3 to 5 while the other channels stay put.
             return tw.To(
                 tint, [&tint] { return tint.color.g; }, [&tint](float v) { tint.color.g = v; }, 5.0f, 1);
         },
         color,
         {1, 3, 1, 1},
         {1, 5, 1, 1}},
        {"CustomVector",
         [](Tweener& tw, Transform&, Tint& tint, Vector3& v) {
             // Both lambdas refer to the caller's vector, so it has to live until the tween's last
             // update.
             return tw.To(
                 tint, [&v] { return v; }, [&v](const Vector3& n) { v = n; }, Vector3{3, 0, 7}, 1);
         },
         [](Transform&, Tint&, Vector3& v) {
             return std::vector<float>{v.x, v.y, v.z};
         },
         {2, 1, 5},
         {3, 0, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenWorld w;
        engine::GameObject& parent = w.world->CreateObject("Parent");
        parent.GetTransform().SetLocalPosition({10, 20, 0});
        parent.GetTransform().SetLocalScale({2, 2, 1});
        // Only the rotation case hangs under a turned parent, which keeps the position maths simple.
        engine::GameObject& turned = w.world->CreateObject("Turned");
        turned.GetTransform().SetLocalRotationZ(10);
        // Chosen by the row's name, so renaming the "Rotate" row would put it under the unturned
        // parent, where world and local angles are equal and its expected values no longer fit.
        w.object.SetParent(c.name == "Rotate" ? &turned : &parent, false);
        // Set after parenting, so these are plain local values under the chosen parent and give
        // the start state listed above the table.
        w.transform.SetLocalPosition({1, 1, 0});
        w.transform.SetLocalRotationZ(30);
        Tint& tint = w.object.AddComponent<Tint>();
        Vector3 custom{1, 2, 3};
        int updates = 0;
        int completions = 0;
        // No ease is set, so the halfway values hold only while the tweener's default is linear.
        Tween tween = c.start(w.tweens, w.transform, tint, custom);
        tween.OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
        w.Run(0.5);
        const std::vector<float> half = c.read(w.transform, tint, custom);
        // Fatal on purpose, because the loop below indexes c.half by the size of what was read.
        // Rows must keep half and end as long as the result of their reader.
        ASSERT_EQ(half.size(), c.half.size());
        for (size_t i = 0; i < half.size(); ++i) {
            EXPECT_NEAR(half[i], c.half[i], 1e-4f) << "half, component " << i;
        }
        EXPECT_TRUE(tween.IsActive());
        w.Run(0.5);
        const std::vector<float> end = c.read(w.transform, tint, custom);
        for (size_t i = 0; i < end.size(); ++i) {
            EXPECT_NEAR(end[i], c.end[i], 1e-4f) << "end, component " << i;
        }
        EXPECT_FALSE(tween.IsActive());
        // One second in steps of 0.0625 s gives 16 updates, the finishing step included.
        EXPECT_EQ(updates, 16);
        EXPECT_EQ(completions, 1);
        // Time goes on after the end, to show that completion is reported once.
        w.Run(0.5);
        EXPECT_EQ(completions, 1);
    }
}

TEST(TweenTest, DelayWaitsThenReadsTheStartValue) {
    TweenWorld w;
    Tween tween = w.tweens.LocalMoveX(w.transform, 10.0f, 1.0f).SetDelay(0.5f);
    w.Run(0.25);
    EXPECT_EQ(w.transform.LocalPosition().x, 0.0f);
    // Moved by someone else during the delay: the tween starts from there.
    w.transform.SetLocalPosition({6, 0, 0});
    // The first 0.25 s uses up the delay and the rest is half of the tween, from 6 to 10, hence 8.
    // A start value read at creation would have given 5.
    w.Run(0.25 + 0.5);
    EXPECT_NEAR(w.transform.LocalPosition().x, 8.0f, 1e-5f);
    w.Run(0.5);
    EXPECT_EQ(w.transform.LocalPosition().x, 10.0f);
    EXPECT_FALSE(tween.IsActive());

    // A delay ending inside a frame: the rest of that frame already counts.
    w.tweens.LocalMoveY(w.transform, 10.0f, 1.0f).SetDelay(0.1f);
    // 0.25 - 0.1 leaves 0.15 s of movement, hence 1.5. The delay ends 0.0375 s into the second
    // 0.0625 s step; dropping the rest of that step would give 1.25.
    w.Run(0.25);
    EXPECT_NEAR(w.transform.LocalPosition().y, 1.5f, 1e-5f);
}

TEST(TweenTest, LoopsRestartYoyoAndIncrement) {
    // The at field counts from creation, delay included. At 1.75 the tween has played 1.25 s, a
    // quarter into its second loop: 2.5 for restart, 7.5 for yoyo, and 10 * (1 - 0.25^2) = 9.375
    // for yoyo with OutQuad. Incremental adds the full distance per finished loop, so at 3.0 it
    // stands at 2 * 10 + 5 = 25.
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        Ease ease;
        double at;
        float expected;
        bool activeAfter;
    };
    // A 1 s tween of local x from 0 to 10, after a delay of 0.5 s that counts only once.
    const Case cases[] = {
        {"restart, second loop", 2, LoopType::Restart, Ease::Linear, 1.75, 2.5f, true},
        {"restart, done", 2, LoopType::Restart, Ease::Linear, 3.0, 10.0f, false},
        {"yoyo, coming back", 2, LoopType::Yoyo, Ease::Linear, 1.75, 7.5f, true},
        // Backwards the curve is run in reverse time: OutQuad(0.75), not 1 - OutQuad(0.25).
        {"yoyo, eased back", 2, LoopType::Yoyo, Ease::OutQuad, 1.75, 9.375f, true},
        {"yoyo, even count ends at the start", 2, LoopType::Yoyo, Ease::Linear, 3.0, 0.0f, false},
        {"yoyo, odd count ends at the end", 3, LoopType::Yoyo, Ease::Linear, 4.0, 10.0f, false},
        {"incremental, third loop", 3, LoopType::Incremental, Ease::Linear, 3.0, 25.0f, true},
        {"incremental, done", 3, LoopType::Incremental, Ease::Linear, 4.0, 30.0f, false},
        {"endless restart", -1, LoopType::Restart, Ease::Linear, 10.75, 2.5f, true},
        {"endless yoyo", -1, LoopType::Yoyo, Ease::Linear, 11.75, 7.5f, true},
        {"zero counts as once", 0, LoopType::Restart, Ease::Linear, 1.5, 10.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenWorld w;
        int completions = 0;
        Tween tween = w.tweens.LocalMoveX(w.transform, 10.0f, 1.0f)
                          .SetDelay(0.5f)
                          .SetEase(c.ease)
                          .SetLoops(c.loops, c.type)
                          .OnComplete([&] { ++completions; });
        w.Run(c.at);
        EXPECT_NEAR(w.transform.LocalPosition().x, c.expected, 1e-4f);
        EXPECT_EQ(tween.IsActive(), c.activeAfter);
        // Completion and activity exclude each other: a tween that still has loops left must not
        // have reported its end, and a finished one reports it once however many loops it played.
        EXPECT_EQ(completions, c.activeAfter ? 0 : 1);
    }
}

TEST(TweenTest, EndlessIncrementalTurnsStayPreciseAndWhole) {
    // One turn per second for a million seconds in one long frame of a tweener stepped by hand.
    TweenWorld w;
    // This tweener is advanced by the Step calls alone; the world is never run here and just
    // provides the transform.
    Tweener manual;
    // Beyond360 is needed for a real turn, since the shortest way from 0 to 360 is no movement at
    // all. Incremental then continues each loop from where the last one ended.
    Tween spin = manual.LocalRotate(w.transform, 360.0f, 1.0f, RotateMode::Beyond360)
                     .SetLoops(-1, LoopType::Incremental);
    manual.Step(0.25f, 0.25f);
    EXPECT_NEAR(w.transform.LocalRotationZ(), 90.0f, 1e-3f);
    // A million whole turns later the quarter turn must still be there. An angle summed up to
    // 360,000,090 degrees could not hold it, as floats of that size are 32 apart.
    manual.Step(1000000.0f, 1000000.0f);
    EXPECT_NEAR(tweentest::Wrapped(w.transform.LocalRotationZ()), 90.0f, 0.01f);
    // Looks at the raw angle and not the wrapped one, so the stored value itself has to stay
    // small.
    EXPECT_LT(std::abs(w.transform.LocalRotationZ()), 720.0f);
    EXPECT_TRUE(spin.IsActive());
}

TEST(TweenTest, RotationTakesTheShortWayUnlessToldOtherwise) {
    // The half field is wrapped into one turn. Shortest from 350 to 10 moves by +20 and passes 0;
    // from 0 to 270 it moves by -90, so halfway is -45, or 315. Beyond360 takes the numbers
    // literally: 350 down to 10 passes 180.
    struct Case {
        RotateMode mode;
        float from;
        float to;
        float half;
    };
    const Case cases[] = {
        {RotateMode::Shortest, 350.0f, 10.0f, 0.0f},  {RotateMode::Shortest, 10.0f, 350.0f, 0.0f},
        {RotateMode::Shortest, 0.0f, 270.0f, 315.0f}, {RotateMode::Beyond360, 350.0f, 10.0f, 180.0f},
        {RotateMode::Beyond360, 0.0f, 720.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.from << " -> " << c.to << " mode " << static_cast<int>(c.mode));
        TweenWorld w;
        w.transform.SetLocalRotationZ(c.from);
        w.tweens.LocalRotate(w.transform, c.to, 1.0f, c.mode);
        w.Run(0.5);
        // The 0.001 added on both sides keeps results near zero off the wrapping point. Without
        // it, a tiny negative angle would wrap to almost 360 and miss an expected 0.
        EXPECT_NEAR(tweentest::Wrapped(w.transform.LocalRotationZ() + 0.001f), c.half + 0.001f, 1e-3f);
        w.Run(0.5);
        EXPECT_NEAR(tweentest::Wrapped(w.transform.LocalRotationZ() + 0.001f),
                    tweentest::Wrapped(c.to) + 0.001f, 1e-3f);
    }
    // Beyond360 through a whole number of turns really turns: a quarter of the way is 180 degrees.
    TweenWorld w;
    w.tweens.LocalRotate(w.transform, 720.0f, 1.0f, RotateMode::Beyond360);
    // Needed because the 0 to 720 row expects 0 halfway and at the end, which a tween that did not
    // move at all would satisfy too.
    w.Run(0.25);
    EXPECT_NEAR(w.transform.LocalRotationZ(), 180.0f, 1e-3f);
}

TEST(TweenTest, RelativeAndFromEnds) {
    struct Case {
        const char* name;
        // Applied right after creation, before any time has passed.
        std::function<void(Tween&)> options;
        float atOnce;
        float half;
        float end;
    };
    // Local x starts at 2; the tween is given 6 over 1 s.
    const Case cases[] = {
        {"absolute", [](Tween&) {}, 2.0f, 4.0f, 6.0f},
        {"relative", [](Tween& t) { t.SetRelative(); }, 2.0f, 5.0f, 8.0f},
        {"from", [](Tween& t) { t.From(); }, 6.0f, 4.0f, 2.0f},
        {"from, relative", [](Tween& t) { t.From(true); }, 8.0f, 5.0f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenWorld w;
        w.transform.SetLocalPosition({2, 0, 0});
        Tween tween = w.tweens.LocalMoveX(w.transform, 6.0f, 1.0f);
        c.options(tween);
        // Checked before the first run: From moves the target to the given end at once, to 6, or
        // to 2 + 6 = 8 when relative, and the tween then plays back to 2. The other two rows leave
        // the position alone until time advances.
        EXPECT_EQ(w.transform.LocalPosition().x, c.atOnce);
        w.Run(0.5);
        EXPECT_NEAR(w.transform.LocalPosition().x, c.half, 1e-5f);
        w.Run(0.5);
        EXPECT_NEAR(w.transform.LocalPosition().x, c.end, 1e-5f);
    }
}

TEST(TweenTest, DefaultEaseAppliesToTweensMadeAfterwards) {
    TweenWorld w;
    engine::GameObject& other = w.world->CreateObject("Other");
    w.tweens.LocalMoveX(w.transform, 1.0f, 1.0f);
    // The first tween exists already and keeps its linear ease although it has not run yet, so it
    // reaches 0.5 at half time while the second reaches 0.5^2 = 0.25.
    w.tweens.SetDefaultEase(Ease::InQuad);
    w.tweens.LocalMoveX(other.GetTransform(), 1.0f, 1.0f);
    w.Run(0.5);
    EXPECT_NEAR(w.transform.LocalPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(other.GetTransform().LocalPosition().x, 0.25f, 1e-5f);
    EXPECT_EQ(w.tweens.DefaultEase(), Ease::InQuad);
}

TEST(TweenTest, ZeroAndBrokenDurationsEndAtOnceAndEndlessOnesDoNotHang) {
    // Zero, negative and NaN durations are all expected to behave as no duration at all.
    for (float duration : {0.0f, -1.0f, std::nanf("")}) {
        SCOPED_TRACE(duration);
        TweenWorld w;
        int completions = 0;
        Tween once = w.tweens.LocalMoveX(w.transform, 4.0f, duration).OnComplete([&] { ++completions; });
        engine::GameObject& other = w.world->CreateObject("Other");
        // Loops of no length would never use up the frame's time, so the tweener has to get out of
        // counting them by itself; otherwise the run below would not return.
        Tween endless = w.tweens.LocalMoveY(other.GetTransform(), 3.0f, duration).SetLoops(-1);
        w.Run(kStep);
        EXPECT_EQ(w.transform.LocalPosition().x, 4.0f);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(once.IsActive());
        EXPECT_EQ(other.GetTransform().LocalPosition().y, 3.0f);
        // Sits at its end value yet stays active, because an endless tween has no last loop to
        // complete.
        EXPECT_TRUE(endless.IsActive());
    }
}

}  // namespace
