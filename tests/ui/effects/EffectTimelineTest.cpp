// The self-running decorations under fixed steps: where they start for the lowest and highest random
// draws, where they are along their cycle, and that a different frame rate does not change them.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "ui/effects/ConstantSpinner.h"
#include "ui/effects/DriftingImage.h"
#include "ui/effects/EffectTestSupport.h"
#include "ui/effects/LoopingScrollSprite.h"
#include "ui/effects/RandomGlowBlink.h"
#include "ui/effects/RandomPulseImage.h"
#include "ui/effects/SpriteFlipbook.h"
#include "ui/effects/SpriteGroupSkin.h"
#include "ui/effects/UiSparkle.h"

namespace deadrock::effecttest {
namespace {

using engine::Vector3;

// Runs each decoration from a known random draw and checks it at chosen moments of its cycle. A
// test sets random.fraction before the effect makes its draws, steps the world, and compares
// position, scale, colour or frame with values worked out by hand. Tolerances cover about a frame
// or two of motion, because an effect may start one frame after it was added. Loops end by
// destroying their object and running one frame, so that the next case starts without it.
class EffectTimelineTest : public EffectFixture {
protected:
    // A sprite of the given pixel size with no picture behind it (sizes only).
    static engine::Sprite Blank(const char* name, float width, float height = 64.0f) {
        // The null texture is enough because the tests read back just the name and the width; the
        // name tells which sprite a renderer was given.
        return engine::Sprite(nullptr, {0.0f, 0.0f, width, height}, name);
    }
};

constexpr double kSteps[] = {1.0 / 30.0, 1.0 / 60.0, 1.0 / 120.0};

TEST_F(EffectTimelineTest, SparkleAppearsInsideItsAreaGrowsAndFades) {
    struct Case {
        float draw;
        Vector3 position;
        float angle;
        float interval;
    };
    // The area is given by its top left corner and extends downwards: draw 1 gives x = -540 + 1080
    // = 540 and y = 960 - 1920 = -960. The angle stops at 359 because a whole-number draw stays
    // below its upper bound.
    const Case cases[] = {{0.0f, {-540, 960, 0}, 0.0f, 1.0f}, {1.0f, {540, -960, 0}, 359.0f, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw);
        // Has to be set before Play, which uses the draw for the place, the angle and the pause.
        random.fraction = c.draw;
        auto* sparkle = world->InstantiateTemplate<UiSparkle>(EffectTemplates::kSparkle, canvasObject);
        ASSERT_NE(sparkle, nullptr);
        sparkle->Play({-540.0f, 960.0f}, {1080.0f, 1920.0f});
        EXPECT_EQ(sparkle->GetTransform().LocalPosition(), c.position);
        EXPECT_FLOAT_EQ(sparkle->GetTransform().LocalEulerAngles().z, c.angle);
        EXPECT_FLOAT_EQ(sparkle->Interval(), c.interval);
        // Place and angle are set on the sparkle's own object, while growth and fading happen on
        // this child image.
        auto* star = sparkle->GetGameObject().GetComponentInChildren<engine::Image>(true);
        ASSERT_NE(star, nullptr);
        struct Point {
            double at;
            float scaleAndAlpha;
        };
        // Grows in over 1.5 s after the pause, shrinks out over the next 1.5 s.
        const Point points[] = {{c.interval - 0.1, 0.0f},
                                {c.interval + 0.75, 0.5f},
                                {c.interval + 1.5, 1.0f},
                                {c.interval + 2.25, 0.5f},
                                {c.interval + 2.95, 0.0333f}};
        // No frame has run since Play, so the times below count from the start of the pause.
        ResetClock();
        for (const Point& p : points) {
            RunTo(p.at);
            // Scale and alpha share one curve. At 2.95 s past the pause 0.05 s of the 1.5 s shrink
            // is left: 0.05 / 1.5 = 0.0333.
            EXPECT_NEAR(star->GetTransform().LocalScale().x, p.scaleAndAlpha, 0.02f) << p.at;
            EXPECT_NEAR(star->color.a, p.scaleAndAlpha, 0.02f) << p.at;
        }
        // The next round draws a new spot.
        random.fraction = 0.5f;
        // The last point was 0.05 s before the end of the round, so this passes into the next one.
        // Its draw of 0.5 gives the middle of the area: -540 + 540 = 0 and 960 - 960 = 0.
        Seconds(0.1);
        EXPECT_EQ(sparkle->GetTransform().LocalPosition(), (Vector3{0, 0, 0}));
        sparkle->GetGameObject().Destroy();
        Frames(1);
    }
}

TEST_F(EffectTimelineTest, PulseGrowsFadesAndComesBackAfterItsRandomPause) {
    struct Case {
        float draw;
        float duration;  // 3 + [0, 4]
        float pause;     // after the duration, [2, 3]
    };
    for (const Case& c : {Case{0.0f, 3.0f, 2.0f}, Case{1.0f, 7.0f, 3.0f}}) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw);
        random.fraction = c.draw;
        engine::Image& glow = Panel("Glow", {0, 0}, {300, 300});
        auto& pulse = glow.GetGameObject().AddComponent<RandomPulseImage>();
        Frames(1);
        // The component was given no image: it has found the one on its own object.
        ASSERT_EQ(pulse.image, &glow);
        EXPECT_FLOAT_EQ(pulse.duration, c.duration);
        Seconds(c.duration / 2.0f);
        EXPECT_NEAR(glow.GetTransform().LocalScale().x, 0.5f, 0.02f);
        // The fade takes 2 s longer than the growth. For a duration of 3 s, half of it gives 1 -
        // 1.5 / 5 = 0.7 while the scale is already 0.5.
        EXPECT_NEAR(glow.color.a, 1.0f - (c.duration / 2.0f) / (c.duration + 2.0f), 0.02f);
        // Up to 0.1 s before the next pulse. With draw 0 that is 4.9 s in: the growth ended at 3 s
        // and holds at 1, and alpha is down to about 0.02.
        Seconds(c.duration / 2.0f + c.pause - 0.1f);
        EXPECT_FLOAT_EQ(glow.GetTransform().LocalScale().x, 1.0f);
        EXPECT_LT(glow.color.a, 0.1f);
        // Crosses the restart by some 0.05 s: the new pulse has a scale of about 0.02 and is
        // almost opaque again.
        Seconds(0.15);
        EXPECT_LT(glow.GetTransform().LocalScale().x, 0.05f) << "a new pulse starts from nothing";
        EXPECT_GT(glow.color.a, 0.95f);
        glow.GetGameObject().Destroy();
        Frames(1);
    }
}

TEST_F(EffectTimelineTest, DriftingImageCrossesFromRightToLeftAtADrawnHeightSizeAndSpeed) {
    struct Case {
        float draw;
        float y;
        float scale;
        int seconds;
        float rest;
    };
    // Height and travel time are whole-number draws, so their highest values are 959 and 29, one
    // below the excluded bound; scale and rest reach their upper ends.
    for (const Case& c : {Case{0.0f, -960.0f, 0.6f, 15, 0.0f}, Case{1.0f, 959.0f, 1.0f, 29, 3.0f}}) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw);
        random.fraction = c.draw;
        engine::Image& cloud = Panel("Cloud", {0, 0}, {200, 100});
        auto& drift = cloud.GetGameObject().AddComponent<DriftingImage>();
        Frames(1);
        EXPECT_EQ(drift.TravelSeconds(), c.seconds);
        // The path runs from 800 to -800 and one frame of it may be over: 1600 / 15 / 60 is about
        // 1.8 units for the fastest crossing.
        EXPECT_NEAR(cloud.GetTransform().LocalPosition().x, 800.0f, 1600.0f / c.seconds / 60.0f + 0.01f);
        EXPECT_FLOAT_EQ(cloud.GetTransform().LocalPosition().y, c.y);
        EXPECT_FLOAT_EQ(cloud.GetTransform().LocalScale().x, c.scale);
        Seconds(c.seconds / 2.0);
        EXPECT_NEAR(cloud.GetTransform().LocalPosition().x, 0.0f, 5.0f);
        Seconds(c.seconds / 2.0 - 0.5);
        // Half a second before the end: for 15 s that is -800 + 800 / 15, about -747.
        EXPECT_NEAR(cloud.GetTransform().LocalPosition().x, -800.0f + 800.0f / c.seconds, 5.0f);
        // The remaining 0.5 s, the rest, and then 0.1 s of the new crossing. The fastest image
        // covers about 11 units in that time, so it is still right of 780.
        Seconds(c.rest + 0.6);
        EXPECT_GT(cloud.GetTransform().LocalPosition().x, 780.0f) << "the next crossing starts at the right";
        cloud.GetGameObject().Destroy();
        Frames(1);
    }
}

TEST_F(EffectTimelineTest, GlowBlinksEveryFewSecondsWhateverTheFrameRate) {
    for (const double step : kSteps) {
        SCOPED_TRACE(testing::Message() << "frame " << step << " s");
        random.fraction = 0.0f;  // a 4 s wait
        engine::GameObject& object = world->CreateObject("Glow");
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        object.AddComponent<RandomGlowBlink>().glow = &renderer;
        struct Point {
            double at;
            float alpha;
        };
        // The glow rises from 4 to 5.5 s and fades until 7 s. The next wait counts from the start
        // of the blink, not its end: the second one begins at 8 s, so 8.75 s is half way up again.
        const Point points[] = {{0.1, 0.0f},  {3.9, 0.0f}, {4.75, 0.5f}, {5.5, 1.0f},
                                {6.25, 0.5f}, {7.0, 0.0f}, {8.75, 0.5f}};
        ResetClock();
        for (const Point& p : points) {
            RunTo(p.at, step);
            EXPECT_NEAR(renderer.GetColor().a, p.alpha, 0.04f) << p.at;
            // The blink changes alpha and leaves the colour itself alone.
            EXPECT_FLOAT_EQ(renderer.GetColor().r, 1.0f);
        }
        object.Destroy();
        Frames(1, step);
    }
}

TEST_F(EffectTimelineTest, FlipbookShowsOnlyLoadedFramesAndStepsWhenAnimated) {
    engine::GameObject& object = world->CreateObject("Marker");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    auto& still = object.AddComponent<SpriteFlipbook>();
    // Nothing is loaded yet, so the call must leave the renderer without texture and name.
    still.ShowFrame(0);
    EXPECT_FALSE(renderer.GetSprite().GetTexture() != nullptr || !renderer.GetSprite().Name().empty());
    still.SetFrames({Blank("a", 10), Blank("b", 10), Blank("c", 10)});
    Seconds(1.0);
    EXPECT_TRUE(renderer.GetSprite().Name().empty()) << "loading shows nothing by itself";
    still.ShowFrame(2);
    EXPECT_EQ(renderer.GetSprite().Name(), "c");
    // The indices just outside 0 to 2 are ignored, neither clamped nor wrapped, so the last
    // picture stays.
    for (const int outside : {-1, 3}) {
        still.ShowFrame(outside);
        EXPECT_EQ(renderer.GetSprite().Name(), "c");
    }
    Seconds(1.0);
    EXPECT_EQ(renderer.GetSprite().Name(), "c") << "not animated: only ShowFrame picks";

    engine::GameObject& box = world->CreateObject("Box");
    auto& boxRenderer = box.AddComponent<engine::SpriteRenderer>();
    auto& animated = box.AddComponent<SpriteFlipbook>();
    animated.animate = true;
    animated.SetFrames({});
    Seconds(0.5);  // no frames: nothing to step (and no division by their count)
    animated.SetFrames({Blank("a", 10), Blank("b", 10), Blank("c", 10)});
    // Loading puts the animation on "a", so the first check, 0.2 s later, already sees "b". After
    // "c" it wraps round.
    const char* expected[] = {"b", "c", "a", "b"};
    for (const char* name : expected) {
        Seconds(0.2);
        EXPECT_EQ(boxRenderer.GetSprite().Name(), name);
    }
    EXPECT_EQ(animated.frameIndex, 1);
    // Loading again starts over from the first frame with a single loop.
    animated.SetFrames({Blank("x", 10), Blank("y", 10)});
    EXPECT_EQ(animated.frameIndex, 0);
    Seconds(0.2);
    // A loop left over from the earlier load would step a second time in these 0.2 s and be back
    // at "x".
    EXPECT_EQ(boxRenderer.GetSprite().Name(), "y");
    Seconds(0.2);
    EXPECT_EQ(boxRenderer.GetSprite().Name(), "x");
}

TEST_F(EffectTimelineTest, GroupSkinGivesEveryTileTheSpriteAndColour) {
    SpriteGroupSkin& skin = world->CreateObject("Tier").AddComponent<SpriteGroupSkin>();
    for (const char* name : {"Left", "Middle", "Right"}) {
        skin.renderers.push_back(&world->CreateObject(name).AddComponent<engine::SpriteRenderer>());
    }
    // An empty slot in the list must be passed over; the checks below cover the three real tiles.
    skin.renderers.push_back(nullptr);
    const engine::Color sand{0.9f, 0.8f, 0.5f, 1.0f};
    skin.SetSprite(Blank("rock", 100), sand);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(skin.renderers[i]->GetSprite().Name(), "rock");
        EXPECT_EQ(skin.renderers[i]->GetColor(), sand);
    }
    // Leaving out the colour sets white; the sand colour from the call before is not kept.
    skin.SetSprite(Blank("grass", 100));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(skin.renderers[i]->GetSprite().Name(), "grass");
        EXPECT_EQ(skin.renderers[i]->GetColor(), engine::Color::White());
    }
}

// Effects refer to the renderers they animate by handle: one destroyed on its own is skipped, never
// touched (under AddressSanitizer a stale pointer here fails the run).
TEST_F(EffectTimelineTest, EffectsSkipATargetDestroyedOnItsOwn) {
    SpriteGroupSkin& skin = world->CreateObject("Tier").AddComponent<SpriteGroupSkin>();
    engine::GameObject& gone = world->CreateObject("Gone");
    // The renderer to be destroyed comes first in the list, so the skin has to go on past it to
    // reach the kept one.
    skin.renderers.push_back(&gone.AddComponent<engine::SpriteRenderer>());
    auto& kept = world->CreateObject("Kept").AddComponent<engine::SpriteRenderer>();
    skin.renderers.push_back(&kept);

    random.fraction = 0.0f;  // a 4 s wait before each blink
    engine::GameObject& lamp = world->CreateObject("Lamp");
    engine::GameObject& light = world->CreateObject("Light");
    // The glow belongs to another object than the component, so the blink goes on running after
    // its target is gone.
    lamp.AddComponent<RandomGlowBlink>().glow = &light.AddComponent<engine::SpriteRenderer>();
    Frames(1);

    gone.Destroy();
    light.Destroy();
    Frames(1);
    skin.SetSprite(Blank("rock", 100));
    EXPECT_EQ(kept.GetSprite().Name(), "rock");
    // With a wait of 4 s, blinks fall due at about 4 and 8 s, both without a target.
    Seconds(10.0);  // blink times come and go without the glow
}

TEST_F(EffectTimelineTest, ScrollingStripMovesAPixelPerSixtiethAndWrapsPastTheView) {
    for (const double step : kSteps) {
        SCOPED_TRACE(testing::Message() << "frame " << step << " s");
        random.fraction = 1.0f;  // placed one width to the right
        engine::GameObject& object = world->CreateObject("Strip");
        // Height and depth differ from zero to show that placing and scrolling touch x alone.
        object.GetTransform().SetLocalPosition({0.0f, 4.0f, 1.0f});
        object.AddComponent<engine::SpriteRenderer>(Blank("strip", 512));
        auto& strip = object.AddComponent<LoopingScrollSprite>();
        Frames(1, step);
        EXPECT_FLOAT_EQ(strip.spriteWidth, 5.12f);
        // The strip is placed at minus half its width plus the draw times its width. 512 pixels
        // are 5.12 units, so a draw of 1 gives 2.56.
        const float placed = -2.56f + 5.12f;
        // The first frame places the strip and already moves it once, at 0.01 units per sixtieth,
        // which is 0.6 a second.
        EXPECT_NEAR(object.GetTransform().LocalPosition().x, placed - 0.6f * step, 1e-4f);
        Seconds(1.0, step);
        EXPECT_NEAR(object.GetTransform().LocalPosition().x, placed - 0.6f * (1.0f + step), 1e-3f);
        EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().y, 4.0f);
        EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().z, 1.0f);
        object.Destroy();
        Frames(1, step);
    }
    // Past -7.96 it jumps right by 3 to 4 widths.
    for (const float draw : {0.0f, 1.0f}) {
        random.fraction = draw;
        engine::GameObject& object = world->CreateObject("Strip");
        object.AddComponent<engine::SpriteRenderer>(Blank("strip", 512));
        object.AddComponent<LoopingScrollSprite>();
        Frames(1);
        // Set after the first frame, which would have replaced it with the start position. The
        // next frame moves the strip to -7.965, just past the limit, and it jumps by 3 x 5.12 to
        // 7.395 or by 4 x 5.12 to 12.515.
        object.GetTransform().SetLocalPosition({-7.955f, 0.0f, 0.0f});
        Frames(1);
        EXPECT_NEAR(object.GetTransform().LocalPosition().x, -7.965f + 5.12f * (3.0f + draw), 1e-3f);
        object.Destroy();
        Frames(1);
    }
}

TEST_F(EffectTimelineTest, SpinnerTurnsAHundredDegreesASecondAboutY) {
    for (const double step : kSteps) {
        SCOPED_TRACE(testing::Message() << "frame " << step << " s");
        engine::GameObject& parent = world->CreateObject("Holder");
        parent.GetTransform().SetLocalRotationZ(30.0f);
        engine::GameObject& gear = parent.CreateChild("Gear");
        gear.GetTransform().SetLocalEulerAngles({0.0f, 10.0f, 15.0f});
        auto& spinner = gear.AddComponent<ConstantSpinner>();
        Frames(1, step);
        const float first = spinner.euler.y;
        EXPECT_NEAR(first, 10.0f + 100.0f * step, 1e-3f);
        // The spinner starts from the turn in the world: 30 from the holder plus its own 15.
        EXPECT_FLOAT_EQ(spinner.euler.z, 45.0f) << "the world turn is kept";
        Seconds(1.0, step);
        EXPECT_NEAR(spinner.euler.y, first + 100.0f, 0.01f);
        // Stays at 45 only if the kept angle is written back as a world turn; written as a local
        // one, the holder's 30 would be added again and give 75.
        EXPECT_NEAR(gear.GetTransform().WorldRotationZ(), 45.0f, 1e-3f);
        EXPECT_NEAR(gear.GetTransform().LocalEulerAngles().y, first + 100.0f, 0.01f);
        parent.Destroy();
        Frames(1, step);
    }
}

}  // namespace
}  // namespace deadrock::effecttest
