/*
 * Turns the world's canvases into draw list entries. Build prepares the UiSystem (device, screen
 * size, layout) and then sends one DrawVisitor through the root canvases in sorted order; the
 * walker works out the nodes and the visitor lets their graphics add themselves. Draw and the
 * overlay pass both end up in Build and differ in whose list they fill.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiWalker.h"

namespace engine {

namespace {

struct DrawVisitor {
    UiDrawContext& context;
    RectF screen;

    bool Enter(UiNode& node) {
        const RectF visible = node.clipped ? node.clip : screen;
        GameObject& object = *node.object;
        bool onScreen = true;
        // The bounds test is the same for all graphics of a node, so it runs once, at the first
        // active one, and not at all for nodes without graphics.
        bool checked = false;
        object.ForEachComponent<Graphic>([&](Graphic& graphic) {
            if (!graphic.IsActiveAndEnabled()) {
                return;
            }
            if (!checked) {
                // Graphics wholly outside the screen or their mask add nothing.
                onScreen = !RectF::Intersect(node.toScreen.ApplyBounds(node.box), visible).IsEmpty();
                checked = true;
            }
            if (onScreen && node.alpha > 0.0f) {
                graphic.Populate(context, node);
            }
        });
        // Pushed after the node's own graphics, so the mask cuts the children and not the element
        // that carries it.
        if (node.masksChildren) {
            context.list.PushClip(node.maskRect);
        }
        // Children are visited even when this box is off screen, because they may reach outside
        // it.
        return true;
    }
    void Leave(const UiNode& node) {
        // Tests the same flag as Enter, which keeps pushes and pops paired.
        if (node.masksChildren) {
            context.list.PopClip();
        }
    }
};

}  // namespace

void UiRenderer::Build(World& world, DrawList& list, RenderDevice& device) {
    UiSystem& ui = world.System<engine::UiSystem>();
    if (ui.Device() == nullptr) {
        ui.Attach(device);
    }
    ui.SetScreenSize(device.Width(), device.Height());
    // Has to follow the size update and come before the walk, which reads the boxes that layout
    // leaves behind.
    ui.UpdateLayout(world);
    UiDrawContext context{list, ui, SortKey{}, Canvas::ScaleFor(ui.ScreenWidth()),
                          world.GetTime().RealtimeSinceStartup()};
    DrawVisitor visitor{context, device.ScreenRect()};
    for (Canvas* canvas : UiSystem::RootCanvases(world)) {
        UiWalker::Walk(*canvas, visitor);
    }
}

void UiRenderer::Draw(World& world, RenderDevice& device) {
    DrawList& list = world.System<engine::UiSystem>().Scratch();
    // The list is reused between frames and Build only appends, so the last frame's entries must
    // go first.
    list.Clear();
    Build(world, list, device);
    list.Flush(device);
}

uint64_t UiRenderer::InstallOverlay(RenderSystem& renderSystem, int order) {
    // The pass keeps this bare pointer, so the world must outlive it.
    World* world = &renderSystem.GetWorld();
    return renderSystem.AddOverlayPass(
        [world](DrawList& list, RenderDevice& device) { Build(*world, list, device); }, order);
}

}  // namespace engine
