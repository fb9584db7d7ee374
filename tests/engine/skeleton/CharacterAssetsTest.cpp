// The shipped characters: every name the game plays exists, every part image is packaged, and key poses
// look the way the game relies on (the pick strikes forward at its event, the bag comes and goes, skins
// read apart, richer rock looks show more).
#include <algorithm>
#include <filesystem>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/CharacterCatalog.h"
#include "engine/skeleton/CharacterStage.h"
#include "engine/skeleton/SkeletonJson.h"

namespace {

using charactertest::CharacterStage;
using charactertest::DifferingPixels;

constexpr int kImageW = 420;
constexpr int kImageH = 320;
// With the origin at pixel (210, 290) and 100 pixels per unit, the picture covers x from -2.1 to
// 2.1 and y from -0.3 to 2.9, so a little room is left below the floor line at y = 0.
constexpr float kPpu = 100.0f;
constexpr float kOriginX = 210.0f;
constexpr float kOriginY = 290.0f;

// Size, scale and origin are the same for all pictures made here, so two of them can be compared
// pixel by pixel.
engine::PixelImage Picture(CharacterStage& stage) {
    return stage.Render(kImageW, kImageH, kPpu, kOriginX, kOriginY);
}

// Centre of the quad a slot shows in the current pose; false when the slot shows nothing.
bool SlotCentre(CharacterStage& stage, std::string_view slot, float& x, float& y) {
    const int index = stage.Data().FindSlot(slot);
    for (const auto& part : stage.PoseMesh().parts) {
        if (part.slot == index) {
            x = y = 0.0f;
            for (uint32_t i = 0; i < part.vertexCount; ++i) {
                // The mean is summed as shares: corners at x = 1, 1, 3, 3 add 0.25 + 0.25 + 0.75 +
                // 0.75 = 2.
                x += stage.PoseMesh().vertices[part.vertexStart + i].x / part.vertexCount;
                y += stage.PoseMesh().vertices[part.vertexStart + i].y / part.vertexCount;
            }
            return true;
        }
    }
    // x and y keep the caller's values here, so they may be used only after a true result.
    return false;
}

// A character drawn through one renderer's texture cache, then through a new cache that happens to sit at
// the same address (a renderer made after the first one went): the second picture is the character again,
// drawn with the new renderer's own textures, not with the gone renderer's.
TEST(CharacterAssets, ANewRendererAtAGoneOnesAddressDrawsWithItsOwnTextures) {
    CharacterStage stage("Skeletons/Miner");
    ASSERT_TRUE(stage.Loaded());
    ASSERT_TRUE(stage.Pose("common1", "idle", 0.0f));
    // Raw storage outside the loop is what puts both caches at the same address; a local object or
    // a heap allocation would not guarantee that.
    alignas(engine::TextureCache) unsigned char place[sizeof(engine::TextureCache)];
    std::vector<engine::PixelImage> pictures;
    for (int round = 0; round < 2; ++round) {
        auto device = engine::RenderDevice::CreateOffscreen(kImageW, kImageH);
        ASSERT_NE(device, nullptr);
        // Placement new builds the cache in the storage without allocating, so it must be ended by
        // hand below.
        auto* textures = new (place) engine::TextureCache(device->Handle(), device->Lifetime());
        device->Clear(charactertest::kBackdrop);
        engine::DrawList list;
        stage.Animation().Draw(list, CharacterStage::ToScreen(kPpu, kOriginX, kOriginY), *textures);
        // The flush has to come before the pixels are read and while the cache that supplied the
        // textures still exists.
        list.Flush(*device);
        pictures.push_back(device->ReadPixels());
        // Nothing else would run this destructor. It comes before the end of the round, where the
        // device whose handle the cache was given goes away.
        textures->~TextureCache();
    }
    // The first picture with its colours painted over by the backdrop. Alpha stays as it was,
    // which is harmless because DifferingPixels compares only red, green and blue.
    engine::PixelImage empty = pictures[0];
    for (size_t i = 0; i < empty.rgba.size(); i += 4) {
        const SDL_Color backdrop = charactertest::kBackdrop.ToSdl();
        empty.rgba[i] = backdrop.r, empty.rgba[i + 1] = backdrop.g, empty.rgba[i + 2] = backdrop.b;
    }
    EXPECT_GT(DifferingPixels(pictures[0], empty), 2000) << "the first renderer draws the miner";
    // A second picture left blank would differ from the first in the same 2000 or more pixels, far
    // above this limit of 50.
    EXPECT_LT(DifferingPixels(pictures[0], pictures[1]), 50) << "and so does the one made after it";
}

TEST(CharacterAssets, EveryNameTheGamePlaysExists) {
    for (const auto& spec : charactertest::Characters()) {
        SCOPED_TRACE(spec.path);
        CharacterStage stage(spec.path);
        ASSERT_TRUE(stage.Loaded());
        const auto& data = stage.Data();
        for (const auto& skin : spec.skins) {
            // FindSkin gives an index, and a negative one means the skin is absent. As an EXPECT,
            // it lets one run report several missing skins.
            EXPECT_GE(data.FindSkin(skin), 0) << "skin " << skin;
        }
        for (const auto& anim : spec.animations) {
            const auto* clip = data.FindAnimation(anim);
            // This must be an ASSERT since the clip is dereferenced next; a missing animation
            // therefore ends the test for the remaining characters too.
            ASSERT_NE(clip, nullptr) << "animation " << anim;
            EXPECT_GT(clip->Duration(), 0.0f) << anim;
        }
        for (const auto& [anim, event] : spec.events) {
            const auto* clip = data.FindAnimation(anim);
            ASSERT_NE(clip, nullptr) << anim;
            const auto& events = clip->Events();
            // The event may sit anywhere in the clip and occur more than once; only its name is
            // matched.
            EXPECT_TRUE(
                std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.name == event; }))
                << anim << " lacks " << event;
        }
    }
}

TEST(CharacterAssets, EveryShippedSkeletonLoadsAndItsPartsArePackaged) {
    // Set here because this test builds no CharacterStage, whose constructor otherwise sets the
    // root.
    engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
    const auto folder = std::filesystem::path(DEADROCK_RESOURCE_DIR) / "Skeletons";
    int files = 0;
    // The iterator does not descend into subfolders, so only files directly in this folder are
    // counted.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        std::string error;
        auto data = engine::SkeletonJson::LoadFile(entry.path(), &error);
        ASSERT_NE(data, nullptr) << error;
        for (const auto& attachment : data->Attachments()) {
            EXPECT_FALSE(attachment.image.empty()) << attachment.name << " is not a packaged image";
            EXPECT_TRUE(engine::Resources::Find(attachment.image, {".png"}).has_value())
                << attachment.name << ": no " << attachment.image << ".png";
        }
    }
    // Guards against an empty or half-filled folder, for which the loop would pass having checked
    // little. More files than catalogue entries are fine.
    EXPECT_GE(files, static_cast<int>(charactertest::Characters().size()));
}

// Where the tool is at the event, compared with the whole swing: the strike is the most forward point
// (the miner faces -x unflipped) and lies well in front of the body, at no more than chest height.
TEST(CharacterAssets, MinerToolStrikesForwardAtTheRockEvent) {
    CharacterStage stage("Skeletons/Miner");
    ASSERT_TRUE(stage.Loaded());
    for (const char* anim : {"smash", "dig"}) {
        SCOPED_TRACE(anim);
        const auto* clip = stage.Data().FindAnimation(anim);
        ASSERT_NE(clip, nullptr);
        // Needed before front(), which is undefined on an empty list.
        ASSERT_FALSE(clip->Events().empty());
        const float hit = clip->Events().front().time;
        float minX = std::numeric_limits<float>::max();
        // Sixty even samples from the start up to 59/60 of the clip: a 1.2 s swing is looked at
        // every 0.02 s.
        for (int i = 0; i < 60; ++i) {
            ASSERT_TRUE(stage.Pose("common1", anim, clip->Duration() * i / 60.0f));
            float x = 0, y = 0;
            ASSERT_TRUE(SlotCentre(stage, "tool", x, y));
            // Forward is -x, so the smallest x is the furthest reach.
            minX = std::min(minX, x);
        }
        ASSERT_TRUE(stage.Pose("common1", anim, hit));
        float x = 0, y = 0;
        ASSERT_TRUE(SlotCentre(stage, "tool", x, y));
        EXPECT_LT(x, -0.5f);
        EXPECT_LT(y, 1.3f);
        EXPECT_GT(y, 0.0f);
        // The event can fall between two samples, so its x may lie slightly to either side of the
        // sampled minimum; the tolerance allows for both.
        EXPECT_NEAR(x, minX, 0.08f);
    }
}

TEST(CharacterAssets, MinerImpactFrameDiffersFromIdle) {
    CharacterStage stage("Skeletons/Miner");
    ASSERT_TRUE(stage.Loaded());
    ASSERT_TRUE(stage.Pose("common1", "idle", 0.0f));
    const auto idle = Picture(stage);
    // Render returns an empty image when no off-screen device can be made, and pixel counts
    // against that would mean nothing.
    ASSERT_FALSE(idle.IsEmpty());
    for (const char* anim : {"smash", "dig", "drill"}) {
        SCOPED_TRACE(anim);
        const float hit = stage.Data().FindAnimation(anim)->Events().front().time;
        ASSERT_TRUE(stage.Pose("common1", anim, hit));
        // A tenth of the character's own area (about 70 x 180 px) changes at least.
        EXPECT_GT(DifferingPixels(idle, Picture(stage)), 1200);
    }
}

TEST(CharacterAssets, BagShowsOnlyWhileCarried) {
    CharacterStage stage("Skeletons/Miner");
    ASSERT_TRUE(stage.Loaded());
    float x = 0, y = 0;
    struct Case {
        const char* anim;
        float time;
        bool bag;
        // Only the last case turns this off. A one-shot holds its end, the pose wanted there; a
        // loop sampled at its full length could stand at the start again, where the bag still
        // shows.
        bool loop = true;
    };
    const float putDown = stage.Data().FindAnimation("T_bag_idle")->Duration();
    for (const Case& c : {Case{"walk_bag", 0.1f, true}, Case{"walk_bag", 0.5f, true},
                          Case{"walk", 0.1f, false}, Case{"idle", 0.5f, false}, Case{"smash", 0.3f, false},
                          Case{"T_bag_idle", 0.0f, true}, Case{"T_bag_idle", putDown, false, false}}) {
        SCOPED_TRACE(std::string(c.anim) + " at " + std::to_string(c.time));
        ASSERT_TRUE(stage.Pose("rare2", c.anim, c.time, c.loop));
        EXPECT_EQ(SlotCentre(stage, "bag", x, y), c.bag);
    }
    // And the picture shows it: where the bag hangs in "walk_bag", "walk" shows something else.
    ASSERT_TRUE(stage.Pose("common1", "walk_bag", 0.1f));
    // Read the position while "walk_bag" is still posed: "walk" has no bag to locate, and the same
    // spot is examined in both pictures.
    ASSERT_TRUE(SlotCentre(stage, "bag", x, y));
    const auto withBag = Picture(stage);
    ASSERT_TRUE(stage.Pose("common1", "walk", 0.1f));
    const auto withoutBag = Picture(stage);
    // The same mapping as ToScreen, with y turned over: a bag centre at (-0.25, 0.75) gives pixel
    // 210 - 25 = 185 across and 290 - 75 = 215 down.
    const int px = static_cast<int>(kOriginX + x * kPpu);
    const int py = static_cast<int>(kOriginY - y * kPpu);
    const SDL_Color a = withBag.At(px, py);
    const SDL_Color b = withoutBag.At(px, py);
    // The three channel differences are added up, so 30 + 20 + 15 = 65 passes although no single
    // channel changes much.
    EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 60);
}

// Each skin must look different from every other one of the same character.
TEST(CharacterAssets, SkinsReadApart) {
    for (const auto& spec : charactertest::Characters()) {
        // A single skin leaves no pair to compare.
        if (spec.skins.size() < 2) {
            continue;
        }
        SCOPED_TRACE(spec.path);
        CharacterStage stage(spec.path);
        ASSERT_TRUE(stage.Loaded());
        // One animation at time 0 for all skins, so the pose is shared and the skin is what
        // changes between pictures.
        const std::string anim = spec.animations.front();
        std::vector<engine::PixelImage> pictures;
        for (const auto& skin : spec.skins) {
            ASSERT_TRUE(stage.Pose(skin, anim, 0.0f));
            pictures.push_back(Picture(stage));
        }
        for (size_t i = 0; i < pictures.size(); ++i) {
            // Starting at i + 1 takes each pair once and never compares a picture with itself:
            // four skins give six pairs.
            for (size_t j = i + 1; j < pictures.size(); ++j) {
                EXPECT_GT(DifferingPixels(pictures[i], pictures[j]), 400)
                    << spec.skins[i] << " and " << spec.skins[j] << " look alike";
            }
        }
    }
}

TEST(CharacterAssets, RockLooksGetRicherWithEachLevel) {
    CharacterStage stage("Skeletons/RockDecoration");
    ASSERT_TRUE(stage.Loaded());
    size_t previous = 0;
    for (const char* skin : {"1", "2", "3", "4", "5", "6"}) {
        SCOPED_TRACE(skin);
        // The empty animation name leaves the setup pose, so the part count depends on the skin
        // alone.
        ASSERT_TRUE(stage.Pose(skin, "", 0.0f));
        const size_t parts = stage.PoseMesh().parts.size();
        // Strictly more, in the order of the list above. As previous starts at 0, the first look
        // must show at least one part.
        EXPECT_GT(parts, previous);
        previous = parts;
    }
}

TEST(CharacterAssets, ManagerAuraShowsOnlyWhileTheSkillRuns) {
    for (const char* path :
         {"Skeletons/ManagerShaft", "Skeletons/ManagerElevator", "Skeletons/ManagerWarehouse"}) {
        SCOPED_TRACE(path);
        CharacterStage stage(path);
        ASSERT_TRUE(stage.Loaded());
        float x = 0, y = 0;
        for (const auto& anim : charactertest::ManagerAnimations()) {
            SCOPED_TRACE(anim);
            ASSERT_TRUE(stage.Pose("2_senior", anim, 0.2f));
            // Fails both ways: an "aura" animation without the glow, or another one with it. The
            // coordinates are not used, only whether the slot shows.
            EXPECT_EQ(SlotCentre(stage, "glow", x, y), anim.find("aura") != std::string::npos);
        }
    }
}

// Standing workers keep their feet on the floor while idling and walking: nothing sinks below it and the
// soles reach it.
TEST(CharacterAssets, WorkersStandOnTheFloor) {
    struct Case {
        const char* path;
        const char* anim;
    };
    for (const Case& c :
         {Case{"Skeletons/Miner", "idle"}, Case{"Skeletons/Miner", "walk"},
          Case{"Skeletons/Miner", "walk_bag"}, Case{"Skeletons/Transporter", "idle"},
          Case{"Skeletons/Transporter", "walk_rare"}, Case{"Skeletons/ManagerShaft", "wave"}}) {
        SCOPED_TRACE(std::string(c.path) + " " + c.anim);
        CharacterStage stage(c.path);
        ASSERT_TRUE(stage.Loaded());
        const auto* clip = stage.Data().FindAnimation(c.anim);
        ASSERT_NE(clip, nullptr);
        // Slot indices belong to one skeleton's data, so they are looked up again for each case.
        const int legF = stage.Data().FindSlot("legF");
        const int legB = stage.Data().FindSlot("legB");
        for (int i = 0; i < 12; ++i) {
            ASSERT_TRUE(stage.Pose(stage.Data().Skins()[0].name, c.anim, clip->Duration() * i / 12.0f));
            // Taken over both legs together, so a walking worker may lift one foot while the other
            // stays down.
            float lowest = std::numeric_limits<float>::max();
            for (const auto& part : stage.PoseMesh().parts) {
                // Other slots are left out, so a low-hanging tool or bag cannot decide the result.
                if (part.slot != legF && part.slot != legB) {
                    continue;
                }
                for (uint32_t v = 0; v < part.vertexCount; ++v) {
                    lowest = std::min(lowest, stage.PoseMesh().vertices[part.vertexStart + v].y);
                }
            }
            EXPECT_GT(lowest, -0.15f) << "frame " << i;
            // If neither leg shows, lowest keeps its huge starting value and fails here. Together
            // the bounds accept a lowest point between 0.15 units under the floor and 0.05 above
            // it.
            EXPECT_LT(lowest, 0.05f) << "frame " << i;
        }
    }
}

}  // namespace
