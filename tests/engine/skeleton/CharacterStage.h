#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include <SDL.h>

#include "engine/io/Resources.h"
#include "engine/math/Affine2D.h"
#include "engine/math/Color.h"
#include "engine/math/RectF.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "engine/skeleton/SkeletonMesh.h"

namespace charactertest {

// The mine-brown backdrop the characters are shown on (they stand on dark rock in the game).
inline constexpr engine::Color kBackdrop{0.23f, 0.17f, 0.13f, 1.0f};

// Bounds of posed geometry in skeleton units (y up).
struct Bounds {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    bool Empty() const { return maxX < minX; }
    void Add(float x, float y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    void Add(const Bounds& b) {
        if (!b.Empty()) {
            Add(b.minX, b.minY);
            Add(b.maxX, b.maxY);
        }
    }
};

// Poses one shipped character in any skin, animation and time, and draws it onto an off-screen device.
class CharacterStage {
public:
    explicit CharacterStage(std::string_view path) {
        engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
        data_ = engine::SkeletonDataCache::Get(path);
        if (data_) {
            animation_ =
                &world_.CreateObject(std::string(path)).AddComponent<engine::SkeletonAnimation>(data_);
            animation_->GetAnimationState().SetDefaultMix(0.0f);
        }
    }

    bool Loaded() const { return animation_ != nullptr; }
    const engine::SkeletonData& Data() const { return *data_; }
    engine::SkeletonAnimation& Animation() { return *animation_; }

    // The pose of `skin` playing `anim` `time` seconds in (a one-shot holds its end); an empty name
    // leaves the setup pose.
    bool Pose(std::string_view skin, std::string_view anim, float time, bool loop = true) {
        engine::Skeleton& skeleton = animation_->GetSkeleton();
        if (!skeleton.SetSkin(skin)) {
            return false;
        }
        skeleton.SetToSetupPose();
        engine::AnimationState& state = animation_->GetAnimationState();
        state.ClearTracks();
        if (!anim.empty()) {
            if (!state.SetAnimation(0, anim, loop)) {
                return false;
            }
            state.Update(time);
        }
        animation_->Pose();
        return true;
    }

    // The current pose's quads in skeleton units (y up), and their bounds.
    const engine::SkeletonMesh& PoseMesh() {
        engine::BuildMesh(animation_->GetSkeleton(), engine::Affine2D{}, mesh_);
        return mesh_;
    }
    Bounds PoseBounds() {
        Bounds b;
        for (const auto& v : PoseMesh().vertices) {
            b.Add(v.x, v.y);
        }
        return b;
    }

    // Adds the current pose to `list`; `toScreen` maps skeleton units to pixels (y down).
    void Draw(engine::DrawList& list, const engine::Affine2D& toScreen, engine::RenderDevice& device) {
        animation_->Draw(list, toScreen, device.Textures());
    }

    // Renders the current pose alone at `pixelsPerUnit`, the origin at (originX, originY) in pixels.
    // The stage keeps its device: the skeleton remembers its textures by the device's texture cache, and
    // a new device built where a freed one stood would look like the old one to it.
    engine::PixelImage Render(int width, int height, float pixelsPerUnit, float originX, float originY) {
        if (!device_ || deviceWidth_ != width || deviceHeight_ != height) {
            // The new device is made before the old one goes, so the two never share an address.
            auto device = engine::RenderDevice::CreateOffscreen(width, height);
            if (!device) {
                return {};
            }
            device_ = std::move(device);
            deviceWidth_ = width;
            deviceHeight_ = height;
        }
        device_->Clear(kBackdrop);
        engine::DrawList list;
        animation_->Draw(list, ToScreen(pixelsPerUnit, originX, originY), device_->Textures());
        list.Flush(*device_);
        return device_->ReadPixels();
    }

    static engine::Affine2D ToScreen(float pixelsPerUnit, float originX, float originY) {
        return engine::Affine2D::Translation({originX, originY}) *
               engine::Affine2D::Scale({pixelsPerUnit, -pixelsPerUnit});
    }

private:
    std::unique_ptr<engine::RenderDevice> device_;
    int deviceWidth_ = 0;
    int deviceHeight_ = 0;
    engine::World world_;
    std::shared_ptr<const engine::SkeletonData> data_;
    engine::SkeletonAnimation* animation_ = nullptr;
    engine::SkeletonMesh mesh_;
};

// Pixels whose colour differs by more than `tolerance` in some channel.
inline int DifferingPixels(const engine::PixelImage& a, const engine::PixelImage& b, int tolerance = 24) {
    if (a.width != b.width || a.height != b.height) {
        return a.width * a.height;
    }
    int count = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const SDL_Color p = a.At(x, y);
            const SDL_Color q = b.At(x, y);
            if (std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance ||
                std::abs(p.b - q.b) > tolerance) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace charactertest
