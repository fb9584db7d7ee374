#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/WorldTestSupport.h"

namespace {

using engine::GameObject;
using engine::SortingGroup;
using engine::SpriteRenderer;
using engine::Vector3;

// A small mine-like world from the game's art, written to world_picture.png in the test temp folder so
// that it can be looked at: a sliced panel behind a row of icons, a flipped chest, a tinted and a
// masked icon, and a group of chests drawn over a bolt that has a higher order.
TEST(WorldPictureTest, RendersASmallWorldFromTheArt) {
    worldtest::WorldFixture fx(360, 640);
    ASSERT_TRUE(fx.Ready());
    fx.camera->SetBackgroundColor(engine::Color::FromBytes(58, 44, 36));
    fx.cameraObject->GetTransform().SetPosition({0.0f, -2.0f, -10.0f});

    fx.system->SetSortingLayers({"Background", "Default"});
    auto& panel = fx.world.CreateObject("panel").AddComponent<SpriteRenderer>("Images/UI/Common/button_blue");
    panel.SetSortingLayerName("Background");
    panel.SetDrawMode(engine::SpriteDrawMode::Sliced);
    panel.SetSize({9.0f, 3.0f});

    const char* icons[] = {"bolt", "button_cash", "clock_icon", "skillpoint1"};
    for (int i = 0; i < 4; ++i) {
        auto& icon = fx.world.CreateObject(icons[i]).AddComponent<SpriteRenderer>(
            std::string("Images/UI/Icons/") + icons[i]);
        icon.GetTransform().SetPosition({-3.3f + 2.2f * static_cast<float>(i), 0.0f, 0.0f});
        ASSERT_TRUE(icon.HasSprite()) << icons[i];
    }

    auto& chest = fx.world.CreateObject("chest").AddComponent<SpriteRenderer>("Images/UI/Icons/chest1");
    chest.GetTransform().SetPosition({-2.5f, -3.5f, 0.0f});
    chest.GetTransform().SetLocalRotationZ(15.0f);
    chest.SetFlipX(true);

    auto& tinted = fx.world.CreateObject("tinted").AddComponent<SpriteRenderer>("Images/UI/Icons/chest2");
    tinted.GetTransform().SetPosition({0.0f, -3.5f, 0.0f});
    tinted.SetColor(engine::Color::FromBytes(120, 255, 120));

    GameObject& masked = fx.world.CreateObject("masked");
    masked.GetTransform().SetPosition({2.5f, -3.5f, 0.0f});
    masked.AddComponent<engine::SpriteMask>().SetLocalRect({-1.0f, -1.0f, 1.0f, 2.0f});  // the left half
    fx.world.CreateObject("chest3", &masked).AddComponent<SpriteRenderer>("Images/UI/Icons/chest3");

    // The bolt has order 50 but the group (order 60) draws both chests over it.
    auto& bolt = fx.world.CreateObject("big bolt").AddComponent<SpriteRenderer>("Images/UI/Icons/bolt");
    bolt.GetTransform().SetPosition({0.0f, -6.5f, 0.0f});
    bolt.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    bolt.SetSortingOrder(50);
    GameObject& group = fx.world.CreateObject("group");
    group.AddComponent<SortingGroup>(60);
    group.GetTransform().SetPosition({0.0f, -6.5f, 0.0f});
    for (int i = 0; i < 2; ++i) {
        auto& member =
            fx.world.CreateObject("member", &group).AddComponent<SpriteRenderer>("Images/UI/Icons/chest4");
        member.GetTransform().SetLocalPosition({-0.6f + 1.2f * static_cast<float>(i), 0.0f, 0.0f});
        member.SetSortingOrder(-i);
    }

    fx.world.Tick(worldtest::kFrame);
    fx.system->Render();
    const std::filesystem::path out = std::filesystem::path(::testing::TempDir()) / "world_picture.png";
    ASSERT_TRUE(fx.device->SavePng(out));

    const auto image = fx.device->ReadPixels();
    const SDL_Color background{58, 44, 36, 255};
    // The icons' centres are drawn over the panel; the masked chest shows only its left half.
    for (float x : {-3.3f, -1.1f, 1.1f, 3.3f}) {
        EXPECT_FALSE(rendertest::Near(fx.PixelAtWorld(image, x, 0.0f), background, 4)) << x;
    }
    EXPECT_FALSE(rendertest::Near(fx.PixelAtWorld(image, 2.2f, -3.5f), background, 4));
    EXPECT_TRUE(rendertest::Near(fx.PixelAtWorld(image, 3.0f, -3.5f), background, 0));
    EXPECT_EQ(fx.system->SubmittedCount(), 11u);
}

}  // namespace
