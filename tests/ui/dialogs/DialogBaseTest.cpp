// The dialog base: the pop-in of window, content and dimmer, showing again, closing, the close controls
// and the drawing order.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "ui/dialogs/DialogContentBox.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace deadrock::dialogtest {
namespace {

// Opens probe dialogs through the registry and samples the scale of window and content and the
// alpha of the dimmer at chosen moments of the pop-in. Other tests tap fixed screen points to see
// which control closes the dialog, and read the registry's child order to see which dialog is on
// top. The last one registers templates with parts left out, to check that the dialog copes
// without them. Most tests share the Setting probe made in SetUp, so they close it between cases.
constexpr float kTolerance = 0.003f;

class DialogBaseTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // Templates are registered before a probe is asked for. Shop is only prepared here; the
        // drawing-order test fetches it.
        RegisterProbe(DialogSlot::Setting);
        RegisterProbe(DialogSlot::Shop);
        dialog = Probe(DialogSlot::Setting);
        ASSERT_NE(dialog, nullptr);
    }

    float WindowScale() { return dialog->GetFrame()->window->GetTransform().LocalScale().x; }
    float ContentScale() { return dialog->GetContentBox()->GetTransform().LocalScale().x; }
    float DimAlpha() { return dialog->GetFrame()->BackgroundImage()->color.a; }

    ProbeDialog* dialog = nullptr;
};

TEST_F(DialogBaseTest, PopsInWithOvershootWhileTheScreenDims) {
    struct Point {
        double at;
        float scale;
        float dim;
    };
    struct Case {
        float overshoot;
        std::vector<Point> points;
    };
    // With overshoot o the scale starts at 1 - o, peaks at 1 + o after 0.2 s and rests at 1 from
    // 0.4 s. The dimmer rises evenly to 0.3 over the same 0.4 s, so at 0.1 s it stands at 0.075.
    const Case cases[] = {
        {0.05f,
         {{0.0, 0.95f, 0.0f},
          {0.1, 1.0f, 0.075f},
          {0.2, 1.05f, 0.15f},
          {0.3, 1.025f, 0.225f},
          {0.4, 1.0f, 0.3f},
          {1.0, 1.0f, 0.3f}}},
        {0.01f, {{0.0, 0.99f, 0.0f}, {0.2, 1.01f, 0.15f}, {0.4, 1.0f, 0.3f}}},
    };
    for (const Case& c : cases) {
        // Set before Show, because the start scale depends on it: 0.01 must start at 0.99.
        dialog->overshoot = c.overshoot;
        dialog->Show();
        double now = 0.0;
        for (const Point& p : c.points) {
            // The points hold times since Show, so only the difference is run. The first point
            // runs nothing and checks what Show itself has set.
            Seconds(p.at - now);
            now = p.at;
            SCOPED_TRACE(testing::Message() << "overshoot " << c.overshoot << " at " << p.at << " s");
            EXPECT_NEAR(WindowScale(), p.scale, kTolerance);
            EXPECT_NEAR(ContentScale(), p.scale, kTolerance);
            EXPECT_NEAR(DimAlpha(), p.dim, kTolerance);
        }
        dialog->Close();
    }
    // One sound per Show and none from Close, hence two entries for the two cases.
    EXPECT_EQ(sound->effects, (std::vector<std::string>{DialogBase::kPopupSound, DialogBase::kPopupSound}));
    const engine::Color dim = dialog->GetFrame()->BackgroundImage()->color;
    EXPECT_FLOAT_EQ(dim.r + dim.g + dim.b, 0.0f);
}

TEST_F(DialogBaseTest, ShowingAgainRestartsThePopIn) {
    struct Case {
        const char* name;
        double firstFor;
        bool closeBetween;
    };
    // The second Show arrives while the window is still growing, while it is settling after the
    // peak at 0.2 s, or after a Close in mid-growth.
    const Case cases[] = {
        {"shown twice in quick succession", 0.05, false},
        {"shown again just after the peak", 0.25, false},
        {"closed during the pop-in and shown again", 0.1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->Show();
        Seconds(c.firstFor);
        if (c.closeBetween) {
            dialog->Close();
            Seconds(0.05);
        }
        dialog->Show();
        EXPECT_NEAR(WindowScale(), 0.95f, kTolerance) << "starts again from its start values";
        EXPECT_NEAR(ContentScale(), 0.95f, kTolerance);
        EXPECT_NEAR(DimAlpha(), 0.0f, kTolerance);
        // The peak must come 0.2 s after the second Show; a tween left over from the first would
        // pull the scale off 1.05.
        Seconds(0.2);
        EXPECT_NEAR(WindowScale(), 1.05f, kTolerance);
        // Long after: resting values, and nothing of the first show still moving them.
        Seconds(1.0);
        EXPECT_NEAR(WindowScale(), 1.0f, 1e-4f);
        EXPECT_NEAR(ContentScale(), 1.0f, 1e-4f);
        EXPECT_NEAR(DimAlpha(), DialogBase::kDimAlpha, 1e-4f);
        EXPECT_FALSE(dialog->FrameTween().IsActive());
        EXPECT_FALSE(dialog->ContentTween().IsActive());
        dialog->Close();
    }
}

TEST_F(DialogBaseTest, CloseButtonAndDimmedBackgroundCloseThroughTheDialogsOwnClose) {
    struct Case {
        const char* name;
        engine::Vec2 point;  // screen pixels
        bool closes;
    };
    // The window is 960 x 1100 in the middle of the screen; its close button sits at its top right.
    const Case cases[] = {
        {"the background above the window", {540.0f, 150.0f}, true},
        {"the close button", {540.0f + 440.0f, 960.0f - 510.0f}, true},
        {"the window itself", {540.0f, 960.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->Show();
        // The tap points are worked out for the window at full size, so the pop-in has to end
        // first.
        Frames(30);
        // The count runs on over the cases, and the clean-up Close below adds to it too, so only
        // the difference across the tap is compared.
        const int before = dialog->closes;
        Tap(c.point);
        EXPECT_EQ(dialog->Visible(), !c.closes);
        EXPECT_EQ(dialog->closes - before, c.closes ? 1 : 0) << "the extended close ran";
        dialog->Close();
    }
}

TEST_F(DialogBaseTest, TheLastShownDialogIsDrawnOnTop) {
    ProbeDialog* shop = Probe(DialogSlot::Shop);
    shop->Show();
    dialog->Show();
    const engine::GameObject& registryObject = registry->GetGameObject();
    // Later children are drawn over earlier ones, so Show has to move its dialog to the end of the
    // registry's children.
    EXPECT_EQ(registryObject.GetChild(registryObject.ChildCount() - 1), &dialog->GetGameObject());
    shop->Show();
    EXPECT_EQ(registryObject.GetChild(registryObject.ChildCount() - 1), &shop->GetGameObject());
    // A tap where both windows lie reaches the one on top: its close button closes only it.
    Frames(30);
    // Both windows have their close button at this point, so only the drawing order decides which
    // dialog gets the tap.
    Tap({540.0f + 440.0f, 960.0f - 510.0f});
    EXPECT_FALSE(shop->Visible());
    EXPECT_TRUE(dialog->Visible());
}

TEST_F(DialogBaseTest, ADialogWithoutFrameStillShowsAndPopsItsContent) {
    // This root has a content box but no frame, so Show must skip the window and dimmer and still
    // animate the content.
    world->RegisterTemplate(std::string(DialogController::InfoOf(DialogSlot::Coupon).templatePath),
                            [](engine::GameObject& root) {
                                root.AddComponent<engine::RectTransform>();
                                root.AddComponent<ProbeDialog>();
                                root.CreateChild("Content").AddComponent<DialogContentBox>();
                            });
    ProbeDialog* bare = Probe(DialogSlot::Coupon);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetFrame(), nullptr);
    bare->Show();
    EXPECT_TRUE(bare->Visible());
    EXPECT_NEAR(bare->GetContentBox()->GetTransform().LocalScale().x, 0.95f, kTolerance);
    Seconds(0.5);
    EXPECT_NEAR(bare->GetContentBox()->GetTransform().LocalScale().x, 1.0f, 1e-4f);

    // A template that lost its close button binds neither control: the background leaves it open.
    world->RegisterTemplate(std::string(DialogController::InfoOf(DialogSlot::Prestige).templatePath),
                            [](engine::GameObject& root) {
                                root.AddComponent<ProbeDialog>();
                                DialogTemplates::Frame frame = DialogTemplates::BuildFrame(root);
                                // The frame is built whole and then loses only its reference to
                                // the button, which leaves the dimmed background in place to be
                                // tapped.
                                frame.frame->closeButton.Reset();
                            });
    ProbeDialog* noClose = Probe(DialogSlot::Prestige);
    noClose->Show();
    Frames(30);
    Tap({540.0f, 150.0f});
    EXPECT_TRUE(noClose->Visible());
}

}  // namespace
}  // namespace deadrock::dialogtest
