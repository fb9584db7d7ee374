// The rate panel: every star marks the game rated, four and five open the store page once; the stars hold
// during the thank-you wait; a close during the wait, and the panel shown again and again; its picture.
#include "services/rating/RateUsPanel.h"

#include <string>
#include <vector>

#include "engine/device/StorePageFake.h"
#include "engine/ui/Image.h"
#include "services/ServiceDevices.h"
#include "services/support/ServicesSceneFixture.h"
#include "support/GoldenPicture.h"

namespace deadrock::servicestest {
namespace {

// Drives the rate panel with taps and simulated frames, then reads the outcome from four places:
// the rated flag in the save, the store fake's count of opens, the star sprites and the panel's
// visibility. The fake store page is installed after the base scene is up and removed before it
// goes down, so it covers whatever a test opens in between. Tests get their panel through
// OpenPanel, which waits out the scale-in before handing it over. The picture variant reuses the
// same setup, but draws the scene and compares it with stored pictures.
class RateUsPanelTest : public ServicesSceneFixture {
protected:
    void SetUp() override {
        ServicesSceneFixture::SetUp();
        engine::DeviceServices devices;
        devices.storePage = &store;
        // The device services hold a pointer to the fixture's own store member, so they must be
        // uninstalled before the fixture is destroyed.
        ServiceDevices::Install(devices);
    }
    void TearDown() override {
        // The test without a store page has already uninstalled by now, so this call can be the
        // second in a row.
        ServiceDevices::Uninstall();
        ServicesSceneFixture::TearDown();
    }

    RateUsPanel& OpenPanel() {
        RateUsPanel* panel = RateUsPanel::Open(*world);
        EXPECT_NE(panel, nullptr);
        Frames(20);  // the scale-in is over
        return *panel;
    }
    bool Shown(const RateUsPanel& panel) const { return panel.root->ActiveSelf(); }
    void TapStar(RateUsPanel& panel, int star) { Tap(*panel.starButtons[static_cast<size_t>(star)]); }
    std::vector<bool> LitStars(const RateUsPanel& panel) const {
        std::vector<bool> lit;
        for (const auto& star : panel.starButtons) {
            // A star counts as lit by its sprite path alone; the result keeps the order of
            // starButtons.
            lit.push_back(star->GetComponent<engine::Image>()->SpritePath() == RateUsPanel::kLitStarSprite);
        }
        return lit;
    }

    engine::StorePageFake store;
};

TEST_F(RateUsPanelTest, EveryStarRatesAndFourOrFiveOpenTheStoreOnce) {
    for (int star = 0; star < RateUsPanel::kStarCount; ++star) {
        SCOPED_TRACE(star + 1);
        // The save and the store fake outlive each pass of the loop, so the flag is cleared and
        // the opens are counted as a difference.
        Save().IsRated = false;
        const int opensBefore = store.Opens();
        RateUsPanel& panel = OpenPanel();
        EXPECT_FLOAT_EQ(panel.panel->GetTransform().LocalScale().x, 1.0f);
        EXPECT_EQ(panel.messageText->GetText(), RateUsPanel::kPrompt);
        TapStar(panel, star);
        EXPECT_TRUE(Save().IsRated);
        // The index starts at zero: star 2 is the third star and opens nothing, star 3 is the
        // fourth and opens the page.
        EXPECT_EQ(store.Opens() - opensBefore, star > 2 ? 1 : 0);
        EXPECT_EQ(panel.messageText->GetText(), "Thanks For Rating Us");
        std::vector<bool> lit(RateUsPanel::kStarCount, false);
        for (int i = 0; i <= star; ++i) {
            lit[static_cast<size_t>(i)] = true;
        }
        EXPECT_EQ(LitStars(panel), lit);

        // A second tap during the wait opens nothing more and changes no star.
        TapStar(panel, 4);
        EXPECT_EQ(store.Opens() - opensBefore, star > 2 ? 1 : 0);
        EXPECT_EQ(LitStars(panel), lit);

        // 55 frames are about 0.92 s, just short of the one-second wait; 30 more reach about 1.42
        // s, enough for the wait and the closing animation.
        Frames(55);
        EXPECT_TRUE(Shown(panel)) << "closes a second after the rating";
        Frames(30);
        EXPECT_FALSE(Shown(panel));
        EXPECT_NEAR(panel.panel->GetTransform().LocalScale().x, RateUsPanel::kClosedScale, 1e-4);
    }
}

TEST_F(RateUsPanelTest, ACloseDuringTheWaitEndsThePendingClose) {
    RateUsPanel& panel = OpenPanel();
    TapStar(panel, 1);
    EXPECT_TRUE(panel.ClosePending());
    Tap(*panel.closeButton);
    EXPECT_FALSE(panel.ClosePending());
    // 25 frames are about 0.42 s, so the hiding can only come from the button and not from the
    // one-second wait.
    Frames(25);
    EXPECT_FALSE(Shown(panel)) << "the close button closes at once";

    // Shown again at once: the earlier wait would have closed it at its one-second mark.
    RateUsPanel::Open(*world);
    // The star was tapped 25 frames before this reopening, so its wait would run out about 35
    // frames in; 70 frames go well past that.
    Frames(70);
    EXPECT_TRUE(Shown(panel));
    EXPECT_TRUE(panel.StarsLive());
    EXPECT_EQ(LitStars(panel), std::vector<bool>(RateUsPanel::kStarCount, false));

    // Shown again halfway through a closing: the closing does not hide it.
    Tap(*panel.closeButton);
    Frames(8);
    panel.Show();
    Frames(40);
    EXPECT_TRUE(Shown(panel));
    EXPECT_FLOAT_EQ(panel.panel->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(RateUsPanelTest, ClosingWithoutAStarLeavesTheGameUnrated) {
    RateUsPanel& panel = OpenPanel();
    Tap(*panel.closeButton);
    Frames(25);
    EXPECT_FALSE(Shown(panel));
    EXPECT_FALSE(Save().IsRated);
    EXPECT_EQ(store.Opens(), 0);
}

TEST_F(RateUsPanelTest, ShownManyTimesOneTapOpensTheStoreOnce) {
    RateUsPanel* first = nullptr;
    for (int i = 0; i < 4; ++i) {
        RateUsPanel& panel = OpenPanel();
        if (first == nullptr) {
            first = &panel;
        }
        EXPECT_EQ(&panel, first) << "one panel per scene";
        Tap(*panel.closeButton);
        Frames(25);
        EXPECT_FALSE(Shown(panel));
    }
    // This is the fifth opening of the same panel. If each opening added another tap handler to
    // the stars, one tap would count several opens.
    RateUsPanel& panel = OpenPanel();
    TapStar(panel, 4);
    EXPECT_EQ(store.Opens(), 1);
}

TEST_F(RateUsPanelTest, WithoutAStorePageFiveStarsOnlyRate) {
    ServiceDevices::Uninstall();
    RateUsPanel& panel = OpenPanel();
    TapStar(panel, 4);
    EXPECT_TRUE(Save().IsRated);
    EXPECT_TRUE(Logged("no store page on this device"));
}

class RateUsPanelPicture : public RateUsPanelTest {
protected:
    void SetUp() override {
        // The base SetUp reads this flag first to decide whether to create the picture device, so
        // it has to be set before that call.
        drawsPictures = true;
        RateUsPanelTest::SetUp();
    }
};

TEST_F(RateUsPanelPicture, ThePanelDrawsAsTheGoldenPictures) {
    RateUsPanel& panel = OpenPanel();
    engine::PixelImage frame;
    std::filesystem::path actual = DrawAndSave("services_rate_actual.png", frame);
    testsupport::ExpectMatchesGolden(frame, actual, "services_rate_1080x1920.png");
    TapStar(panel, 3);
    // Two frames let the tapped stars show while the panel is still inside its one-second wait.
    Frames(2);
    actual = DrawAndSave("services_rate_four_stars_actual.png", frame);
    testsupport::ExpectMatchesGolden(frame, actual, "services_rate_four_stars_1080x1920.png");
}

}  // namespace
}  // namespace deadrock::servicestest
