/*
 * Carries state down a canvas hierarchy for whichever visitor is given. Walk builds the root node
 * from the canvas size, and Visit then recurses: it applies the element's own group and mask,
 * calls Enter, derives the children's nodes and ends with Leave. Nodes live on the stack for the
 * length of their visit, so a visitor must not keep pointers to them.
 */
#pragma once

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"

namespace engine {

// Walks a canvas depth-first in drawing order, working out each element's box and matrices from its
// parent's (top-down, so no element walks up its parents). The visitor provides
//     bool Enter(UiNode& node);       false skips the node's children (Leave still follows)
//     void Leave(const UiNode& node);
// Inactive objects and objects waiting to be destroyed are skipped with their children.
class UiWalker {
public:
    template <class Visitor>
    static void Walk(Canvas& canvas, Visitor& visitor) {
        GameObject& root = canvas.GetGameObject();
        if (!root.ActiveInHierarchy() || root.IsDestroyPending()) {
            return;
        }
        UiNode node;
        node.object = &root;
        node.rect = root.GetComponent<RectTransform>();
        const Vec2 size = canvas.Size();
        const Vec2 pivot = node.rect ? node.rect->pivot : Vec2{0.5f, 0.5f};
        // The origin sits at the pivot. A 1080 x 1920 canvas with pivot (0.5, 0.5) gets the box
        // (-540, -960, 1080, 1920), and the translation by (540, 960) below puts its corner at the
        // canvas origin.
        node.box = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
        node.toCanvas = Affine2D::Translation({size.x * pivot.x, size.y * pivot.y});
        const Affine2D canvasToScreen = canvas.CanvasToScreen();
        node.toScreen = canvasToScreen * node.toCanvas;
        Visit(node, canvasToScreen, visitor);
    }

private:
    template <class Visitor>
    static void Visit(UiNode& node, const Affine2D& canvasToScreen, Visitor& visitor) {
        // Comes before Enter, so the visitor sees the final alpha, flags and mask, and before the
        // children, which copy them.
        ApplyOwnState(node);
        const bool descend = visitor.Enter(node);
        if (descend) {
            GameObject& object = *node.object;
            for (size_t i = 0; i < object.ChildCount(); ++i) {
                GameObject* child = object.GetChild(i);
                if (child == nullptr || !child->ActiveInHierarchy() || child->IsDestroyPending()) {
                    continue;
                }
                UiNode childNode;
                childNode.object = child;
                childNode.rect = child->GetComponent<RectTransform>();
                childNode.alpha = node.alpha;
                childNode.interactable = node.interactable;
                childNode.blocksRaycasts = node.blocksRaycasts;
                // A mask on this node replaces the inherited clip instead of being cut with it
                // here, since maskRect already contains that cut.
                childNode.clipped = node.clipped || node.masksChildren;
                childNode.clip = node.masksChildren ? node.maskRect : node.clip;
                if (childNode.rect != nullptr) {
                    childNode.box = childNode.rect->RectIn(node.box);
                    // The box and the matrix both depend on the parent's finished box, which is
                    // why parents are worked out first.
                    childNode.toCanvas = node.toCanvas * childNode.rect->LocalToParentIn(node.box);
                } else {
                    // Without a RectTransform the child is a plain pass-through: its own children
                    // lay out against the grandparent's box.
                    childNode.box = node.box;
                    childNode.toCanvas = node.toCanvas;
                }
                childNode.toScreen = canvasToScreen * childNode.toCanvas;
                Visit(childNode, canvasToScreen, visitor);
            }
        }
        // Runs even when Enter returned false, so whatever a visitor opens in Enter it can close
        // here.
        visitor.Leave(node);
    }

    // Expects toScreen, box and the inherited clip to be set already, as the mask rectangle is
    // computed from them.
    static void ApplyOwnState(UiNode& node) {
        if (const CanvasGroup* group = node.object->GetComponent<CanvasGroup>()) {
            if (group->IsActiveAndEnabled()) {
                // The reset must come before the group's own values are applied. With an inherited
                // alpha of 0.5 and a group alpha of 0.5 the result is 0.25, or 0.5 when parents
                // are ignored. An inherited clip stays in force either way.
                if (group->ignoreParentGroups) {
                    node.alpha = 1.0f;
                    node.interactable = true;
                    node.blocksRaycasts = true;
                }
                node.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
                node.interactable = node.interactable && group->interactable;
                node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
            }
        }
        const RectMask* mask = node.object->GetComponent<RectMask>();
        node.masksChildren = mask != nullptr && mask->IsActiveAndEnabled();
        if (node.masksChildren) {
            // Padding wider than the box gives a size of zero, not a negative one: width 100 with
            // 60 on both sides ends at 0.
            const RectF inner{node.box.x + mask->paddingLeft, node.box.y + mask->paddingBottom,
                              std::max(node.box.w - mask->paddingLeft - mask->paddingRight, 0.0f),
                              std::max(node.box.h - mask->paddingBottom - mask->paddingTop, 0.0f)};
            const RectF own = node.toScreen.ApplyBounds(inner);
            node.maskRect = node.clipped ? RectF::Intersect(node.clip, own) : own;
        }
    }
};

}  // namespace engine
