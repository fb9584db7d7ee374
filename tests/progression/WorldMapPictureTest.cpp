// The world map drawn by the software renderer at both reference sizes, saved beside the build for
// looking at: the map with a locked band, the collect panel, the prestige dialog and the expedition offers.

#include <filesystem>
#include <string>

#include "ProgressionFixture.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRenderer.h"

namespace deadrock::progressiontest {
namespace {

enum class View { Map, Collect, Prestige, Offers };

struct PictureCase {
    const char* name;
    View view;
    int height;
};

class WorldMapPictureTest : public ProgressionFixture, public ::testing::WithParamInterface<PictureCase> {
protected:
    engine::Vec2 ScreenSize() const override { return {1080.0f, static_cast<float>(GetParam().height)}; }
    void PrepareSave(SavegameData& save) override {
        OwnMines(save, 7);
        save.continentUnlocked = 1;
        save.currentMine = 5;
        save.isHaveExpedition = true;
        for (MineSavegame& mine : save.mines) {
            mine.IdleCash = 2500.0;
            mine.MineLastTimeVisit = engine::TicksFromUtc(2030, 3, 10, 11, 0, 0);
        }
        save.firstAreaCoin = 3.2e15;
        save.secondAreaCoin = 8.8e9;
    }
};

TEST_P(WorldMapPictureTest, DrawsTheMap) {
    engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
    const PictureCase& c = GetParam();
    auto device = engine::RenderDevice::CreateOffscreen(1080, c.height);
    ASSERT_NE(device, nullptr);
    world->System<engine::UiSystem>().Attach(*device);
    auto render = &world->System<engine::RenderSystem>();
    render->Attach(*device);
    ASSERT_NE(render, nullptr);
    engine::UiRenderer::InstallOverlay(*render);
    OpenMap(5);
    // Where the check looks, and the colour family it expects there.
    engine::Vec2 probe{540.0f, 1100.0f};  // the Sand band below the clouds
    switch (c.view) {
        case View::Map:
            break;
        case View::Collect:
            Map()->OpenCollectPanel();
            probe = {380.0f, 1000.0f};  // the panel's parchment
            break;
        case View::Prestige:
            GameBehaviour::OpenPrestigeForMine(0, 0);
            probe = {420.0f, 1390.0f};  // the pay button's green, left of its label
            break;
        case View::Offers:
            registry->GetDialogExpeditionDetail()->Show();
            probe = {760.0f, 470.0f};  // the first offer's start button
            break;
    }
    // Dialogs are centred on the screen: on a taller one they sit lower by half the difference.
    if (c.view == View::Prestige || c.view == View::Offers) {
        probe.y += (static_cast<float>(c.height) - 1920.0f) * 0.5f;
    }
    Frames(30);
    render->Render();
    const std::filesystem::path out = std::filesystem::path(DEADROCK_RESOURCE_DIR).parent_path() /
                                      "world_map_pictures" /
                                      (std::string(c.name) + "_1080x" + std::to_string(c.height) + ".png");
    std::filesystem::create_directories(out.parent_path());
    EXPECT_TRUE(device->SavePng(out));
    const engine::PixelImage frame = device->ReadPixels();
    ASSERT_FALSE(frame.IsEmpty());
    // The top bar's cash digits were drawn.
    int digits = 0;
    for (int y = 40; y < 130; y += 2) {
        for (int x = 100; x < 320; x += 2) {
            const SDL_Color p = frame.At(x, y);
            digits += p.r > 220 && p.g > 220 && p.b > 220 ? 1 : 0;
        }
    }
    if (c.view == View::Map) {  // the other views dim the bar
        EXPECT_GT(digits, 100);
    }
    const SDL_Color p = frame.At(static_cast<int>(probe.x), static_cast<int>(probe.y));
    switch (c.view) {
        case View::Map:  // sand: warm, red above blue
            EXPECT_GT(p.r, p.b + 40) << int(p.r) << "," << int(p.g) << "," << int(p.b);
            break;
        case View::Collect:  // parchment: light and warm
            EXPECT_GT(p.r, 200);
            EXPECT_GT(p.r, p.b);
            break;
        case View::Prestige:
        case View::Offers:  // a green button
            EXPECT_GT(p.g, p.r + 40) << int(p.r) << "," << int(p.g) << "," << int(p.b);
            EXPECT_GT(p.g, p.b + 40);
            break;
    }
    world.reset();
}

INSTANTIATE_TEST_SUITE_P(Views, WorldMapPictureTest,
                         ::testing::Values(PictureCase{"map", View::Map, 1920},
                                           PictureCase{"map", View::Map, 2340},
                                           PictureCase{"collect", View::Collect, 1920},
                                           PictureCase{"collect", View::Collect, 2340},
                                           PictureCase{"prestige", View::Prestige, 1920},
                                           PictureCase{"prestige", View::Prestige, 2340},
                                           PictureCase{"offers", View::Offers, 1920},
                                           PictureCase{"offers", View::Offers, 2340}),
                         [](const ::testing::TestParamInfo<PictureCase>& info) {
                             return std::string(info.param.name) + "_" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace deadrock::progressiontest
