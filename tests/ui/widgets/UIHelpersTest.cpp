// The interface helpers: HTML colours, the affordable and selected text colours, and whether the
// pointer is over the interface.
#include "ui/widgets/UIHelpers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "ui/widgets/ButtonTestSupport.h"

namespace deadrock::buttontest {
namespace {

using engine::Color;

// The channels are compared one at a time, so a failure says which of them differs.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 0.002f);
    EXPECT_NEAR(actual.g, expected.g, 0.002f);
    EXPECT_NEAR(actual.b, expected.b, 0.002f);
    EXPECT_NEAR(actual.a, expected.a, 0.002f);
}

// Long forms give two digits per channel and short forms one, which is doubled: in "#0F08" the 8
// becomes 0x88, an alpha of 136/255. Without alpha digits the colour is opaque. Input that cannot
// be read, such as the five digits of "#12345", gives white.
TEST(UIHelpersColorTest, ParseHtmlColor) {
    struct Case {
        const char* html;
        Color expected;
    };
    const float grey = 165 / 255.0f;
    const std::vector<Case> cases{
        {"#A5A5A5E2", {grey, grey, grey, 226 / 255.0f}},
        {"#a5a5a5", {grey, grey, grey, 1.0f}},
        {"#F00", {1.0f, 0.0f, 0.0f, 1.0f}},
        {"#0F08", {0.0f, 1.0f, 0.0f, 0x88 / 255.0f}},
        {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
        {"not a colour", Color::White()},
        {"", Color::White()},
        {"#12345", Color::White()},
        {"#GGG", Color::White()},
        {"bad", Color::White()},  // hex digits, but no '#': not a short form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.html);
        ExpectColor(UIHelpers::ParseHtmlColor(c.html), c.expected);
    }
}

TEST(UIHelpersColorTest, AffordableAndSelectedColours) {
    struct Case {
        const char* name;
        // Both setters share this signature, so one loop can call either through a plain function
        // pointer.
        void (*set)(engine::Text*, bool);
        bool flag;
        Color expected;
    };
    const std::vector<Case> cases{
        {"affordable", UIHelpers::SetAffordableColor, true, Color::White()},
        {"not affordable", UIHelpers::SetAffordableColor, false, {1.0f, 0.0f, 0.0f, 1.0f}},
        {"selected", UIHelpers::SetSelectedColor, true, {1.0f, 0.92f, 0.016f, 1.0f}},
        {"not selected", UIHelpers::SetSelectedColor, false, Color::White()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        auto& text = world.CreateObject("Label").AddComponent<engine::Text>();
        // No channel of this start colour matches an expected one, alpha included, so a setter
        // that leaves a channel alone is caught.
        text.color = {0.1f, 0.2f, 0.3f, 0.4f};
        c.set(&text, c.flag);
        ExpectColor(text.color, c.expected);
        c.set(nullptr, c.flag);  // a missing label is skipped
    }
}

// Adds nothing to the fixture; it gives these tests their own suite name.
class UIHelpersPointerTest : public ButtonFixture {};

// The dialog covers 200 units either way from the centre, so the point 600 below it is free. The
// decoration lies around 600 above and is drawn there, but it takes no pointer.
TEST_F(UIHelpersPointerTest, PointerOverTheInterface) {
    Panel("Dialog", {0, 0}, {400, 400});
    engine::Image& clear = Panel("Decoration", {0, 600}, {400, 200});
    // With this off the picture does not count as interface, which the third row relies on.
    clear.raycastTarget = false;
    Frames(1);
    EXPECT_FALSE(UIHelpers::IsPointerOverUI()) << "the pointer was never seen";

    struct Case {
        const char* name;
        engine::Vec2 at;
        bool over;
    };
    const std::vector<Case> cases{
        {"mouse over the dialog", Screen(0, 0), true},
        {"mouse over empty screen", Screen(0, -600), false},
        {"mouse over a picture that lets the pointer through", Screen(0, 600), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Pointer -1 is the mouse. The two queries must agree: one uses the pointer's last
        // position, the other is given the point.
        events->PointerMove(-1, c.at);
        EXPECT_EQ(UIHelpers::IsPointerOverUI(), c.over);
        EXPECT_EQ(UIHelpers::IsPointerOverUIAt(*world, c.at), c.over);
    }

    // A finger down counts before the resting mouse.
    events->PointerMove(-1, Screen(0, -600));
    // The mouse rests on empty screen while finger 3 is on the dialog, so a true answer can come
    // only from the finger. Once it lifts, the mouse decides again and the answer is false.
    events->PointerDown(3, Screen(0, 0));
    EXPECT_TRUE(UIHelpers::IsPointerOverUI());
    events->PointerUp(3, Screen(0, 0));
    EXPECT_FALSE(UIHelpers::IsPointerOverUI());

    // A world that never made its event system.
    engine::World bare;
    // The query without a world argument looks at the current world, so the bare one has to be
    // made current first.
    bare.MakeCurrent();
    EXPECT_FALSE(UIHelpers::IsPointerOverUI()) << "no event system, no interface";
    EXPECT_FALSE(UIHelpers::IsPointerOverUIAt(bare, Screen(0, 0)));
    // The bare world is destroyed when the test returns, so the fixture's world is made current
    // again before that.
    world->MakeCurrent();
}

}  // namespace
}  // namespace deadrock::buttontest
