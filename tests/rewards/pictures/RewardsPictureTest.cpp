// The rewards' dialogs and the sponsor break drawn by the software renderer at 1080 x 1920 over the
// picture stage's green backdrop; the idle-cash and daily-reward dialogs are compared with goldens.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/device/SponsorBreakDevice.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRenderer.h"
#include "rewards/RewardsFixture.h"
#include "rewards/boosts/Dialogx2AdBoost.h"
#include "rewards/dailyreward/DialogDailyReward.h"
#include "rewards/idlecash/DialogIdleCash.h"
#include "rewards/video/SponsorBreakCard.h"
#include "support/GoldenPicture.h"
#include "support/PictureStage.h"

namespace deadrock {
namespace {

// Renders the reward dialogs without a visible window and saves each picture as a PNG. A test
// fills the save, shows its dialog, runs frames so it can settle, then draws through DrawAndSave;
// two pictures go on to the golden comparison, the others get only pixel checks. SetUp needs the
// render device before the backdrop stage, which is built from both world and device.
class RewardsPicture : public rewardstest::RewardsFixture {
protected:
    void SetUp() override {
        device_ = testsupport::MakeReferenceDevice();
        ASSERT_NE(device_, nullptr);
        RewardsFixture::SetUp();
        testsupport::BuildBackdropStage(*world, *device_);
        if (Save().mines.empty()) {
            Save().mines.emplace_back();
        }
        Save().currentMine = 0;
        Save().lastDailyReward = Now();
    }
    void TearDown() override {
        // gtest runs TearDown even when SetUp failed, and without a device SetUp stops before the
        // world is made. The UI system is detached while world and device_ both exist; device_
        // itself lives until the fixture object is destroyed.
        if (world) {
            world->System<engine::UiSystem>().Detach();
        }
        RewardsFixture::TearDown();
    }
    // Returns the picture twice: as pixels in frame for checks and as the path of the PNG, which
    // the golden comparison takes too. The file lands beside the resource directory, not in it.
    std::filesystem::path DrawAndSave(const std::string& name, engine::PixelImage& frame) {
        device_->Clear(engine::Color::Black());
        engine::UiRenderer::Draw(*world, *device_);
        frame = device_->ReadPixels();
        const std::filesystem::path actual =
            std::filesystem::path(DEADROCK_RESOURCE_DIR).parent_path() / name;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can't be used in a function
        // that returns a value.
        EXPECT_TRUE(device_->SavePng(actual));
        return actual;
    }
    // Share of pixels that differ from the backdrop at the window's centre row: the window was drawn.
    static bool DrewWindow(const engine::PixelImage& frame) {
        // One pixel decides, the middle of 1080 x 1920. The match with the backdrop colour is
        // exact, so a difference of one step in one channel already counts as a drawn window.
        const SDL_Color centre = frame.At(540, 960);
        return !(centre.r == 0x5f && centre.g == 0xb3 && centre.b == 0x3a);
    }

    std::unique_ptr<engine::RenderDevice> device_;
};

TEST_F(RewardsPicture, IdleCashWithABonusDrawsAsTheGoldenPicture) {
    auto* dialog = dynamic_cast<DialogIdleCash*>(dialogs->GetDialogIdleCash());
    ASSERT_NE(dialog, nullptr);
    // The bonus is above zero, so this picture shows the boosted layout, with a total of 1'250'000
    // + 350'000 = 1'600'000.
    dialog->ShowIdleCash(2'592'000, 1.25e6, 3.5e5, [] {});
    Frames(60);
    engine::PixelImage frame;
    const auto actual = DrawAndSave("rewards_idle_cash_actual.png", frame);
    EXPECT_TRUE(DrewWindow(frame));
    testsupport::ExpectMatchesGolden(frame, actual, "rewards_idle_cash_1080x1920.png");
}

TEST_F(RewardsPicture, DailyRewardDrawsAsTheGoldenPicture) {
    // Two rewards of the cycle are taken and the third is due; resetting lastDailyReward undoes
    // the claim that SetUp stamped for today.
    Save().numberDailyReward = 2;
    Save().lastDailyReward = 0;
    auto* dialog = dynamic_cast<DialogDailyReward*>(dialogs->GetDialogDailyReward());
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    Frames(60);
    engine::PixelImage frame;
    const auto actual = DrawAndSave("rewards_daily_reward_actual.png", frame);
    EXPECT_TRUE(DrewWindow(frame));
    testsupport::ExpectMatchesGolden(frame, actual, "rewards_daily_reward_1080x1920.png");
}

TEST_F(RewardsPicture, VideoBoostDialogAndSponsorBreakDraw) {
    auto* dialog = dynamic_cast<Dialogx2AdBoost*>(dialogs->GetDialogx2AdBoost());
    ASSERT_NE(dialog, nullptr);
    // Added before Show so that the dialog is drawn with a boost running.
    boosts->AddAdBoost(0);
    dialog->Show();
    Frames(60);
    engine::PixelImage frame;
    DrawAndSave("rewards_x2_ad_boost_actual.png", frame);
    EXPECT_TRUE(DrewWindow(frame));

    // A local that ends with the test, while the world lives on until TearDown. The card holds a
    // pointer to it and so must be gone first.
    engine::SponsorBreakDevice sponsor;
    SponsorBreakCard& card = SponsorBreakCard::Create(controller->GetGameObject(), &sponsor);
    card.Present([](engine::VideoResult) {});
    Frames(30);
    // The pixel checked next lies near the bottom left corner, far from the card's middle. The
    // backdrop's green there is 0xb3 = 179 and has to fall below 40.
    DrawAndSave("rewards_sponsor_break_actual.png", frame);
    // The shade covers the whole screen, the backdrop's green dimmed to nearly black.
    EXPECT_LT(frame.At(20, 1900).g, 40);
    card.Close();
    // The card goes before its device.
    world->Destroy(&card.GetGameObject());
    // Runs the frame in which the destroyed card is removed, before sponsor leaves scope.
    Frames(1);
}

}  // namespace
}  // namespace deadrock
