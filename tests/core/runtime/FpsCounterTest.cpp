// The frame-time label: smoothing, text, placement, and drawing over the frame.
#include "core/runtime/FpsCounter.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace deadrock {
namespace {

// Runs a constant frame time until the smoothed value settles. The case with time scale 0 would
// stay at 0.0 ms if the counter measured scaled game time.
TEST(FpsCounter, ConvergesOnTheFrameTime) {
    struct Case {
        double frameSeconds;
        float timeScale;
        const char* label;
    };
    const Case cases[] = {
        {1.0 / 60.0, 1.0f, "16.7 ms (60 fps)"},
        {1.0 / 30.0, 1.0f, "33.3 ms (30 fps)"},
        {1.0 / 60.0, 0.0f, "16.7 ms (60 fps)"},  // real frame time, also while the game is paused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::World world;
        world.GetTime().SetTimeScale(c.timeScale);
        FpsCounter& counter = world.CreateObject("Fps").AddComponent<FpsCounter>();
        // Before the first tick the smoothed time is zero, and the label must show 0 fps rather
        // than the result of dividing by it.
        EXPECT_EQ(counter.Label(), "0.0 ms (0 fps)");
        world.Tick(c.frameSeconds);
        // One tick closes a tenth of the gap: from 0 towards 0.01667 s gives about 0.00167 s.
        EXPECT_NEAR(counter.Smoothed(), c.frameSeconds * 0.1, 1e-6);
        // What remains of the gap shrinks to 0.9 of itself per tick, so after some 300 ticks it is
        // far below the tolerance.
        for (int frame = 0; frame < 300; ++frame) {
            world.Tick(c.frameSeconds);
        }
        EXPECT_NEAR(counter.Smoothed(), c.frameSeconds, 1e-6);
        EXPECT_EQ(counter.Label(), c.label);
    }
}

// The expected numbers fit whole-number division of the height: at 1920 the box starts 1920 / 30 =
// 64 above the bottom, at 1856, and is 1920 * 2 / 100 = 38 high. At 49 the same sum gives a height
// of 0.
TEST(FpsCounter, LabelSitsAlongTheBottom) {
    struct Case {
        int width, height;
        float y, boxHeight;
    };
    const Case cases[] = {
        {1080, 1920, 1856.0f, 38.0f},
        {1080, 2340, 2262.0f, 46.0f},
        {300, 600, 580.0f, 12.0f},
        {49, 49, 48.0f, 0.0f},  // too small for any text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const FpsCounter::LabelBox box = FpsCounter::LabelBoxFor(c.width, c.height);
        EXPECT_FLOAT_EQ(box.rect.x, 0.0f);
        EXPECT_FLOAT_EQ(box.rect.y, c.y);
        EXPECT_FLOAT_EQ(box.rect.w, static_cast<float>(c.width));
        EXPECT_FLOAT_EQ(box.rect.h, c.boxHeight);
        // The font size is the box height in whole pixels, so a box of height 0 goes with font
        // size 0.
        EXPECT_EQ(box.fontSize, static_cast<int>(c.boxHeight));
    }
}

// Rows of the picture that hold a near-white pixel.
std::pair<int, int> BrightRows(const engine::RenderDevice& device) {
    const engine::PixelImage image = device.ReadPixels();
    // -1 marks that no bright row was found; callers test for it before using the rows.
    int first = -1;
    int last = -1;
    for (int y = 0; y < device.Height(); ++y) {
        for (int x = 0; x < device.Width(); ++x) {
            const SDL_Color pixel = image.At(x, y);
            if (pixel.r > 200 && pixel.g > 200 && pixel.b > 200) {
                first = first < 0 ? y : first;
                last = y;
                // Leaves only the inner loop: one bright pixel is enough for a row, and the scan
                // goes on with the next.
                break;
            }
        }
    }
    return {first, last};
}

TEST(FpsCounter, DrawsOverTheFrameWhileEnabled) {
    // Log output is swallowed during the test; the earlier sink is kept because it has to be put
    // back at the end.
    engine::LogSink previous = engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
    std::unique_ptr<engine::RenderDevice> device = engine::RenderDevice::CreateOffscreen(300, 600);
    ASSERT_NE(device, nullptr);
    {
        // The world lives in an inner scope so that its render system, which is attached to the
        // device, is destroyed while the device still exists.
        engine::World world;
        engine::RenderSystem* renderSystem = &world.System<engine::RenderSystem>();
        renderSystem->Attach(*device);
        ASSERT_NE(renderSystem, nullptr);
        engine::GameObject& object = world.CreateObject("Fps");
        object.AddComponent<FpsCounter>();
        world.Tick(1.0 / 60.0);

        renderSystem->Render();
        const auto [first, last] = BrightRows(*device);
        ASSERT_GE(first, 0) << "the label was not drawn";
        // For a 300 x 600 picture the label box runs from row 580 to 592.
        EXPECT_GE(first, 580);
        EXPECT_LT(last, 592 + 4);  // glyph descenders may reach a little below the box

        // No tick follows, so the next Render alone must leave the label out. It also has to start
        // from a cleared picture, or the old text would still be found.
        object.SetActive(false);
        renderSystem->Render();
        EXPECT_EQ(BrightRows(*device).first, -1) << "a disabled counter draws nothing";
    }
    engine::SetLogSink(previous);
}

}  // namespace
}  // namespace deadrock
