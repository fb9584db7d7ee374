/*
 * Passes each draw on to a stored callable and reports optional bounds, and can install a callable
 * that draws a skeleton in this renderer's sorted place.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

bool MeshRenderer::LocalBounds(RectF& out) const {
    if (!bounds_) {
        return false;
    }
    out = *bounds_;
    return true;
}

void MeshRenderer::Submit(const RenderSystem::DrawContext& context) {
    if (drawer_) {
        drawer_(context);
    }
}

void MeshRenderer::BindSkeleton(SkeletonAnimation& skeleton) {
    // The drawer gets only a world-to-screen matrix, so the skeleton must give world-space
    // vertices. This setting stays on the skeleton after another drawer is set.
    skeleton.SetDrawSpace(SkeletonDrawSpace::World);
    Handle<SkeletonAnimation> target(skeleton);
    drawer_ = [target](const RenderSystem::DrawContext& context) {
        SkeletonAnimation* animation = target.Get();
        // A disabled skeleton is skipped even while this renderer is still being submitted.
        if (animation == nullptr || !animation->IsActiveAndEnabled()) {
            return;
        }
        animation->SetSortingLayer(context.key.layer);
        animation->SetOrderInLayer(context.key.order);
        animation->SetSortingGroup(context.key.group);
        animation->Draw(context.list, context.worldToScreen, context.textures, context.sheets);
    };
}

}  // namespace engine
