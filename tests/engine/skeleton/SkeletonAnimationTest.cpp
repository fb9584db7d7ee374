/*
 * Runs SkeletonAnimation as a component inside a World and checks its timing, its fading, the
 * replacement of its data and the pixels it draws. World::Tick advances the animation, poses the
 * skeleton and updates its world transforms, so results are read after a tick. The drawing fixture
 * adds an off-screen device and a sprite sheet with one part; its tests tick the world, render
 * through DrawAll and a DrawList, and read single pixels back. Rendering does not move time on.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteSheets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonTestSupport.h"
#include "engine/tween/Tweener.h"

namespace {

using engine::Affine2D;
using engine::Color;
using engine::GameObject;
using engine::SkeletonAnimation;
using engine::SkeletonDrawSpace;
using engine::World;
using rendertest::kBlack;
using rendertest::kGreen;
using rendertest::kRed;
using rendertest::Near;

constexpr double kFrame = 1.0 / 60.0;

struct TimeCase {
    const char* name;
    float gameTimeScale;
    float ownTimeScale;
    // Swaps the game clock for real time, so a game scale of 0 no longer stops the character.
    bool unscaled;
    float expectedTrackTime;  // after 30 frames of 1/60 s
};

TEST(SkeletonAnimationComponent, AdvancesByGameTimeTimesItsOwnScaleOrByRealTime) {
    const std::vector<TimeCase> cases = {
        {"game time", 1.0f, 1.0f, false, 0.5f},
        {"own scale", 1.0f, 2.0f, false, 1.0f},
        {"game paused", 0.0f, 1.0f, false, 0.0f},
        {"interface character while paused", 0.0f, 1.0f, true, 0.5f},
        {"slowed game", 0.5f, 1.0f, false, 0.25f},
    };
    auto data = skeletontest::LoadChain();
    ASSERT_NE(data, nullptr);
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        world.GetTime().SetTimeScale(c.gameTimeScale);
        auto& animation = world.CreateObject("Miner").AddComponent<SkeletonAnimation>(data);
        animation.SetTimeScale(c.ownTimeScale);
        animation.SetUseUnscaledTime(c.unscaled);
        ASSERT_TRUE(animation.GetAnimationState().SetAnimation(0, "idle", true));
        // 30 frames make 0.5 s: an own scale of 2 turns that into 1.0 s of track time, and a game
        // scale of 0.5 into 0.25 s.
        for (int i = 0; i < 30; ++i) {
            world.Tick(kFrame);
        }
        EXPECT_NEAR(animation.GetAnimationState().TrackTime(0), c.expectedTrackTime, 1e-4f);
    }
}

TEST(SkeletonAnimationComponent, PoseOfAnAnimationSetDuringTheFrameShowsInThatFrame) {
    auto data = skeletontest::LoadChain();
    ASSERT_NE(data, nullptr);
    World world;
    auto& animation = world.CreateObject("Miner").AddComponent<SkeletonAnimation>(data);
    world.Tick(kFrame);
    // With no mix, lean counts in full on its first frame: 90 + 40 = 130 for upper.
    animation.GetAnimationState().SetDefaultMix(0.0f);
    ASSERT_TRUE(animation.GetAnimationState().SetAnimation(0, "lean", true));
    world.Tick(kFrame);
    const int upper = data->FindBone("upper");
    EXPECT_NEAR(animation.GetSkeleton().Pose().bones[upper].rotation, 130.0f, 1e-3f);
    EXPECT_NEAR(animation.GetSkeleton().BoneWorld(0).tx, 2.0f, 1e-4f);
}

TEST(SkeletonAnimationComponent, FadeTweenDrivesTheWholeCharactersAlpha) {
    auto data = skeletontest::LoadChain();
    ASSERT_NE(data, nullptr);
    World world;
    auto& animation = world.CreateObject("Manager").AddComponent<SkeletonAnimation>(data);
    animation.SetColor({0.6f, 0.6f, 0.6f, 1.0f});
    world.System<engine::Tweener>().Fade(animation, 0.0f, 0.5f);
    for (int i = 0; i < 15; ++i) {
        world.Tick(kFrame);
    }
    // 15 frames are half of the 0.5 s fade. The tolerance of 0.02 is below the 1/30 by which one
    // frame changes the alpha, so a fade that is a frame early or late fails.
    EXPECT_NEAR(animation.GetAlpha(), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(animation.GetColor().r, 0.6f);  // a fade leaves the tint alone
    for (int i = 0; i < 30; ++i) {
        world.Tick(kFrame);
    }
    EXPECT_FLOAT_EQ(animation.GetAlpha(), 0.0f);
}

TEST(SkeletonAnimationComponent, DataReplacedFromItsOwnCallbackTakesEffectAfterTheCallbacks) {
    auto chain = skeletontest::LoadChain();
    auto other = engine::SkeletonJson::LoadFile(skeletontest::FixturePath("skeleton_draw.json"));
    ASSERT_NE(chain, nullptr);
    ASSERT_NE(other, nullptr);
    World world;
    auto& animation = world.CreateObject("Pile").AddComponent<SkeletonAnimation>(chain);
    int calls = 0;
    animation.GetAnimationState().completed.Add([&](int, const std::string&) {
        ++calls;
        // The state to be replaced is the one whose callback is running, so the component must put
        // the swap off until the callbacks have returned.
        animation.SetData(other);
        EXPECT_EQ(&animation.GetSkeleton().Data(), chain.get());  // still the one running its callbacks
    });
    ASSERT_TRUE(animation.GetAnimationState().SetAnimation(0, "wave", false));
    // Wave ends after 0.5 s, at about frame 30. The frames left run on the new data, with no
    // animation set and no second call.
    for (int i = 0; i < 40; ++i) {
        world.Tick(kFrame);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(&animation.GetSkeleton().Data(), other.get());
    EXPECT_EQ(animation.GetAnimationState().CurrentAnimationName(0), "");
}

// Draws the one-part skeleton (a 0.4 x 0.2 quad, red left half, green right half) with the world at 100
// pixels per unit on a 100 x 100 target, the object at the centre.
class SkeletonDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        MakeDevice();
        data = engine::SkeletonJson::LoadFile(skeletontest::FixturePath("skeleton_draw.json"));
        ASSERT_NE(data, nullptr);
        GameObject& object = world.CreateObject("Part");
        object.GetTransform().SetLocalPosition({0.5f, 0.5f, 0.0f});
        animation = &object.AddComponent<SkeletonAnimation>(data);
    }

    // The off-screen target and the sprite sheet holding the part.
    void MakeDevice() {
        device = engine::RenderDevice::CreateOffscreen(100, 100);
        ASSERT_NE(device, nullptr);
        device->Clear(Color::Black());
        // Both left quadrants are red and both right ones green, so the colours tell a mirrored
        // part from a plain one.
        auto texture = rendertest::QuadrantTexture(*device, 64, 32, {kRed, kGreen, kRed, kGreen});
        auto atlas = engine::SpriteAtlas::Parse(
            R"({"image": "x", "sprites": {"part": {"x": 0, "y": 0, "w": 64, "h": 32}}})",
            "skeleton_test_parts", texture);
        ASSERT_TRUE(atlas.has_value());
        sheets = std::make_unique<engine::SpriteSheets>(device->Textures());
        sheets->Register("skeleton_test_parts", std::move(*atlas));
    }

    // The scale applies first and the flip second, since world y points up and image rows run
    // down: (0.5, 0.7) becomes (50, 70) and then (50, 30). The list has to be flushed before the
    // pixels are read. Nothing is cleared here, so a new picture needs a Clear beforehand or it is
    // drawn over the last one.
    engine::PixelImage Render(SkeletonDrawSpace space = SkeletonDrawSpace::World) {
        engine::DrawList list;
        const Affine2D toScreen = Affine2D::FlipY(100.0f) * Affine2D::Scale({100.0f, 100.0f});
        SkeletonAnimation::DrawAll(world, space, list, toScreen, device->Textures(), sheets.get());
        list.Flush(*device);
        return device->ReadPixels();
    }

    World world;
    // Declared before sheets, which is built on this device's textures, so sheets is destroyed
    // first.
    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::SpriteSheets> sheets;
    std::shared_ptr<const engine::SkeletonData> data;
    // Not owned: the component belongs to its object in world.
    SkeletonAnimation* animation = nullptr;
};

TEST_F(SkeletonDrawTest, DrawsThePartWhereTheObjectStandsAndMirrorsItWhenFlipped) {
    world.Tick(kFrame);
    engine::PixelImage image = Render();
    // The quad covers x 30 to 70 and y 40 to 60 in pixels, so columns 35 and 65 fall in its two
    // halves.
    EXPECT_TRUE(Near(image.At(35, 50), kRed));
    EXPECT_TRUE(Near(image.At(65, 50), kGreen));
    EXPECT_TRUE(Near(image.At(50, 35), kBlack));  // above the 20 px tall quad
    EXPECT_TRUE(Near(image.At(15, 50), kBlack));

    device->Clear(Color::Black());
    animation->GetSkeleton().SetFlipX(true);
    world.Tick(kFrame);
    image = Render();
    EXPECT_TRUE(Near(image.At(35, 50), kGreen));
    EXPECT_TRUE(Near(image.At(65, 50), kRed));
}

TEST_F(SkeletonDrawTest, AnimatedBoneTurnsThePartAndFadedOrCanvasSkeletonsStayOffTheWorld) {
    ASSERT_TRUE(animation->GetAnimationState().SetAnimation(0, "spin", true));
    for (int i = 0; i < 15; ++i) {  // a quarter of the turn: 90 degrees counter-clockwise
        world.Tick(kFrame);
    }
    engine::PixelImage image = Render();
    EXPECT_TRUE(Near(image.At(50, 64), kRed));  // the left half now points down
    EXPECT_TRUE(Near(image.At(50, 36), kGreen));
    // Turned upright, the quad is 20 pixels wide, from 40 to 60, so this formerly red pixel is
    // empty.
    EXPECT_TRUE(Near(image.At(35, 50), kBlack));

    struct Case {
        const char* name;
        float alpha;
        SkeletonDrawSpace space;
    };
    // The canvas case puts alpha back to 1, so the draw space alone keeps the part out of the
    // world picture. There is no tick in the loop: both settings must take effect at drawing time.
    for (const Case& c : {Case{"faded out", 0.0f, SkeletonDrawSpace::World},
                          Case{"on the canvas", 1.0f, SkeletonDrawSpace::Canvas}}) {
        SCOPED_TRACE(c.name);
        device->Clear(Color::Black());
        animation->SetAlpha(c.alpha);
        animation->SetDrawSpace(c.space);
        image = Render(SkeletonDrawSpace::World);
        EXPECT_TRUE(Near(image.At(50, 64), kBlack));
        EXPECT_TRUE(Near(image.At(50, 36), kBlack));
    }
    // The canvas pass draws it.
    image = Render(SkeletonDrawSpace::Canvas);
    // The target was still black after the last world pass, so this red comes from the canvas
    // pass.
    EXPECT_TRUE(Near(image.At(50, 64), kRed));
}

}  // namespace
