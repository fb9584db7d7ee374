#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Affine2D.h"
#include "engine/math/Color.h"
#include "engine/math/RectF.h"
#include "engine/render/SortKey.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonMesh.h"
#include "engine/tween/ColorTarget.h"

namespace engine {

class DrawList;
class SpriteSheets;
class TextureCache;
class World;

// Where a skeleton is drawn: among the world's sprites (seen by the camera) or on the interface canvas.
enum class SkeletonDrawSpace { World, Canvas };

// An animated skeleton on a scene object. Update advances its animation state by the frame's game time
// (or real time, for interface characters that play while the game is paused) times its own time scale;
// LateUpdate poses the skeleton, so animations set during the frame show in that frame. Draw turns the
// pose into textured triangles placed by the object's transform.
class SkeletonAnimation : public Component, public ColorTarget {
public:
    SkeletonAnimation();
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);
    // Data from the shared cache by resource path ("Skeletons/Miner"); an empty skeleton when it fails.
    explicit SkeletonAnimation(std::string_view resourcePath);
    ~SkeletonAnimation() override;

    // Replaces the data: a new skeleton in its setup pose and an empty animation state. Asked from one
    // of this skeleton's own animation callbacks, it takes effect once they have run.
    void SetData(std::shared_ptr<const SkeletonData> data);
    bool HasData() const { return !skeleton_->Data().Bones().empty(); }

    Skeleton& GetSkeleton() { return *skeleton_; }
    const Skeleton& GetSkeleton() const { return *skeleton_; }
    AnimationState& GetAnimationState() { return *state_; }
    const AnimationState& GetAnimationState() const { return *state_; }

    float TimeScale() const { return timeScale_; }
    // Negative or non-finite scales are refused.
    void SetTimeScale(float scale);
    bool UsesUnscaledTime() const { return unscaledTime_; }
    void SetUseUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

    SkeletonDrawSpace DrawSpace() const { return space_; }
    void SetDrawSpace(SkeletonDrawSpace space) { space_ = space; }
    const SortKey& GetSortKey() const { return sortKey_; }
    void SetSortingLayer(int layer) { sortKey_.layer = layer; }
    void SetOrderInLayer(int order) { sortKey_.order = order; }
    void SetSortingGroup(SortingGroupKey group) { sortKey_.group = group; }

    // The tint of the whole character (colour and fade tweens drive these).
    Color GetColor() const;
    void SetColor(const Color& color);
    float GetAlpha() const { return skeleton_->Alpha(); }
    void SetAlpha(float alpha) { skeleton_->SetAlpha(alpha); }
    TweenColor GetTweenColor() const override;
    void SetTweenColor(const TweenColor& color) override;

    // Applies the animation state to the skeleton now (LateUpdate does it every frame).
    void Pose();

    // Adds the skeleton's triangles to `list`: `spaceToScreen` maps world (or canvas) units to screen
    // pixels; images come from `textures` and atlas regions from `sheets` (atlas attachments draw nothing
    // without it). Attachments whose image is missing are skipped.
    void Draw(DrawList& list, const Affine2D& spaceToScreen, TextureCache& textures,
              SpriteSheets* sheets = nullptr);
    // The geometry of the last Draw, in world (or canvas) units.
    const SkeletonMesh& Mesh() const { return mesh_; }

    // Draws every active skeleton of `space` in the world, in hierarchy order.
    static void DrawAll(World& world, SkeletonDrawSpace space, DrawList& list, const Affine2D& spaceToScreen,
                        TextureCache& textures, SpriteSheets* sheets = nullptr);

protected:
    void Update() override;
    void LateUpdate() override;

private:
    struct Image {
        std::shared_ptr<Texture> texture;
        RectF uv;
        bool resolved = false;
    };

    const Image& Resolve(int attachment, TextureCache& textures, SpriteSheets* sheets);
    void ApplyPendingData();

    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::shared_ptr<const SkeletonData> pendingData_;
    bool hasPendingData_ = false;
    bool updating_ = false;
    float timeScale_ = 1.0f;
    bool unscaledTime_ = false;
    SkeletonDrawSpace space_ = SkeletonDrawSpace::World;
    SortKey sortKey_;
    SkeletonMesh mesh_;
    std::vector<Image> images_;  // by attachment
    uint64_t imagesFrom_ = 0;    // the serial of the texture cache the images were resolved from
};

}  // namespace engine
