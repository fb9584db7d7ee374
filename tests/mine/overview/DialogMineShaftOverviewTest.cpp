// The mine-shaft overview: shares, "Activate" on ready skills only, empty rows that never reach a seat.

#include "mine/overview/DialogMineShaftOverview.h"

#include <gtest/gtest.h>

#include "../MineSceneFixture.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRenderer.h"
#include "mine/managers/DialogManagerItem.h"
#include "mine/managers/ManagerCharacter.h"
#include "ui/widgets/GameButton.h"

namespace deadrock::minetest {
namespace {

// The share is a percentage held within 0.01 and 99.99. 5 of 10 reads 50 without decimals, 5 of 5
// would be 100 and is cut to 99.99, and 1e-9 of 10 is lifted to 0.01. A total of zero gives the
// lower limit too, instead of the NaN that 0 / 0 would produce.
TEST(OverviewShareTest, SharesAreClampedAndTheTopReadsNinetyNinePointNineNine) {
    EXPECT_EQ(DialogMineShaftOverview::ShareText(5.0, 5.0), "99.99%");
    EXPECT_EQ(DialogMineShaftOverview::ShareText(5.0, 10.0), "50%");
    EXPECT_EQ(DialogMineShaftOverview::ShareText(1e-9, 10.0), "0.01%");
    EXPECT_EQ(DialogMineShaftOverview::ShareText(0.0, 0.0), "0.01%");
}

// Five open shafts; shafts 1 and 2 have managers, shaft 2's skill running; the rest are empty.
class OverviewFixture : public MineSceneFixture {
protected:
    void PrepareSave(SavegameData& save) override {
        MineSavegame& mine = save.mines[0];
        // Index 0 is shaft 1; the closing 0 is a shaft that is not open and gets no row.
        mine.CorridorLevel = {10, 10, 5, 5, 5, 0};
        mine.ElevatorLevel = 5;
        mine.GroundLevel = 5;
        const int64_t now = engine::TicksFromUtc(2030, 3, 10, 12, 0, 0);
        for (int32_t order = 0; order < 2; ++order) {
            ManagerSavegame record;
            record.OrderId = order;
            record.ManagerId = 21;
            record.Name = "Mine Shaft Manager #" + std::to_string(order + 1);
            // Order 1 sits in shaft 2 and started its skill 5 s ago, well inside the 30 s of
            // manager 21. Order 0 has no start, so shaft 1 is the one with a ready skill.
            record.HireTime = order == 1 ? now - 5 * engine::kTicksPerSecond : 0;
            mine.CorridorManagerDictionary[order] = record;
            mine.CorridorCurrentManager[order + 1] = order;
        }
        mine.CorridorManagerOrder = 2;
        save.mineUnlocked = 1;
    }
    DialogMineShaftOverview& Open() {
        Controller().OpenMineOverview();
        auto* dialog = dynamic_cast<DialogMineShaftOverview*>(registry->GetDialogMineShaftOverview());
        EXPECT_NE(dialog, nullptr);
        Frames(2);
        return *dialog;
    }
    ManagerCharacter& Seat(int n) { return *dynamic_cast<ManagerCharacter*>(Shaft(n).manager.Get()); }
};

TEST_F(OverviewFixture, ActivateSwitchesOnOnlyReadySkillsAndEmptyRowsReachNoSeat) {
    EnterMine(10);
    DialogMineShaftOverview& dialog = Open();
    // Rows are keyed by shaft number, not by position: rows.at(1) is the card that the seat of
    // shaft 1 points to.
    ASSERT_EQ(dialog.rows.size(), 5u);
    EXPECT_TRUE(dialog.rows.at(3).Get()->isEmpty);
    EXPECT_EQ(Seat(1).overviewCard.Get(), dialog.rows.at(1).Get());
    EXPECT_TRUE(dialog.AnyReady());
    EXPECT_TRUE(dialog.activateButton.Get()->interactable);
    // An empty row's activation reaches nothing.
    dialog.ActivateSkill(3);
    EXPECT_TRUE(Seat(3).IsVacant());
    // A vacant seat also reads Ready, so the state alone does not say that there is something to
    // activate; the row's isEmpty has to be considered too.
    EXPECT_EQ(Seat(3).skillState, ManagerSkillState::Ready);

    const size_t sounds = CountEffects(DialogMineShaftOverview::kActivateSound);
    dialog.ActivateAll();
    // One more sound than before, although shaft 2 was already running and three rows are empty.
    EXPECT_EQ(CountEffects(DialogMineShaftOverview::kActivateSound), sounds + 1);
    EXPECT_EQ(Seat(1).skillState, ManagerSkillState::Active);
    EXPECT_EQ(Seat(2).skillState, ManagerSkillState::Active);  // it was running already
    Frames(1);
    // Seats 3 to 5 are vacant and would still read Ready, yet they do not count here. Otherwise
    // the button would stay enabled with nothing to switch on.
    EXPECT_FALSE(dialog.AnyReady());
    EXPECT_FALSE(dialog.activateButton.Get()->interactable);

    dialog.Close();
    // The rows are gone after this frame. The seat outlives the dialog, so its reference to the
    // card must turn null and not dangle.
    Frames(1);
    EXPECT_TRUE(dialog.rows.empty());
    EXPECT_EQ(Seat(1).overviewCard.Get(), nullptr);  // the destroyed row reads as gone
}

TEST_F(OverviewFixture, DrawsFiveRows) {
    engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
    auto device = engine::RenderDevice::CreateOffscreen(1080, 1920);
    // Stops here when no offscreen device can be made, because everything below draws through it.
    ASSERT_NE(device, nullptr);
    world->System<engine::UiSystem>().Attach(*device);
    auto render = &world->System<engine::RenderSystem>();
    render->Attach(*device);
    ASSERT_NE(render, nullptr);
    engine::UiRenderer::InstallOverlay(*render);
    EnterMine(10);
    Open();
    // Lets the dialog run for 0.6 s before the one frame that is saved.
    Seconds(0.6);
    render->Render();
    const std::filesystem::path dir =
        std::filesystem::path(DEADROCK_RESOURCE_DIR).parent_path() / "manager_pictures";
    std::filesystem::create_directories(dir);
    // The picture is written beside the resource folder, and the test checks that the writing
    // succeeds.
    EXPECT_TRUE(device->SavePng(dir / "overview_1080x1920.png"));
    // The device is a local of this test while the world belongs to the fixture and would outlive
    // it. The systems attached to the device have to go first.
    world.reset();
}

}  // namespace
}  // namespace deadrock::minetest
