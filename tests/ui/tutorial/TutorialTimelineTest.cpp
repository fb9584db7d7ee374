// Timelines of the speech box, the focus frame and the arrow bounce.
#include <cmath>

#include "engine/skeleton/SkeletonAnimation.h"
#include "ui/tutorial/TutorialTestSupport.h"

namespace deadrock {
namespace {

using tutorialtest::TutorialFixture;

// Drives the speech box, the focus frame and the arrows through simulated time and checks what
// they show at chosen moments. A test starts a widget, lets Seconds pass and then reads its state,
// so a check's place on the timeline is the sum of the waits since that start. Some checks follow
// a call with no wait between: they pin down what must change at once, while the later ones
// bracket where an animation ends.
class TutorialTimelineTest : public TutorialFixture {
protected:
    TutorialSpeechBox& Box() { return *tutorial->speechBox.Get(); }
    // A negative count means no limit, which is how the tests recognise a line that shows whole.
    int Visible() { return Box().text->maxVisibleCharacters; }
};

TEST_F(TutorialTimelineTest, TypesOneHundredCharactersASecondAtAnyFrameRate) {
    const std::string line = TutorialManager::LinesOf(StepNumber(TutorialStep::TapShaftLevel))[0];
    // Half a second types about 50 characters on top of the few typed before the count starts. A
    // shorter line would be complete by then, and its negative count would spoil the difference.
    ASSERT_GT(line.size(), 60u);
    for (const double fps : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(fps);
        // At 30 fps a frame is worth 3.3 characters and at 144 fps only 0.7. Dropping the fraction
        // in each frame would give 45 or 0 instead of 50, outside the tolerance of 3.
        step = 1.0 / fps;
        Box().Show({line}, nullptr);
        Seconds(TutorialSpeechBox::kFadeSeconds + 0.02);  // the first line starts once the text faded in
        ASSERT_TRUE(Box().typing);
        const int start = Visible();
        Seconds(0.5);
        EXPECT_NEAR(Visible() - start, 50, 3) << "half a second types 50 characters";
        Seconds(2.0);
        EXPECT_FALSE(Box().typing);
        EXPECT_LT(Visible(), 0) << "the whole line shows";
        Box().Hide();
        Seconds(0.5);
    }
}

TEST_F(TutorialTimelineTest, TapMidLineShowsItWholeAndWaitsForTheNextTap) {
    int finished = 0;
    Box().Show({"First line of the guide, long enough to be typing for a while.", "Second line."},
               [&finished] { ++finished; });
    // The first line has 62 characters, so it needs 0.62 s and cannot be complete yet, however
    // short the fade before it.
    Seconds(0.35);
    ASSERT_TRUE(Box().typing);
    Box().OnTap();
    EXPECT_FALSE(Box().typing);
    EXPECT_LT(Visible(), 0);
    Seconds(8.0);
    // The index already stands one past the line on show: it is 1 while the first line still
    // waits.
    EXPECT_EQ(Box().lineIndex, 1) << "no auto-advance after a tap completed the line";
    Box().OnTap();
    EXPECT_EQ(Box().text->GetText(), "Second line.");
    Seconds(0.3);
    EXPECT_FALSE(Box().typing);
    // The 12 characters take 0.12 s. This wait ends 5.8 s after the tap and the next one 6.4 s
    // after it, so the 6 s deadline falls between the two checks.
    Seconds(TutorialSpeechBox::kAutoAdvanceSeconds - 0.5);
    EXPECT_EQ(finished, 0);
    Seconds(0.6);
    EXPECT_EQ(finished, 1) << "a line that typed itself out moves on after 6 s";
}

TEST_F(TutorialTimelineTest, GuideTalksWhileTyping) {
    auto* skeleton = Box().character->GetGameObject().GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    Box().Show({"Talking for a little while now."}, nullptr);
    // The 31 characters take 0.31 s once the text has faded in, so the guide still talks here and
    // has finished at 0.8 s.
    Seconds(0.3);
    EXPECT_EQ(skeleton->GetAnimationState().CurrentAnimationName(0), "talk");
    Seconds(0.5);
    EXPECT_EQ(skeleton->GetAnimationState().CurrentAnimationName(0), "idle");
    EXPECT_NEAR(Box().bubble->color.a, 1.0f, 1e-4f);
    Box().Hide();
    Seconds(0.3);
    EXPECT_FALSE(Box().GetGameObject().ActiveSelf());
}

TEST_F(TutorialTimelineTest, FocusFadesInScalesDownAndHides) {
    TutorialFocus& focus = *tutorial->focus.Get();
    // Show takes the scale it finds as its final size, so the scale has to be set before the call.
    // The frame then jumps to kOpenScale and shrinks back to 1.3.
    focus.GetTransform().SetLocalScale(engine::Vector3::One() * 1.3f);
    focus.Show({540.0f, 960.0f});
    EXPECT_FLOAT_EQ(focus.GetTransform().LocalScale().x, TutorialFocus::kOpenScale);
    EXPECT_FALSE(focus.images[0]->raycastTarget) << "the centre piece never catches taps";
    for (size_t i = 1; i < focus.images.size(); ++i) {
        EXPECT_TRUE(focus.images[i]->raycastTarget);
    }
    Seconds(0.2);
    const float scaleMid = focus.GetTransform().LocalScale().x;
    EXPECT_LT(scaleMid, TutorialFocus::kOpenScale);
    EXPECT_GT(scaleMid, 1.3f);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(focus.GetTransform().LocalScale().x, 1.3f);
    // The fade outlasts the scaling: at 0.45 s the size is final but the alpha is not, and by 0.65
    // s both are.
    EXPECT_LT(focus.images[1]->color.a, 0.75f);
    Seconds(0.2);
    EXPECT_NEAR(focus.images[1]->color.a, 0.75f, 1e-4f);
    EXPECT_NEAR(focus.images[0]->color.a, 0.75f, 1e-4f);

    // Each Show takes its own size.
    focus.Hide();
    Seconds(0.6);
    EXPECT_FALSE(focus.GetGameObject().ActiveSelf());
    focus.GetTransform().SetLocalScale(engine::Vector3::One() * 1.0f);
    focus.Show({100.0f, 100.0f});
    Seconds(0.5);
    EXPECT_FLOAT_EQ(focus.GetTransform().LocalScale().x, 1.0f);
    focus.Hide();
    // Taps are let through as soon as Hide is called, although the pieces stay visible for more
    // than another 0.25 s.
    for (const auto& image : focus.images) {
        EXPECT_FALSE(image->raycastTarget);
    }
    Seconds(0.25);
    EXPECT_GT(focus.images[2]->color.a, 0.0f);
    Seconds(0.3);
    EXPECT_NEAR(focus.images[2]->color.a, 0.0f, 1e-4f);
}

TEST_F(TutorialTimelineTest, ArrowsBobTwentyPixelsOrAFifthOfAUnit) {
    Request(TutorialStep::OpenShop, shopButton, true, 1.0f, false);
    TutorialArrow& ui = *tutorial->uiArrow.Get();
    EXPECT_NEAR(ui.BounceOffset(), 0.0f, 1e-4f);
    Seconds(TutorialArrow::kBounceSeconds);
    EXPECT_NEAR(ui.BounceOffset(), 20.0f, 0.2f);
    // kBounceSeconds is one way only, so a full bob up and down takes two of them.
    Seconds(TutorialArrow::kBounceSeconds);
    EXPECT_NEAR(ui.BounceOffset(), 0.0f, 0.2f);
    auto* rect = ui.GetGameObject().GetComponent<engine::RectTransform>();
    Seconds(TutorialArrow::kBounceSeconds / 2.0);
    EXPECT_NEAR(rect->anchoredPosition.y, ui.RestPosition().y + 10.0f, 0.5f);
    Complete(TutorialStep::OpenShop);

    Request(TutorialStep::TapMiner, miner, false, 1.7f, false);
    TutorialArrow& scene = *tutorial->worldArrow.Get();
    Seconds(TutorialArrow::kBounceSeconds);
    // The arrow in the scene moves in world units: 0.2 units here against 20 pixels for the one on
    // the canvas. At the top it is 1.7 + 0.2 = 1.9 units above the miner.
    EXPECT_NEAR(scene.BounceOffset(), 0.2f, 0.002f);
    EXPECT_NEAR(scene.GetTransform().Position().y, miner->GetTransform().Position().y + 1.7f + 0.2f, 0.003f);
}

}  // namespace
}  // namespace deadrock
