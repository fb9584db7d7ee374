// Every dialog template the game registers carries what the dialog base and the registry rely on, and
// the confirm dialog draws as its golden picture.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "support/GoldenPicture.h"
#include "support/PictureStage.h"
#include "ui/dialogs/DialogConfirmPurchase.h"
#include "ui/dialogs/DialogContentBox.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/widgets/GameButton.h"

namespace deadrock::dialogtest {
namespace {

// What is wrong with a template, one line per fault; empty when it is sound.
std::vector<std::string> TemplateFaults(engine::World& world, std::string_view path) {
    std::vector<std::string> faults;
    engine::GameObject* root = world.InstantiateTemplate(path).Get();
    if (root == nullptr) {
        return {"does not instantiate"};
    }
    auto* dialog = root->GetComponent<DialogBase>();
    // A missing dialog does not end the check, so one run reports all faults. The dynamic_cast
    // further down turns a null dialog into null, and its block is then skipped.
    if (dialog == nullptr) {
        faults.push_back("no dialog on the root");
    }
    if (root->GetComponentInChildren<DialogContentBox>(true) == nullptr) {
        faults.push_back("no content box");
    }
    const DialogFrame* frame = root->GetComponentInChildren<DialogFrame>(true);
    // The parts of a frame are checked only where there is a frame, so its absence gives the one
    // line "no frame" and not four more about its parts.
    if (frame == nullptr) {
        faults.push_back("no frame");
    } else {
        if (frame->BackgroundImage() == nullptr) {
            faults.push_back("no dimming background");
        }
        if (!frame->window || !frame->windowImage) {
            faults.push_back("no window");
        }
        if (!frame->headerImage || !frame->titleText) {
            faults.push_back("no header and title");
        }
        if (!frame->closeButton) {
            faults.push_back("no close button");
        }
    }
    if (auto* confirm = dynamic_cast<DialogConfirmPurchase*>(dialog)) {
        if (!confirm->contentLayout || !confirm->mainImage || !confirm->barrierImage || !confirm->okButton ||
            !confirm->cashIconText || !confirm->skillPointText || !confirm->tenTimesBadge ||
            !confirm->detailText || !confirm->promptText) {
            faults.push_back("a confirm-dialog part is missing");
        }
    }
    root->Destroy();
    return faults;
}

using Templates = DialogFixture;

// Looks from both sides: each slot with a registered template must have a complete one, and each
// dialog template must belong to a slot.
TEST_F(Templates, EveryRegisteredDialogTemplateIsComplete) {
    int checked = 0;
    for (const auto& info : DialogController::Slots()) {
        if (!world->HasTemplate(info.templatePath)) {
            continue;
        }
        ++checked;
        // Comparing with an empty vector, rather than asking empty(), prints the fault lines when
        // the check fails.
        EXPECT_EQ(TemplateFaults(*world, info.templatePath), std::vector<std::string>{}) << info.templatePath;
    }
    // Every dialog template the features register belongs to one of the registry's dialogs.
    std::vector<std::string_view> dialogTemplates;
    for (std::string_view path : world->TemplatePaths()) {
        if (path.starts_with("Prefabs/Dialog/") && !path.starts_with("Prefabs/Dialog/Component/")) {
            dialogTemplates.push_back(path);
        }
    }
    for (std::string_view path : dialogTemplates) {
        EXPECT_TRUE(std::any_of(DialogController::Slots().begin(), DialogController::Slots().end(),
                                [path](const auto& info) { return info.templatePath == path; }))
            << path;
    }
    // Slots can share a path, as the three areas do for their upgrade and manager dialogs, so
    // checked may be larger than the number of paths but not smaller.
    EXPECT_GE(checked, static_cast<int>(dialogTemplates.size()));
    Frames(1);
}

// Tests the checker itself. NoContent carries a frame with nothing in it, so each missing part has
// its line; Bare has no frame at all, so its list ends at "no frame".
TEST_F(Templates, TheCheckFindsIncompleteTemplates) {
    world->RegisterTemplate("Broken/NoContent", [](engine::GameObject& root) {
        root.AddComponent<ProbeDialog>();
        root.CreateChild("Frame").AddComponent<DialogFrame>();
    });
    world->RegisterTemplate("Broken/Bare", [](engine::GameObject& root) { root.CreateChild("Window"); });
    EXPECT_EQ(TemplateFaults(*world, "Broken/NoContent"),
              (std::vector<std::string>{"no content box", "no dimming background", "no window",
                                        "no header and title", "no close button"}));
    EXPECT_EQ(TemplateFaults(*world, "Broken/Bare"),
              (std::vector<std::string>{"no dialog on the root", "no content box", "no frame"}));
    Frames(1);
}

// The confirm dialog over a plain backdrop, drawn at the reference size. Set DEADROCK_UPDATE_GOLDEN=1 to
// write a new golden after looking at the picture.
class ConfirmPicture : public DialogFixture {
protected:
    void SetUp() override {
        // The device comes first; if it cannot be made, the ASSERT leaves SetUp before the world
        // exists. GoogleTest still runs TearDown then, which is why that checks world.
        device = testsupport::MakeReferenceDevice();
        ASSERT_NE(device, nullptr);
        DialogFixture::SetUp();
        testsupport::BuildBackdropStage(*world, *device);
    }
    void TearDown() override {
        if (world) {
            // The UI system belongs to the world, so it has to be detached before the base class
            // resets the world.
            world->System<engine::UiSystem>().Detach();
        }
        DialogFixture::TearDown();
    }

    // Destroyed with the fixture object, after TearDown has reset the world, so the device
    // outlives the world that is drawn with it.
    std::unique_ptr<engine::RenderDevice> device;
};

TEST_F(ConfirmPicture, IncomeBoostConfirmationDrawsAsTheGoldenPicture) {
    DialogConfirmPurchase* dialog = registry->GetDialogConfirmPurchase();
    ASSERT_NE(dialog, nullptr);
    ItemsEntity::Param boost;
    boost.type = ItemsEntity::kIncomeBoost;
    boost.incomeIncreaseFactor = 2.0;
    boost.activateTime = 3600;
    dialog->ShowPurchase(80, PurchaseMode::ShopItem, &boost);
    // 0.6 s in steps of 1/60 s is 36 frames. The compared pixels show the dialog after just that
    // much time, so another length or step can change the picture.
    Seconds(0.6, 1.0 / 60.0);
    // The boost picture took its own size.
    EXPECT_EQ(dialog->mainImage->GetComponent<engine::RectTransform>()->sizeDelta,
              (engine::Vec2{180.0f, 180.0f}));

    device->Clear(engine::Color::Black());
    engine::UiRenderer::Draw(*world, *device);
    const engine::PixelImage frame = device->ReadPixels();
    const std::filesystem::path actual =
        std::filesystem::path(DEADROCK_RESOURCE_DIR).parent_path() / "ui_confirm_actual.png";
    // Saved before any pixel is compared, so a failed comparison still leaves the picture to look
    // at.
    ASSERT_TRUE(device->SavePng(actual));

    // The backdrop shows dimmed around the window, and the window's parchment in its middle.
    const SDL_Color corner = frame.At(20, 20);
    // Dimming leaves 70 % of the backdrop: green 0xb3 is 179, times 0.7 is 125.3, so 120 to 131
    // passes; red 0x5f is 95, giving 66.5, so 61 to 72 passes.
    EXPECT_NEAR(corner.g, 0xb3 * 0.7, 6);
    EXPECT_NEAR(corner.r, 0x5f * 0.7, 6);

    testsupport::ExpectMatchesGolden(frame, actual, "ui_confirm_1080x1920.png");
}

}  // namespace
}  // namespace deadrock::dialogtest
