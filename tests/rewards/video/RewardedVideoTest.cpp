// The video gateway over a scripted device, and the video button: rewards only for finished videos,
// one reward per video, the limit and cooldown, and the turning no-video icon.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "rewards/RewardsFixture.h"
#include "rewards/video/AdVideoButton.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {
namespace {

using engine::VideoResult;
using rewardstest::RewardsFixture;

// Tests two layers: the gateway, videos, called directly, and AdVideoButton, which puts a video in
// front of a button's own action. Each video takes the same steps: a show or click, Deliver for
// the device's result, then a frame in which the gateway acts on it. Leaving out the frame leaves
// the reward unpaid. The clock moves only where a test advances it, so cooldown labels can be
// compared exactly.
class RewardedVideoTest : public RewardsFixture {
protected:
    // A dialog-style button with its play icons and a video button on it.
    AdVideoButton& MakeButton(int* rewards) {
        engine::GameObject& canvas = world->CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        GameButton& button = DialogTemplates::AddButton(canvas, "Video", DialogTemplates::kGreenButtonSprite,
                                                        "Collect x2", {0.0f, 0.0f});
        // The counter is captured as a raw pointer and has to outlive the last click. The action
        // is set before AdVideoButton is added, which then stands between the click and this
        // action.
        button.clickAction = [rewards] { ++*rewards; };
        // Both icons are in place before the component is added; the tests never assign
        // noVideoIcon themselves.
        DialogTemplates::AddRect(button.GetGameObject(), "PlayIcon", {-100.0f, 0.0f}, {60.0f, 60.0f});
        DialogTemplates::AddRect(button.GetGameObject(), "PlayIconNoVideoAvailable", {-100.0f, 0.0f},
                                 {60.0f, 60.0f});
        AdVideoButton& video = button.GetGameObject().AddComponent<AdVideoButton>();
        Frames(1);
        return video;
    }
    GameButton& ButtonOf(AdVideoButton& video) { return *video.gameButton.Get(); }
};

TEST_F(RewardedVideoTest, OnlyAFinishedVideoPaysAndNeverFromInsideShow) {
    struct Case {
        bool ready;
        VideoResult result;
        int rewards;
        const char* logLine;
    };
    const Case cases[] = {
        {true, VideoResult::Finished, 1, "Video completed - Offer a reward to the player"},
        {true, VideoResult::Skipped, 0, "Video was skipped - Do NOT reward the player"},
        {true, VideoResult::Failed, 0, "Video failed to show"},
        {false, VideoResult::Finished, 0, "rewarded video refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logLine);
        // The log is emptied per case so that the count of exactly one line covers this video
        // alone.
        logged.clear();
        device.ready = c.ready;
        device.nextResult = c.result;
        int rewards = 0;
        // In the refused case Show returns false, nothing is pending for Deliver, and the callback
        // must never run.
        const bool shown = videos->Show([&rewards] { ++rewards; });
        EXPECT_EQ(shown, c.ready);
        device.Deliver();
        EXPECT_EQ(rewards, 0) << "a result reaches the reward only in the gateway's next frame";
        Frames(1);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(CountLogged(c.logLine), 1u);
        EXPECT_FALSE(videos->IsPlaying());
    }
}

TEST_F(RewardedVideoTest, EachVideoKeepsItsOwnRewardAndASecondShowIsRefused) {
    int first = 0;
    int second = 0;
    ASSERT_TRUE(videos->Show([&first] { ++first; }));
    // Not ready although the device is: a video that is still playing blocks the next one.
    EXPECT_FALSE(videos->IsReady());
    // The refused callback must be dropped, not stored. Had it replaced the first, the late result
    // would pay second instead of first.
    EXPECT_FALSE(videos->Show([&second] { ++second; })) << "one video at a time";
    Frames(30);  // the result arrives late
    device.Deliver();
    Frames(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // The reward was taken when it ran: nothing runs it again.
    device.Deliver();
    Frames(2);
    EXPECT_EQ(first, 1);
    ASSERT_TRUE(videos->Show([&second] { ++second; }));
    device.Deliver();
    Frames(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(RewardedVideoTest, TheButtonPaysItsActionOnlyAfterAFinishedVideoAndNotOnceGone) {
    int rewards = 0;
    AdVideoButton& video = MakeButton(&rewards);
    ButtonOf(video).OnClick();
    EXPECT_EQ(rewards, 0) << "the click starts a video instead of the action";
    ASSERT_TRUE(device.HasPending());
    device.Deliver();
    Frames(1);
    EXPECT_EQ(rewards, 1);

    device.nextResult = VideoResult::Skipped;
    ButtonOf(video).OnClick();
    device.Deliver();
    Frames(1);
    EXPECT_EQ(rewards, 1);

    device.nextResult = VideoResult::Finished;
    ButtonOf(video).OnClick();
    // The button goes while its video is still pending, and the frame completes the removal before
    // the result arrives. The gateway still gets a finished video, so the reward has to notice
    // that its button is gone.
    world->Destroy(&video.GetGameObject());
    Frames(1);
    device.Deliver();
    Frames(1);
    EXPECT_EQ(rewards, 1) << "a reward for a destroyed button is dropped";
}

TEST_F(RewardedVideoTest, LimitOfTwoThenAnHourOfCooldown) {
    int rewards = 0;
    int refreshes = 0;
    AdVideoButton& video = MakeButton(&rewards);
    video.videoLimit = 2;
    video.cooldownSeconds = 3600;
    video.refreshCallback = [&refreshes] { ++refreshes; };
    // The second video reaches the limit: videosWatched returns to 0 and an hour of cooldown
    // starts. Each paid video calls refreshCallback once, which makes 2.
    for (int i = 0; i < 2; ++i) {
        ButtonOf(video).OnClick();
        device.Deliver();
        Frames(2);
    }
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(video.videosWatched, 0);
    EXPECT_EQ(ButtonOf(video).GetLabel(), "Next video:\n1h ");
    EXPECT_FALSE(ButtonOf(video).interactable);

    clock.AdvanceSeconds(1800.0);
    Frames(1);
    EXPECT_EQ(ButtonOf(video).GetLabel(), "Next video:\n30m ");
    // 1800 + 1800 seconds is exactly the cooldown's length, and the button is free at that moment,
    // not after it. The end of the cooldown calls refreshCallback as well, so the count goes from
    // 2 to 3.
    clock.AdvanceSeconds(1800.0);
    Frames(1);
    EXPECT_EQ(ButtonOf(video).GetLabel(), "Collect x2");
    EXPECT_TRUE(ButtonOf(video).interactable);
    EXPECT_EQ(video.cooldownEndTicks, 0);
    EXPECT_EQ(refreshes, 3);
}

TEST_F(RewardedVideoTest, ACooldownBeyondItsLengthIsClampedAndNoVideoShowsItsLabel) {
    int rewards = 0;
    AdVideoButton& video = MakeButton(&rewards);
    video.videoLimit = 2;
    video.cooldownSeconds = 3600;
    // Stamped by a clock that was a day ahead.
    video.cooldownEndTicks = Now() + 25 * rewardstest::kHour;
    Frames(1);
    EXPECT_EQ(video.cooldownEndTicks, Now() + rewardstest::kHour);

    // The clamped cooldown still has its hour to run, so this shows that a missing video takes
    // precedence over the cooldown label.
    device.ready = false;
    Frames(1);
    EXPECT_EQ(ButtonOf(video).GetLabel(), "No video available");
    device.ready = true;
    // Both reasons have to go before the button's own label returns: a ready device and no
    // cooldown, which is stored as 0.
    video.cooldownEndTicks = 0;
    Frames(1);
    EXPECT_EQ(ButtonOf(video).GetLabel(), "Collect x2");
}

TEST_F(RewardedVideoTest, TheNoVideoIconTurnsAtTheSameSpeedAtAnyFrameRate) {
    int rewards = 0;
    AdVideoButton& video = MakeButton(&rewards);
    device.ready = false;
    for (const int fps : {30, 60, 144}) {
        SCOPED_TRACE(fps);
        engine::Transform& icon = video.noVideoIcon->GetTransform();
        // One frame at the new rate first, so that the icon is already active when its angle is
        // read.
        Frames(1, 1.0 / fps);
        ASSERT_TRUE(video.noVideoIcon->ActiveSelf());
        const float before = icon.LocalRotationZ();
        // fps frames of 1 / fps seconds make one second at each rate. A fixed step per frame would
        // turn the icon 4.8 times as far at 144 as at 30.
        Frames(fps, 1.0 / fps);
        // The angle falls as the icon turns, hence before minus after. In one second it turns 480
        // degrees, a full circle and 120 more. If the stored angle wraps, say from 50 to 290, the
        // difference is -240, and adding 720 before fmod still gives 120.
        const float turned = before - icon.LocalRotationZ();
        EXPECT_NEAR(std::fmod(turned + 720.0f, 360.0f), 120.0f, 1.0f) << "480 degrees a second";
    }
}

}  // namespace
}  // namespace deadrock
