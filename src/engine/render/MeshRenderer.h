#pragma once

#include <functional>
#include <optional>

#include "engine/render/RenderSystem.h"

namespace engine {

class SkeletonAnimation;

// A renderer whose geometry comes from elsewhere (a skeleton, a procedural shape): the render system
// calls its drawer with the resolved sort key and the world-to-screen matrix, in sorted place like any
// sprite. Without local bounds it is never culled.
class MeshRenderer : public RenderSystem::Drawable {
public:
    using Drawer = std::function<void(const RenderSystem::DrawContext& context)>;

    MeshRenderer() = default;
    explicit MeshRenderer(Drawer drawer) : drawer_(std::move(drawer)) {}

    void SetDrawer(Drawer drawer) { drawer_ = std::move(drawer); }
    // In the object's local units, y up; for culling and hit sorting.
    void SetLocalBounds(const RectF& bounds) { bounds_ = bounds; }
    void ClearLocalBounds() { bounds_.reset(); }

    bool LocalBounds(RectF& out) const override;

    // Draws `skeleton` (world space) through this renderer: its sort key is set from the renderer's
    // resolved key each frame. The skeleton is held by handle, so a destroyed skeleton draws nothing.
    void BindSkeleton(SkeletonAnimation& skeleton);

protected:
    void Submit(const RenderSystem::DrawContext& context) override;

private:
    Drawer drawer_;
    std::optional<RectF> bounds_;
};

}  // namespace engine
