/*
 * Drives coroutine routines through whole world ticks and checks when they resume, when they end
 * and whether their frames are freed. A started routine runs at once to its first wait, and later
 * ticks resume it when that wait is over. Frame release is seen in two ways: a sentinel local
 * counts destructions, and a shared_ptr parameter loses a reference. The tick length is such that
 * 60 ticks make one second of real time.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/scene/SceneTestSupport.h"

using engine::Component;
using engine::GameObject;
using engine::Routine;
using engine::World;
using scenetest::EventLog;
using scenetest::kFrame;

namespace {

// Counts when its routine frame is destroyed (the destructor of a local runs).
struct FrameSentinel {
    // This points into the Runner that started the routine, so the frame has to be destroyed while
    // that component still exists.
    int* destroyed;
    ~FrameSentinel() { ++*destroyed; }
};

class Runner : public Component {
public:
    int steps = 0;
    int framesDestroyed = 0;

    // The wait is passed as a factory because a fresh awaiter is needed on each pass. It is taken
    // by value so that it lives in the coroutine frame, as a reference could dangle after the
    // first suspension.
    Routine Waits(std::function<engine::RoutineAwaiter()> wait, int repeat) {
        FrameSentinel sentinel{&framesDestroyed};
        for (int i = 0; i < repeat; ++i) {
            co_await wait();
            ++steps;
        }
    }
};

// The loop has no end of its own, so this routine stops only from outside. Its frame owns a copy
// of the pointer, which makes the use count show whether the frame is still there.
Routine CountFrames(std::shared_ptr<int> counter) {
    for (;;) {
        co_await engine::WaitNextFrame();
        ++*counter;
    }
}

// Frames until the first step of a routine waiting for `wait` once.
int FramesUntilStep(World& world, Runner& runner, std::function<engine::RoutineAwaiter()> wait,
                    int limit = 200) {
    // The count is reset so that an earlier use of the same runner cannot end the search at once.
    // A result of 1 means the wait was over in the very next tick.
    runner.steps = 0;
    runner.StartRoutine(runner.Waits(std::move(wait), 1));
    for (int frame = 1; frame <= limit; ++frame) {
        world.Tick(kFrame);
        if (runner.steps > 0) {
            return frame;
        }
    }
    return -1;
}

TEST(RoutineTest, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
    struct Case {
        const char* name;
        float timeScale;
        std::function<engine::RoutineAwaiter()> wait;
        int expectedFrames;  // -1: never within the limit
    };
    // With a scale of 2, one game second passes in 30 ticks instead of 60. The frozen game-time
    // wait uses up the whole limit of 200 ticks and yields -1.
    const std::vector<Case> cases = {
        {"next frame", 1.0f, [] { return engine::WaitNextFrame(); }, 1},
        {"zero seconds still waits a frame", 1.0f, [] { return engine::WaitSeconds(0); }, 1},
        {"one game second", 1.0f, [] { return engine::WaitSeconds(1.0); }, 60},
        {"one game second at double speed", 2.0f, [] { return engine::WaitSeconds(1.0); }, 30},
        {"game time frozen", 0.0f, [] { return engine::WaitSeconds(0.5); }, -1},
        {"real second while frozen", 0.0f, [] { return engine::WaitRealSeconds(1.0); }, 60},
        {"next frame while frozen", 0.0f, [] { return engine::WaitNextFrame(); }, 1},
    };
    for (const Case& c : cases) {
        World world;
        world.GetTime().SetTimeScale(c.timeScale);
        Runner& runner = world.CreateObject("R").AddComponent<Runner>();
        EXPECT_EQ(FramesUntilStep(world, runner, c.wait), c.expectedFrames) << c.name;
    }
}

TEST(RoutineTest, WaitUntilAndEndOfFrameResumeAtTheirPoints) {
    World world;
    Runner& runner = world.CreateObject("R").AddComponent<Runner>();
    bool open = false;
    // The condition reads the local flag by reference, so setting it later is visible to the
    // waiting routine.
    runner.StartRoutine(runner.Waits([&open] { return engine::WaitUntil([&open] { return open; }); }, 1));
    world.Tick(kFrame);
    world.Tick(kFrame);
    EXPECT_EQ(runner.steps, 0);
    open = true;
    // The step comes in the same tick in which the condition is first seen to be true, with no
    // extra frame of delay.
    world.Tick(kFrame);
    EXPECT_EQ(runner.steps, 1);

    // Started from Update, an end-of-frame wait resumes in that same frame, after LateUpdate.
    struct Late : Component {
        EventLog log;
        Routine AtEnd() {
            co_await engine::WaitForEndOfFrame();
            log.push_back("end of frame");
        }
        void Update() override {
            // The log is empty only on the first update, so just one end-of-frame routine is
            // started.
            if (log.empty()) {
                log.push_back("update");
                StartRoutine(AtEnd());
            }
        }
        void LateUpdate() override { log.push_back("late"); }
    };
    Late& late = world.CreateObject("L").AddComponent<Late>();
    world.Tick(kFrame);
    EXPECT_EQ(late.log, (EventLog{"update", "late", "end of frame"}));
}

TEST(RoutineTest, RoutinesRunToTheirFirstWaitWhenStarted) {
    World world;
    Runner& runner = world.CreateObject("R").AddComponent<Runner>();
    struct Immediate : Component {
        int before = 0;
        Routine Body() {
            ++before;
            co_await engine::WaitNextFrame();
        }
    };
    Immediate& immediate = runner.GetGameObject().AddComponent<Immediate>();
    // No tick has run yet, so the counter can reach 1 only through StartRoutine itself. The id is
    // non-zero because 0 reports a refused start.
    const uint64_t id = immediate.StartRoutine(immediate.Body());
    EXPECT_NE(id, 0u);
    EXPECT_EQ(immediate.before, 1);
    EXPECT_TRUE(world.Routines().IsRunning(id));
    world.Tick(kFrame);
    EXPECT_FALSE(world.Routines().IsRunning(id)) << "finished routines end";
}

TEST(RoutineTest, StoppingEndsRoutinesAndFreesTheirFrames) {
    World world;
    Runner& runner = world.CreateObject("R").AddComponent<Runner>();
    const auto next = [] { return engine::WaitNextFrame(); };
    const uint64_t first = runner.StartRoutine(runner.Waits(next, 100));
    runner.StartRoutine(runner.Waits(next, 100));
    runner.StartRoutine(runner.Waits(next, 100));
    world.Tick(kFrame);
    // Three routines share one step counter, so it grows by one per tick for each routine still
    // running: 3, then 5 once one has been stopped.
    EXPECT_EQ(runner.steps, 3);

    EXPECT_TRUE(runner.StopRoutine(first));
    EXPECT_FALSE(runner.StopRoutine(first)) << "already stopped";
    EXPECT_EQ(runner.framesDestroyed, 1);
    world.Tick(kFrame);
    EXPECT_EQ(runner.steps, 5);

    runner.StopAllRoutines();
    // The two remaining frames are released during the call itself, before another tick; with the
    // one stopped earlier that makes three.
    EXPECT_EQ(runner.framesDestroyed, 3);
    world.Tick(kFrame);
    EXPECT_EQ(runner.steps, 5);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST(RoutineTest, RoutinesEndWithTheirComponentButNotWhenItIsOnlyDisabled) {
    struct Case {
        const char* name;
        std::function<void(Runner&)> action;
        bool keepsRunning;
    };
    const std::vector<Case> cases = {
        {"component disabled", [](Runner& r) { r.SetEnabled(false); }, true},
        {"object deactivated", [](Runner& r) { r.GetGameObject().SetActive(false); }, false},
        {"parent deactivated", [](Runner& r) { r.GetGameObject().Parent()->SetActive(false); }, false},
        {"component destroyed (stops at once)", [](Runner& r) { r.Destroy(); }, false},
        {"parent destroyed (stops at once)", [](Runner& r) { r.GetGameObject().Parent()->Destroy(); }, false},
    };
    for (const Case& c : cases) {
        World world;
        GameObject& parent = world.CreateObject("Parent");
        Runner& runner = parent.CreateChild("Child").AddComponent<Runner>();
        // The counter lives outside the Runner because some of the actions destroy that component,
        // after which its members must not be read.
        auto steps = std::make_shared<int>(0);
        runner.StartRoutine(CountFrames(steps));
        world.Tick(kFrame);
        ASSERT_EQ(*steps, 1) << c.name;
        c.action(runner);
        world.Tick(kFrame);
        world.Tick(kFrame);
        // One step was made before the action, and two more follow only if the routine survives
        // it.
        EXPECT_EQ(*steps, c.keepsRunning ? 3 : 1) << c.name;
        EXPECT_EQ(world.Routines().Count(), c.keepsRunning ? 1u : 0u) << c.name;
        // Two owners mean this test and the live coroutine frame; one means that the frame and its
        // copy are gone.
        EXPECT_EQ(steps.use_count(), c.keepsRunning ? 2 : 1) << c.name << ": the frame was freed";
    }
}

// A coroutine cannot be destroyed while it is executing, so deactivation from inside takes effect
// when the body next suspends. The code up to that wait still runs, and the line after it does
// not.
TEST(RoutineTest, ARoutineCanDeactivateItsOwnObject) {
    struct SelfStopper : Component {
        int afterDeactivate = 0;
        int resumedLater = 0;
        Routine Body() {
            co_await engine::WaitNextFrame();
            GetGameObject().SetActive(false);
            ++afterDeactivate;  // runs on to its next wait, then ends
            co_await engine::WaitNextFrame();
            ++resumedLater;
        }
    };
    World world;
    SelfStopper& stopper = world.CreateObject("S").AddComponent<SelfStopper>();
    stopper.StartRoutine(stopper.Body());
    for (int i = 0; i < 3; ++i) {
        world.Tick(kFrame);
    }
    EXPECT_EQ(stopper.afterDeactivate, 1);
    EXPECT_EQ(stopper.resumedLater, 0);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST(RoutineTest, StartOnAnInactiveObjectIsRefused) {
    scenetest::LogCapture capture;
    World world;
    GameObject& object = world.CreateObject("Off");
    object.SetActive(false);
    Runner& runner = object.AddComponent<Runner>();
    auto counter = std::make_shared<int>(0);
    // The object was inactive before the component was added. A refusal returns id 0, logs one
    // line and must still destroy the coroutine, which already holds the counter.
    EXPECT_EQ(runner.StartRoutine(CountFrames(counter)), 0u);
    EXPECT_EQ(counter.use_count(), 1) << "the refused routine's frame is freed";
    EXPECT_EQ(world.Routines().Count(), 0u);
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST(RoutineTest, SelfRestartingLoopKeepsOneRoutineAlive) {
    // The autosave pattern: wait, work, start the next round, end.
    struct Saver : Component {
        int saves = 0;
        Routine Loop() {
            co_await engine::WaitSeconds(10.0);
            ++saves;
            // The new routine suspends at its own ten-second wait before this call returns, so the
            // calls do not nest deeper. The old one then ends, which leaves a single routine.
            StartRoutine(Loop());
        }
    };
    World world;
    Saver& saver = world.CreateObject("Saver").AddComponent<Saver>();
    saver.StartRoutine(saver.Loop());
    // These 2100 ticks cover 35 s. Saves fall at about 10, 20 and 30 s, and the spare 5 s keep
    // small rounding delays from changing the count.
    for (int i = 0; i < 60 * 35; ++i) {
        world.Tick(kFrame);
    }
    EXPECT_EQ(saver.saves, 3);
    EXPECT_EQ(world.Routines().Count(), 1u);
}

}  // namespace
