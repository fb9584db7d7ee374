/*
 * Checks that DrawList orders its items by sort key, joins compatible neighbours into one draw
 * call and keeps its own copy of the geometry. Items go in with a key in any order; sorting gives
 * back their insertion indices, and Flush sends them to a device in that order. The sorting, reuse
 * and mesh tests look at the list alone, while the flush test counts draw calls and reads pixels
 * from an offscreen device.
 */
#include "engine/render/DrawList.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTestSupport.h"

namespace {

using engine::Affine2D;
using engine::Color;
using engine::DrawList;
using engine::RectF;
using engine::RenderDevice;
using engine::SortingGroupKey;
using engine::SortKey;
using engine::Sprite;
using rendertest::Near;

struct OrderCase {
    const char* name;
    std::vector<SortKey> keys;    // in insertion order
    std::vector<uint32_t> drawn;  // expected insertion indices in drawing order
};

TEST(DrawListTest, SortsByLayerThenOrderThenGroupThenInsertion) {
    const SortingGroupKey groupA{0, 10, 1};
    const SortingGroupKey groupB{0, 10, 2};
    // In "group block" group A stands at order 10: the loose 5 comes first, then the members -50
    // and 50, then the loose 20. In the next case both groups share layer 0 and order 10, so the
    // group id has to separate them, or members 0, 1, 2 and 9 would mix. In the last case layer
    // 500 becomes 127 and order 70000 becomes 32767, which ties with the third key and leaves
    // insertion order to decide.
    const std::vector<OrderCase> cases{
        {"insertion order breaks ties", {{0, 0}, {0, 0}, {0, 0}}, {0, 1, 2}},
        {"order in layer", {{0, 5}, {0, -3}, {0, 0}}, {1, 2, 0}},
        {"layer before order", {{1, -100}, {0, 100}, {-1, 0}}, {2, 1, 0}},
        // A group sorts as one block by its own layer and order; members by theirs inside it.
        {"group block", {{0, 50, groupA}, {0, 20}, {0, -50, groupA}, {0, 5}}, {3, 2, 0, 1}},
        {"two groups at the same order keep apart",
         {{0, 1, groupB}, {0, 0, groupA}, {0, 9, groupB}, {0, 2, groupA}},
         {1, 3, 0, 2}},
        {"out of range values clamp", {{500, 0}, {127, 70000}, {127, 32767}}, {0, 1, 2}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        for (const SortKey& key : c.keys) {
            list.AddRect(key, {0, 0, 1, 1}, Affine2D::Identity(), Color::White());
        }
        EXPECT_EQ(list.SortedOrder(), c.drawn);
    }
}

TEST(DrawListTest, FlushDrawsInSortedOrderWithClipsAndBatches) {
    auto device = RenderDevice::CreateOffscreen(100, 100);
    ASSERT_NE(device, nullptr);
    device->Clear(Color::Black());
    auto texture = rendertest::QuadrantTexture(
        *device, 4, 4, {rendertest::kWhite, rendertest::kWhite, rendertest::kWhite, rendertest::kWhite});
    Sprite sprite(texture);
    sprite.SetPixelsPerUnit(1.0f);
    // The texture is 4 pixels wide at one pixel per unit, so scaling by size / 4 makes the sprite
    // size pixels wide, centred on (x, y).
    const auto at = [](float x, float y, float size) {
        return RenderDevice::ScreenRectTransform({x, y, 0, 0}) *
               Affine2D::TRS({0, 0}, 0, {size / 4, size / 4});
    };

    DrawList list;
    list.Reserve(16, 64, 96);
    // Added top-most first: the sort must put it last.
    list.AddRect({2, 0}, {0, 0, 40, 40}, RenderDevice::ScreenRectTransform({0, 0, 40, 40}),
                 Color{1, 0, 0, 1});
    list.AddRect({1, 0}, {0, 0, 60, 60}, RenderDevice::ScreenRectTransform({0, 0, 60, 60}),
                 Color{0, 1, 0, 1});
    // Three sprites of one texture, one layer: a single draw.
    list.AddSprite({0, 0}, sprite, at(80, 10, 8), Color{0, 0, 1, 1});
    list.AddSprite({0, 1}, sprite, at(80, 30, 8), Color{0, 0, 1, 1});
    list.AddSprite({0, 2}, sprite, at(80, 50, 8), Color{0, 0, 1, 1});
    // A clipped rect: only its part inside 0..70 x 70..100 shows.
    list.PushClip({0, 70, 70, 30});
    list.AddRect({3, 0}, {0, 0, 100, 100}, RenderDevice::ScreenRectTransform({0, 0, 100, 100}),
                 Color::White());
    // The clip is gone again before Flush runs, so the rect is cut only if the list stored the
    // clip along with the item.
    list.PopClip();

    // Counting restarts here so that the number below belongs to the flush alone.
    device->ResetDrawCalls();
    list.Flush(*device);
    // The sprites; green and red together (untextured, neighbours after sorting); the clipped white.
    EXPECT_EQ(device->DrawCalls(), 3);
    // Flush must also take its own clip off the device, or later drawing would be cut by it.
    EXPECT_FALSE(device->CurrentClip().has_value());

    const engine::PixelImage image = device->ReadPixels();
    // Red and green both cover this point; red wins by its higher layer although it was added
    // first.
    EXPECT_TRUE(Near(image.At(20, 20), rendertest::kRed));
    EXPECT_TRUE(Near(image.At(50, 50), rendertest::kGreen));
    EXPECT_TRUE(Near(image.At(80, 30), rendertest::kBlue));
    EXPECT_TRUE(Near(image.At(30, 85), rendertest::kWhite));
    // Inside the white rect but right of the clip, which ends at x = 70.
    EXPECT_TRUE(Near(image.At(85, 85), rendertest::kBlack));
    EXPECT_TRUE(Near(image.At(50, 65), rendertest::kBlack));
}

TEST(DrawListTest, ClearKeepsCapacitySoRebuildingAllocatesNothing) {
    DrawList list;
    const auto fill = [&] {
        for (int i = 0; i < 50; ++i) {
            list.AddRect({0, i % 7}, {0, 0, 1, 1}, Affine2D::Identity(), Color::White());
        }
        list.SortedOrder();
    };
    fill();
    // Taken after the first fill has grown the buffer. The second fill adds the same 50 rects, so
    // an unchanged address and capacity show that the storage was reused.
    const auto* vertices = list.Mesh().vertices.data();
    const size_t capacity = list.Mesh().vertices.capacity();
    list.Clear();
    EXPECT_EQ(list.ItemCount(), 0u);
    fill();
    EXPECT_EQ(list.ItemCount(), 50u);
    EXPECT_EQ(list.Mesh().vertices.data(), vertices);
    EXPECT_EQ(list.Mesh().vertices.capacity(), capacity);
}

TEST(DrawListTest, MeshesAreCopiedAndBadOnesDropped) {
    DrawList list;
    const std::vector<SDL_Vertex> vertices{{{0, 0}, rendertest::kWhite, {0, 0}},
                                           {{10, 0}, rendertest::kWhite, {0, 0}},
                                           {{0, 10}, rendertest::kWhite, {0, 0}}};
    list.AddRect({0, 0}, {0, 0, 1, 1}, Affine2D::Identity(), Color::White());  // 4 vertices first
    list.AddMesh({0, 0}, nullptr, vertices, std::vector<int>{0, 1, 2});
    // Three vertices allow indices 0..2, so index 3 drops the whole mesh. The accepted mesh
    // follows the rect's 4 vertices, which shifts its indices 0, 1, 2 to 4, 5, 6; finding these at
    // the very end shows that the dropped mesh left no indices behind.
    list.AddMesh({0, 0}, nullptr, vertices, std::vector<int>{0, 1, 3});
    ASSERT_EQ(list.ItemCount(), 2u);
    const auto& indices = list.Mesh().indices;
    EXPECT_EQ(std::vector<int>(indices.end() - 3, indices.end()), (std::vector<int>{4, 5, 6}));
}

}  // namespace
