// Pictures of the tutorial over the mine at both phone shapes: the speech box, a focus on a scene target
// (a miner) and a focus on a HUD button. Each picture is written into the build folder and checked:
// the bubble is bright over the dimmed mine; inside a focus hole the target is bright, outside it dark.
#include <filesystem>
#include <string>

#include "engine/io/Resources.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "mine/MineSceneFixture.h"
#include "ui/widgets/GameButton.h"

namespace deadrock::minetest {
namespace {

// Puts the tutorial up over a live mine, renders one frame offscreen, saves it as a PNG and
// compares average brightness at chosen points of that same frame. The shot of a case picks the
// save, the way the tutorial is brought up and the points sampled, and its height picks the phone
// shape. A speech shot relies on the tutorial starting by itself, while the focus shots call
// ShowStep and tap the speech away first. The device, UI and renderer are attached before the mine
// is entered, and the world is torn down before them.
enum class Shot { Speech, WorldFocus, UiFocus };

struct ShotCase {
    const char* name;
    Shot shot;
    int height;
};

class TutorialPicture : public MineSceneFixture, public ::testing::WithParamInterface<ShotCase> {
protected:
    bool UsesRealTutorial() const override { return true; }
    // Has to agree with the size of the offscreen device made in the test, because points in
    // screen coordinates are used directly as pixel positions in the frame.
    engine::Vec2 ScreenSize() const override { return {1080.0f, static_cast<float>(GetParam().height)}; }
    void PrepareSave(SavegameData& save) override {
        if (GetParam().shot == Shot::Speech) {
            save.mines[0].CorridorLevel = {0};
            save.firstAreaCoin = 10.0;
            return;
        }
        // Past the first steps, with no cash: nothing asks for a step by itself.
        save.mines[0].CorridorLevel = {30, 0};
        save.mines[0].ElevatorLevel = 30;
        save.mines[0].GroundLevel = 30;
        save.firstAreaCoin = 0.0;
    }
    // Taps the box directly, without the event system. Ten rounds is the limit, so a box that
    // never finishes cannot hang the test; the focus shots check at the end that the speech is
    // really over.
    void SpeakThrough() {
        for (int i = 0; i < 10 && realTutorial->IsSpeaking(); ++i) {
            Seconds(1.0);
            realTutorial->speechBox->OnTap();
        }
        Seconds(0.8);
    }
    // Mean of (r + g + b) / 3 over a square of 2r by 2r pixels, on a scale of 0 to 255. The
    // default r of 10 averages 400 pixels and 30 averages 3600, which evens out single sprites. r
    // must be above 0, or n stays 0 and the division has no meaning.
    static float Brightness(const engine::PixelImage& frame, engine::Vec2 at, int r = 10) {
        float total = 0.0f;
        int n = 0;
        for (int y = static_cast<int>(at.y) - r; y < static_cast<int>(at.y) + r; ++y) {
            for (int x = static_cast<int>(at.x) - r; x < static_cast<int>(at.x) + r; ++x) {
                const SDL_Color c = frame.At(x, y);
                // The channels are promoted to int before adding, so a white pixel sums to 765
                // without wrapping at 255.
                total += (c.r + c.g + c.b) / 3.0f;
                ++n;
            }
        }
        return total / static_cast<float>(n);
    }
};

TEST_P(TutorialPicture, ShowsTheMarksOverTheMine) {
    const ShotCase& c = GetParam();
    engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
    auto device = engine::RenderDevice::CreateOffscreen(1080, c.height);
    ASSERT_NE(device, nullptr);
    engine::UiSystem::Of(*world).Attach(*device);
    auto render = engine::RenderSystem::Install(*world, *device);
    ASSERT_NE(render, nullptr);
    engine::UiRenderer::InstallOverlay(*render);
    EnterMine(30);
    ASSERT_NE(realTutorial, nullptr);

    engine::Vec2 inside{};
    switch (c.shot) {
        case Shot::Speech:
            ASSERT_TRUE(realTutorial->IsSpeaking());
            Seconds(1.0);
            break;
        case Shot::WorldFocus: {
            engine::GameObject& miner = Shaft(1).miners.front()->GetGameObject();
            realTutorial->ShowStep(StepNumber(TutorialStep::TapMiner),
                                   engine::Handle<engine::GameObject>(&miner), false, 1.7f, true, 1.3f,
                                   {0.0f, 80.0f, 0.0f});
            SpeakThrough();
            engine::Vector3 body = miner.GetTransform().Position();
            // Moves the sample 0.6 world units up from the miner's position before it is projected
            // to the screen.
            body.y += 0.6f;
            inside = ScreenOf(body);
            break;
        }
        case Shot::UiFocus: {
            // The settings button stands in for a HUD target (shop and boost buttons show with more shafts).
            GameButton* shop = Controller().settingsButton.Get();
            ASSERT_NE(shop, nullptr);
            realTutorial->ShowStep(StepNumber(TutorialStep::OpenShop),
                                   engine::Handle<engine::GameObject>(&shop->GetGameObject()), true, 1.0f,
                                   true, 1.0f, {});
            SpeakThrough();
            inside =
                shop->GetGameObject().GetComponent<engine::RectTransform>()->LocalToScreenPoint({0.0f, 0.0f});
            break;
        }
    }
    render->Render();
    // parent_path drops the last folder, so a resource dir of build/res gives
    // build/tutorial_pictures/speech_1080x1920.png.
    const std::filesystem::path out = std::filesystem::path(DEADROCK_RESOURCE_DIR).parent_path() /
                                      "tutorial_pictures" /
                                      (std::string(c.name) + "_1080x" + std::to_string(c.height) + ".png");
    std::filesystem::create_directories(out.parent_path());
    EXPECT_TRUE(device->SavePng(out));
    // Read after the PNG is written, so a failed brightness check still leaves the picture to look
    // at.
    const engine::PixelImage frame = device->ReadPixels();
    ASSERT_FALSE(frame.IsEmpty());
    if (c.shot == Shot::Speech) {
        // Screen y grows downwards, so this is 150 px above the bottom edge at either height: y is
        // 1770 of 1920 and 2190 of 2340.
        const float bubble = Brightness(frame, {700.0f, static_cast<float>(c.height) - 150.0f});
        const float dimmed = Brightness(frame, {540.0f, 400.0f}, 30);
        EXPECT_GT(bubble, 230.0f) << "the bubble";
        EXPECT_LT(dimmed, bubble * 0.5f) << "the mine under the dimmer";
    } else {
        const float hole = Brightness(frame, inside);
        const float covered = Brightness(frame, {300.0f, static_cast<float>(c.height) - 300.0f}, 30);
        // Undimmed inside the hole (the mine's own colours), three quarters darker outside.
        EXPECT_GT(hole, 25.0f) << "the target inside the hole";
        EXPECT_LT(covered, 15.0f) << "the screen outside the frame";
        // The two limits above are not enough alone: a hole at 26 and a cover at 14 pass both, yet
        // 2.5 x 14 = 35 fails here.
        EXPECT_GT(hole, 2.5f * covered);
        EXPECT_FALSE(realTutorial->IsSpeaking());
    }
    // The world goes while the renderer and the device it was attached to still exist; the device
    // is a local and goes last.
    world.reset();
    render.reset();
}

// Names repeat between heights, so the height is added to keep the test names unique, as in
// speech_1920 and speech_2340.
INSTANTIATE_TEST_SUITE_P(
    Shots, TutorialPicture,
    ::testing::Values(ShotCase{"speech", Shot::Speech, 1920}, ShotCase{"speech", Shot::Speech, 2340},
                      ShotCase{"world_focus", Shot::WorldFocus, 1920},
                      ShotCase{"world_focus", Shot::WorldFocus, 2340},
                      ShotCase{"ui_focus", Shot::UiFocus, 1920}, ShotCase{"ui_focus", Shot::UiFocus, 2340}),
    [](const auto& info) { return std::string(info.param.name) + "_" + std::to_string(info.param.height); });

}  // namespace
}  // namespace deadrock::minetest
