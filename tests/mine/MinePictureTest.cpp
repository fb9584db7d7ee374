// The mine drawn by the software renderer at both reference sizes, saved beside the build for looking at
// (new mine, a mid-game save, a late save on the third continent, and that one at its lowest camera).

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRenderer.h"
#include "mine/MineSceneFixture.h"
#include "support/GoldenPicture.h"

namespace deadrock::minetest {
namespace {

// One saved state drawn at one size. The shaft, elevator and warehouse values are levels that
// PrepareSave copies into the mine being shown.
struct PictureCase {
    const char* name;
    int width;
    int height;
    // Counts through all continents with five mines each: 5 is the first mine of the second
    // continent, 10 the first of the third.
    int32_t currentMine;
    std::vector<int32_t> shafts;
    int32_t elevator;
    int32_t warehouse;
    bool golden =
        false;  // compared with tests/data/mine_<name>_<size>.png (retake them when the art changes)
    int32_t viewShaft = 0;  // the camera on this shaft's view (0: the top), its band checked
};

class MinePictureFixture : public MineSceneFixture, public ::testing::WithParamInterface<PictureCase> {
protected:
    engine::Vec2 ScreenSize() const override {
        return {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    }
    void PrepareSave(SavegameData& save) override {
        const PictureCase& c = GetParam();
        // Fills the list up to and including the current mine, because the index below needs that
        // entry to exist. For currentMine 10 the last one added gets continent 10 / 5 = 2 and mine
        // 10 % 5 = 0.
        while (static_cast<int32_t>(save.mines.size()) <= c.currentMine) {
            MineSavegame mine;
            mine.ContinentIndex = static_cast<int32_t>(save.mines.size()) / 5;
            mine.MineIndex = static_cast<int32_t>(save.mines.size()) % 5;
            save.mines.push_back(mine);
        }
        save.mineUnlocked = static_cast<int32_t>(save.mines.size()) - 1;
        save.currentMine = c.currentMine;
        MineSavegame& mine = save.mines[static_cast<size_t>(c.currentMine)];
        mine.CorridorLevel = c.shafts;
        mine.ElevatorLevel = c.elevator;
        mine.GroundLevel = c.warehouse;
        save.firstAreaCoin = 1234.0;
        save.thirdAreaCoin = 5.6e12;
        save.superDiamond = 88.0;
    }
};

TEST_P(MinePictureFixture, DrawsTheMine) {
    engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
    const PictureCase& c = GetParam();
    auto device = engine::RenderDevice::CreateOffscreen(c.width, c.height);
    ASSERT_NE(device, nullptr);
    // Both systems get the offscreen device before the mine loads, and the overlay is installed
    // before the single Render call further down, so the interface is in the same picture.
    world->System<engine::UiSystem>().Attach(*device);
    auto render = &world->System<engine::RenderSystem>();
    render->Attach(*device);
    ASSERT_NE(render, nullptr);
    engine::UiRenderer::InstallOverlay(*render);
    EnterMine(30);
    // The shaft whose band is checked must exist: a view of 0 becomes shaft 1, and 31 with thirty
    // shafts becomes shaft 30.
    const int32_t shown = std::clamp(c.viewShaft, 1, static_cast<int32_t>(c.shafts.size()));
    if (c.viewShaft > 0) {
        engine::Transform& view = Camera().GetTransform();
        view.SetPosition({view.Position().x, Controller().ShaftViewY(c.viewShaft), view.Position().z});
        Frames(1);  // the scene's texts follow the camera on the next frame
        // Checked after the tick, so it also shows that nothing in the frame moved the camera away
        // again.
        EXPECT_NEAR(view.Position().y, Controller().ShaftViewY(c.viewShaft), 1e-3f);
    }
    render->Render();
    const std::filesystem::path out =
        std::filesystem::path(DEADROCK_RESOURCE_DIR).parent_path() / "mine_pictures" /
        (std::string(c.name) + "_" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".png");
    std::filesystem::create_directories(out.parent_path());
    // Saved before any pixel check, so a failing case still leaves its picture to look at.
    EXPECT_TRUE(device->SavePng(out));
    // The HUD and the world pass both drew: bright cash digits in the top bar, and the first shaft's band
    // is not the bare background.
    const engine::PixelImage frame = device->ReadPixels();
    ASSERT_FALSE(frame.IsEmpty());
    // Samples every second pixel in both directions, about a quarter of the area, with the right
    // and lower bounds left out. A count of 100 therefore stands for roughly 400 pixels.
    auto count = [&frame](int x0, int y0, int x1, int y1, auto&& test) {
        int n = 0;
        for (int y = y0; y < y1; y += 2) {
            for (int x = x0; x < x1; x += 2) {
                n += test(frame.At(x, y)) ? 1 : 0;
            }
        }
        return n;
    };
    const int digits =
        count(100, 40, 320, 140, [](SDL_Color c) { return c.r > 220 && c.g > 220 && c.b > 220; });
    EXPECT_GT(digits, 100);
    const float floorY = ScreenOf(Shaft(shown).GetTransform().Position()).y;
    // Both sizes show 100 px per world unit, so the band covers the two units above the shaft's
    // origin, less than the 3.3 pitch to the shaft above.
    const int y0 = static_cast<int>(floorY) - 200;
    const int drawn = count(0, y0, c.width, y0 + 200, [](SDL_Color px) {
        // Adds up the distance of the three channels from the background colour (42, 30, 24). A
        // pixel of (62, 50, 44) is 60 away and does not count, while (63, 50, 44) does.
        return std::abs(px.r - 0x2a) + std::abs(px.g - 0x1e) + std::abs(px.b - 0x18) > 60;
    });
    EXPECT_GT(drawn, 500);
    if (c.golden) {
        testsupport::ExpectMatchesGolden(frame, out, out.filename().string().insert(0, "mine_"));
    }
    // The device is local to this body and dies before TearDown runs, while the world's systems
    // are still attached to it. The world has to go first; the reset in TearDown then finds an
    // empty pointer.
    world.reset();
}

INSTANTIATE_TEST_SUITE_P(
    Saves, MinePictureFixture,
    ::testing::Values(
        PictureCase{"new", 1080, 1920, 0, {0}, 0, 0}, PictureCase{"new", 1080, 2340, 0, {0}, 0, 0},
        PictureCase{"mid", 1080, 1920, 0, {40, 22, 9, 0}, 30, 25, true},
        PictureCase{"mid", 1080, 2340, 0, {40, 22, 9, 0}, 30, 25, true},
        PictureCase{"sand", 1080, 1920, 5, {100, 80, 60, 40, 20, 0}, 200, 150},
        PictureCase{"sand", 1080, 2340, 5, {100, 80, 60, 40, 20, 0}, 200, 150},
        PictureCase{"late_sakura", 1080, 1920, 10, std::vector<int32_t>(30, 600), 1500, 1400},
        PictureCase{"late_sakura", 1080, 2340, 10, std::vector<int32_t>(30, 600), 1500, 1400},
        PictureCase{"deep_sakura", 1080, 1920, 10, std::vector<int32_t>(30, 600), 1500, 1400, false, 31},
        PictureCase{"deep_sakura", 1080, 2340, 10, std::vector<int32_t>(30, 600), 1500, 1400, false, 31}),
    [](const ::testing::TestParamInfo<PictureCase>& info) {
        // Each save is drawn at two heights, so the height keeps the test names unique, as in
        // mid_1920 and mid_2340.
        return std::string(info.param.name) + "_" + std::to_string(info.param.height);
    });

}  // namespace
}  // namespace deadrock::minetest
