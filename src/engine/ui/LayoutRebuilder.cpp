/*
 * Resizes and places a tree of UI elements from the top down, asking for content sizes as it goes.
 * Arrange fits an element, lets its group place the children and then descends into them with the
 * finished box. Sizes answers from a cache on each RectTransform, which is valid while its pass
 * number equals the global one.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Bumped by every pass (and every lone query), so cached sizes of an older pass are never reused.
int gPass = 0;
// During a pass, queries share one number and reuse each other's results. Outside it, each call to
// Sizes takes a new number, so a field changed since the last call is taken into account.
bool gInPass = false;

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    ++gPass;
    gInPass = true;
    // A canvas root takes its box from the canvas and doesn't read the parent box, so an empty one
    // will do.
    Arrange(root, root.IsCanvasRoot() ? RectF{} : root.ParentRect());
    gInPass = false;
}

LayoutSizes LayoutRebuilder::Sizes(RectTransform& element) {
    if (!gInPass) {
        ++gPass;
    }
    RectTransform::LayoutCache& cache = element.Layout();
    if (cache.pass != gPass) {
        const LayoutSizes sizes = Compute(element);
        cache.pass = gPass;
        cache.minSize = sizes.min;
        cache.preferredSize = sizes.preferred;
        cache.flexibleSize = sizes.flexible;
    }
    return {cache.minSize, cache.preferredSize, cache.flexibleSize};
}

LayoutSizes LayoutRebuilder::Compute(RectTransform& element) {
    GameObject& object = element.GetGameObject();
    LayoutSizes sizes;
    LayoutGroup* group = object.GetComponent<LayoutGroup>();
    // An active group speaks for the whole element, and graphics on the same object are not asked.
    // Without a group the largest preference counts per axis: 80x20 and 50x30 give 80x30.
    if (group != nullptr && group->IsActiveAndEnabled()) {
        sizes = group->ComputeSizes();
    } else {
        object.ForEachComponent<Graphic>([&sizes](Graphic& graphic) {
            if (!graphic.IsActiveAndEnabled()) {
                return;
            }
            const Vec2 preferred = graphic.PreferredSize();
            sizes.preferred = {std::max(sizes.preferred.x, preferred.x),
                               std::max(sizes.preferred.y, preferred.y)};
        });
    }
    if (const LayoutElement* overrides = object.GetComponent<LayoutElement>();
        overrides != nullptr && overrides->IsActiveAndEnabled()) {
        auto apply = [](float& value, float override) {
            // Zero is a real override; a negative value leaves the figure as computed.
            if (override >= 0.0f) {
                value = override;
            }
        };
        apply(sizes.min.x, overrides->minWidth);
        apply(sizes.min.y, overrides->minHeight);
        apply(sizes.preferred.x, overrides->preferredWidth);
        apply(sizes.preferred.y, overrides->preferredHeight);
        apply(sizes.flexible.x, overrides->flexibleWidth);
        apply(sizes.flexible.y, overrides->flexibleHeight);
    }
    // Done after the overrides, since they can break the order: a minimum of 100 raises a
    // preferred 60 to 100.
    sizes.preferred = {std::max(sizes.preferred.x, sizes.min.x), std::max(sizes.preferred.y, sizes.min.y)};
    return sizes;
}

void LayoutRebuilder::Arrange(RectTransform& element, const RectF& parentBox) {
    GameObject& object = element.GetGameObject();
    // Returning here leaves out the whole subtree.
    if (!object.ActiveInHierarchy() || object.IsDestroyPending()) {
        return;
    }
    const bool root = element.IsCanvasRoot();
    if (!root) {
        if (const ContentSizeFitter* fitter = object.GetComponent<ContentSizeFitter>();
            fitter != nullptr && fitter->IsActiveAndEnabled()) {
            // The fitter must write sizeDelta before the box is computed below, because RectIn
            // reads it.
            const LayoutSizes sizes = Sizes(element);
            auto fit = [](ContentSizeFitter::FitMode mode, float min, float preferred, float span,
                          float& delta) {
                if (mode == ContentSizeFitter::FitMode::MinSize) {
                    delta = min - span;
                } else if (mode == ContentSizeFitter::FitMode::PreferredSize) {
                    delta = preferred - span;
                }
            };
            // The stretched span is taken off because sizeDelta adds to it: anchors 0 and 1 in a
            // parent 300 wide with a preferred width of 120 give -180, and so a box of 120. Other
            // modes leave sizeDelta as it is.
            fit(fitter->horizontalFit, sizes.min.x, sizes.preferred.x,
                (element.anchorMax.x - element.anchorMin.x) * parentBox.w, element.sizeDelta.x);
            fit(fitter->verticalFit, sizes.min.y, sizes.preferred.y,
                (element.anchorMax.y - element.anchorMin.y) * parentBox.h, element.sizeDelta.y);
        }
    }
    const RectF box = root ? element.Rect() : element.RectIn(parentBox);
    if (LayoutGroup* group = object.GetComponent<LayoutGroup>();
        group != nullptr && group->IsActiveAndEnabled()) {
        // Has to come before the descent, which computes the children's boxes from the fields set
        // here.
        group->SetChildren(box);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (child == nullptr) {
            continue;
        }
        // A child without a RectTransform ends the walk on its branch, even if elements lie below
        // it.
        if (RectTransform* rect = child->GetComponent<RectTransform>()) {
            Arrange(*rect, box);
        }
    }
}

}  // namespace engine
