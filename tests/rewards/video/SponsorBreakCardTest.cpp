// The desktop's sponsor break as the game's video gateway uses it: pays only when the countdown ends on
// unscaled time, the close button skips, and the card takes the taps beneath it.
#include "rewards/video/SponsorBreakCard.h"

#include <gtest/gtest.h>

#include "engine/device/SponsorBreakDevice.h"
#include "engine/ui/Canvas.h"
#include "rewards/RewardsFixture.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {
namespace {

class SponsorBreakCardTest : public rewardstest::RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        card = &SponsorBreakCard::Create(controller->GetGameObject(), &sponsor);
        gateway = &controller->GetGameObject()
                       .CreateChild("SponsorGateway")
                       .AddComponent<RewardedVideoController>(&sponsor);
        Frames(1);
    }
    void TearDown() override {
        // The card clears itself from the device when it goes, so the world goes first.
        world.reset();
        RewardsFixture::TearDown();
    }

    // This member dies before those inherited from the fixture, so a world left to the base
    // destructor would take the card down after the device it refers to.
    engine::SponsorBreakDevice sponsor;
    SponsorBreakCard* card = nullptr;
    RewardedVideoController* gateway = nullptr;
};

TEST_F(SponsorBreakCardTest, PaysWhenTheCountdownEndsEvenWhileTheGameIsPaused) {
    ASSERT_TRUE(sponsor.IsReady("rewardedVideo"));
    int rewards = 0;
    ASSERT_TRUE(gateway->Show([&rewards] { ++rewards; }));
    EXPECT_TRUE(card->IsShowing());
    EXPECT_TRUE(card->card->ActiveSelf());
    // With the scale at zero a countdown on scaled time would stay at 5, so the later reading of 1
    // proves which clock the card uses.
    world->GetTime().SetTimeScale(0.0f);
    EXPECT_EQ(card->countdownLabel->GetText(), "5");
    // At sixty frames a second this is four of the five seconds: 5 - 4 leaves 1 on the label and
    // nothing is paid yet.
    Frames(60 * 4);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(card->countdownLabel->GetText(), "1");
    // 302 frames in all, two past the 300 that make five seconds, which leaves room for rounding
    // in the summed frame times.
    Frames(62);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(card->IsShowing());
    EXPECT_FALSE(card->card->ActiveSelf());
}

TEST_F(SponsorBreakCardTest, CloseSkipsAndTheCardTakesTapsBeneathIt) {
    int beneath = 0;
    engine::GameObject& canvas = world->CreateObject("Dialog");
    // On the sorting order of ordinary dialogs, so the card has to lie above those and not just
    // above the scene.
    canvas.AddComponent<engine::Canvas>().sortingOrder = DialogController::kCanvasSortingOrder;
    GameButton& under = DialogTemplates::AddButton(canvas, "Under", DialogTemplates::kGreenButtonSprite,
                                                   "Under", {0.0f, 0.0f}, {600.0f, 400.0f});
    under.clickAction = [&beneath] { ++beneath; };
    Frames(1);
    // Proves that this point hits the button; otherwise the unchanged count after the second tap
    // could come from a tap that misses.
    Tap(540.0f, 960.0f);
    Frames(1);
    ASSERT_EQ(beneath, 1) << "the button is tappable without the card";

    int rewards = 0;
    ASSERT_TRUE(gateway->Show([&rewards] { ++rewards; }));
    Frames(1);
    Tap(540.0f, 960.0f);
    Frames(1);
    EXPECT_EQ(beneath, 1) << "the card blocks taps beneath it";
    // Only a few frames have passed since Show, far from the end of the countdown, so what ends
    // the break here is the close button.
    Tap(980.0f, 140.0f);
    Frames(2);
    EXPECT_EQ(rewards, 0) << "closing skips";
    EXPECT_FALSE(card->IsShowing());
    EXPECT_EQ(CountLogged("Video was skipped - Do NOT reward the player"), 1u);
}

TEST_F(SponsorBreakCardTest, WithoutTheCardNoVideoIsReady) {
    world->Destroy(&card->GetGameObject());
    Frames(1);
    EXPECT_FALSE(sponsor.IsReady("rewardedVideo"));
    EXPECT_FALSE(gateway->Show([] {}));
}

}  // namespace
}  // namespace deadrock
