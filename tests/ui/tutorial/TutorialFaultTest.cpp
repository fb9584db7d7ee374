// Small fixtures of what could stall a new player: repeated and simultaneous requests, a request while
// another step is marked, the view moving under a focus, a target going away, a story step ending over
// the mine, a scene change.
#include "ui/tutorial/TutorialTestSupport.h"
#include "ui/widgets/UIHelpers.h"

namespace deadrock {
namespace {

using tutorialtest::TutorialFixture;

class TutorialFaultTest : public TutorialFixture {};

// The same request is sent again on each of 30 frames while the line is being typed. A restart
// each time would hold the visible character count near zero.
TEST_F(TutorialFaultTest, RepeatedRequestDuringTheSpeechDoesNotRestartIt) {
    // Step 4 comes on every cash change.
    Request(TutorialStep::TapShaftLevel, miner, false);
    TutorialSpeechBox& box = *tutorial->speechBox.Get();
    Seconds(0.5);
    // A mark to measure progress from. maxVisibleCharacters grows as the line is typed and goes
    // below 0 once the whole line shows, which is why the checks further down accept either a
    // larger count or a negative one.
    const int typed = box.text->maxVisibleCharacters;
    EXPECT_GT(typed, 5);
    for (int i = 0; i < 30; ++i) {
        Request(TutorialStep::TapShaftLevel, miner, false);
        Frames(1);
    }
    EXPECT_TRUE(box.typing || box.text->maxVisibleCharacters < 0);
    EXPECT_TRUE(box.text->maxVisibleCharacters < 0 || box.text->maxVisibleCharacters > typed)
        << "the line kept typing";
    // A repeat of the current step must not wait behind itself either, or the speech would come up
    // a second time later. The single log line shows that only the first request was taken.
    EXPECT_TRUE(tutorial->QueuedSteps().empty());
    EXPECT_EQ(CountLogged("Tut 4"), 1u);
    SpeakThrough();
    EXPECT_TRUE(WorldArrowShown());
    EXPECT_TRUE(FocusShown());
}

TEST_F(TutorialFaultTest, TwoRequestsInOneFrameAreShownOneAfterTheOther) {
    // Shaft 1 asks for step 1 while the elevator asks for step 2 in the same frame.
    engine::GameObject& cabin = world->CreateObject("Cabin");
    cabin.GetTransform().SetPosition({-4.1f, 2.19f, 0.0f});
    Request(TutorialStep::TapMiner, miner, false, 1.7f, true, 1.3f, {0.0f, 80.0f, 0.0f});
    Request(TutorialStep::TapElevator, &cabin, false, 1.7f, true, 1.5f, {0.0f, 30.0f, 0.0f});
    EXPECT_EQ(tutorial->CurrentStep(), 1);
    // The order of the calls decides: step 1 came first and is current, step 2 waits without
    // touching the speech that has begun.
    EXPECT_EQ(tutorial->QueuedSteps(), std::vector<int32_t>{2});
    SpeakThrough();
    EXPECT_EQ(tutorial->speechBox->lines, TutorialManager::LinesOf(1)) << "the first request's speech stood";
    EXPECT_TRUE(FocusShown());
    EXPECT_EQ(tutorial->CurrentStep(), 1);
    Complete(TutorialStep::TapMiner);
    EXPECT_EQ(tutorial->CurrentStep(), 2) << "the waiting step comes up when the first is done";
    EXPECT_TRUE(tutorial->IsSpeaking());
    SpeakThrough();
    EXPECT_EQ(tutorial->speechBox->lines, TutorialManager::LinesOf(2));
    // Gives the focus time to reach its new target before its position is read.
    Seconds(0.7);
    // The third offset value of the request moves the focus away from the target: a y of 30 is
    // subtracted from the cabin's screen y.
    const engine::Vec2 expected = ScreenOf(cabin);
    EXPECT_NEAR(tutorial->FocusScreenPoint().x, expected.x, 1.0f);
    EXPECT_NEAR(tutorial->FocusScreenPoint().y, expected.y - 30.0f, 1.0f);
}

TEST_F(TutorialFaultTest, RequestWhileAnotherStepIsMarkedWaits) {
    Request(TutorialStep::OpenShop, shopButton, true, 1.0f, true);
    SpeakThrough();  // no text: marked at once
    ASSERT_TRUE(UiArrowShown());
    // The other step is past its speech here and only its marks are up. That still counts as busy,
    // so this request must wait until OpenShop is completed.
    Request(TutorialStep::TapManagerSeat, miner, false, 1.8f, true, 1.3f);
    EXPECT_TRUE(UiArrowShown()) << "the marked step keeps its marks";
    EXPECT_FALSE(tutorial->IsSpeaking());
    Complete(TutorialStep::OpenShop);
    EXPECT_EQ(tutorial->CurrentStep(), StepNumber(TutorialStep::TapManagerSeat));
    SpeakThrough();
    EXPECT_TRUE(WorldArrowShown());
    EXPECT_TRUE(FocusShown());
}

TEST_F(TutorialFaultTest, FocusFollowsTheTargetWhenTheViewMovesAndKeepsTheViewStill) {
    Request(TutorialStep::TapMiner, miner, false, 1.7f, true, 1.3f, {0.0f, 80.0f, 0.0f});
    SpeakThrough();
    ASSERT_TRUE(FocusShown());
    // Another miner starts walking: its completion report must not let the view scroll under the focus.
    Complete(TutorialStep::TapElevator);
    // TapElevator was never requested, so its completion has nothing to end. It would normally
    // hand the view back, but the focus of TapMiner still holds it.
    EXPECT_FALSE(scroll->enabled);
    // The view moves anyway (a scripted scroll).
    camera->GetTransform().SetPosition({0.0f, -1.5f, -10.0f});
    // The focus and the arrow must be placed anew from the target each frame, not kept where they
    // were when the step began.
    Frames(2);
    const engine::Vec2 miner2d = ScreenOf(*miner);
    EXPECT_NEAR(tutorial->FocusScreenPoint().x, miner2d.x, 1.0f);
    EXPECT_NEAR(tutorial->FocusScreenPoint().y, miner2d.y - 80.0f, 1.0f);
    // The arrow's height is in world units for a scene target: 1.7 above the miner, wherever the
    // camera is.
    EXPECT_NEAR(tutorial->worldArrow->RestPosition().y, miner->GetTransform().Position().y + 1.7f, 1e-4f);
    // Settled, the hole lets a tap through at the target, the covers catch one elsewhere.
    Seconds(0.5);
    // No UI at the miner's point means the tap reaches the scene. The second point lies away from
    // the hole and must be caught, so the player can't tap past the step.
    EXPECT_FALSE(UIHelpers::IsPointerOverUIAt(*world, miner2d));
    EXPECT_TRUE(UIHelpers::IsPointerOverUIAt(*world, {100.0f, 1700.0f}));
    Complete(TutorialStep::TapMiner);
    EXPECT_TRUE(scroll->enabled);
}

TEST_F(TutorialFaultTest, TargetOffTheScreenIsScrolledIntoView) {
    Request(TutorialStep::TapMiner, deepMiner, false, 1.7f, true, 1.3f, {0.0f, 80.0f, 0.0f});
    SpeakThrough();
    // An ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(scroll->scrolledTo.empty());
    EXPECT_FLOAT_EQ(scroll->scrolledTo.back(), deepMiner->GetTransform().Position().y);
    Frames(1);
    const engine::Vec2 screen = ScreenOf(*deepMiner);
    EXPECT_GT(screen.y, 0.0f);
    EXPECT_LT(screen.y, 1920.0f);
    EXPECT_NEAR(tutorial->FocusScreenPoint().y, screen.y - 80.0f, 1.0f);
}

// The second request waits behind the first. When the first target is destroyed, its step must be
// dropped without being recorded as completed, and the waiting step must move up by itself, with
// no completion call.
TEST_F(TutorialFaultTest, TargetDestroyedMidSpeechDropsTheStep) {
    Request(TutorialStep::TapTransporter, deepMiner, false, 1.7f);
    Request(TutorialStep::OpenShop, shopButton, true, 1.0f);
    Seconds(0.5);
    deepMiner->Destroy();
    Frames(2);
    EXPECT_NE(tutorial->CurrentStep(), StepNumber(TutorialStep::TapTransporter));
    EXPECT_TRUE(tutorial->completedSteps.empty());
    EXPECT_FALSE(WorldArrowShown()) << "nothing placed for a gone target";
    EXPECT_EQ(tutorial->CurrentStep(), StepNumber(TutorialStep::OpenShop)) << "the next one is not stuck";
    SpeakThrough();
    EXPECT_TRUE(UiArrowShown());
}

// OpenShop is shown and three steps wait behind it. Two of them lose their target while waiting,
// one destroyed and one switched off, so completing OpenShop must pass over both and land on
// OpenAdBoost.
TEST_F(TutorialFaultTest, WaitingStepWithAGoneOrHiddenTargetIsDropped) {
    engine::GameObject& hidden = world->CreateObject("Hidden");
    Request(TutorialStep::OpenShop, shopButton, true, 1.0f, false);
    Request(TutorialStep::TapMiner, deepMiner, false, 1.7f, false);
    Request(TutorialStep::TapElevator, &hidden, false, 1.7f, false);
    Request(TutorialStep::OpenAdBoost, shopButton, true, 1.0f, false);
    deepMiner->Destroy();
    hidden.SetActive(false);
    Frames(1);
    Complete(TutorialStep::OpenShop);
    EXPECT_EQ(tutorial->CurrentStep(), StepNumber(TutorialStep::OpenAdBoost));
    EXPECT_TRUE(UiArrowShown());
    EXPECT_FALSE(WorldArrowShown());
}

// This step speaks although the request asks for no speech, and it places no marks afterwards.
// Nobody will report it done, so the end of the speech itself must switch scrolling back on.
TEST_F(TutorialFaultTest, LaboratorySpeechEndingOverTheMineGivesTheViewBack) {
    Request(TutorialStep::LaboratoryIntro, shopButton, true, 1.0f, false, 1.0f);
    EXPECT_FALSE(scroll->enabled);
    SpeakThrough();
    EXPECT_TRUE(scroll->enabled);
    EXPECT_FALSE(UiArrowShown());
    EXPECT_FALSE(FocusShown());
    EXPECT_EQ(tutorial->CurrentStep(), -1);
}

TEST_F(TutorialFaultTest, LeavingTheSceneDropsItsMarksAndWaitingSteps) {
    Request(TutorialStep::TapMiner, miner, false, 1.7f, false);
    Request(TutorialStep::OpenShop, shopButton, true, 1.0f, false);
    ASSERT_TRUE(WorldArrowShown());
    // Loading "Stage" again replaces the scene that holds both targets. The tutorial lives under
    // the controller made in "Init" and survives the change, so it has to drop the current step,
    // its marks and the queue itself, and none of them may count as completed.
    world->Scenes().LoadScene("Stage");
    Frames(2);
    EXPECT_FALSE(WorldArrowShown());
    EXPECT_FALSE(UiArrowShown());
    EXPECT_EQ(tutorial->CurrentStep(), -1);
    EXPECT_TRUE(tutorial->QueuedSteps().empty());
    EXPECT_TRUE(tutorial->completedSteps.empty());
}

// A step counts as showing from the moment it is requested, through its speech and while its marks
// stand.
TEST_F(TutorialFaultTest, SkillStepTellsTheSeatWhileItShows) {
    // The seat of the named shaft keeps its own tap area off only while step 20 shows.
    const int32_t skill = StepNumber(TutorialStep::ActivateManagerSkill);
    EXPECT_FALSE(tutorial->IsStepShowing(skill));
    Request(TutorialStep::ActivateManagerSkill, miner, false, 1.0f, true, 1.2f);
    EXPECT_TRUE(tutorial->IsStepShowing(skill));
    SpeakThrough();
    EXPECT_TRUE(tutorial->IsStepShowing(skill));
    // Hiding the marks ends the step without recording it, which is why the same step can be
    // requested again below. After a completion, a further request would be ignored.
    tutorial->HideTutorialMarks();
    EXPECT_FALSE(tutorial->IsStepShowing(skill));
    Request(TutorialStep::ActivateManagerSkill, miner, false, 1.0f, true, 1.2f);
    SpeakThrough();
    Complete(TutorialStep::ActivateManagerSkill);
    EXPECT_FALSE(tutorial->IsStepShowing(skill));
}

}  // namespace
}  // namespace deadrock
