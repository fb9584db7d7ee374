#pragma once

// A running "Init" scene for the settings and statistics dialogs: the game controller with the dialog
// registry, a recording sound service and a recording notification scheduler, over a copy of the small
// test tables in which the tables the statistics read carry distinct figures. The savegame can be set up
// before the controller builds its mine models.

#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/services/INotificationScheduler.h"
#include "engine/io/FileIo.h"
#include "engine/io/Resources.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "support/PictureStage.h"
#include "ui/UiFeatures.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace deadrock::settingstest {

struct NotificationRecorder : engine::Component, INotificationScheduler {
    int cancels = 0;
    int schedules = 0;
    void ScheduleNotification(NotificationKind, int64_t, std::optional<std::string>) override { ++schedules; }
    void CancelNotification(NotificationKind) override { ++cancels; }
    void ScheduleBarrierRemoved(int64_t, double) override { ++schedules; }
    void ScheduleMineBoostExpired(int64_t) override { ++schedules; }
    void ScheduleExpeditionBoostAvailable(int64_t, double) override { ++schedules; }
    void CancelAllNotifications() override { ++cancels; }
};

// Shaft workers are 100 x shaft number + level, transporters 1000 x level; mine 0 has a factor of 2.5 and
// mine 1 of 4 and cards add nothing, so that every figure shows which row it came from.
inline std::filesystem::path StatisticsTables() {
    namespace fs = std::filesystem;
    const fs::path root =
        fs::path(::testing::TempDir()) / fmt::format("deadrock_statistics_tables_{}", ::getpid());
    fs::remove_all(root);
    fs::create_directories(root / "Data");
    fs::copy(std::string(DEADROCK_TEST_DATA_DIR) + "/save_tables/Data", root / "Data");
    std::string corridor = "tier,level,cost,workers,gainPerSec,capacity,walkingSpeed,nextUpdate,reward\n";
    for (int tier = 1; tier <= 3; ++tier) {
        for (int level = 1; level <= 5; ++level) {
            corridor += fmt::format("{},{},{},{},1.5,10,2,false,0\n", tier, level, tier * 100 * level,
                                    tier * 100 + level);
        }
    }
    std::string warehouse = "level,cost,workers,capacity,walkingSpeed,loadingSpeed,nextUpdate,reward\n";
    for (int level = 1; level <= 5; ++level) {
        warehouse += fmt::format("{},{},{},100,2,5,false,0\n", level, level * 10, level * 1000);
    }
    EXPECT_TRUE(engine::WriteFileAtomic(root / "Data" / "Corridor.csv", corridor));
    EXPECT_TRUE(engine::WriteFileAtomic(root / "Data" / "Warehouse.csv", warehouse));
    // Cards add nothing, so that a mine's multiplier is its own factor.
    EXPECT_TRUE(engine::WriteFileAtomic(root / "Data" / "CollectibleProduct.csv",
                                        "id,level,factor,required,secondEff\n0,1,1,0,1\n0,2,1,10,1\n"
                                        "10,1,1,0,1\n20,1,1,0,1\n"));
    EXPECT_TRUE(engine::WriteFileAtomic(root / "Data" / "Mine.csv",
                                        "prestige,number,cost,factor,reward\n0,0,0,2.5,0\n0,1,5000,4,0\n"));
    return root;
}

class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        tablesRoot_ = StatisticsTables();
        DataManager::Services services;
        services.preferences = &preferences;
        services.resourceRoot = tablesRoot_;
        DataManager::Install(DataManager::Create(services));
        PrepareSave(DataManager::Instance().savegame);
        world = std::make_unique<engine::World>();
        RegisterUiFeatures(*world);
        world->MakeCurrent();
        world->System<engine::UiSystem>().SetScreenSize(1080, 1920);
        world->Scenes().RegisterScene("Init", [this](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateObject("GameController");
            root.AddComponent<GameController>();
            root.CreateChild("Sound").AddComponent<dialogtest::SoundRecorder>();
            notifications = &root.CreateChild("Notifications").AddComponent<NotificationRecorder>();
            registry = &DialogController::CreateUnder(root);
        });
        world->Scenes().LoadScene("Init");
        events = &world->System<engine::EventSystem>();
        controller = GameController::Instance();
        ASSERT_NE(controller, nullptr);
        ASSERT_EQ(controller->LocalNotificationScheduler(), notifications);
    }

    void TearDown() override {
        world.reset();
        DataManager::Install(nullptr);
        std::filesystem::remove_all(tablesRoot_);
    }

    // The savegame as the controller finds it when it builds its mine models.
    virtual void PrepareSave(SavegameData&) {}

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world->Tick(1.0 / 60.0);
        }
    }

    // A tap (down and up) in the middle of a button.
    void TapButton(engine::Component& button) {
        world->System<engine::UiSystem>().UpdateLayout(*world, true);
        const engine::RectF box = button.GetComponent<engine::RectTransform>()->ScreenRect();
        const engine::Vec2 centre{box.x + box.w / 2.0f, box.y + box.h / 2.0f};
        events->PointerDown(0, centre);
        events->PointerUp(0, centre);
    }

    engine::MemoryPreferenceStore preferences;
    std::unique_ptr<engine::World> world;
    engine::EventSystem* events = nullptr;
    GameController* controller = nullptr;
    DialogController* registry = nullptr;
    NotificationRecorder* notifications = nullptr;

private:
    std::filesystem::path tablesRoot_;
};

// The fixture drawn by the software renderer at the reference size over a green backdrop.
class SettingsPictureFixture : public SettingsFixture {
protected:
    void SetUp() override {
        device = testsupport::MakeReferenceDevice();
        ASSERT_NE(device, nullptr);
        SettingsFixture::SetUp();
        testsupport::BuildBackdropStage(*world, *device);
    }
    void TearDown() override {
        if (world) {
            world->System<engine::UiSystem>().Detach();
        }
        SettingsFixture::TearDown();
    }

    // Draws the frame and saves it beside the build as `name`; the path of the saved picture.
    std::filesystem::path DrawAndSave(const std::string& name, engine::PixelImage& frame) {
        device->Clear(engine::Color::Black());
        engine::UiRenderer::Draw(*world, *device);
        frame = device->ReadPixels();
        const std::filesystem::path actual =
            std::filesystem::path(DEADROCK_RESOURCE_DIR).parent_path() / name;
        EXPECT_TRUE(device->SavePng(actual));
        return actual;
    }

    std::unique_ptr<engine::RenderDevice> device;
};

}  // namespace deadrock::settingstest
