// The mine's tutorial calls with the game's own tutorial: a new player is led from the first shaft to the
// transporter by taps through the event system (inside the focus hole), and restored mid-tutorial saves
// ask only for the steps still ahead.
#include "mine/MineSceneFixture.h"
#include "mine/scene/MineCameraScroller.h"
#include "mine/shafts/NewShaftSign.h"

namespace deadrock::minetest {
namespace {

// Plays the tutorial in a running mine: pointer events and frames go in, and the current step, the
// completed steps and the marks on screen are read back. The derived fixtures differ in the save
// they start from. A new player is led by real taps through four steps in order, or leaves for the
// world map during the first. Restored saves have each step closed directly, so that only the
// sequence of steps asked for is tested. A step has to be spoken through before its target is
// tapped.
class MineTutorialFixture : public MineSceneFixture {
protected:
    bool UsesRealTutorial() const override { return true; }

    // Taps the speech box until it is over.
    void SpeakThrough() {
        // The release is followed by a frame so that the tap takes effect before IsSpeaking is
        // read again. The limit of ten rounds keeps a stuck box from looping forever.
        for (int i = 0; i < 10 && realTutorial->IsSpeaking(); ++i) {
            Seconds(1.0);
            eventSystem->PointerDown(0, {540.0f, 1600.0f});
            eventSystem->PointerUp(0, {540.0f, 1600.0f});
            Frames(1);
        }
        Seconds(0.5);  // the focus settles
    }
    // Waits (up to `seconds`) for the step to come up.
    bool WaitForStep(TutorialStep step, double seconds) {
        // Checks before each frame, so a step already up returns at once without advancing time.
        // The check after the loop catches a step that comes up in the very last frame.
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            if (realTutorial->CurrentStep() == StepNumber(step)) {
                return true;
            }
            Frames(1);
        }
        return realTutorial->CurrentStep() == StepNumber(step);
    }
    // The focus centre on the screen minus the target's projection.
    engine::Vec2 FocusOff(engine::GameObject& target) {
        // The result is focus minus target, so a negative y means the focus sits above the target
        // on the screen.
        const engine::Vec2 focus = realTutorial->FocusScreenPoint();
        const engine::Vec2 at = ScreenOf(target.GetTransform().Position());
        return {focus.x - at.x, focus.y - at.y};
    }
    bool Completed(TutorialStep step) const { return realTutorial->IsCompleted(StepNumber(step)); }
};

class NewPlayerTutorial : public MineTutorialFixture {
protected:
    void PrepareSave(SavegameData& save) override {
        // One shaft, not yet bought, and 10 cash, which has to cover its price because the test
        // buys it by tapping the sign.
        save.mines[0].CorridorLevel = {0};
        save.firstAreaCoin = 10.0;
    }
};

TEST_F(NewPlayerTutorial, LeadsFromTheFirstShaftToTheTransporter) {
    EnterMine();
    ASSERT_NE(realTutorial, nullptr);
    ASSERT_TRUE(WaitForStep(TutorialStep::OpenFirstShaft, 1.0));
    EXPECT_TRUE(realTutorial->IsSpeaking());
    SpeakThrough();
    engine::GameObject& sign = Shaft(1).cashSign->GetGameObject();
    EXPECT_TRUE(realTutorial->worldArrow->GetGameObject().ActiveInHierarchy());
    EXPECT_NEAR(FocusOff(sign).x, 0.0f, 1.0f);
    // A tap outside the hole is caught by the covers: the shaft is not bought from there.
    eventSystem->PointerDown(0, {100.0f, 1750.0f});
    eventSystem->PointerUp(0, {100.0f, 1750.0f});
    Frames(1);
    EXPECT_FALSE(Completed(TutorialStep::OpenFirstShaft));
    TapObject(sign, 0.0f);
    Frames(1);
    EXPECT_TRUE(Completed(TutorialStep::OpenFirstShaft));

    ASSERT_TRUE(WaitForStep(TutorialStep::TapMiner, 5.0));
    SpeakThrough();
    engine::GameObject& miner = Shaft(1).miners.front()->GetGameObject();
    // With an AspectScale of 1 the expected offset is -80; on other screen shapes it scales along.
    EXPECT_NEAR(FocusOff(miner).y, -80.0f * ScreenMetrics::AspectScale, 1.5f) << "80 px above the miner";
    EXPECT_FALSE(Camera().GetGameObject().GetComponent<MineCameraScroller>()->Enabled())
        << "the view holds still under the focus";
    TapObject(miner);
    Frames(1);
    EXPECT_TRUE(Completed(TutorialStep::TapMiner));
    // Scrolling has to come back once the step is done, or the player could no longer move the
    // view.
    EXPECT_TRUE(Camera().GetGameObject().GetComponent<MineCameraScroller>()->Enabled());

    // The wait ends as soon as the step is up, so the long limit costs time only when the step
    // fails to come.
    ASSERT_TRUE(WaitForStep(TutorialStep::TapElevator, 30.0));
    SpeakThrough();
    TapObject(Elevator().cabin->GetGameObject(), 1.0f);
    Frames(1);
    EXPECT_TRUE(Completed(TutorialStep::TapElevator));

    ASSERT_TRUE(WaitForStep(TutorialStep::TapTransporter, 30.0));
    SpeakThrough();
    TapObject(Warehouse().transporters.front()->GetGameObject());
    Frames(1);
    EXPECT_TRUE(Completed(TutorialStep::TapTransporter));
    // Four finished steps do not end the tutorial; the flag stays false while later steps are
    // still ahead.
    EXPECT_FALSE(Save().IsCompleteTutorial);
}

TEST_F(NewPlayerTutorial, WorldMapButtonHidesTheMarksAndEndsTheTutorial) {
    // An empty scene under this name gives OpenWorldMap something to load.
    world->Scenes().RegisterScene("WorldMap", [](engine::Scene&) {});
    EnterMine();
    ASSERT_TRUE(WaitForStep(TutorialStep::OpenFirstShaft, 1.0));
    SpeakThrough();
    ASSERT_TRUE(realTutorial->worldArrow->GetGameObject().ActiveInHierarchy());
    Controller().OpenWorldMap();
    Frames(1);
    EXPECT_FALSE(realTutorial->worldArrow->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(realTutorial->focus->IsShown());
    // -1 stands for no current step; the restored saves test treats any negative value that way.
    EXPECT_EQ(realTutorial->CurrentStep(), -1);
    EXPECT_FALSE(Completed(TutorialStep::OpenFirstShaft)) << "hidden, not done";
    EXPECT_TRUE(Save().IsCompleteTutorial);
}

// A restored save and the steps expected from it. levels holds one entry per shaft, and asked uses
// the numbers that StepNumber gives.
struct RestoredCase {
    const char* name;
    std::vector<int32_t> levels;
    int32_t elevatorLevel;
    int32_t groundLevel;
    double cash;
    std::vector<int32_t> asked;  // steps that come up after entering, in order
};

class RestoredTutorial : public MineTutorialFixture, public ::testing::WithParamInterface<RestoredCase> {
protected:
    void PrepareSave(SavegameData& save) override {
        const RestoredCase& c = GetParam();
        save.mines[0].CorridorLevel = c.levels;
        save.mines[0].ElevatorLevel = c.elevatorLevel;
        save.mines[0].GroundLevel = c.groundLevel;
        save.firstAreaCoin = c.cash;
    }
};

TEST_P(RestoredTutorial, AsksOnlyForTheStepsAhead) {
    const RestoredCase& c = GetParam();
    EnterMine(20);
    std::vector<int32_t> asked;
    // Each round notes the step that is up and closes it, until none comes even after a cash
    // change. For asked {13, 7}, rounds one and two record 13 and 7 and round three breaks. Twelve
    // rounds is a bound: a step that kept returning would be recorded again and fail the
    // comparison.
    for (int i = 0; i < 12; ++i) {
        int32_t current = realTutorial->CurrentStep();
        if (current < 0) {
            // The shafts ask again on every cash change.
            GameBehaviour::NotifyCashChanged();
            Frames(2);
            current = realTutorial->CurrentStep();
        }
        if (current < 0) {
            break;
        }
        asked.push_back(current);
        SpeakThrough();
        // Closes the step without tapping its target, so the test itself buys or hires nothing
        // between steps.
        realTutorial->CompleteStep(current);
        Frames(2);
    }
    // Compares order and count too, so an extra, missing or swapped step fails.
    EXPECT_EQ(asked, c.asked);
}

INSTANTIATE_TEST_SUITE_P(Saves, RestoredTutorial,
                         ::testing::Values(RestoredCase{"shaft_bought_elevator_used", {1}, 1, 0, 0.0, {2}},
                                           RestoredCase{"shaft_at_ten_no_manager", {10}, 5, 5, 1e6, {13, 7}},
                                           RestoredCase{
                                               "shaft_at_one_cash_for_a_level", {1}, 5, 5, 1e3, {3, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace deadrock::minetest
