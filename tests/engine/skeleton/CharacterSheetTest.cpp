// The character sheet: every shipped character in every skin and in key frames of each animation,
// written as PNGs to <build>/character_sheet/ for people to look at (not compared with anything).
// One file per character and animation: a row per skin, six frames across the animation's length and,
// after them, a frame at each event. Characters are drawn at the reference size (100 px per unit).
// DEADROCK_CHARACTER_SHEET=<part of a name> limits the run to matching characters.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/skeleton/CharacterCatalog.h"
#include "engine/skeleton/CharacterStage.h"

namespace {

using charactertest::Bounds;
using charactertest::CharacterStage;

constexpr float kPixelsPerUnit = 100.0f;
constexpr int kMargin = 10;
constexpr int kFramesPerAnimation = 6;

std::filesystem::path SheetFolder() {
    return std::filesystem::path(DEADROCK_RESOURCE_DIR).parent_path() / "character_sheet";
}

std::string FileName(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    std::replace(text.begin(), text.end(), '/', '_');
    return text;
}

std::vector<float> KeyFrames(const engine::SkeletonClip& clip) {
    std::vector<float> times;
    for (int i = 0; i < kFramesPerAnimation; ++i) {
        times.push_back(clip.Duration() * static_cast<float>(i) / kFramesPerAnimation);
    }
    for (const auto& e : clip.Events()) {
        times.push_back(e.time);
    }
    return times;
}

TEST(CharacterSheet, RendersEveryCharacterInEverySkinAndKeyFrame) {
    const auto folder = SheetFolder();
    std::filesystem::create_directories(folder);
    // DEADROCK_CHARACTER_SHEET=<part of a name> draws only the matching characters.
    const char* only = std::getenv("DEADROCK_CHARACTER_SHEET");
    for (const auto& spec : charactertest::Characters()) {
        if (only && spec.path.find(only) == std::string::npos) {
            continue;
        }
        SCOPED_TRACE(spec.path);
        CharacterStage stage(spec.path);
        ASSERT_TRUE(stage.Loaded());
        std::vector<std::string> skins;
        for (const auto& skin : stage.Data().Skins()) {
            skins.push_back(skin.name);
        }
        // One scale and cell for the whole character, so motion reads against a fixed ground.
        Bounds bounds;
        for (const auto& skin : skins) {
            for (const auto& clip : stage.Data().Animations()) {
                for (float t : KeyFrames(clip)) {
                    ASSERT_TRUE(stage.Pose(skin, clip.Name(), t));
                    bounds.Add(stage.PoseBounds());
                }
            }
        }
        ASSERT_FALSE(bounds.Empty());
        const int cellW =
            static_cast<int>(std::ceil((bounds.maxX - bounds.minX) * kPixelsPerUnit)) + 2 * kMargin;
        const int cellH =
            static_cast<int>(std::ceil((bounds.maxY - bounds.minY) * kPixelsPerUnit)) + 2 * kMargin;
        const std::string name = spec.path.substr(spec.path.rfind('/') + 1);
        for (const auto& clip : stage.Data().Animations()) {
            SCOPED_TRACE(clip.Name());
            const auto times = KeyFrames(clip);
            const int columns = static_cast<int>(times.size());
            const int rows = static_cast<int>(skins.size());
            auto device = engine::RenderDevice::CreateOffscreen(columns * cellW, rows * cellH);
            ASSERT_NE(device, nullptr);
            device->Clear(charactertest::kBackdrop);
            engine::DrawList list;
            for (int row = 0; row < rows; ++row) {
                int drawnFrames = 0;
                for (int column = 0; column < columns; ++column) {
                    const float x0 = static_cast<float>(column * cellW);
                    const float y0 = static_cast<float>(row * cellH);
                    // Cell frame and the ground line (skeleton y = 0).
                    const float groundY = y0 + kMargin + bounds.maxY * kPixelsPerUnit;
                    device->FillRect({x0, y0, static_cast<float>(cellW), 1.0f}, {0.4f, 0.32f, 0.26f, 1.0f});
                    device->FillRect({x0, y0, 1.0f, static_cast<float>(cellH)}, {0.4f, 0.32f, 0.26f, 1.0f});
                    device->FillRect({x0 + 2, groundY, static_cast<float>(cellW - 4), 1.0f},
                                     {0.33f, 0.26f, 0.2f, 1.0f});
                    ASSERT_TRUE(stage.Pose(skins[row], clip.Name(), times[column]));
                    if (!stage.PoseMesh().parts.empty()) {
                        ++drawnFrames;
                    }
                    stage.Draw(list,
                               CharacterStage::ToScreen(kPixelsPerUnit,
                                                        x0 + kMargin - bounds.minX * kPixelsPerUnit, groundY),
                               *device);
                }
                EXPECT_GT(drawnFrames, 0) << skins[row] << " shows nothing in any frame";
            }
            list.Flush(*device);
            const auto file = folder / (FileName(name + "_" + clip.Name()) + ".png");
            EXPECT_TRUE(device->SavePng(file)) << file;
        }
    }
}

}  // namespace
