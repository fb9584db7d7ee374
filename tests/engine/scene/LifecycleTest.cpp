/*
 * Pins down when components get their callbacks and in what order. Recorder components write each
 * callback into a shared EventLog, Scripted components run test code from inside a frame, and the
 * tests compare the log after each action or Tick. Two rules run through the tests: Start waits
 * for a frame in which the component is active, and Destroy takes effect at the end of a frame.
 * The later tests add templates, frame hooks with routines, and the teardown of a whole world.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/scene/SceneTestSupport.h"

using engine::Component;
using engine::GameObject;
using engine::World;
using scenetest::EventLog;
using scenetest::kFrame;
using scenetest::Recorder;

namespace {

// Runs a piece of code from inside the frame.
class Scripted : public Component {
public:
    // Either function may be left unset. Calling an empty std::function throws, so both are
    // checked before use.
    std::function<void()> onUpdate;
    std::function<void()> onStart;

protected:
    void Start() override {
        if (onStart) {
            onStart();
        }
    }
    void Update() override {
        if (onUpdate) {
            onUpdate();
        }
    }
};

// The steps share one world and run in order, so each one starts from the state the previous one
// left. A step inserted or moved changes what the later ones should log.
struct LifecycleStep {
    const char* action;
    std::function<void(World&, GameObject&, Recorder&)> run;
    EventLog expected;
};

TEST(LifecycleTest, StepsFollowActivationDeactivationAndDestroy) {
    EventLog log;
    World world;
    GameObject& object = world.CreateObject("A");
    Recorder& recorder = object.AddComponent<Recorder>(log, "a");
    // Awake and OnEnable have run by the time AddComponent returns, with no frame needed.
    EXPECT_EQ(log, (EventLog{"a:Awake", "a:OnEnable"})) << "added to an active object";
    log.clear();

    const std::vector<LifecycleStep> steps = {
        {"first frame",
         [](World& w, GameObject&, Recorder&) { w.Tick(kFrame); },
         {"a:Start", "a:Update", "a:LateUpdate"}},
        {"second frame",
         [](World& w, GameObject&, Recorder&) { w.Tick(kFrame); },
         {"a:Update", "a:LateUpdate"}},
        {"deactivate", [](World&, GameObject& o, Recorder&) { o.SetActive(false); }, {"a:OnDisable"}},
        {"frame while inactive", [](World& w, GameObject&, Recorder&) { w.Tick(kFrame); }, {}},
        {"deactivate again", [](World&, GameObject& o, Recorder&) { o.SetActive(false); }, {}},
        {"activate", [](World&, GameObject& o, Recorder&) { o.SetActive(true); }, {"a:OnEnable"}},
        {"frame after reactivation (no second Start)",
         [](World& w, GameObject&, Recorder&) { w.Tick(kFrame); },
         {"a:Update", "a:LateUpdate"}},
        {"disable component", [](World&, GameObject&, Recorder& r) { r.SetEnabled(false); }, {"a:OnDisable"}},
        {"frame while disabled", [](World& w, GameObject&, Recorder&) { w.Tick(kFrame); }, {}},
        {"enable component", [](World&, GameObject&, Recorder& r) { r.SetEnabled(true); }, {"a:OnEnable"}},
        {"destroy is deferred", [](World&, GameObject& o, Recorder&) { o.Destroy(); }, {}},
        {"end of frame destroys",
         [](World& w, GameObject&, Recorder&) { w.Tick(kFrame); },
         {"a:OnDisable", "a:OnDestroy"}},
    };
    for (const LifecycleStep& step : steps) {
        step.run(world, object, recorder);
        EXPECT_EQ(log, step.expected) << step.action;
        // Clearing here lets each step list only its own events.
        log.clear();
    }
}

TEST(LifecycleTest, ObjectInactiveAtCreationStartsOnFirstActivation) {
    EventLog log;
    World world;
    GameObject& object = world.CreateObject("Hidden");
    object.SetActive(false);
    // Awake does not wait for activation, while OnEnable, Start and the updates do.
    object.AddComponent<Recorder>(log, "h");
    EXPECT_EQ(log, (EventLog{"h:Awake"}));
    log.clear();
    world.Tick(kFrame);
    world.Tick(kFrame);
    EXPECT_TRUE(log.empty()) << "an inactive object gets neither Start nor Update";

    object.SetActive(true);
    world.Tick(kFrame);
    // OnEnable comes from SetActive itself and the other three from the Tick after it.
    EXPECT_EQ(log, (EventLog{"h:OnEnable", "h:Start", "h:Update", "h:LateUpdate"}));
}

TEST(LifecycleTest, DeactivatingAParentReachesChildrenOnlyWhileTheyAreActive) {
    EventLog log;
    World world;
    GameObject& parent = world.CreateObject("P");
    GameObject& child = parent.CreateChild("C");
    GameObject& hiddenChild = parent.CreateChild("H");
    hiddenChild.SetActive(false);
    parent.AddComponent<Recorder>(log, "p");
    child.AddComponent<Recorder>(log, "c");
    hiddenChild.AddComponent<Recorder>(log, "h");
    log.clear();

    parent.SetActive(false);
    // The hidden child was not active before, so it has nothing to disable and logs nothing.
    EXPECT_EQ(log, (EventLog{"p:OnDisable", "c:OnDisable"}));
    // Deactivating a parent leaves the child's own flag alone, which is how the child comes back
    // when the parent does.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    log.clear();

    hiddenChild.SetActive(true);  // still under an inactive parent
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    // Parents come before their children and siblings follow in order. "H" is included now because
    // its own flag was set while the parent was off.
    EXPECT_EQ(log, (EventLog{"p:OnEnable", "c:OnEnable", "h:OnEnable"}));
}

TEST(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    EventLog log;
    World world;
    GameObject& spawner = world.CreateObject("Spawner");
    auto& script = spawner.AddComponent<Scripted>();
    bool spawned = false;
    script.onUpdate = [&] {
        // Without the flag the second frame would spawn another object and add its events to the
        // log.
        if (!spawned) {
            spawned = true;
            world.CreateObject("Late").AddComponent<Recorder>(log, "late");
        }
    };
    world.Tick(kFrame);
    // The new component misses the rest of this frame, including LateUpdate, although that runs
    // after the Update that created it.
    EXPECT_EQ(log, (EventLog{"late:Awake", "late:OnEnable"}));
    log.clear();
    world.Tick(kFrame);
    EXPECT_EQ(log, (EventLog{"late:Start", "late:Update", "late:LateUpdate"}));
}

TEST(LifecycleTest, DestroyDuringAnotherObjectsUpdateTakesEffectAtTheEndOfTheFrame) {
    EventLog log;
    World world;
    GameObject& killer = world.CreateObject("Killer");
    GameObject& victim = world.CreateObject("Victim");
    GameObject& victimChild = victim.CreateChild("Child");
    victim.AddComponent<Recorder>(log, "v");
    victimChild.AddComponent<Recorder>(log, "vc");
    auto& script = killer.AddComponent<Scripted>();
    // Handles are used because the objects are freed during the Tick, after which the references
    // above must not be touched.
    engine::Handle<GameObject> victimHandle(victim);
    engine::Handle<GameObject> childHandle(victimChild);
    bool stillThereDuringFrame = false;
    script.onUpdate = [&] {
        if (GameObject* target = victimHandle.Get()) {
            target->Destroy();
            // Between Destroy and the end of the frame the object is in two states at once:
            // handles still reach it, but a search by name skips it.
            stillThereDuringFrame =
                victimHandle.Get() != nullptr && world.FindObjectByName("Victim") == nullptr;
        }
    };
    world.Tick(kFrame);  // Starts happen, killer destroys victim in its Update
    EXPECT_TRUE(stillThereDuringFrame) << "alive until the end of the frame, but no longer found";
    // Both Starts are there because they run before any Update. The killer was created first, so
    // its Update comes before the victim's.
    EXPECT_EQ(log, (EventLog{"v:Awake", "v:OnEnable", "vc:Awake", "vc:OnEnable", "v:Start", "vc:Start",
                             "v:OnDisable", "vc:OnDisable", "v:OnDestroy", "vc:OnDestroy"}))
        << "the destroyed tree gets no Update after Destroy, and the OnDisable pass precedes OnDestroy";
    EXPECT_FALSE(victimHandle);
    EXPECT_FALSE(childHandle);
    // The killer is the one root left in the scene.
    EXPECT_EQ(world.Scenes().ActiveScene()->RootCount(), 1u);
}

TEST(LifecycleTest, DestroyingOnlyAComponentLeavesTheObject) {
    EventLog log;
    World world;
    GameObject& object = world.CreateObject("O");
    auto& first = object.AddComponent<Recorder>(log, "first");
    object.AddComponent<Recorder>(log, "second");
    world.Tick(kFrame);
    log.clear();
    first.Destroy();
    world.Tick(kFrame);
    // "first" gets no Update in the frame after its Destroy, while "second" runs as usual before
    // the end-of-frame removal.
    EXPECT_EQ(log, (EventLog{"second:Update", "second:LateUpdate", "first:OnDisable", "first:OnDestroy"}));
    EXPECT_EQ(object.ComponentCount(), 1u);
}

TEST(LifecycleTest, BuildersDelayAwakeUntilTheWholeObjectIsBuilt) {
    struct Sibling : Component {};
    struct Seeker : Component {
        bool sawSibling = false;
        // The lookup happens once, inside Awake, so the flag records whether the sibling existed
        // at that moment.
        void Awake() override { sawSibling = GetComponent<Sibling>() != nullptr; }
    };
    World world;
    world.RegisterTemplate("Prefabs/Test/Pair", [](GameObject& root) {
        // The seeker is added before its sibling, so it can see it only if Awake waits until the
        // builder has returned.
        root.AddComponent<Seeker>();
        root.AddComponent<Sibling>();
    });
    Seeker* seeker = world.InstantiateTemplate<Seeker>("Prefabs/Test/Pair");
    ASSERT_NE(seeker, nullptr);
    EXPECT_TRUE(seeker->sawSibling);
    // The object is named after the last part of the template path.
    EXPECT_EQ(seeker->GetGameObject().Name(), "Pair");

    GameObject& plain = world.CreateObject("Plain");
    Seeker& eager = plain.AddComponent<Seeker>();
    plain.AddComponent<Sibling>();
    EXPECT_FALSE(eager.sawSibling) << "outside a builder Awake runs inside AddComponent";
}

TEST(LifecycleTest, UnknownTemplateGivesAnEmptyHandleAndALogLine) {
    scenetest::LogCapture capture;
    World world;
    // A world may have no active scene yet, which counts as zero roots. Equal counts before and
    // after show that the failed call leaves no half-built object behind.
    const size_t before = world.Scenes().ActiveScene() ? world.Scenes().ActiveScene()->RootCount() : 0;
    EXPECT_FALSE(world.InstantiateTemplate("Prefabs/Missing"));
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].find("Prefabs/Missing"), std::string::npos);
    const size_t after = world.Scenes().ActiveScene() ? world.Scenes().ActiveScene()->RootCount() : 0;
    EXPECT_EQ(before, after);
}

TEST(LifecycleTest, FrameRunsHooksAndStepsInOrder) {
    struct Marker : Component {
        EventLog* log = nullptr;
        // The routine logs nothing in its first frame, as it suspends before the first push. In
        // the second frame it resumes after the AfterUpdate hooks and before LateUpdate, then
        // waits again and resumes after the drawing hook.
        engine::Routine Run() {
            for (;;) {
                co_await engine::WaitNextFrame();
                log->push_back("routine");
                co_await engine::WaitForEndOfFrame();
                log->push_back("endOfFrameRoutine");
            }
        }
        void Start() override {
            log->push_back("Start");
            StartRoutine(Run());
        }
        void Update() override { log->push_back("Update"); }
        void LateUpdate() override { log->push_back("LateUpdate"); }
    };
    EventLog log;
    World world;
    using engine::FramePhase;
    // The hooks are added in a different order from the phases, so the log shows that the phase
    // decides when each one runs.
    world.AddFrameHook(FramePhase::AfterLateUpdate, [&] { log.push_back("drawing"); });
    world.AddFrameHook(FramePhase::FrameStart, [&] { log.push_back("input"); });
    world.AddFrameHook(FramePhase::BeforeUpdate, [&] { log.push_back("events"); });
    world.AddFrameHook(
        FramePhase::AfterUpdate, [&] { log.push_back("tweens-late"); }, 10);
    // Within one phase the lower number runs first: -1 goes before 10 although it was added later.
    world.AddFrameHook(
        FramePhase::AfterUpdate, [&] { log.push_back("tweens"); }, -1);
    auto token = world.AddFrameHook(FramePhase::FrameEnd, [&] { log.push_back("end"); });
    // The pointer is set after AddComponent returns. That is early enough because it is first used
    // in Start, which waits for the Tick.
    world.CreateObject("M").AddComponent<Marker>().log = &log;
    world.Tick(kFrame);
    EXPECT_EQ(log, (EventLog{"input", "Start", "events", "Update", "tweens", "tweens-late", "LateUpdate",
                             "drawing", "end"}));
    log.clear();
    // Removing the hook by its token drops "end" from the second frame. Start is missing there
    // too, since it runs once.
    EXPECT_TRUE(world.RemoveFrameHook(token));
    world.Tick(kFrame);
    EXPECT_EQ(log, (EventLog{"input", "events", "Update", "tweens", "tweens-late", "routine", "LateUpdate",
                             "drawing", "endOfFrameRoutine"}));
}

TEST(LifecycleTest, WorldTeardownDestroysEveryObjectIncludingPersistentOnes) {
    EventLog log;
    {
        // The world lives in an inner scope so that its teardown can be checked. The log is
        // declared outside because the recorders still write to it while they are destroyed.
        World world;
        GameObject& kept = world.CreateObject("Kept");
        kept.AddComponent<Recorder>(log, "kept");
        world.DontDestroyOnLoad(kept);
        world.CreateObject("Plain").AddComponent<Recorder>(log, "plain");
        log.clear();
    }
    // Objects of ordinary scenes go first and the persistent ones last, though "Kept" was created
    // first.
    EXPECT_EQ(log, (EventLog{"plain:OnDisable", "plain:OnDestroy", "kept:OnDisable", "kept:OnDestroy"}));
}

}  // namespace
