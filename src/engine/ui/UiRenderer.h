#pragma once

#include <cstdint>

namespace engine {

class DrawList;
class RenderDevice;
class RenderSystem;
class World;

// Draws the world's canvases over everything else: lays them out, then adds each canvas's graphics in
// hierarchy order (later siblings on top), canvases by sorting order, masks as clip rectangles.
class UiRenderer {
public:
    // Adds the canvases to `list` (for the render system's overlay pass). Attaches the device to the
    // world's UiSystem when none is attached yet, and takes the screen size from it.
    static void Build(World& world, DrawList& list, RenderDevice& device);
    // Builds into the UiSystem's own list and draws it: for an app without a render system.
    static void Draw(World& world, RenderDevice& device);
    // Registers the canvases as an overlay pass of the world's render system. Returns the pass id.
    static uint64_t InstallOverlay(RenderSystem& renderSystem, int order = 100);
};

}  // namespace engine
