#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/UiTestSupport.h"

namespace {

using engine::RectF;
using engine::Vec2;

struct PlacementCase {
    const char* name;
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
    RectF expected;  // screen pixels
};

void ExpectRectNear(const RectF& actual, const RectF& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.w, expected.w, 0.01f) << what;
    EXPECT_NEAR(actual.h, expected.h, 0.01f) << what;
}

class RectTransformTest : public uitest::UiFixture {};

TEST_F(RectTransformTest, AnchorsPivotAndPositionPlaceTheBoxInItsParent) {
    // The parent: 400 x 200 in the middle of the screen, so x 340..740 and y 860..1060 in pixels.
    engine::RectTransform& parent = Element("Parent", {0.0f, 0.0f}, {400.0f, 200.0f});
    const std::vector<PlacementCase> cases{
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
        {"pivot bottom-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {540, 910, 100, 50}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {340, 860, 400, 200}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {350, 880, 380, 160}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 50}, {350, 870, 50, 50}},
        {"stretched across, moved up",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0.5f},
         {0, 20},
         {0, 30},
         {340, 925, 400, 30}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {40, 20}, {695, 1035, 40, 20}},
    };
    for (const PlacementCase& c : cases) {
        engine::RectTransform& child = Element(c.name, {}, {}, &parent.GetGameObject());
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.pivot = c.pivot;
        child.anchoredPosition = c.anchoredPosition;
        child.sizeDelta = c.sizeDelta;
        ExpectRectNear(child.ScreenRect(), c.expected, c.name);
        EXPECT_TRUE(child.ContainsScreenPoint(c.expected.Center())) << c.name;
        EXPECT_FALSE(child.ContainsScreenPoint({c.expected.x - 2.0f, c.expected.y - 2.0f})) << c.name;
    }
}

TEST_F(RectTransformTest, CanvasFitsTheScreenWidthAndItsHeightFollowsTheShape) {
    SetUpScreen(540, 1200);  // half the reference width: one unit is half a pixel, the canvas 2400 tall
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    EXPECT_FLOAT_EQ(canvas->Size().y, 2400.0f);
    engine::RectTransform& top = Element("Top", {0.0f, -100.0f}, {200.0f, 100.0f});
    top.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    top.pivot = {0.5f, 1.0f};
    ExpectRectNear(top.ScreenRect(), {220, 50, 100, 50}, "top bar");
}

TEST_F(RectTransformTest, TransformScaleTurnAndOutsideMovesAgreeWithTheAnchors) {
    engine::RectTransform& parent = Element("Parent", {0.0f, 0.0f}, {400.0f, 200.0f});
    engine::RectTransform& child = Element("Child", {50.0f, 0.0f}, {100.0f, 100.0f}, &parent.GetGameObject());
    parent.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    // Scaled round the parent's pivot: the child's centre moves to 2 x 50 right of the screen centre.
    ExpectRectNear(child.ScreenRect(), {540 + 100 - 100, 960 - 100, 200, 200}, "scaled parent");

    parent.GetTransform().SetLocalScale(engine::Vector3::One());
    parent.GetTransform().SetLocalRotationZ(90.0f);
    // A quarter turn counter-clockwise takes (50, 0) to (0, 50): above the centre on screen.
    EXPECT_NEAR(child.ScreenRect().Center().x, 540.0f, 0.01f);
    EXPECT_NEAR(child.ScreenRect().Center().y, 910.0f, 0.01f);
    parent.GetTransform().SetLocalRotationZ(0.0f);

    // A local move made on the Transform (as a tween does) is taken over into anchoredPosition.
    child.ScreenRect();
    const engine::Vector3 at = child.GetTransform().LocalPosition();
    child.GetTransform().SetLocalPosition({at.x, at.y + 30.0f, at.z});
    EXPECT_NEAR(child.ScreenRect().Center().y, 930.0f, 0.01f);
    EXPECT_FLOAT_EQ(child.anchoredPosition.y, 30.0f);
    // ...and a later change of anchoredPosition still moves it.
    child.anchoredPosition.y = 0.0f;
    EXPECT_NEAR(child.ScreenRect().Center().y, 960.0f, 0.01f);
}

TEST_F(RectTransformTest, AZeroScaleCoversNoPoint) {
    engine::RectTransform& rect = Element("Flat", {0.0f, 0.0f}, {100.0f, 100.0f});
    rect.GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
    EXPECT_FALSE(rect.ContainsScreenPoint({540.0f, 960.0f}));
}

}  // namespace
