// The manager seats and dialogs drawn by the software renderer at both reference sizes, saved beside the
// build for looking at: seats active, cooling down, ready and vacant; the managers dialog with hires;
// the sell dialog.

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../MineSceneFixture.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRenderer.h"
#include "mine/managers/DialogManager.h"
#include "mine/managers/DialogManagerSell.h"
#include "mine/managers/ManagerDialogs.h"
#include "mine/upgrade/DialogUpgrade.h"

namespace deadrock::minetest {
namespace {

// Renders the mine and its dialogs offscreen at two phone sizes and writes four PNGs per size: the
// seats, the managers dialog, the sell dialog and the upgrade dialog. The save is filled by hand
// so that different skill states show without playing up to them. One world serves all four
// pictures, so each dialog is opened, given time, drawn and closed in turn. The checks cover that
// the dialogs open and the files are written, not how the pictures look.
struct Size {
    int width;
    int height;
};

class ManagerPictureFixture : public MineSceneFixture, public ::testing::WithParamInterface<Size> {
protected:
    engine::Vec2 ScreenSize() const override {
        return {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    }
    void PrepareSave(SavegameData& save) override {
        MineSavegame& mine = save.mines[0];
        mine.CorridorLevel = {10, 8, 0};
        mine.ElevatorLevel = 5;
        mine.GroundLevel = 5;
        // Skill starts are counted back from this moment, so the states noted below hold only
        // while the mine's clock reads about the same time.
        const int64_t now = engine::TicksFromUtc(2030, 3, 10, 12, 0, 0);
        // Builds a saved manager row. Names count from 1 and orders from 0, so order 0 becomes #1;
        // a start of 0 leaves the skill ready.
        auto record = [](int32_t order, int32_t id, int64_t start) {
            ManagerSavegame r;
            r.OrderId = order;
            r.ManagerId = id;
            r.Name = "Mine Shaft Manager #" + std::to_string(order + 1);
            r.HireTime = start;
            return r;
        };
        mine.CorridorManagerDictionary[0] = record(0, 21, now - 10 * engine::kTicksPerSecond);   // active
        mine.CorridorManagerDictionary[1] = record(1, 27, now - 100 * engine::kTicksPerSecond);  // cooldown
        mine.CorridorManagerDictionary[2] = record(2, 25, 0);
        mine.CorridorManagerDictionary[3] = record(3, 29, 0);
        // The next free order number, one past the rows 0 to 3, so a new hire could not overwrite
        // a row.
        mine.CorridorManagerOrder = 4;
        // Shaft 1 has manager 0 and shaft 2 manager 1; managers 2 and 3 stay free to be listed.
        mine.CorridorCurrentManager = {{1, 0}, {2, 1}};
        // Elevator managers have their own dictionary, so order 0 is used again. The helper writes
        // a shaft name, which is replaced on the next line.
        ManagerSavegame elevator = record(0, 30, 0);
        elevator.Name = "Elevator Manager #1";
        mine.ElevatorManagerDictionary[0] = elevator;
        mine.ElevatorCurrentManager = 0;
        mine.ElevatorManagerOrder = 1;
        save.firstAreaCoin = 123456.0;
        save.mineUnlocked = 1;
    }
    std::filesystem::path Out(const std::string& name) const {
        const std::filesystem::path dir =
            std::filesystem::path(DEADROCK_RESOURCE_DIR).parent_path() / "manager_pictures";
        // Does nothing when the folder already exists, so it may run for every picture.
        std::filesystem::create_directories(dir);
        return dir / (name + "_" + std::to_string(GetParam().width) + "x" +
                      std::to_string(GetParam().height) + ".png");
    }
};

TEST_P(ManagerPictureFixture, DrawsSeatsAndDialogs) {
    engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
    auto device = engine::RenderDevice::CreateOffscreen(GetParam().width, GetParam().height);
    ASSERT_NE(device, nullptr);
    world->System<engine::UiSystem>().Attach(*device);
    // The world owns this system and the pointer only borrows it, so it must not be used after
    // world.reset().
    auto render = &world->System<engine::RenderSystem>();
    render->SetSortingLayers(std::vector<std::string>(kSortingLayers.begin(), kSortingLayers.end()));
    render->Attach(*device);
    ASSERT_NE(render, nullptr);
    engine::UiRenderer::InstallOverlay(*render);
    EnterMine(30);
    render->Render();
    EXPECT_TRUE(device->SavePng(Out("seats")));

    ASSERT_TRUE(ManagerDialogs::ShowShaftManagers(1));
    Seconds(0.6);
    render->Render();
    EXPECT_TRUE(device->SavePng(Out("managers")));

    auto* dialog = dynamic_cast<DialogManager*>(registry->GetShaftManagerDialog());
    ASSERT_NE(dialog, nullptr);
    // Manager 2 is one of the free ones.
    dialog->OpenSellDialog(2);
    auto* sell = dynamic_cast<DialogManagerSell*>(registry->GetDialogManagerSell());
    ASSERT_NE(sell, nullptr);
    Seconds(0.6);
    render->Render();
    EXPECT_TRUE(device->SavePng(Out("sell")));
    // Both dialogs are closed, the upper one first, so that they do not cover the upgrade picture.
    sell->Close();
    dialog->Close();

    Shaft(1).OpenUpgradeDialog();
    auto* upgrade = dynamic_cast<DialogUpgrade*>(registry->GetShaftUpgradeDialog());
    ASSERT_NE(upgrade, nullptr);
    Frames(2);
    upgrade->SelectAmount(1);
    Seconds(0.6);
    render->Render();
    EXPECT_TRUE(device->SavePng(Out("upgrade")));
    // Ends the world and its render system while the device, a local, still exists.
    world.reset();
}

INSTANTIATE_TEST_SUITE_P(Sizes, ManagerPictureFixture, ::testing::Values(Size{1080, 1920}, Size{1080, 2340}));

}  // namespace
}  // namespace deadrock::minetest
