/*
 * Checks loading, unloading and switching of scenes. SceneFixture registers three small scenes and
 * puts their component callbacks and the manager's load events in one log, so the tests can
 * compare the order between them. Outside a frame a plain load takes effect at once; requests made
 * inside a frame and asynchronous loads are carried out at the end of a frame. A single load
 * replaces the loaded scenes and an additive one joins them, while persistent objects stay
 * throughout.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/scene/SceneTestSupport.h"

using engine::Component;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::Scene;
using engine::World;
using scenetest::EventLog;
using scenetest::kFrame;
using scenetest::Recorder;

namespace {

// A world with three scenes whose builders put one recorded object each, and the load events logged.
struct SceneFixture {
    // Declared before the world so that it is destroyed after it: members go in reverse order, and
    // the recorders still write here during the world's teardown.
    EventLog log;
    World world;

    SceneFixture() {
        for (const char* name : {"Init", "Mine", "WorldMap"}) {
            // The builders capture the fixture's address, so a fixture must stay where it was
            // made. The name is a pointer to a string literal, which outlives them.
            world.Scenes().RegisterScene(name, [this, name](Scene& scene) {
                scene.CreateObject(std::string(name) + "Root").AddComponent<Recorder>(log, name);
            });
        }
        world.Scenes().sceneLoaded.Add([this](Scene& scene, LoadSceneMode mode) {
            log.push_back("loaded " + scene.Name() +
                          (mode == LoadSceneMode::Single ? " single" : " additive"));
        });
        world.Scenes().sceneUnloaded.Add([this](Scene& scene) { log.push_back("unloaded " + scene.Name()); });
    }

    // Lists the scenes in the manager's own order, without the persistent one.
    std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (size_t i = 0; i < world.Scenes().SceneCount(); ++i) {
            names.push_back(world.Scenes().GetSceneAt(i)->Name());
        }
        return names;
    }
};

TEST(SceneManagerTest, SingleLoadReplacesEverySceneButKeepsPersistentObjects) {
    SceneFixture f;
    ASSERT_TRUE(f.world.Scenes().LoadScene("Init"));
    ASSERT_TRUE(f.world.Scenes().LoadScene("WorldMap", LoadSceneMode::Additive));
    GameObject& controller = f.world.CreateObject("Controller");
    controller.AddComponent<Recorder>(f.log, "Controller");
    // The controller was created in the active scene "Init" and would go with it. This call moves
    // it out before the single load below.
    f.world.DontDestroyOnLoad(controller);
    EXPECT_EQ(f.LoadedNames(), (std::vector<std::string>{"Init", "WorldMap"}));
    EXPECT_EQ(f.world.Scenes().ActiveScene()->Name(), "Init") << "additive loads leave the active scene";
    f.log.clear();

    ASSERT_TRUE(f.world.Scenes().LoadScene("Mine"));
    // Each old scene goes completely, objects first and then its event, before the next one. The
    // new scene is built after both, and its loaded event comes last. No line from the controller
    // appears, so it was neither disabled nor destroyed.
    EXPECT_EQ(f.log, (EventLog{"Init:OnDisable", "Init:OnDestroy", "unloaded Init", "WorldMap:OnDisable",
                               "WorldMap:OnDestroy", "unloaded WorldMap", "Mine:Awake", "Mine:OnEnable",
                               "loaded Mine single"}));
    EXPECT_EQ(f.LoadedNames(), (std::vector<std::string>{"Mine"}));
    EXPECT_EQ(f.world.Scenes().ActiveScene()->Name(), "Mine");
    EXPECT_NE(f.world.FindObjectByName("Controller"), nullptr);
    EXPECT_EQ(controller.GetScene(), &f.world.Scenes().PersistentScene());
}

TEST(SceneManagerTest, AsyncLoadCompletesAtTheEndOfALaterFrame) {
    SceneFixture f;
    f.world.Scenes().LoadScene("Init");
    f.log.clear();
    auto operation = f.world.Scenes().LoadSceneAsync("Mine");
    int completions = 0;
    operation->OnCompleted([&](engine::AsyncOperation& op) {
        ++completions;
        f.log.push_back(std::string("completed ") + (op.Succeeded() ? "ok" : "failed"));
    });
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(f.LoadedNames(), (std::vector<std::string>{"Init"}));

    // The old scene still gets its whole frame. The swap follows LateUpdate, and the completion
    // callback runs after the loaded event, so a subscriber finds the new scene in place.
    f.world.Tick(kFrame);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(f.log, (EventLog{"Init:Start", "Init:Update", "Init:LateUpdate", "Init:OnDisable",
                               "Init:OnDestroy", "unloaded Init", "Mine:Awake", "Mine:OnEnable",
                               "loaded Mine single", "completed ok"}));
    f.log.clear();
    // The operation is already done, so the callback runs inside this call and the counter goes
    // from 1 to 2 without a Tick.
    operation->OnCompleted([&](engine::AsyncOperation&) { ++completions; });
    EXPECT_EQ(completions, 2) << "a late subscriber is told at once";

    // Asked for inside a frame: not that frame, the next one.
    auto& asker = f.world.CreateObject("Asker").AddComponent<Recorder>(f.log, "asker");
    (void)asker;
    std::shared_ptr<engine::AsyncOperation> inFrame;
    f.world.AddFrameHook(engine::FramePhase::BeforeUpdate, [&] {
        // The hook runs in every frame, and this check keeps it to one request.
        if (!inFrame) {
            inFrame = f.world.Scenes().LoadSceneAsync("WorldMap", LoadSceneMode::Additive);
        }
    });
    f.world.Tick(kFrame);
    EXPECT_FALSE(inFrame->IsDone());
    f.world.Tick(kFrame);
    EXPECT_TRUE(inFrame->IsDone());
    EXPECT_EQ(f.LoadedNames(), (std::vector<std::string>{"Mine", "WorldMap"}));
}

TEST(SceneManagerTest, UnknownSceneIsLoggedAndChangesNothing) {
    SceneFixture f;
    f.world.Scenes().LoadScene("Init");
    f.log.clear();
    // Each of the three failed requests below, two loads and one unload, writes one line.
    scenetest::LogCapture capture;
    EXPECT_FALSE(f.world.Scenes().LoadScene("Nowhere"));
    auto operation = f.world.Scenes().LoadSceneAsync("Nowhere", LoadSceneMode::Additive);
    EXPECT_TRUE(operation->IsDone()) << "nobody waits forever on a load that cannot happen";
    EXPECT_FALSE(operation->Succeeded());
    EXPECT_FALSE(f.world.Scenes().UnloadScene("Nowhere"));
    // A frame is run to show that the failed asynchronous load left nothing pending: "Init" simply
    // gets its normal callbacks.
    f.world.Tick(kFrame);
    EXPECT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(f.LoadedNames(), (std::vector<std::string>{"Init"}));
    EXPECT_EQ(f.log, (EventLog{"Init:Start", "Init:Update", "Init:LateUpdate"}));
}

TEST(SceneManagerTest, LoadAskedForDuringUpdateWaitsForTheEndOfTheFrame) {
    // The asking component belongs to the scene being replaced; it must not be freed under itself.
    struct Traveller : Component {
        EventLog* log = nullptr;
        void Update() override {
            // The load is only noted here. The next line still uses this component's log pointer
            // and its object's name, so both must outlive the call, and LateUpdate must still run.
            GetWorld().Scenes().LoadScene("Mine");
            log->push_back("asked, still " + GetGameObject().Name());
        }
        void LateUpdate() override { log->push_back("late " + GetGameObject().Name()); }
    };
    SceneFixture f;
    f.world.Scenes().RegisterScene("Town", [&f](Scene& scene) {
        scene.CreateObject("Traveller").AddComponent<Traveller>().log = &f.log;
    });
    f.world.Scenes().LoadScene("Town");
    f.log.clear();
    f.world.Tick(kFrame);
    // The traveller is no Recorder, so the unloading of "Town" shows only as its event. "Mine"
    // gets no Start yet because it is built after this frame's updates.
    EXPECT_EQ(f.log, (EventLog{"asked, still Traveller", "late Traveller", "unloaded Town", "Mine:Awake",
                               "Mine:OnEnable", "loaded Mine single"}));
}

TEST(SceneManagerTest, UnloadRemovesOneSceneAndRefusesTheLastOne) {
    SceneFixture f;
    scenetest::LogCapture capture;
    f.world.Scenes().LoadScene("Mine");
    f.world.Scenes().LoadScene("WorldMap", LoadSceneMode::Additive);
    // The scene to be unloaded is made active first, so the manager has to choose a new active
    // scene.
    ASSERT_TRUE(f.world.Scenes().SetActiveScene(*f.world.Scenes().GetSceneByName("WorldMap")));
    f.log.clear();
    EXPECT_TRUE(f.world.Scenes().UnloadScene("WorldMap"));
    EXPECT_EQ(f.log, (EventLog{"WorldMap:OnDisable", "WorldMap:OnDestroy", "unloaded WorldMap"}));
    EXPECT_EQ(f.world.Scenes().ActiveScene()->Name(), "Mine") << "another loaded scene becomes active";
    // One scene must stay loaded, so this is refused with a log line and "Mine" stays.
    EXPECT_FALSE(f.world.Scenes().UnloadScene("Mine"));
    EXPECT_EQ(f.LoadedNames(), (std::vector<std::string>{"Mine"}));
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST(SceneManagerTest, ObjectsCreatedWithoutAParentGoToTheActiveScene) {
    SceneFixture f;
    f.world.Scenes().LoadScene("Mine");
    f.world.Scenes().LoadScene("WorldMap", LoadSceneMode::Additive);
    GameObject& loose = f.world.CreateObject("Loose");
    // "WorldMap" was loaded later, but an additive load does not change the active scene, so the
    // object lands in "Mine".
    EXPECT_EQ(loose.GetScene()->Name(), "Mine");
    engine::Handle<GameObject> handle(loose);
    // No Tick is needed before the check, because a load asked for outside a frame destroys the
    // old scene's objects before it returns.
    f.world.Scenes().LoadScene("Init");
    EXPECT_FALSE(handle) << "it went with its scene";
}

}  // namespace
