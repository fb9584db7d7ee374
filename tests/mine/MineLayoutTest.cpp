/*
 * Checks where the mine scene puts its camera, first shaft, elevator cabin, background pieces and
 * labels on a 1080x1920 and a 1080x2340 screen. Apart from the plain aspect table, the tests load
 * the scene through the shared fixture and compare world positions, or their projection to pixels,
 * with fixed numbers. The numbers depend on one another, so moving the camera or the shaft pitch
 * shifts several expectations together.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "mine/MineSceneFixture.h"
#include "mine/background/MineContinentTheme.h"
#include "mine/background/MineTierBackground.h"
#include "mine/background/TierMarker.h"
#include "mine/scene/MineLayoutConstants.h"
#include "mine/shafts/NewShaftSign.h"

namespace deadrock::minetest {
namespace {

using L = MineLayoutConstants;

TEST(MineLayout, TopCameraHeightFollowsTheScreenAspect) {
    struct Case {
        float aspect;
        float top;
    };
    // The last aspect, 0.47368, lies between 0.47 and 0.475 but expects -0.44, the height of the
    // 0.5625 screen. The heights therefore can't be interpolated from neighbouring rows.
    const Case cases[] = {
        {1080.0f / 2340.0f, -2.27f}, {0.47f, -2.27f}, {0.475f, -2.0f},   {0.484f, -1.856f}, {0.5f, -1.75f},
        {0.5625f, -0.44f},           {0.6f, -0.44f},  {0.47368f, -0.44f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MineContinentTheme::TopCameraYFor(c.aspect), c.top) << "aspect " << c.aspect;
    }
}

class MineLayoutFixture : public MineSceneFixture {};

TEST_F(MineLayoutFixture, ReferenceScreenPlacesTheSurfaceAndTheFirstShaft) {
    EnterMine();
    engine::CameraComponent& camera = Camera();
    EXPECT_FLOAT_EQ(camera.GetTransform().Position().y, -0.44f);
    // A half height of 9.6 over 1920 px gives 100 px per world unit. The view's top is -0.44 + 9.6
    // = 9.16, so 697 px down is 9.16 - 6.97 = 2.19, the cabin's height below.
    EXPECT_NEAR(camera.OrthographicSize(), 9.6f, 1e-4f);
    // The surface (the cabin's top stop) at 697 px from the top.
    EXPECT_NEAR(ScreenOf({0.0f, L::kSurfaceY, 0.0f}).y, 697.0f, 0.5f);
    EXPECT_NEAR(Shaft(1).GetTransform().Position().y, 0.11f, 1e-4f);
    EXPECT_NEAR(Shaft(1).cashSign.Get()->GetTransform().Position().x, 0.3f, 1e-4f);
    EXPECT_NEAR(Shaft(1).cashSign.Get()->GetTransform().Position().y, 1.11f, 1e-4f);
    EXPECT_NEAR(Elevator().cabin.Get()->GetTransform().Position().x, -4.1f, 1e-4f);
    EXPECT_NEAR(Elevator().cabin.Get()->GetTransform().Position().y, 2.19f, 1e-4f);

    // The background pieces: 31, from 3.04 down to -95.96; the markers at every fifth.
    MineTierBackground& tiers = *Controller().tierBackground.Get();
    ASSERT_EQ(tiers.PieceCount(), 31);
    EXPECT_NEAR(tiers.PieceWorldY(0), 3.04f, 1e-3f);
    EXPECT_NEAR(tiers.PieceWorldY(30), -95.96f, 1e-3f);
    // Neighbouring markers are 16.5 apart, which is five pitches of 3.3.
    const float markers[] = {-14.16f, -30.66f, -47.16f, -63.66f, -80.16f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(tiers.Marker(i)->GetTransform().Position().y, markers[i], 1e-3f);
    }
    // The lowest camera shows the last piece at the bottom edge, with shaft 30's floor in view.
    const float lowest = Controller().ShaftViewY(31);
    EXPECT_NEAR(lowest, -95.96f + 9.6f, 1e-3f);
    EXPECT_LT(lowest - 9.6f, 0.11f - 3.3f * 29.0f);
    // Out of range shaft numbers are kept within the pieces.
    EXPECT_FLOAT_EQ(Controller().ShaftViewY(0), Controller().ShaftViewY(1));
    EXPECT_FLOAT_EQ(Controller().ShaftViewY(99), lowest);
}

TEST_F(MineLayoutFixture, LabelsFollowTheirObjectsOnTheScreen) {
    EnterMine();
    NewShaftSign& sign = *Shaft(1).cashSign.Get();
    engine::GameObject& title = sign.titleText.Get()->GetGameObject();
    const engine::Vec2 expected =
        ScreenOf(sign.GetTransform().Position() + engine::Vector3{0.0f, 0.3f, 0.0f});
    const engine::Vec2 placed = title.GetComponent<engine::RectTransform>()->anchoredPosition;
    EXPECT_NEAR(placed.x, expected.x, 0.5f);
    // ScreenOf counts pixels down from the top while the anchored position counts up from the
    // bottom, so y is flipped with the screen height.
    EXPECT_NEAR(placed.y, 1920.0f - expected.y, 0.5f);
}

class TallScreenFixture : public MineSceneFixture {
protected:
    engine::Vec2 ScreenSize() const override { return {1080.0f, 2340.0f}; }
};

TEST_F(TallScreenFixture, TallScreenStartsLowerAndKeepsTheWidth) {
    EnterMine();
    EXPECT_FLOAT_EQ(Camera().GetTransform().Position().y, -2.27f);
    // The half width stays 5.4 and the half height grows with the screen: 5.4 * 2340 / 1080 =
    // 11.7.
    EXPECT_NEAR(Camera().OrthographicSize(), 5.4f * 2340.0f / 1080.0f, 1e-3f);
    EXPECT_NEAR(Camera().VisibleWorldRect().w, 10.8f, 1e-3f);
}

}  // namespace
}  // namespace deadrock::minetest
