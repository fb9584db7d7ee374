/*
 * Draws a skeleton as part of a canvas element. Populate builds one matrix that undoes the
 * skeleton object's world transform, scales skeleton units to canvas units and applies the
 * element's screen transform; it then hands the canvas's sort key and the element's alpha to the
 * skeleton and draws it.
 */
#include "ui/tutorial/TutorialGuideGraphic.h"

#include "engine/math/Affine2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiSystem.h"

namespace deadrock {

namespace {

// `outer` after `inner`.
engine::Affine2D Compose(const engine::Affine2D& outer, const engine::Affine2D& inner) {
    // A point goes through `inner` first: with an outer scale of 100 and an inner shift of 2, tx
    // becomes 200, while the other order would leave it at 2.
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            outer.a * inner.tx + outer.c * inner.ty + outer.tx,
            outer.b * inner.tx + outer.d * inner.ty + outer.ty};
}

bool Invert(const engine::Affine2D& m, engine::Affine2D& out) {
    const float det = m.a * m.d - m.b * m.c;
    // A zero determinant means the transform flattens the plane, so there is no way back; Populate
    // then draws nothing.
    if (det == 0.0f) {
        return false;
    }
    const float a = m.d / det;
    const float b = -m.b / det;
    const float c = -m.c / det;
    const float d = m.a / det;
    out = {a, b, c, d, -(a * m.tx + c * m.ty), -(b * m.tx + d * m.ty)};
    return true;
}

}  // namespace

void TutorialGuideGraphic::Populate(engine::UiDrawContext& context, const engine::UiNode& node) {
    auto* skeleton = GetGameObject().GetComponent<engine::SkeletonAnimation>();
    engine::TextureCache* textures = context.ui.Textures();
    if (skeleton == nullptr || !skeleton->IsActiveAndEnabled() || textures == nullptr) {
        return;
    }
    // The mesh comes out in the skeleton object's world frame; take it back to skeleton units and
    // place those on the element.
    engine::Affine2D fromWorld;
    if (!Invert(GetTransform().WorldMatrix2D(), fromWorld)) {
        return;
    }
    const engine::Affine2D toScreen =
        Compose(node.toScreen,
                Compose(engine::Affine2D::Scale({kCanvasUnitsPerSkeletonUnit, kCanvasUnitsPerSkeletonUnit}),
                        fromWorld));
    // Set again on each call, so the skeleton sorts with the canvas it is drawn in.
    skeleton->SetSortingLayer(context.key.layer);
    skeleton->SetOrderInLayer(context.key.order);
    skeleton->SetSortingGroup(context.key.group);
    skeleton->SetAlpha(DrawColor(node).a);
    skeleton->Draw(context.list, toScreen, *textures, context.ui.Sheets());
}

}  // namespace deadrock
