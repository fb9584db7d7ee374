/*
 * Checks what RenderSystem draws for a world of game objects and in which order. Components such
 * as SpriteRenderer, MeshRenderer, SortingGroup and SpriteMask are placed on objects, BuildFrame
 * collects the enabled ones into a sorted draw list, and Render also puts the frame on the device.
 * Ordering tests read the list back through the tints of its items, while the mask and overlay
 * tests read pixels. Changes to the scene are usually followed by a world tick before the next
 * frame is built.
 */
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/WorldTestSupport.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonTestSupport.h"

namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::RenderSystem;
using engine::SortingGroup;
using engine::SpriteMask;
using engine::SpriteRenderer;
using engine::Vector3;
using rendertest::Near;
using worldtest::WorldFixture;

// Builds named sprites with tints of their own, and reads a frame's drawing order back as names.
struct SortScene {
    WorldFixture& fx;
    std::map<std::string, SDL_Color> tints;

    // Adds a sprite whose colour serves as its identity in the draw list. Names must differ within
    // a scene, because a repeated name replaces the earlier tint and the first sprite could no
    // longer be found.
    SpriteRenderer& Sprite(const std::string& name, GameObject* parent = nullptr) {
        // The first sprite gets 20 and 235, the second 40 and 215. Both channels stay within a
        // byte up to the twelfth sprite, and the cases below use five at most.
        const auto n = static_cast<uint8_t>(tints.size() + 1);
        const SDL_Color tint{static_cast<uint8_t>(n * 20), static_cast<uint8_t>(255 - n * 20), 77, 255};
        tints[name] = tint;
        return fx.AddSprite(name, tint, parent);
    }

    // Builds a frame without ticking the world, so the caller ticks first. Each drawn tint is then
    // looked up among the known ones.
    std::vector<std::string> DrawnNames() {
        fx.system->BuildFrame();
        std::vector<std::string> names;
        for (SDL_Color c : worldtest::DrawnTints(fx.system->WorldList())) {
            // An unknown colour stays in the result as "?", so an unexpected item makes the
            // comparison fail instead of vanishing.
            std::string found = "?";
            for (const auto& [name, tint] : tints) {
                if (tint.r == c.r && tint.g == c.g && tint.b == c.b) {
                    found = name;
                }
            }
            names.push_back(found);
        }
        return names;
    }
};

// A scene to build and the names expected in drawing order. Sprites that must not be drawn are
// simply missing from the second list.
struct SortCase {
    const char* name;
    std::function<void(SortScene&)> build;
    std::vector<std::string> drawn;
};

TEST(RenderSystemTest, DrawsByLayerOrderGroupDistanceAndHierarchy) {
    const std::vector<SortCase> cases{
        {"layer before order",
         [](SortScene& s) {
             SpriteRenderer& mine = s.Sprite("mine");
             mine.SetSortingLayerName("Mine");
             // The low order would put this sprite first if layers did not come before orders.
             mine.SetSortingOrder(-5);
             s.Sprite("default").SetSortingOrder(100);
             s.Sprite("back").SetSortingLayerName("Background");
         },
         {"back", "default", "mine"}},
        {"order within a layer",
         [](SortScene& s) {
             s.Sprite("a").SetSortingOrder(3);
             s.Sprite("b").SetSortingOrder(-2);
             s.Sprite("c");
         },
         {"b", "c", "a"}},
        {"a group sorts as one block",
         [](SortScene& s) {
             GameObject& group = s.fx.world.CreateObject("group");
             // The block stands at order 10, between w at 5 and z at 20. The members' 50 and -50
             // count only against each other.
             group.AddComponent<SortingGroup>(10);
             s.Sprite("x", &group).SetSortingOrder(50);
             s.Sprite("y", &group).SetSortingOrder(-50);
             s.Sprite("z").SetSortingOrder(20);
             s.Sprite("w").SetSortingOrder(5);
         },
         {"w", "y", "x", "z"}},
        {"a group inside a group stays in the outer block",
         [](SortScene& s) {
             GameObject& outer = s.fx.world.CreateObject("outer");
             outer.AddComponent<SortingGroup>(0);
             GameObject& inner = s.fx.world.CreateObject("inner", &outer);
             // Inside the outer group the inner one counts as an item of order 5, so k with order
             // 1 comes before it, and the member's -100 has no effect outside the inner group. The
             // outer block as a whole stands at 0, ahead of the loose sprite at 3.
             inner.AddComponent<SortingGroup>(5);
             s.Sprite("member", &inner).SetSortingOrder(-100);
             s.Sprite("k", &outer).SetSortingOrder(1);
             s.Sprite("loose").SetSortingOrder(3);
         },
         {"k", "member", "loose"}},
        {"hierarchy, not creation order, breaks ties",
         [](SortScene& s) {
             SpriteRenderer& second = s.Sprite("root2");
             SpriteRenderer& first = s.Sprite("root1");
             // root1 is created second but moved to the front. The walk then goes depth first: a
             // root, its children in sibling order, then the next root.
             first.GetGameObject().SetAsFirstSibling();
             s.Sprite("b", &first.GetGameObject());
             s.Sprite("a", &first.GetGameObject()).GetGameObject().SetAsFirstSibling();
             s.Sprite("c", &second.GetGameObject());
         },
         {"root1", "a", "b", "root2", "c"}},
        {"farther z draws first",
         [](SortScene& s) {
             s.Sprite("near");
             // The near sprite comes first in the hierarchy, so this case also shows that distance
             // is compared before hierarchy.
             s.Sprite("far").GetTransform().SetLocalPosition({0.0f, 0.0f, 2.0f});
         },
         {"far", "near"}},
        {"disabled, inactive and disabled groups",
         [](SortScene& s) {
             s.Sprite("shown");
             s.Sprite("disabled").SetEnabled(false);
             s.Sprite("hidden").GetGameObject().SetActive(false);
             GameObject& off = s.fx.world.CreateObject("off");
             // If the disabled group still counted, its -10 would put the sprite before "shown".
             // Without it the sprite's own order of 1 applies and it comes after.
             off.AddComponent<SortingGroup>(-10).SetEnabled(false);
             s.Sprite("ungrouped", &off).SetSortingOrder(1);
         },
         {"shown", "ungrouped"}},
        {"an unknown layer draws on Default",
         [](SortScene& s) {
             auto& unknown = s.Sprite("unknown");
             unknown.SetSortingLayerName("NoSuchLayer");
             // Order 1 places it after "default" although it was created earlier, which shows that
             // both share one layer.
             unknown.SetSortingOrder(1);
             s.Sprite("default");
             s.Sprite("back").SetSortingLayerName("Background");
         },
         {"back", "default", "unknown"}},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case keeps the sprites of one case out of the next.
        WorldFixture fx;
        ASSERT_TRUE(fx.Ready());
        // The position in this list decides the drawing order of the layers, first name at the
        // back.
        fx.system->SetSortingLayers({"Background", "Default", "Mine", "Characters", "Effects", "UI"});
        SortScene scene{fx, {}};
        c.build(scene);
        fx.world.Tick(worldtest::kFrame);
        EXPECT_EQ(scene.DrawnNames(), c.drawn);
    }
}

TEST(RenderSystemTest, DestroyedAndDisabledDrawablesLeaveTheList) {
    WorldFixture fx;
    ASSERT_TRUE(fx.Ready());
    SpriteRenderer& a = fx.AddSprite("a", rendertest::kRed);
    SpriteRenderer& b = fx.AddSprite("b", rendertest::kGreen);
    GameObject& parent = fx.world.CreateObject("parent");
    fx.AddSprite("c", rendertest::kBlue, &parent);
    fx.world.Tick(worldtest::kFrame);
    fx.system->BuildFrame();
    EXPECT_EQ(fx.system->WorldList().ItemCount(), 3u);

    a.GetGameObject().Destroy();
    // Switching off the parent must take the child sprite out too, although the sprite itself was
    // not touched.
    parent.SetActive(false);
    fx.world.Tick(worldtest::kFrame);
    fx.system->BuildFrame();
    // Checked apart from the item count: the two sprites are no longer registered, not merely
    // skipped while drawing.
    EXPECT_EQ(fx.system->DrawableCount(), 1u);
    ASSERT_EQ(fx.system->WorldList().ItemCount(), 1u);
    EXPECT_TRUE(Near(worldtest::DrawnTints(fx.system->WorldList())[0], rendertest::kGreen, 0));

    // Back on: drawn again.
    parent.SetActive(true);
    // Off and on again within one frame must not register the sprite twice. The expected 2 items
    // are b and the sprite under the reactivated parent.
    b.SetEnabled(false);
    b.SetEnabled(true);
    fx.system->BuildFrame();
    EXPECT_EQ(fx.system->WorldList().ItemCount(), 2u);
}

// The camera, the group and the sprites exist before this test first asks the world for its render
// system, so the system has to collect them itself when it is set up.
TEST(RenderSystemTest, InstallPicksUpWhatWasEnabledBeforeAndOutlivesNothing) {
    engine::World world;
    auto device = engine::RenderDevice::CreateOffscreen(108, 192);
    ASSERT_NE(device, nullptr);
    world.CreateObject("camera").AddComponent<engine::CameraComponent>();
    GameObject& grouped = world.CreateObject("grouped");
    grouped.AddComponent<SortingGroup>(-5);
    auto texture = rendertest::PaintedTexture(*device, 2, 2, [](int, int) { return rendertest::kWhite; });
    auto& late = world.CreateObject("late").AddComponent<SpriteRenderer>(engine::Sprite(texture));
    late.SetColor(engine::Color::FromBytes(255, 0, 0));
    auto& member =
        world.CreateObject("member", &grouped).AddComponent<SpriteRenderer>(engine::Sprite(texture));
    member.SetColor(engine::Color::FromBytes(0, 255, 0));
    member.SetSortingOrder(100);
    {
        RenderSystem* system = &world.System<RenderSystem>();
        system->Attach(*device);
        EXPECT_EQ(&world.System<RenderSystem>(), system);  // one per world
        system->BuildFrame();
        const auto tints = worldtest::DrawnTints(system->WorldList());
        ASSERT_EQ(tints.size(), 2u);
        // The group found at install time puts its member (order 100) below the loose sprite (order 0).
        EXPECT_TRUE(Near(tints[0], rendertest::kGreen, 0));
        EXPECT_TRUE(Near(tints[1], rendertest::kRed, 0));
    }
    // Without its device the system draws nothing, and the drawables can still be destroyed safely.
    world.System<RenderSystem>().Detach();
    EXPECT_EQ(world.System<RenderSystem>().Device(), nullptr);
    late.GetGameObject().Destroy();
    world.Tick(worldtest::kFrame);
}

TEST(RenderSystemTest, MasksClipTheirSubtreeAndNest) {
    WorldFixture fx;
    ASSERT_TRUE(fx.Ready());
    GameObject& masked = fx.world.CreateObject("masked");
    // The rect is relative to the object, which stands at the origin, so it covers -1..1 on both
    // axes. The sprite under it is enlarged to reach past this edge.
    masked.AddComponent<SpriteMask>().SetLocalRect({-1.0f, -1.0f, 2.0f, 2.0f});
    fx.AddSprite("inside", rendertest::kRed, &masked).GetTransform().SetLocalScale({4.0f, 4.0f, 1.0f});
    GameObject& inner = fx.world.CreateObject("inner", &masked);
    inner.GetTransform().SetLocalPosition({0.0f, -4.0f, 0.0f});
    // The object stands at y = -4, which places this rect at x 0..3 and y -5..-3 in the world.
    inner.AddComponent<SpriteMask>().SetLocalRect({0.0f, -1.0f, 3.0f, 2.0f});
    // Under both masks: the outer one (y -1..1) and the inner one (y -5..-3) do not meet.
    fx.AddSprite("both", rendertest::kWhite, &inner).GetTransform().SetLocalScale({4.0f, 4.0f, 1.0f});
    // It belongs to no mask, so the clips of the masked sprites must be lifted again before it is
    // drawn.
    auto& free = fx.AddSprite("free", rendertest::kGreen);
    free.GetTransform().SetLocalPosition({0.0f, 3.0f, 0.0f});
    free.GetTransform().SetLocalScale({4.0f, 4.0f, 1.0f});
    fx.world.Tick(worldtest::kFrame);
    fx.system->Render();
    const engine::PixelImage image = fx.device->ReadPixels();

    // A point in world units and the colour expected there.
    struct Probe {
        float x, y;
        SDL_Color expected;
    };
    // The last probe lies inside the inner mask but outside the outer one. If the inner mask
    // replaced the outer instead of narrowing it, white would show there.
    const std::vector<Probe> probes{
        {0.0f, 0.0f, rendertest::kRed},     // inside the mask
        {1.5f, 0.0f, rendertest::kBlack},   // the masked sprite beyond the mask
        {1.5f, 3.5f, rendertest::kGreen},   // a sprite outside the masked subtree is not clipped
        {0.5f, -4.0f, rendertest::kBlack},  // nested masks intersect: nothing of "both" shows
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_TRUE(Near(fx.PixelAtWorld(image, p.x, p.y), p.expected));
    }
}

TEST(RenderSystemTest, OverlayPassesDrawOverTheWorldInTheirOrder) {
    WorldFixture fx;
    ASSERT_TRUE(fx.Ready());
    fx.AddSprite("world", rendertest::kRed).GetTransform().SetLocalScale({20.0f, 30.0f, 1.0f});
    std::vector<std::string> calls;
    // Makes a pass that notes its name and fills the screen with one colour. The names give the
    // order of the calls, and the visible colour tells which pass was drawn last.
    const auto cover = [&calls](const char* name, SDL_Color color) {
        return [&calls, name, color](engine::DrawList& list, engine::RenderDevice& device) {
            calls.push_back(name);
            // The lowest layer, still over the world: overlays are flushed after it.
            list.AddRect({-128, 0, {}}, device.ScreenRect(), engine::Affine2D::Identity(),
                         engine::Color::FromBytes(color.r, color.g, color.b));
        };
    };
    // The pass with order 10 is added first and must still run last, so the order number decides
    // and not the time of adding.
    const uint64_t late = fx.system->AddOverlayPass(cover("late", rendertest::kBlue), 10);
    fx.system->AddOverlayPass(cover("early", rendertest::kGreen), -10);
    fx.system->Render();
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "late"}));
    EXPECT_TRUE(Near(fx.device->ReadPixels().At(50, 50), rendertest::kBlue));

    EXPECT_TRUE(fx.system->RemoveOverlayPass(late));
    // The id is used up by the first removal, so a second try reports false and changes nothing.
    EXPECT_FALSE(fx.system->RemoveOverlayPass(late));
    calls.clear();
    fx.system->Render();
    EXPECT_EQ(calls, (std::vector<std::string>{"early"}));
    EXPECT_TRUE(Near(fx.device->ReadPixels().At(50, 50), rendertest::kGreen));
}

TEST(RenderSystemTest, MeshRendererDrawsWithTheResolvedKeyAndCullsByItsBounds) {
    WorldFixture fx;
    ASSERT_TRUE(fx.Ready());
    GameObject& group = fx.world.CreateObject("group");
    auto& sortingGroup = group.AddComponent<SortingGroup>(7);
    GameObject& object = fx.world.CreateObject("mesh", &group);
    std::vector<engine::SortKey> keys;
    // The callback draws nothing and records the key it is given, so the length of the list also
    // counts how often the renderer was called.
    auto& mesh = object.AddComponent<MeshRenderer>(
        [&keys](const RenderSystem::DrawContext& context) { keys.push_back(context.key); });
    mesh.SetSortingLayerName("Characters");
    mesh.SetSortingOrder(3);
    fx.world.Tick(worldtest::kFrame);

    fx.system->BuildFrame();
    ASSERT_EQ(keys.size(), 1u);  // no bounds: never culled
    // The key has to carry the group's identity as well as its order, since two groups may share
    // the same order.
    EXPECT_EQ(keys[0].group.id, sortingGroup.Id());
    EXPECT_EQ(keys[0].group.order, 7);
    EXPECT_EQ(keys[0].layer, fx.system->SortingLayerValue("Characters"));
    EXPECT_EQ(keys[0].order, 3);
    // The key used during the frame must equal the one the renderer works out on request, in
    // packed form too.
    EXPECT_EQ(keys[0].Packed(), mesh.ResolveSortKey().Packed());

    mesh.SetLocalBounds({-0.5f, -0.5f, 1.0f, 1.0f});
    // Half a unit of bounds around y = 50 lies far outside the camera's view. The callback is not
    // called again, so the list keeps its single key and the object is counted as culled.
    object.GetTransform().SetLocalPosition({0.0f, 50.0f, 0.0f});
    fx.system->BuildFrame();
    EXPECT_EQ(keys.size(), 1u);
    EXPECT_EQ(fx.system->CulledCount(), 1u);
}

TEST(RenderSystemTest, ABoundSkeletonTakesItsRendererSortKey) {
    WorldFixture fx;
    ASSERT_TRUE(fx.Ready());
    GameObject& group = fx.world.CreateObject("transporter");
    group.AddComponent<SortingGroup>(4);
    GameObject& object = fx.world.CreateObject("character", &group);
    auto& skeleton = object.AddComponent<engine::SkeletonAnimation>(skeletontest::LoadChain());
    // Starts in the other draw space, so that the check below proves that BindSkeleton switches it
    // to World.
    skeleton.SetDrawSpace(engine::SkeletonDrawSpace::Canvas);
    auto& mesh = object.AddComponent<MeshRenderer>();
    mesh.SetSortingLayerName("Characters");
    mesh.SetSortingOrder(2);
    mesh.BindSkeleton(skeleton);
    EXPECT_EQ(skeleton.DrawSpace(), engine::SkeletonDrawSpace::World);
    fx.world.Tick(worldtest::kFrame);
    fx.system->BuildFrame();
    // The skeleton receives the renderer's key when the frame is built, including the order 4 of
    // the group above both.
    EXPECT_EQ(skeleton.GetSortKey().Packed(), mesh.ResolveSortKey().Packed());
    EXPECT_EQ(skeleton.GetSortKey().group.order, 4);

    // The skeleton goes, the renderer stays: nothing is drawn and nothing breaks.
    skeleton.Destroy();
    fx.world.Tick(worldtest::kFrame);
    fx.system->BuildFrame();
    EXPECT_EQ(fx.system->WorldList().ItemCount(), 0u);
    // The renderer is still submitted but finds no skeleton to draw. It must notice that the
    // component it was bound to is gone and not use it any more.
    EXPECT_EQ(fx.system->SubmittedCount(), 1u);
}

TEST(RenderSystemTest, SortingLayerTableIsConfigurable) {
    // Each render system has its own table.
    WorldFixture fx;
    ASSERT_TRUE(fx.Ready());
    RenderSystem& layers = *fx.system;
    layers.SetSortingLayers({"Sky", "Ground"});
    // "Default" is put first when missing.
    EXPECT_EQ(layers.SortingLayers(), (std::vector<std::string>{"Default", "Sky", "Ground"}));
    EXPECT_LT(layers.SortingLayerValue("Sky"), layers.SortingLayerValue("Ground"));
    // "Mine" is not in this table, so it gets the value of "Default".
    EXPECT_EQ(layers.SortingLayerValue("Mine"), layers.SortingLayerValue("Default"));
    // An empty list leaves the previous three layers in force.
    layers.SetSortingLayers({});  // refused
    EXPECT_EQ(layers.SortingLayers().size(), 3u);
    // A second world starts with the plain table, untouched by the layers set above.
    engine::World other;
    EXPECT_EQ(other.System<RenderSystem>().SortingLayers(), (std::vector<std::string>{"Default"}));

    // A drawable that resolved its layer before the change follows the new table.
    auto& sprite = fx.AddSprite("s", rendertest::kRed);
    sprite.SetSortingLayerName("Ground");
    // Reading the value here makes the sprite resolve its layer against the old table, where
    // Default, Sky and Ground have the positions 0, 1 and 2.
    EXPECT_EQ(sprite.SortingLayerValue(), 2);
    layers.SetSortingLayers({"Ground", "Default"});
    // Ground now comes first, so a value remembered from the old table would still read 2.
    EXPECT_EQ(sprite.SortingLayerValue(), 0);
}

}  // namespace
