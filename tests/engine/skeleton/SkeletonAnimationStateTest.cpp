/*
 * Drives an AnimationState with hand-fed time steps and checks what it writes into a Skeleton and
 * which callbacks it raises. The fixture sends completions and events into one shared log, so
 * their relative order can be compared. Update moves time and raises the callbacks, while Apply
 * writes the bone values, so a bone is read after Update and then Apply. The expected numbers rest
 * on the chain fixture, in which walk lasts 1 s and wave 0.5 s.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonTestSupport.h"

namespace {

using engine::AnimationState;
using engine::Skeleton;
using engine::SkeletonEvent;
using skeletontest::LoadChain;
using skeletontest::LogCapture;

// A state on the chain fixture that writes every callback as "complete:<anim>" or "<event>@<anim>".
class SkeletonStateTest : public ::testing::Test {
protected:
    // The data is loaded first because state and skeleton are both built on it; if it is null, the
    // fatal assertion leaves SetUp before they are made. Completions on a track other than 0 get a
    // suffix, so blink ending on track 1 is logged as complete:blink#1.
    void SetUp() override {
        data = LoadChain();
        ASSERT_NE(data, nullptr);
        state = std::make_unique<AnimationState>(data);
        skeleton = std::make_unique<Skeleton>(data);
        state->completed.Add([this](int track, const std::string& name) {
            log.push_back("complete:" + name + (track ? "#" + std::to_string(track) : ""));
        });
        state->eventFired.Add([this](int, const std::string& name, const SkeletonEvent& e) {
            log.push_back(e.name + "@" + name);
            events.push_back(e);
        });
    }

    // Feeds time in equal steps, with a half-step margin so that rounding in t neither adds nor
    // drops one. For 2.5 s in steps of 0.25 s, t = 2.25 still runs because 2.375 < 2.5, and t =
    // 2.5 stops, giving ten updates. The step must be above zero or the loop would not end.
    void Run(float seconds, float step) {
        for (float t = 0.0f; t + step * 0.5f < seconds; t += step) {
            state->Update(step);
        }
    }

    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }

    // Both readers return the bone's local pose value, not its world transform.
    float Rotation(const char* bone) const { return skeleton->Pose().bones[data->FindBone(bone)].rotation; }
    float X(const char* bone) const { return skeleton->Pose().bones[data->FindBone(bone)].x; }

    std::shared_ptr<const engine::SkeletonData> data;
    std::unique_ptr<AnimationState> state;
    std::unique_ptr<Skeleton> skeleton;
    std::vector<std::string> log;
    std::vector<SkeletonEvent> events;
};

TEST_F(SkeletonStateTest, SetReplacesTheTrackAndPosesTheSkeleton) {
    EXPECT_EQ(state->CurrentAnimationName(0), "");
    ASSERT_TRUE(state->SetAnimation(0, "walk", true));
    // Without a mix the switch to wave below is immediate; with one, upper could still carry part
    // of walk's rotation when it is read.
    state->SetDefaultMix(0.0f);
    state->Update(0.5f);
    state->Apply(*skeleton);
    EXPECT_EQ(state->CurrentAnimationName(0), "walk");
    EXPECT_TRUE(state->IsLooping(0));
    EXPECT_NEAR(Rotation("upper"), 90.0f + 20.0f, 1e-3f);  // setup 90 + half of 0..40

    ASSERT_TRUE(state->SetAnimation(0, "wave", false));
    state->Update(0.25f);
    state->Apply(*skeleton);
    EXPECT_EQ(state->CurrentAnimationName(0), "wave");
    EXPECT_NEAR(Rotation("upper"), 90.0f, 1e-3f);  // no longer keyed: back to the setup pose
    EXPECT_NEAR(X("lower"), 2.5f, 1e-3f);

    state->ClearTrack(0);
    state->Apply(*skeleton);
    EXPECT_EQ(state->CurrentAnimationName(0), "");
    EXPECT_NEAR(X("lower"), 2.0f, 1e-3f);
}

// One queued switch on track 0. A positive delay counts from the start of the first animation,
// while zero or less counts from its end, or from the end of the current loop. Wave lasts 0.5 s,
// so a delay of -0.2 switches at 0.3 s.
struct QueueCase {
    const char* name;
    const char* first;
    bool firstLoops;
    float delay;
    float switchAt;  // seconds after the first started
};

TEST_F(SkeletonStateTest, QueuedAnimationStartsAtTheRightTimeAndKeepsTheRestOfTheStep) {
    const std::vector<QueueCase> cases = {
        {"after a one-shot", "wave", false, 0.0f, 0.5f},
        {"overlapping a one-shot's end", "wave", false, -0.2f, 0.3f},
        {"at the end of the running loop", "walk", true, 0.0f, 1.0f},
        {"a fixed delay after the start", "walk", true, 0.3f, 0.3f},
    };
    for (const QueueCase& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationState s(data);
        ASSERT_TRUE(s.SetAnimation(0, c.first, c.firstLoops));
        ASSERT_TRUE(s.AddAnimation(0, "idle", true, c.delay));
        EXPECT_EQ(s.QueuedCount(0), 1u);
        // The two updates bracket the switch: the first stops 0.05 s short of it and the second
        // goes 0.05 s past. That remainder must reach idle, so its track time is 0.05 and not 0.
        s.Update(c.switchAt - 0.05f);
        EXPECT_EQ(s.CurrentAnimationName(0), c.first);
        s.Update(0.1f);
        EXPECT_EQ(s.CurrentAnimationName(0), "idle");
        EXPECT_NEAR(s.TrackTime(0), 0.05f, 1e-4f);
        EXPECT_EQ(s.QueuedCount(0), 0u);
    }
}

TEST_F(SkeletonStateTest, QueueOnAnEmptyTrackWaitsItsDelayAndChainsSeveralInOneStep) {
    ASSERT_TRUE(state->AddAnimation(0, "wave", false, 0.5f));
    state->Update(0.4f);
    state->Apply(*skeleton);
    EXPECT_FLOAT_EQ(state->TrackTime(0), 0.0f);
    EXPECT_NEAR(X("lower"), 2.0f, 1e-4f);  // not started: setup pose
    state->Update(0.2f);
    EXPECT_NEAR(state->TrackTime(0), 0.1f, 1e-4f);

    // Two one-shots queued behind it all pass within one long step, each completing once, in order.
    ASSERT_TRUE(state->AddAnimation(0, "wave", false, 0.0f));
    ASSERT_TRUE(state->AddAnimation(0, "rest", false, 0.0f));
    // The first wave needs 0.4 s more and the second 0.5 s, which leaves 1.1 s for rest to finish
    // in. Rest stays current after completing, since nothing is queued behind it.
    state->Update(2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete:wave", "complete:wave", "complete:rest"}));
    EXPECT_EQ(state->CurrentAnimationName(0), "rest");
}

struct LoopCase {
    const char* name;
    float seconds;
    float step;
    int completions;
};

TEST_F(SkeletonStateTest, LoopingAnimationCompletesAtEachLoopEndAndOneShotOnlyOnce) {
    // A loop end reached exactly counts as passed: 3 s in steps of 0.25 s gives three completions.
    // So does 3.5 s taken at once, where a single update has to report all three.
    const std::vector<LoopCase> loops = {
        {"frames", 2.5f, 1.0f / 60.0f, 2},
        {"steps landing on the loop end", 3.0f, 0.25f, 3},
        {"one long step", 3.5f, 3.5f, 3},
    };
    for (const LoopCase& c : loops) {
        SCOPED_TRACE(c.name);
        log.clear();
        ASSERT_TRUE(state->SetAnimation(0, "walk", true));
        Run(c.seconds, c.step);
        EXPECT_EQ(Count("complete:walk"), c.completions);
    }

    log.clear();
    ASSERT_TRUE(state->SetAnimation(0, "wave", false));
    Run(3.0f, 1.0f / 60.0f);
    EXPECT_EQ(log, std::vector<std::string>{"complete:wave"});
    EXPECT_EQ(state->CurrentAnimationName(0), "wave");  // holds its last pose
    state->Apply(*skeleton);
    EXPECT_NEAR(X("lower"), 3.0f, 1e-4f);

    // Zero length, looping or not: it completes once.
    log.clear();
    // Wave is still held on track 0 here, and the exact log shows that it adds no further
    // completion while track 1 plays.
    ASSERT_TRUE(state->SetAnimation(1, "blink", true));
    Run(0.5f, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"flash@blink", "complete:blink#1"}));
}

struct EventCase {
    const char* name;
    float seconds;
    float step;
};

TEST_F(SkeletonStateTest, EventsFireOncePerCrossingIncludingAcrossTheLoopWrap) {
    // walk (1 s, looping) has "start" at 0, "step" at 0.25, "effect_rock" at 0.75 and "end" at 1. Over
    // 2.5 s each loop start and each event time passed fires exactly once, whatever the step size.
    const std::vector<EventCase> cases = {
        {"frames", 2.5f, 1.0f / 60.0f},
        {"steps landing on event times", 2.5f, 0.25f},
        {"steps straddling the wrap", 2.5f, 0.3125f},
        {"one step", 2.5f, 2.5f},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        ASSERT_TRUE(state->SetAnimation(0, "walk", true));
        // Steps of 0.25 s land right on event times, where an event could fire in the step that
        // ends there and again in the next. With 0.3125 the fourth step runs from 0.9375 to 1.25,
        // so it crosses the loop end and stops on the next step event.
        Run(c.seconds, c.step);
        EXPECT_EQ(Count("start@walk"), 3);  // 0, 1, 2
        EXPECT_EQ(Count("step@walk"), 3);   // 0.25, 1.25, 2.25
        EXPECT_EQ(Count("effect_rock@walk"), 2);
        EXPECT_EQ(Count("end@walk"), 2);
        EXPECT_EQ(Count("complete:walk"), 2);
    }

    // Across one wrap the order is: events before the end, the completion, then the new loop's events.
    ASSERT_TRUE(state->SetAnimation(0, "walk", true));
    state->Update(0.7f);
    // Start and step have fired by now, so both records are emptied before the update that runs
    // from 0.7 to 1.3 s across the wrap.
    log.clear();
    events.clear();
    state->Update(0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"effect_rock@walk", "end@walk", "complete:walk", "start@walk",
                                             "step@walk"}));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().intValue, 3);
    EXPECT_FLOAT_EQ(events.front().floatValue, 1.5f);
    EXPECT_EQ(events.front().stringValue, "rock");
}

TEST_F(SkeletonStateTest, CallbacksMayRestartTheAnimationThatJustEnded) {
    // A resting pile replays its one-shot whenever it completes.
    state->completed.Add([this](int track, const std::string& name) {
        // Runs inside Update, so the state has to accept SetAnimation while it reports a
        // completion. The fixture's own callback stays attached and logs the ends at 0.5, 1.0, 1.5
        // and 2.0 s, hence four in 2.2 s.
        if (name == "wave") {
            state->SetAnimation(track, "wave", false);
        }
    });
    ASSERT_TRUE(state->SetAnimation(0, "wave", false));
    Run(2.2f, 0.1f);
    EXPECT_EQ(Count("complete:wave"), 4);
    EXPECT_EQ(state->CurrentAnimationName(0), "wave");
}

TEST_F(SkeletonStateTest, MixCrossfadesBoneValuesFromTheOldAnimation) {
    // lean: upper +40 and root moved 2 along x; rest keys nothing.
    ASSERT_TRUE(state->SetAnimation(0, "lean", true));
    state->Update(0.5f);
    ASSERT_TRUE(state->SetAnimation(0, "rest", true));
    state->Update(AnimationState::kDefaultMix / 2);
    state->Apply(*skeleton);
    // Halfway through the mix half of lean is left: 90 + 40 / 2 = 110 for upper and 2 / 2 = 1 for
    // root.
    EXPECT_NEAR(Rotation("upper"), 110.0f, 1e-3f);
    EXPECT_NEAR(X("root"), 1.0f, 1e-3f);
    state->Update(AnimationState::kDefaultMix / 2);
    state->Apply(*skeleton);
    EXPECT_NEAR(Rotation("upper"), 90.0f, 1e-3f);
    EXPECT_NEAR(X("root"), 0.0f, 1e-3f);

    // A mix set for the pair overrides the default.
    state->SetMix("rest", "lean", 0.4f);
    ASSERT_TRUE(state->SetAnimation(0, "lean", true));
    // SetMix takes the old animation first, then the new one. After 0.1 of 0.4 s lean has a
    // quarter of the weight: 90 + 40 / 4 = 100 and 2 / 4 = 0.5.
    state->Update(0.1f);
    state->Apply(*skeleton);
    EXPECT_NEAR(Rotation("upper"), 100.0f, 1e-3f);
    EXPECT_NEAR(X("root"), 0.5f, 1e-3f);
}

TEST_F(SkeletonStateTest, UnknownNamesAndTracksAreLoggedAndChangeNothing) {
    // A running animation and a queued one are in place first, so a refused call that disturbed
    // either would be caught by the checks in the loop.
    ASSERT_TRUE(state->SetAnimation(0, "walk", true));
    ASSERT_TRUE(state->AddAnimation(0, "idle", true, 0.0f));
    struct Case {
        const char* name;
        std::function<bool()> call;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"set unknown", [&] { return state->SetAnimation(0, "jump", true); }, "\"jump\""},
        {"queue unknown", [&] { return state->AddAnimation(0, "jump", false, 0.0f); }, "\"jump\""},
        {"negative track", [&] { return state->SetAnimation(-1, "idle", true); }, "track -1"},
        {"track too high", [&] { return state->AddAnimation(99, "idle", true, 0.0f); }, "track 99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        EXPECT_FALSE(c.call());
        EXPECT_TRUE(capture.Contains(c.logged));
        EXPECT_EQ(state->CurrentAnimationName(0), "walk");
        EXPECT_EQ(state->QueuedCount(0), 1u);
    }
}

TEST_F(SkeletonStateTest, TimeScaleSpeedsUpAndRefusesBadValues) {
    ASSERT_TRUE(state->SetAnimation(0, "walk", true));
    state->SetTimeScale(2.0f);
    // Refused, so the scale stays 2 and an update of 0.25 s moves the track by 0.5 s.
    state->SetTimeScale(-1.0f);
    state->Update(0.25f);
    EXPECT_NEAR(state->TrackTime(0), 0.5f, 1e-5f);
    state->Update(-3.0f);
    EXPECT_NEAR(state->TrackTime(0), 0.5f, 1e-5f);
}

}  // namespace
