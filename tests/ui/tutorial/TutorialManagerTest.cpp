// The tutorial's requests and completions: which path a request takes, what a completion records, one
// step at a time with the later requests waiting, and the marks following their target.
#include <algorithm>
#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "ui/effects/ButtonFlashEffect.h"
#include "ui/effects/SpriteFlashEffect.h"
#include "ui/tutorial/TutorialTestSupport.h"

namespace deadrock {
namespace {

using tutorialtest::StandInDialog;
using tutorialtest::TutorialFixture;

class TutorialManagerTest : public TutorialFixture {};

// Runs one request per row and follows it to the end of its path: either a speech that may leave
// marks behind, or an arrow alone.
TEST_F(TutorialManagerTest, RequestTakesTheSpeechOrTheArrowOnlyPath) {
    struct Case {
        const char* name;
        TutorialStep step;
        // Written to the save before the request: 0 while only the first mine is owned, 1 once
        // there is a second.
        int32_t mineUnlocked;
        bool isUi;
        bool dialogOpen;
        // What the caller asks for. The step, the mine count and an open dialog can overrule it,
        // so the outcome is a column of its own, speaks.
        bool withSpeech;
        bool speaks;
        bool marksAfter;  // arrow and focus once the speech is over
    };
    // The rows pair up to isolate one condition each. Step 0 speaks in the first mine, but falls
    // back to the arrow under a dialog or once a second mine is owned. Step 12 does the reverse
    // and speaks only in the later mine. Steps 12, 14 and 15 speak although withSpeech is false.
    const Case cases[] = {
        {"step 0 in the first mine", TutorialStep::OpenFirstShaft, 0, false, false, true, true, true},
        {"step 0 under a dialog: arrow only", TutorialStep::OpenFirstShaft, 0, false, true, true, false,
         false},
        {"step 0 once a second mine is owned", TutorialStep::OpenFirstShaft, 1, false, false, true, false,
         false},
        {"step 1 without speech wanted", TutorialStep::TapMiner, 0, false, false, false, false, false},
        {"step 5 (no text) in a dialog", TutorialStep::BuyShaftLevel, 0, true, true, true, true, true},
        {"step 9 on the HUD", TutorialStep::OpenShop, 0, true, false, true, true, true},
        {"step 9 in a later mine", TutorialStep::OpenShop, 2, true, false, true, false, false},
        {"step 6: spoken, nothing after", TutorialStep::EarnedMoneyStory, 0, true, true, true, true, false},
        {"step 12 in the second mine", TutorialStep::SafeContinentStory, 1, false, false, false, true, false},
        {"step 12 in the first mine", TutorialStep::SafeContinentStory, 0, false, false, false, false, false},
        {"step 14 always speaks", TutorialStep::LaboratoryIntro, 3, true, true, false, true, false},
        {"step 15 always speaks", TutorialStep::WorkshopIntro, 1, true, false, false, true, false},
        {"step 16: arrow only", TutorialStep::CloseUpgradeDialog, 0, true, true, false, false, false},
        {"step 20 over the mine", TutorialStep::ActivateManagerSkill, 0, false, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one world, so each starts by undoing the last: marks hidden, records
        // cleared because a completed step ignores new requests, and dialogs closed with a second
        // to settle.
        tutorial->HideTutorialMarks();
        tutorial->completedSteps.clear();
        registry->CloseAllDialogs();
        Seconds(1.0);
        Save().mineUnlocked = c.mineUnlocked;
        // A UI step points at the HUD button, unless a dialog is open; then it points at the
        // dialog's own buy button.
        engine::GameObject* target = c.isUi ? shopButton : miner;
        if (c.dialogOpen) {
            StandInDialog& dialog = OpenDialog();
            if (c.isUi) {
                target = dialog.buyButton.Get();
            }
        }
        Request(c.step, target, c.isUi, 1.0f, c.withSpeech);
        Frames(1);
        // The speech path with no text places the marks at once.
        const bool hasLines = !TutorialManager::LinesOf(StepNumber(c.step)).empty();
        EXPECT_EQ(tutorial->IsSpeaking(), c.speaks && hasLines);
        EXPECT_EQ(FocusShown(), c.speaks && !hasLines && c.marksAfter)
            << "a focus only after the speech path";
        EXPECT_FALSE(scroll->enabled) << "a request holds the mine view";
        // On the arrow-only path there is no speech to wait for, so the row ends after checking
        // the arrow and its entry.
        if (!c.speaks) {
            EXPECT_EQ(c.isUi ? UiArrowShown() : WorldArrowShown(), true) << "arrow-only path";
            EXPECT_EQ(tutorial->activeArrows.count(StepNumber(c.step)), 1u);
            continue;
        }
        SpeakThrough();
        EXPECT_FALSE(tutorial->IsSpeaking());
        // activeArrows is keyed by step number. A story step leaves no entry, as it ends together
        // with its speech.
        EXPECT_EQ(tutorial->activeArrows.count(StepNumber(c.step)), c.marksAfter ? 1u : 0u);
        EXPECT_EQ(FocusShown(), c.marksAfter);
        EXPECT_EQ(c.isUi ? UiArrowShown() : WorldArrowShown(), c.marksAfter);
        if (!c.marksAfter) {
            EXPECT_TRUE(scroll->enabled) << "a story step gives the view back when it ends";
            EXPECT_EQ(tutorial->CurrentStep(), -1);
        }
    }
}

// Completes three steps in different states, one after the other. The order matters: OpenShop
// stays marked through the first two completions, so each can be seen to leave it alone.
TEST_F(TutorialManagerTest, CompletingMarkedUnshownAndWaitingSteps) {
    Request(TutorialStep::OpenShop, shopButton, true, 1.0f, false);
    Request(TutorialStep::TapMiner, miner, false, 1.7f, false);
    EXPECT_EQ(tutorial->CurrentStep(), StepNumber(TutorialStep::OpenShop));
    EXPECT_EQ(tutorial->QueuedSteps(), std::vector<int32_t>{StepNumber(TutorialStep::TapMiner)});

    // Not shown at all: nothing changes but the view scrolls again.
    Complete(TutorialStep::OpenAdBoost);
    // Scrolling comes back although OpenShop is still marked. It was requested without speech and
    // so has no focus to hold the view.
    EXPECT_TRUE(scroll->enabled);
    EXPECT_TRUE(tutorial->completedSteps.empty());
    EXPECT_TRUE(UiArrowShown());

    // Waiting: dropped, not recorded, never shown.
    Complete(TutorialStep::TapMiner);
    EXPECT_TRUE(tutorial->QueuedSteps().empty());
    EXPECT_TRUE(tutorial->completedSteps.empty());

    // Marked: recorded, marks gone, and a later request for it is ignored.
    Complete(TutorialStep::OpenShop);
    EXPECT_EQ(tutorial->completedSteps, std::vector<TutorialStep>{TutorialStep::OpenShop});
    EXPECT_FALSE(UiArrowShown());
    EXPECT_FALSE(WorldArrowShown());
    EXPECT_EQ(tutorial->CurrentStep(), -1);
    Request(TutorialStep::OpenShop, shopButton, true, 1.0f, false);
    // The step is already in completedSteps, so the new request neither shows nor queues.
    EXPECT_EQ(tutorial->CurrentStep(), -1);
    EXPECT_EQ(CountLogged("Tut 9"), 1u) << "the ignored request writes no second log line";
}

// Once the player went to the world map the tutorial is over for good: requests are ignored.
TEST_F(TutorialManagerTest, NothingIsShownOnceTheTutorialIsComplete) {
    // The save flag alone decides this. Each test installs fresh data in SetUp, so the change
    // doesn't reach the next one.
    DataManager::Instance().savegame.IsCompleteTutorial = true;
    Request(TutorialStep::OpenShop, shopButton, true, 1.0f, false);
    EXPECT_EQ(tutorial->CurrentStep(), -1);
    EXPECT_FALSE(UiArrowShown());
    EXPECT_TRUE(tutorial->QueuedSteps().empty());
}

// The completion arrives while the speech is still running and the marks aren't placed. It must
// not cut the speech short, and as there was no marked step to finish, nothing is recorded.
TEST_F(TutorialManagerTest, SpokenStepCompletedAtOnceIsSpokenButNotRecorded) {
    // The upgrade dialog's close: request 6 and report it done in the same breath.
    StandInDialog& dialog = OpenDialog();
    Request(TutorialStep::EarnedMoneyStory, dialog.buyButton.Get(), true, 1.0f, true, 1.0f);
    Complete(TutorialStep::EarnedMoneyStory);
    EXPECT_TRUE(tutorial->IsSpeaking());
    TutorialSpeechBox& box = *tutorial->speechBox.Get();
    // Long enough for the first line to be typed out, so the tap below moves on to the second line
    // instead of finishing the first.
    Seconds(1.6);
    EXPECT_EQ(box.text->GetText(), TutorialManager::LinesOf(6)[0]);
    box.OnTap();
    Frames(1);
    EXPECT_EQ(box.text->GetText(), TutorialManager::LinesOf(6)[1]);
    SpeakThrough();
    // The speech is over and still nothing is recorded or marked: the early completion isn't made
    // up for later.
    EXPECT_TRUE(tutorial->completedSteps.empty());
    EXPECT_TRUE(tutorial->activeArrows.empty());
}

TEST_F(TutorialManagerTest, ArrowsStandAboveTheirTarget) {
    Request(TutorialStep::CloseUpgradeDialog, shopButton, true, 0.6f, false, 1.0f);
    TutorialArrow& ui = *tutorial->uiArrow.Get();
    // The UI arrow's rest position is in canvas coordinates, so the button's centre is converted
    // from screen to canvas before the two are compared.
    const engine::Vec2 button = tutorial->ScreenToCanvas(
        shopButton->GetComponent<engine::RectTransform>()->LocalToScreenPoint({0.0f, 0.0f}));
    EXPECT_NEAR(ui.RestPosition().x, button.x, 1e-3f);
    EXPECT_NEAR(ui.RestPosition().y - button.y, 60.0f, 1e-3f) << "UI height 0.6 is 60 px";
    // Without this the next request would wait in the queue and the scene arrow would never be
    // placed.
    Complete(TutorialStep::CloseUpgradeDialog);

    // For a scene target the height is taken in world units as it stands, with no factor of 100.
    Request(TutorialStep::TapMiner, miner, false, 1.7f, false);
    TutorialArrow& scene = *tutorial->worldArrow.Get();
    EXPECT_NEAR(scene.RestPosition().y - miner->GetTransform().Position().y, 1.7f, 1e-5f);
    EXPECT_NEAR(scene.RestPosition().x, miner->GetTransform().Position().x, 1e-5f);
}

// Three calls for the same component must leave one effect on each target, and stopping must take
// it off again.
TEST_F(TutorialManagerTest, ShinesAreAddedOnceAndRemoved) {
    engine::GameObject& button = *shopButton;
    auto& image = button.AddComponent<engine::Image>();
    auto& glyph = miner->AddComponent<engine::SpriteRenderer>("Images/UI/Tutorial/arrow_world");
    for (int i = 0; i < 3; ++i) {
        tutorial->FlashButton(engine::Handle<engine::Component>(&image));
        tutorial->FlashSprite(engine::Handle<engine::Component>(&glyph));
    }
    Frames(1);
    EXPECT_EQ(button.GetComponentsInChildren<ButtonFlashEffect>(true).size(), 1u);
    EXPECT_EQ(miner->GetComponentsInChildren<SpriteFlashEffect>(true).size(), 1u);
    tutorial->StopButtonFlash(engine::Handle<engine::Component>(&image));
    tutorial->StopSpriteFlash(engine::Handle<engine::Component>(&glyph));
    // An empty handle must be accepted and do nothing, as a caller's target may already be gone.
    tutorial->StopSpriteFlash(engine::Handle<engine::Component>());
    // A frame runs before counting, so that removals put off to the end of a frame are done as
    // well.
    Frames(1);
    EXPECT_TRUE(button.GetComponentsInChildren<ButtonFlashEffect>(true).empty());
    EXPECT_TRUE(miner->GetComponentsInChildren<SpriteFlashEffect>(true).empty());
}

}  // namespace
}  // namespace deadrock
