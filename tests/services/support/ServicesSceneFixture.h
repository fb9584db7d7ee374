#pragma once

// The services fixture with a running "Init" scene: the game controller with the dialog registry and a
// recording sound service, every UI and services template registered, the UI at the reference size.
// With a picture device the UI draws through the software renderer over a green backdrop.

#include <filesystem>
#include <memory>
#include <string>

#include "core/controller/GameController.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "services/achievements/AchievementsFeature.h"
#include "services/ranking/RankingFeature.h"
#include "services/rating/RatingFeature.h"
#include "services/support/ServicesFixture.h"
#include "support/PictureStage.h"
#include "ui/UiFeatures.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace deadrock::servicestest {

class ServicesSceneFixture : public ServicesFixture {
protected:
    // Set before SetUp to draw pictures.
    bool drawsPictures = false;

    void SetUp() override {
        if (drawsPictures) {
            device = testsupport::MakeReferenceDevice();
            ASSERT_NE(device, nullptr);
        }
        ServicesFixture::SetUp();
        engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
        RegisterUiFeatures(*world);
        RegisterAchievementsFeature(*world);
        RegisterRatingFeature(*world);
        RegisterRankingFeature(*world);
        world->System<engine::UiSystem>().SetScreenSize(1080, 1920);
        world->Scenes().RegisterScene("Init", [this](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateObject("GameController");
            root.AddComponent<GameController>();
            root.CreateChild("Sound").AddComponent<dialogtest::SoundRecorder>();
            registry = &DialogController::CreateUnder(root);
        });
        world->Scenes().LoadScene("Init");
        events = &world->System<engine::EventSystem>();
        controller = GameController::Instance();
        ASSERT_NE(controller, nullptr);
        if (device) {
            testsupport::BuildBackdropStage(*world, *device);
        }
    }

    void TearDown() override {
        if (world && device) {
            world->System<engine::UiSystem>().Detach();
        }
        ServicesFixture::TearDown();
    }

    // A tap (down and up) in the middle of an interface element.
    void Tap(engine::Component& element) {
        world->System<engine::UiSystem>().UpdateLayout(*world, true);
        const engine::RectF box = element.GetComponent<engine::RectTransform>()->ScreenRect();
        TapAt({box.x + box.w / 2.0f, box.y + box.h / 2.0f});
    }
    void TapAt(engine::Vec2 point) {
        events->PointerDown(0, point);
        events->PointerUp(0, point);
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
    engine::EventSystem* events = nullptr;
    GameController* controller = nullptr;
    DialogController* registry = nullptr;
};

}  // namespace deadrock::servicestest
