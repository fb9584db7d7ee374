#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Affine2D.h"
#include "engine/math/Color.h"
#include "engine/math/RectF.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortKey.h"
#include "engine/scene/Component.h"
#include "engine/scene/WorldSystem.h"

namespace engine {

class CameraComponent;
class GameObject;
class RenderDevice;
class SortingGroup;
class SpriteMask;
class SpriteSheets;
class TextureCache;
class World;

// Draws one world per frame: the drawables of every loaded scene through the main camera, then the
// overlay passes (the interface canvas registers one), each flushed on top of the previous.
//
// Drawables register themselves while they are active and enabled, so a frame never walks the scene.
// Drawing order: sorting layer, order in layer, sorting group, then distance (greater z first, the
// camera looks along +z), then hierarchy order (parents before children, siblings in order).
//
// The world owns it (World::System); it draws once a device is attached:
//     world.System<engine::RenderSystem>().Attach(*device);
//     ...  // in OnRender:
//     world.System<engine::RenderSystem>().Render();
class RenderSystem : public WorldSystem {
public:
    // What a drawable needs to add its geometry.
    struct DrawContext {
        DrawList& list;
        Affine2D worldToScreen;
        SortKey key;  // layer, order and group already resolved
        TextureCache& textures;
        SpriteSheets* sheets;
    };

    // Base of the world's renderers (sprites, meshes). Registers with the world's render system while
    // active and enabled.
    class Drawable : public Component {
    public:
        ~Drawable() override;

        // Sorting layers by name (see SetSortingLayers); an unknown name is logged and sorts as "Default".
        const std::string& SortingLayerName() const { return layerName_; }
        void SetSortingLayerName(std::string name);
        // The layer's place in the order table.
        int SortingLayerValue() const;
        int SortingOrder() const { return order_; }
        void SetSortingOrder(int order) { order_ = order; }

        // The drawable's own rectangle in its object's local units (y up), false when it has none (then it
        // is never culled).
        virtual bool LocalBounds(RectF& out) const = 0;
        // The world rectangle (y up: x, y is the bottom-left) around the transformed local bounds; empty
        // when there are no bounds.
        RectF Bounds() const;

        // The sort key with its sorting groups, found by walking the parents (for hit tests and tools;
        // drawing resolves groups faster).
        SortKey ResolveSortKey() const;

    protected:
        Drawable() = default;

        // Loads anything it needs from the renderer's resources before bounds are asked (a sprite by path).
        virtual void Prepare(TextureCache& textures) { (void)textures; }
        virtual void Submit(const DrawContext& context) = 0;

        void OnEnable() final;
        void OnDisable() final;

    private:
        friend class RenderSystem;

        std::string layerName_ = "Default";
        mutable int layerValue_ = 0;
        mutable uint32_t layerTableVersion_ = 0;  // 0: not resolved yet
        int order_ = 0;
        RenderSystem* system_ = nullptr;
        size_t slot_ = 0;
    };

    using OverlayPass = std::function<void(DrawList& list, RenderDevice& device)>;

    explicit RenderSystem(World& world);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The device it draws to (it must outlive its use here); without one a frame collects nothing and
    // draws nothing.
    void Attach(RenderDevice& device);
    void Detach();

    // The sorting layers from back to front; just "Default" until the game sets its own. An empty list is
    // refused; "Default" is added at the front when missing, since every drawable starts on it.
    void SetSortingLayers(std::vector<std::string> namesBackToFront);
    const std::vector<std::string>& SortingLayers() const { return layerNames_; }
    // The layer's place in the table; "Default"'s for an unknown name (logged once per name).
    int SortingLayerValue(std::string_view name) const;

    // Hierarchy order of two objects of the same world: negative when `a` draws before `b` (a parent
    // before its children, siblings and scenes in order), 0 for the same object.
    static int CompareHierarchy(const GameObject& a, const GameObject& b);

    World& GetWorld() const { return world_; }
    // The attached device, or null.
    RenderDevice* Device() const { return device_; }
    // Atlases for sheet-based sprites and skeleton attachments (optional, must outlive the system).
    void SetSpriteSheets(SpriteSheets* sheets) { sheets_ = sheets; }

    // Passes drawn after the world, lower order first, then in the order they were added.
    uint64_t AddOverlayPass(OverlayPass pass, int order = 0);
    bool RemoveOverlayPass(uint64_t id);

    // Collects this frame's geometry (world, then overlays) without drawing: what Render does before the
    // rasteriser.
    void BuildFrame();
    // BuildFrame, then clears to the main camera's background and draws everything.
    void Render();
    // Draws the last BuildFrame over what the target already holds: the world pass, then the overlays.
    void Flush();

    // The world pass of the last BuildFrame.
    DrawList& WorldList() { return worldList_; }
    size_t DrawableCount() const { return entries_.size(); }
    // Of the last BuildFrame: drawables submitted and drawables skipped as off-screen.
    size_t SubmittedCount() const { return submitted_; }
    size_t CulledCount() const { return culled_; }

private:
    friend class SortingGroup;
    friend class SpriteMask;

    struct Entry {
        Drawable* drawable = nullptr;
        float z = 0.0f;
        uint32_t pathStart = 0;
        uint32_t pathLength = 0;
    };
    struct Overlay {
        uint64_t id = 0;
        int order = 0;
        OverlayPass pass;
        std::unique_ptr<DrawList> list;
        bool removed = false;
    };
    struct MaskClip {
        uint64_t frame = 0;
        RectF screen;
        bool any = false;  // the chain has a clip
    };

    void Register(Drawable& drawable);
    void Unregister(Drawable& drawable);
    void RegisterGroup(SortingGroup& group);
    void UnregisterGroup(SortingGroup& group);
    void RegisterMask(SpriteMask& mask);
    void UnregisterMask(SpriteMask& mask);

    void SortEntries();
    void CollectWorld(CameraComponent* camera);
    // Writes the object's hierarchy path (scene, sibling indices from the root) to `out`. A previous
    // path of the object, when given, is checked level by level instead of searching the siblings.
    static void AppendPath(const GameObject& object, std::vector<uint32_t>& out,
                           const uint32_t* previous = nullptr, size_t previousLength = 0);
    const RectF* MaskClipFor(const SpriteMask& mask, const Affine2D& worldToScreen);

    World& world_;
    RenderDevice* device_ = nullptr;
    std::vector<std::string> layerNames_{"Default"};
    uint32_t layerVersion_ = 1;
    mutable std::set<std::string, std::less<>> reportedUnknownLayers_;
    SpriteSheets* sheets_ = nullptr;
    std::vector<Entry> entries_;
    std::vector<uint32_t> paths_;          // this frame's paths, entries point into it
    std::vector<uint32_t> previousPaths_;  // last frame's
    std::unordered_map<const GameObject*, SortingGroup*> groups_;
    std::unordered_map<const GameObject*, SpriteMask*> masks_;
    std::unordered_map<const SpriteMask*, MaskClip> maskClips_;
    DrawList worldList_;
    std::vector<std::unique_ptr<Overlay>> overlays_;
    uint64_t nextOverlayId_ = 1;
    bool buildingOverlays_ = false;
    bool collecting_ = false;
    uint64_t frame_ = 0;
    size_t submitted_ = 0;
    size_t culled_ = 0;
};

}  // namespace engine
