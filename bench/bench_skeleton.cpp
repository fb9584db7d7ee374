/*
 * Measures what sixty animated skeletons cost per frame, using a character whose JSON is generated
 * in memory, so no asset files are needed. MakeCharacter writes and parses that JSON, and both
 * benchmarks share the resulting read-only data among their characters. The first drives Skeleton,
 * AnimationState and BuildMesh by hand, in the order advance, pose, mesh. The second puts the same
 * data into SkeletonAnimation components, lets the world tick them and collects their drawing into
 * one draw list. Their difference includes the scene and drawing layers, but also a different mix
 * of animations.
 */
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteSheets.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonMesh.h"

namespace {

constexpr int kSkeletons = 60;
// With 60 skeletons this makes 1200 bones a frame. It must be at least 1, since the root bone is
// written whatever the value.
constexpr int kBones = 20;

// A character-sized skeleton: 20 bones in a small tree, one image per bone, and a looping walk that turns
// every bone along curved keys, moves a few and fires two events per loop.
std::shared_ptr<const engine::SkeletonData> MakeCharacter() {
    // The root has no parent and is written here, so the loop adds bone entries only from b1 on.
    std::string bones = R"({"name": "b0"})";
    std::string slots;
    std::string attachments;
    std::string timelines;
    for (int i = 0; i < kBones; ++i) {
        if (i > 0) {
            // The parent rule (i - 1) / 2 gives a binary tree: b1 and b2 hang on b0, b19 on b9,
            // and the longest chain is b19, b9, b4, b1, b0. A parent always has the lower number
            // and so is listed before its children.
            bones += fmt::format(R"(, {{"name": "b{}", "parent": "b{}", "x": 0.3, "rotation": {}}})", i,
                                 (i - 1) / 2, i * 7);
            timelines += ", ";
        }
        // The separator is written before every entry but the first, which keeps the JSON lists
        // free of a trailing comma.
        slots +=
            fmt::format(R"({}{{"name": "s{}", "bone": "b{}", "attachment": "a{}"}})", i ? ", " : "", i, i, i);
        // The atlas and region names must match what the component benchmark registers; the
        // mesh-only benchmark supplies no atlas.
        attachments +=
            fmt::format(R"({}"a{}": {{"atlas": "bench", "region": "part", "width": 0.4, "height": 0.3}})",
                        i ? ", " : "", i);
        // Doubled braces come out as single ones after formatting. The angle returns to 0 at the
        // end, so the loop closes without a jump. The bone's object is left open here for an
        // optional translate track.
        timelines += fmt::format(
            R"("b{}": {{"rotate": [{{"time": 0, "angle": 0, "curve": [0.25, 0.1, 0.25, 1]}}, {{"time": 0.5, "angle": 20}},
                                  {{"time": 1, "angle": 0}}])",
            i);
        // Holds for bones 0, 4, 8, 12 and 16. This text is appended without formatting, so its
        // braces are single.
        if (i % 4 == 0) {
            timelines += R"(, "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0.1, "y": 0.05},
                                             {"time": 1, "x": 0, "y": 0}])";
        }
        // Closes the bone's object opened by the rotate text, with or without the translate track
        // between.
        timelines += "}";
    }
    // In the triple braces the outer pairs become literal braces and the inner one takes the text.
    // The idle animation has a duration but no tracks, so a switch to it blends the walk against
    // the resting pose.
    const std::string json = fmt::format(
        R"({{"name": "bench", "bones": [{}], "slots": [{}], "attachments": {{{}}},
            "animations": {{"walk": {{"duration": 1, "bones": {{{}}},
                                     "events": [{{"time": 0.25, "name": "step"}}, {{"time": 0.75, "name": "step"}}]}},
                           "idle": {{"duration": 2}}}}}})",
        bones, slots, attachments, timelines);
    // The result can be null if parsing fails, and both callers test for it.
    return engine::SkeletonJson::Parse(json, "bench");
}

// The runtime work of one frame without drawing: advance, pose, build the triangles.
void BM_SkeletonFrameUpdateAndMesh(benchmark::State& state) {
    auto data = MakeCharacter();
    if (!data) {
        state.SkipWithError("skeleton did not load");
        return;
    }
    // Pose, playback state and mesh belong to one character. The mesh lives across frames, so its
    // buffers can be reused when it is built again.
    struct Character {
        std::unique_ptr<engine::Skeleton> skeleton;
        std::unique_ptr<engine::AnimationState> animation;
        engine::SkeletonMesh mesh;
    };
    std::vector<Character> characters(kSkeletons);
    int steps = 0;
    for (int i = 0; i < kSkeletons; ++i) {
        characters[i].skeleton = std::make_unique<engine::Skeleton>(data);
        characters[i].animation = std::make_unique<engine::AnimationState>(data);
        // The listener makes the end of each loop call out to a subscriber, so that dispatch is
        // part of the measured work.
        characters[i].animation->completed.Add([&steps](int, const std::string&) { ++steps; });
        characters[i].animation->SetAnimation(0, "walk", true);
        // Character 59 starts about 0.77 s into the one-second walk, so the loop ends and events
        // do not all fall on the same frame.
        characters[i].animation->Update(i * 0.013f);  // spread the phases
    }
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < kSkeletons; ++i) {
            Character& c = characters[i];
            // Every so often a character switches, so some frames blend two animations.
            if ((frame + i) % 90 == 0) {
                // At most one of the 60 characters switches in a frame: in frame 0 it is number 0,
                // in frames 1 to 30 none, in frame 31 number 59, and so on down to number 1 in
                // frame 89.
                c.animation->SetAnimation(0, c.animation->CurrentAnimationName(0) == "walk" ? "idle" : "walk",
                                          true);
            }
            // The order is fixed: Update moves the time on, Apply writes the pose for that time
            // into the skeleton, and BuildMesh reads the pose. Swapped, the mesh would show an
            // earlier pose.
            c.animation->Update(1.0f / 60.0f);
            c.animation->Apply(*c.skeleton);
            engine::BuildMesh(*c.skeleton, engine::Affine2D{1, 0, 0, 1, i * 0.1f, 0}, c.mesh);
            benchmark::DoNotOptimize(c.mesh.vertices.data());
        }
        ++frame;
    }
    state.counters["skeletons"] = kSkeletons;
    state.counters["bones"] = kBones;
}
BENCHMARK(BM_SkeletonFrameUpdateAndMesh)->Unit(benchmark::kMicrosecond);

// The same through the scene component, including its draw into a draw list (not flushed).
void BM_SkeletonComponentsFrameAndDraw(benchmark::State& state) {
    auto data = MakeCharacter();
    auto device = engine::RenderDevice::CreateOffscreen(1080, 1920);
    if (!data || !device) {
        state.SkipWithError("no skeleton or no off-screen renderer");
        return;
    }
    // The white 64 by 64 image is covered exactly by the atlas region below.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, 0xFFFFFFFFu);
    auto texture = engine::Texture::FromSurface(device->Handle(), surface, "bench", device->Lifetime());
    SDL_FreeSurface(surface);
    auto atlas = engine::SpriteAtlas::Parse(
        R"({"image": "x", "sprites": {"part": {"x": 0, "y": 0, "w": 64, "h": 64}}})", "bench", texture);
    engine::SpriteSheets sheets(device->Textures());
    if (!atlas) {
        state.SkipWithError("no atlas");
        return;
    }
    // Registered under the atlas name that the attachments carry, so the draw can find region
    // part. The atlas is moved out, which is why it was tested first.
    sheets.Register("bench", std::move(*atlas));
    // Declared after the device and the sheets, so the world and its components are destroyed
    // before them.
    engine::World world;
    for (int i = 0; i < kSkeletons; ++i) {
        engine::GameObject& object = world.CreateObject(fmt::format("Miner{}", i));
        // Ten to a row, one unit apart: number 59 stands at (9, 5).
        object.GetTransform().SetLocalPosition(
            {static_cast<float>(i % 10), static_cast<float>(i / 10), 0.0f});
        auto& animation = object.AddComponent<engine::SkeletonAnimation>(data);
        // All characters start at the same time and keep walking, so unlike the benchmark above
        // there are no spread phases and no blends.
        animation.GetAnimationState().SetAnimation(0, "walk", true);
    }
    engine::DrawList list;
    // Scales 100 pixels to the unit first, then flips y for the 1920-pixel screen.
    const engine::Affine2D toScreen =
        engine::Affine2D::FlipY(1920.0f) * engine::Affine2D::Scale({100.0f, 100.0f});
    for (auto _ : state) {
        world.Tick(1.0 / 60.0);
        // Without the clear the list would keep growing by a frame's geometry per pass.
        list.Clear();
        engine::SkeletonAnimation::DrawAll(world, engine::SkeletonDrawSpace::World, list, toScreen,
                                           device->Textures(), &sheets);
        benchmark::DoNotOptimize(list.ItemCount());
    }
    // Counts the last frame's vertices only, as the list was cleared before that draw.
    state.counters["vertices"] = static_cast<double>(list.Mesh().vertices.size());
}
BENCHMARK(BM_SkeletonComponentsFrameAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
