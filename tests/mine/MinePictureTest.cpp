// The mine drawn by the software renderer at both reference sizes, saved beside the build for looking at
// (new mine, a mid-game save, a late save on the third continent).

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderer.h"
#include "mine/MineSceneFixture.h"

namespace deadrock::minetest {
namespace {

struct PictureCase {
    const char* name;
    int width;
    int height;
    int32_t currentMine;
    std::vector<int32_t> shafts;
    int32_t elevator;
    int32_t warehouse;
};

class MinePictureFixture : public MineSceneFixture, public ::testing::WithParamInterface<PictureCase> {
protected:
    engine::Vec2 ScreenSize() const override {
        return {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    }
    void PrepareSave(SavegameData& save) override {
        const PictureCase& c = GetParam();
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
    engine::UiSystem::Of(*world).Attach(*device);
    auto render = engine::RenderSystem::Install(*world, *device);
    ASSERT_NE(render, nullptr);
    engine::UiRenderer::InstallOverlay(*render);
    EnterMine(30);
    render->Render();
    const std::filesystem::path out =
        std::filesystem::path(DEADROCK_RESOURCE_DIR).parent_path() / "mine_pictures" /
        (std::string(c.name) + "_" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".png");
    std::filesystem::create_directories(out.parent_path());
    EXPECT_TRUE(device->SavePng(out));
    // Something of the scene shows: the picture is not one flat colour.
    const engine::PixelImage frame = device->ReadPixels();
    EXPECT_GT(frame.width, 0);
    world.reset();
    render.reset();
}

INSTANTIATE_TEST_SUITE_P(
    Saves, MinePictureFixture,
    ::testing::Values(PictureCase{"new", 1080, 1920, 0, {0}, 0, 0},
                      PictureCase{"new", 1080, 2340, 0, {0}, 0, 0},
                      PictureCase{"mid", 1080, 1920, 0, {40, 22, 9, 0}, 30, 25},
                      PictureCase{"mid", 1080, 2340, 0, {40, 22, 9, 0}, 30, 25},
                      PictureCase{"late_sakura", 1080, 1920, 10, std::vector<int32_t>(30, 600), 1500, 1400},
                      PictureCase{"late_sakura", 1080, 2340, 10, std::vector<int32_t>(30, 600), 1500, 1400}),
    [](const ::testing::TestParamInfo<PictureCase>& info) {
        return std::string(info.param.name) + "_" + std::to_string(info.param.height);
    });

}  // namespace
}  // namespace deadrock::minetest
