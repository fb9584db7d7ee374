/*
 * Exercises the game controller as a whole: finding services, raising events, computing production
 * factors, buying and restarting mines, changing scenes and reacting to the platform. A test
 * starts the controller through the fixture, edits the savegame in place, calls the controller and
 * compares the save, the mine models and the recorded calls. Mine models are built from the save's
 * mine list, so a test that edits a mine or the list directly has the models rebuilt before it
 * reads them. Tests that need a mine scene load it after the controller, because that scene
 * registers itself there.
 */
#include <string>
#include <vector>

#include "core/controller/GameControllerTestSupport.h"
#include "engine/device/SocialSdkFake.h"

namespace deadrock::testing {
namespace {

using GameControllerTest = ControllerFixture;

TEST_F(GameControllerTest, CreationFindsServicesBuildsModelsAndResetsTheRatePrompt) {
    // Stored before the start, because the reset happens while the controller is being created.
    preferences.SetInt(GameController::kRateRoutineKey, 3);
    GameController& game = StartController();
    EXPECT_EQ(game.ToastMessage(), toast);
    EXPECT_EQ(game.DialogController(), dialogs);
    EXPECT_EQ(game.LocalNotificationScheduler(), scheduler) << "inactive services are found too";
    // The fixture has no doubles for these two services, so their lookups must yield nullptr
    // rather than fail.
    EXPECT_EQ(game.TutorialManager(), nullptr);
    EXPECT_EQ(game.SoundManager(), nullptr);
    EXPECT_EQ(game.MineModels().size(), Save().mines.size());
    // The default of -1 tells a key that was reset to 0 from one that was removed.
    EXPECT_EQ(preferences.GetInt(GameController::kRateRoutineKey, -1), 0);
    EXPECT_EQ(game.CollectiblesChangedEarly.Count(), 1u) << "the factor recomputation subscribes first";

    // The controller survives a single load of another scene.
    world->Scenes().RegisterScene("Other", [](engine::Scene&) {});
    world->Scenes().LoadScene("Other");
    Frames(1);
    EXPECT_EQ(GameController::Instance(), &game);
}

// Events with an early and a late list must finish the early one first, including callbacks added
// while it runs, so the expected order is first, added, second.
TEST_F(GameControllerTest, RaisesRunTheirListsInOrderAndCallbacksAddedMeanwhile) {
    GameController& game = StartController();
    struct Pair {
        void (GameController::*raise)();
        engine::CallbackList<>* first;
        engine::CallbackList<>* second;
    };
    const std::vector<Pair> pairs = {
        {&GameController::RaiseCashChanged, &game.CashChangedEarly, &game.CashChanged},
        {&GameController::RaiseSuperCashChanged, &game.SuperCashChangedEarly, &game.SuperCashChanged},
        {&GameController::RaiseInventoryChanged, &game.InventoryChanged, nullptr},
        {&GameController::RaiseSkillPointsChanged, &game.SkillPointsChanged, nullptr},
        {&GameController::RaiseCollectiblesChanged, &game.CollectiblesChangedEarly,
         &game.CollectiblesChanged},
        {&GameController::RaiseChestsChanged, &game.ChestsChangedEarly, &game.ChestsChanged},
    };
    for (const Pair& pair : pairs) {
        std::vector<std::string> calls;
        engine::CallbackList<>* first = pair.first;
        // `first` is captured as a copy of the pointer, so the callback can add to the very list
        // that is running it.
        first->Add([&calls, first] {
            calls.push_back("first");
            // Added during the run: called in this same pass.
            first->Add([&calls] { calls.push_back("added"); });
        });
        if (pair.second != nullptr) {
            pair.second->Add([&calls] { calls.push_back("second"); });
        }
        (game.*pair.raise)();
        const std::vector<std::string> expected = pair.second
                                                      ? std::vector<std::string>{"first", "added", "second"}
                                                      : std::vector<std::string>{"first", "added"};
        EXPECT_EQ(calls, expected);
        // The callbacks refer to `calls`, which ends with this iteration, so they must be gone
        // before anything raises the event again. For CollectiblesChangedEarly this also drops the
        // controller's own factor recomputation.
        first->Clear();
        if (pair.second != nullptr) {
            pair.second->Clear();
        }
    }
}

TEST_F(GameControllerTest, ASubscriptionEndsWithItsComponent) {
    GameController& game = StartController();
    engine::GameObject& screen = world->CreateObject("Screen");
    auto& label = screen.AddComponent<GameBehaviour>();
    int calls = 0;
    // The component given as the second argument bounds the subscription: the first raise counts,
    // the one after its object is destroyed does not.
    game.CashChanged.Add([&calls] { ++calls; }, label);
    game.RaiseCashChanged();
    screen.Destroy();
    Frames(1);
    game.RaiseCashChanged();
    EXPECT_EQ(calls, 1);
}

TEST_F(GameControllerTest, ResearchAndCardsSetTheProductionFactors) {
    GameController& game = StartController();
    // Mine 5 is the first on continent 1, which lets the loops below tell effects on one continent
    // from effects on all mines.
    for (int i = 0; i < 5; ++i) {
        game.UnlockNextMine();  // six mines: five on continent 0, one on continent 1
    }
    const MineSceneDouble& mine = LoadMineScene();
    // Taken as a baseline, so that refreshes during the scene load do not enter the count.
    const int refreshesBefore = mine.incomeRefreshes;

    // Keys are skill ids, values are levels, and the level picks the entry of the row's list:
    // skill 1 at level 2 takes 20 from 10;20;30, skill 2 at level 2 takes 50 from 5;50.
    Save().dicSkill = {{1, 2}, {2, 2}, {3, 1}, {4, 1}};
    for (auto& [id, card] : Save().dicCollect) {
        card.Level = 0;
    }
    Save().currentCorridorCard = 0;
    Save().currentWarehouseCard = 10;
    Save().currentElevatorCard = 20;
    Save().dicCollect[0].Level = 2;   // shaft factor 1.2
    Save().dicCollect[10].Level = 1;  // warehouse 1.5, every mine's bonus x2
    Save().dicCollect[20].Level = 0;  // not owned: the elevator stays at 1
    game.RecomputeProductionFactors();

    ASSERT_EQ(game.MineModels().size(), 6u);
    for (int32_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const MineProductionFactors& f = game.GetMineModel(i)->Factors();
        // Skill 1 gives every mine +20 %, skill 2 mine 1 +50 %; skill 3 aims past the owned mines and
        // skill 4 has an effect the factors ignore.
        EXPECT_DOUBLE_EQ(f.skillFactor, i == 1 ? 1.2 * 1.5 : 1.2);
        EXPECT_DOUBLE_EQ(f.shaftCollectibleFactor, 1.2);
        EXPECT_DOUBLE_EQ(f.warehouseCollectibleFactor, 1.5);
        EXPECT_DOUBLE_EQ(f.elevatorCollectibleFactor, 1.0);
        EXPECT_DOUBLE_EQ(f.collectibleBonusFactor, 2.0);
        // Mines 0 to 2 have a factor of 1 in their first prestige row; mines 3 to 5 have no row at
        // all and get 1 as well.
        EXPECT_DOUBLE_EQ(f.mineFactor, 1.0);
    }
    // One recomputation over six mines refreshes the open mine's income once, not once per mine.
    EXPECT_EQ(mine.incomeRefreshes, refreshesBefore + 1);

    // The elevator card boosts only the mines of its continent; a second pass starts from 1 again.
    Save().dicSkill.clear();
    Save().dicCollect[10].Level = 0;
    Save().dicCollect[20].Level = 1;
    game.RecomputeProductionFactors();
    for (int32_t i = 0; i < 6; ++i) {
        const MineProductionFactors& f = game.GetMineModel(i)->Factors();
        EXPECT_DOUBLE_EQ(f.skillFactor, 1.0);
        EXPECT_DOUBLE_EQ(f.warehouseCollectibleFactor, 1.0);
        // The card's own factor of 1.25 reaches all six mines; only its second effect, the bonus
        // of 3, is limited to continent 1 and thus to mine 5.
        EXPECT_DOUBLE_EQ(f.elevatorCollectibleFactor, 1.25);
        EXPECT_DOUBLE_EQ(f.collectibleBonusFactor, i == 5 ? 3.0 : 1.0) << i;
    }
}

// The new mine's global index equals the number owned before, split as continent = index / 5 and
// mine = index % 5. With 14 owned, that is continent 2, mine 4.
TEST_F(GameControllerTest, MinesAreBoughtInGlobalOrderUpToFifteen) {
    GameController& game = StartController();
    ASSERT_EQ(Save().mines.size(), 1u);
    struct Step {
        size_t ownedBefore;
        int32_t continent;
        int32_t mine;
    };
    for (const Step& step : std::vector<Step>{{1, 0, 1}, {5, 1, 0}, {10, 2, 0}, {14, 2, 4}}) {
        // Each step continues from the mines bought in the one before, so the steps must be listed
        // in rising order.
        while (Save().mines.size() < step.ownedBefore) {
            game.UnlockNextMine();
        }
        game.UnlockNextMine();
        ASSERT_EQ(Save().mines.size(), step.ownedBefore + 1);
        EXPECT_EQ(Save().mines.back().ContinentIndex, step.continent);
        EXPECT_EQ(Save().mines.back().MineIndex, step.mine);
        EXPECT_EQ(Save().mineUnlocked, static_cast<int32_t>(step.ownedBefore));
        EXPECT_EQ(game.MineModels().size(), Save().mines.size());
    }
    // With all 15 owned a further purchase changes neither the save nor the models; mineUnlocked
    // stays at the last index, 14.
    game.UnlockNextMine();
    EXPECT_EQ(Save().mines.size(), 15u);
    EXPECT_EQ(Save().mineUnlocked, 14);
    EXPECT_EQ(game.MineModels().size(), 15u);
}

TEST_F(GameControllerTest, PrestigeRestartsTheMineOneLevelHigher) {
    GameController& game = StartController();
    MineSavegame& mine = Save().mines[0];
    mine.PrestigeCount = 1;
    mine.ElevatorLevel = 30;
    mine.GroundLevel = 12;
    mine.CorridorLevel = {40, 20};
    mine.IdleCash = 55.0;
    mine.ElevatorCurrentManager = 0;
    // Rebuilds the model from the edited save, so that the prestige below starts from one that
    // matches it.
    game.ReplaceMineModel(0);
    // Kept to compare addresses only; the prestige replaces this model, so the pointer must not be
    // dereferenced afterwards.
    const MineModel* before = game.GetMineModel(0);

    game.PrestigeMine(0);
    // Read afresh from the save, to check the entry that is in the list after the prestige.
    const MineSavegame& after = Save().mines[0];
    EXPECT_EQ(after.ContinentIndex, 0);
    EXPECT_EQ(after.MineIndex, 0);
    EXPECT_EQ(after.PrestigeCount, 2);
    EXPECT_EQ(after.ElevatorLevel, 0);
    EXPECT_TRUE(after.CorridorLevel.empty());
    EXPECT_DOUBLE_EQ(after.IdleCash, 0.0);
    EXPECT_EQ(after.ElevatorCurrentManager, -1);
    EXPECT_NE(game.GetMineModel(0), before);
    EXPECT_DOUBLE_EQ(game.GetMineModel(0)->Factors().mineFactor, 3.0) << "the factor of prestige 2";

    game.PrestigeMine(4);  // not owned: nothing happens
    EXPECT_EQ(Save().mines.size(), 1u);
}

TEST_F(GameControllerTest, TravelGoesThroughTheLoadingSceneAndResetsTheManagerDialogs) {
    GameController& game = StartController();
    game.UnlockNextMine();
    world->Scenes().RegisterScene("LoadMine", [](engine::Scene&) {});
    LoadMineScene();

    // The save and the manager dialogs change during the call, whereas the scene change is given a
    // few frames before it is checked.
    game.LoadMine(1);
    EXPECT_EQ(Save().currentMine, 1);
    EXPECT_EQ(dialogs->managerResets, 1);
    Frames(3);
    ASSERT_NE(world->Scenes().ActiveScene(), nullptr);
    EXPECT_EQ(world->Scenes().ActiveScene()->Name(), "LoadMine");
    EXPECT_EQ(game.MineController(), nullptr) << "the mine scene's controller is gone with its scene";

    // Mine 9 is not owned: the current mine stays and the dialogs are not reset a second time.
    game.LoadMine(9);
    EXPECT_EQ(Save().currentMine, 1);
    EXPECT_EQ(dialogs->managerResets, 1);
}

TEST_F(GameControllerTest, TheWorldMapHidesTheMineCameraUntilItCloses) {
    GameController& game = StartController();
    world->Scenes().RegisterScene("WorldMap", [](engine::Scene&) {});
    world->Scenes().RegisterScene("LoadMine", [](engine::Scene&) {});
    MineSceneDouble& mine = LoadMineScene();
    // Belongs to the mine scene, so it may be used only until the single load of LoadMine further
    // down replaces that scene.
    engine::GameObject& camera = *mine.camera;
    EXPECT_TRUE(camera.ActiveSelf());

    // An additive load keeps the mine scene alive under the map. The load takes effect before the
    // call returns, so the camera can be checked without a frame.
    world->Scenes().LoadScene("WorldMap", engine::LoadSceneMode::Additive);
    EXPECT_FALSE(camera.ActiveSelf());
    world->Scenes().UnloadScene("WorldMap");
    EXPECT_TRUE(camera.ActiveSelf());
    world->Scenes().LoadScene("LoadMine", engine::LoadSceneMode::Additive);
    EXPECT_TRUE(camera.ActiveSelf()) << "loading the travel scene changes nothing";
    world->Scenes().UnloadScene("LoadMine");

    // With the mine scene gone, scene loads find no camera and skip.
    world->Scenes().LoadScene("LoadMine");
    world->Scenes().LoadScene("WorldMap", engine::LoadSceneMode::Additive);
    world->Scenes().UnloadScene("WorldMap");
    EXPECT_EQ(game.MineController(), nullptr);
}

TEST_F(GameControllerTest, TheBackKeyGoesToTheDialogsOncePerPress) {
    GameController& game = StartController();
    // The press is only noted here and reaches the dialogs on a later frame. Two frames with a
    // count of one show that it is used up when handled.
    game.PressBackKey();
    EXPECT_EQ(dialogs->backKeys, 0);
    Frames(2);
    EXPECT_EQ(dialogs->backKeys, 1);
}

TEST_F(GameControllerTest, TheSocialSdkIsStartedAndPausesTheGameWhileItHidesIt) {
    engine::SocialSdkFake social;
    // The scene is registered by hand instead of through StartController, whose platform carries
    // no social SDK.
    world->Scenes().RegisterScene("Init", [&social, this](engine::Scene& scene) {
        GameController::Platform platform;
        platform.social = &social;
        platform.preferences = &preferences;
        scene.CreateObject("GameController").AddComponent<GameController>(platform);
    });
    world->Scenes().LoadScene("Init");
    EXPECT_EQ(social.InitialiseCalls(), 1);
    // Activation waits for the start to report success; starting alone must not count as opening
    // the app.
    EXPECT_EQ(social.Activations(), 0);

    social.FinishInitialise(false);
    EXPECT_EQ(social.Activations(), 0) << "a failed start activates nothing";
    social.FinishInitialise(true);
    EXPECT_EQ(social.Activations(), 1);

    social.ChangeVisibility(false);
    EXPECT_FLOAT_EQ(world->GetTime().TimeScale(), 0.0f);
    social.ChangeVisibility(true);
    EXPECT_FLOAT_EQ(world->GetTime().TimeScale(), 1.0f);

    // Callbacks arriving after the controller is gone do nothing.
    GameController::Instance()->GetGameObject().Destroy();
    Frames(1);
    // The SDK still holds the callback it was given, so hiding the game now must not stop the time
    // of a world without a controller.
    social.ChangeVisibility(false);
    EXPECT_FLOAT_EQ(world->GetTime().TimeScale(), 1.0f);

    // An SDK that is already up is only told that the app opened.
    engine::SocialSdkFake ready;
    ready.SetInitialised(true);
    // Declared after `ready` so that it is destroyed first, while the SDK its controller was given
    // still exists.
    engine::World second;
    second.Scenes().RegisterScene("Init", [&ready](engine::Scene& scene) {
        GameController::Platform platform;
        platform.social = &ready;
        scene.CreateObject("GameController").AddComponent<GameController>(platform);
    });
    second.Scenes().LoadScene("Init");
    EXPECT_EQ(ready.InitialiseCalls(), 0);
    EXPECT_EQ(ready.Activations(), 1);
}

TEST_F(GameControllerTest, AnAdoptedCloudCopyRebuildsTheMineModels) {
    GameController& game = StartController();
    ASSERT_EQ(game.MineModels().size(), 1u);
    MineSavegame second;
    second.MineIndex = 1;
    // Growing the list may move its entries in memory, which leaves pointers into it stale; the
    // listeners below must rebuild all models, not just add one.
    Save().mines.push_back(second);
    Hub().savegameReplacedListeners.Invoke();
    ASSERT_EQ(game.MineModels().size(), 2u);
    // The model points at the savegame entry itself, not at a copy.
    EXPECT_EQ(game.GetMineModel(1)->Savegame(), &Save().mines[1]);
}

TEST_F(GameControllerTest, WithoutServicesEverythingIsSkippedSafely) {
    GameController& game = StartController(false);
    EXPECT_EQ(game.ToastMessage(), nullptr);
    // One coin against a price of 5 forces the refusal, here with no toast service to report it.
    Save().firstAreaCoin = 1.0;
    EXPECT_FALSE(GameBehaviour::SpendCash(5.0, Continent::Grass));
    // Without a dialog service nobody can confirm, so the purchase callback must never run.
    GameBehaviour::BuyWithSuperCash(1.0, PurchaseMode::ShopItem, [] { FAIL() << "nothing was confirmed"; });
    GameBehaviour::OpenPrestige(0);
    engine::GameObject& object = world->CreateObject("Granter");
    auto& granter = object.AddComponent<GameBehaviour>();
    granter.GrantRewards({{5, 1}, {7, 1}}, 3.0);
    EXPECT_EQ(granter.RewardPopupIndex(), 2);
    game.PressBackKey();
    // The back key is handled on a frame, so this tick is what tries it without a dialog service.
    Frames(1);
    game.OnApplicationQuit();
    EXPECT_TRUE(preferences.HasKey("SaveGameData"));
}

}  // namespace
}  // namespace deadrock::testing
