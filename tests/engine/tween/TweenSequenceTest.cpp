/*
 * Builds sequences of tweens, intervals and callbacks, advances game time with TweenWorld::Run,
 * and compares transforms, counters and logged times with a timeline worked out by hand. Run takes
 * a span and not a point in time, so the expectations depend on the sum of the runs before them.
 * Looping, playing backwards, nesting, early completion and refused additions are covered, each
 * test in a world of its own.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneTestSupport.h"
#include "engine/tween/TweenTestSupport.h"

using engine::GameObject;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using tweentest::TweenWorld;

namespace {

// Notes "<label>@<game time>".
struct TimedLog {
    explicit TimedLog(engine::World& w) : world(w) {}
    engine::World& world;
    std::vector<std::string> lines;
    // The returned callback copies the label but keeps a pointer to this log, so the log must stay
    // where it is for as long as the callback can fire. The time is read when the callback runs,
    // not when Note is called.
    std::function<void()> Note(std::string label) {
        return
            [this, label] { lines.push_back(fmt::format("{}@{}", label, world.GetTime().TimeSinceStart())); };
    }
};

TEST(TweenSequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirTimesAndFireOnce) {
    TweenWorld w;
    GameObject& other = w.world->CreateObject("Other");
    engine::Transform& b = other.GetTransform();
    TimedLog log(*w.world);
    Sequence seq = w.tweens.CreateSequence();
    // The resulting timeline: A and B from 0 to 0.5, a gap up to 0.75 where c1 fires, then D until
    // 1.25. C (0.125 to 0.375) and c0 (0.25) are placed at absolute times inside it and leave the
    // total duration unchanged.
    seq.Append(w.tweens.LocalMoveX(w.transform, 1.0f, 0.5f).OnComplete(log.Note("A")))
        .Join(w.tweens.Scale(w.transform, 2.0f, 0.5f).OnComplete(log.Note("B")))
        .AppendInterval(0.25f)
        .AppendCallback(log.Note("c1"))
        .Insert(0.125f, w.tweens.LocalMoveY(b, 1.0f, 0.25f).OnComplete(log.Note("C")))
        .InsertCallback(0.25f, log.Note("c0"))
        .Append(w.tweens.LocalMoveX(b, 5.0f, 0.5f).OnComplete(log.Note("D")));
    seq.OnComplete(log.Note("seq"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);

    w.Run(0.0625);
    EXPECT_EQ(b.LocalPosition().y, 0.0f);  // C has not been reached
    w.Run(0.1875);
    EXPECT_FLOAT_EQ(w.transform.LocalPosition().x, 0.5f);  // A and B run side by side
    EXPECT_FLOAT_EQ(w.transform.LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(b.LocalPosition().y, 0.5f);
    w.Run(0.25);
    // D reads its start when the sequence reaches it, not when it was made.
    b.SetLocalPosition({3.0f, b.LocalPosition().y, 0.0f});
    // One second in, D is halfway from 3 to 5. Had it kept the x of 0 from its creation, this
    // would read 2.5.
    w.Run(0.5);
    EXPECT_FLOAT_EQ(b.LocalPosition().x, 4.0f);
    w.Run(1.0);
    // A and B end together and are reported in the order they were added; the sequence's own
    // callback comes after its last tween. The times are exact binary fractions, so they print
    // without rounding digits.
    const std::vector<std::string> expected = {"c0@0.25", "C@0.375", "A@0.5",   "B@0.5",
                                               "c1@0.75", "D@1.25",  "seq@1.25"};
    EXPECT_EQ(log.lines, expected);
    EXPECT_FALSE(seq.IsActive());
}

TEST(TweenSequenceTest, RestartingLoopRewindsTweensToTheirOwnStartValues) {
    // A blinking star: wait, grow, shrink, move; endlessly.
    TweenWorld w;
    w.transform.SetLocalScale({0, 0, 0});
    int fades = 0;
    int moves = 0;
    Sequence seq = w.tweens.CreateSequence();
    // One loop lasts 1 s: the first callback at 0.5, growth until 0.75, shrinking until 1.0 and
    // the second callback right at the end. So at 1.625 the second loop is halfway through
    // growing, with counts of 2 and 1.
    seq.AppendInterval(0.5f)
        .AppendCallback([&] { ++fades; })
        .Append(w.tweens.Scale(w.transform, 1.0f, 0.25f))
        .Append(w.tweens.Scale(w.transform, 0.0f, 0.25f))
        .AppendCallback([&] { ++moves; })
        .SetLoops(-1);
    struct Expect {
        double at;
        float scale;
        int fades;
        int moves;
    };
    const Expect expectations[] = {
        {0.25, 0.0f, 0, 0}, {0.625, 0.5f, 1, 0}, {0.75, 1.0f, 1, 0},  {0.875, 0.5f, 1, 0},
        {1.0, 0.0f, 1, 1},  {1.25, 0.0f, 1, 1},  {1.625, 0.5f, 2, 1}, {3.0, 0.0f, 3, 3},
    };
    double now = 0.0;
    for (const Expect& e : expectations) {
        SCOPED_TRACE(e.at);
        // The table holds times since the start, so each run covers just the difference.
        w.Run(e.at - now);
        now = e.at;
        EXPECT_NEAR(w.transform.LocalScale().x, e.scale, 1e-5f);
        EXPECT_EQ(fades, e.fades);
        EXPECT_EQ(moves, e.moves);
    }
    EXPECT_TRUE(seq.IsActive());
}

TEST(TweenSequenceTest, YoyoPlaysTheTimelineBackwards) {
    TweenWorld w;
    int passes = 0;
    int completions = 0;
    Sequence seq = w.tweens.CreateSequence();
    seq.Append(w.tweens.LocalMoveX(w.transform, 4.0f, 1.0f))
        .AppendCallback([&] { ++passes; })
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++completions; });
    // The first pass ends at 1.0 with x at 4; half a second back along the timeline leaves 2.
    w.Run(1.5);
    EXPECT_FLOAT_EQ(w.transform.LocalPosition().x, 2.0f);
    w.Run(0.5);
    EXPECT_FLOAT_EQ(w.transform.LocalPosition().x, 0.0f);
    EXPECT_EQ(passes, 1);  // the turn at the end does not pass the callback twice
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST(TweenSequenceTest, NestedSequenceRestartsWithItsParent) {
    TweenWorld w;
    int innerStarts = 0;
    Sequence inner = w.tweens.CreateSequence();
    inner.AppendCallback([&] { ++innerStarts; }).Append(w.tweens.LocalMoveX(w.transform, 1.0f, 0.5f));
    Sequence outer = w.tweens.CreateSequence();
    outer.AppendInterval(0.25f).Append(inner).SetDelay(0.25f).SetLoops(3);
    // Delay 0.25, interval 0.25, then half of the inner move. The delay is spent once, so each
    // loop takes 0.75 s and the whole ends at 0.25 + 3 * 0.75 = 2.5.
    w.Run(0.25 + 0.5);
    EXPECT_FLOAT_EQ(w.transform.LocalPosition().x, 0.5f);
    EXPECT_EQ(innerStarts, 1);
    w.Run(0.4375);  // 0.1875 into the second loop: back at the start, waiting
    EXPECT_FLOAT_EQ(w.transform.LocalPosition().x, 0.0f);
    EXPECT_EQ(innerStarts, 1);
    w.Run(1.3125);
    EXPECT_FLOAT_EQ(w.transform.LocalPosition().x, 1.0f);
    EXPECT_EQ(innerStarts, 3);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST(TweenSequenceTest, ATweenInsideAnEndedSequenceNeverRunsOnItsOwn) {
    TweenWorld w;
    GameObject& other = w.world->CreateObject("Other");
    Sequence seq = w.tweens.CreateSequence();
    w.tweens.LocalMoveY(other.GetTransform(), 1.0f, 10.0f);  // listed between the sequence and its tween
    Tween nested = w.tweens.LocalMoveX(w.transform, 5.0f, 1.0f);
    seq.Append(nested);
    seq.Complete();
    EXPECT_FLOAT_EQ(w.transform.LocalPosition().x, 5.0f);
    EXPECT_FALSE(nested.IsActive());
    // Moved away from the end value so that a late write by the nested tween would show; the run
    // below is longer than its whole duration.
    w.transform.SetLocalPosition({0, 0, 0});
    w.Run(2.0);
    EXPECT_EQ(w.transform.LocalPosition().x, 0.0f);
}

TEST(TweenSequenceTest, RefusesTweensItCannotOwnAndAdditionsAfterItStarted) {
    TweenWorld w;
    // Captures from here to the end of the test, so the line counts below add up: three refusals,
    // then one, then one more.
    scenetest::LogCapture logs;
    Tween shared = w.tweens.LocalMoveX(w.transform, 2.0f, 1.0f);
    Sequence first = w.tweens.CreateSequence();
    Sequence second = w.tweens.CreateSequence();
    first.Append(shared);
    second.Append(shared);  // already owned by the first
    first.Append(first);    // itself
    second.Append(first);   // fine: a sequence in a sequence
    first.Append(second);   // would contain itself
    EXPECT_EQ(logs.Lines().size(), 3u);
    // Both stay at 1 s, which shows the refused additions left no trace: taking the shared tween
    // as well would have made the second 2 s long.
    EXPECT_FLOAT_EQ(first.Duration(), 1.0f);
    EXPECT_FLOAT_EQ(second.Duration(), 1.0f);

    Sequence running = w.tweens.CreateSequence();
    running.AppendInterval(1.0f);
    w.Run(0.0625);
    running.AppendInterval(5.0f);
    EXPECT_EQ(logs.Lines().size(), 4u);
    EXPECT_FLOAT_EQ(running.Duration(), 1.0f);
    Tween started = w.tweens.LocalMoveY(w.transform, 1.0f, 1.0f);
    w.Run(0.0625);
    Sequence late = w.tweens.CreateSequence();
    late.Append(started);  // already running on its own
    EXPECT_EQ(logs.Lines().size(), 5u);
    EXPECT_TRUE(started.IsActive());

    w.Run(1.0);
    EXPECT_FLOAT_EQ(w.transform.LocalPosition().x, 2.0f);  // the nested tween played once, through `second`
}

}  // namespace
