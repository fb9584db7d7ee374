/*
 * Builds and draws a world's frame in two halves: collecting geometry into draw lists, then
 * flushing those lists to the attached device. Drawables add and remove themselves from a flat
 * entry table, and each frame that table is sorted by depth and hierarchy path, culled against the
 * camera, and submitted with a sort key and mask clip resolved from the object's ancestors.
 * Overlay passes then fill lists of their own, which are flushed after the world list. Drawables
 * and overlay passes may be added or removed while a frame is being built, so the collecting_ and
 * buildingOverlays_ flags postpone changes that would disturb the running loops.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/io/Log.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Table indices become layer values directly, so 128 names give 0..127, which ends exactly at the
// upper clamp of SortKey.
constexpr size_t kMaxLayers = 128;  // what a sort key can tell apart

// Falls back to 0 because SetSortingLayers can cut "Default" off when it stands beyond the kept
// names.
int DefaultLayerIndex(const std::vector<std::string>& names) {
    const auto found = std::find(names.begin(), names.end(), "Default");
    return found == names.end() ? 0 : static_cast<int>(found - names.begin());
}

// Touching edges count as overlapping: with a.Right() at 10 and b.x at 10, 10 < 10 is false and
// the drawable is kept.
bool Overlaps(const RectF& a, const RectF& b) {
    return !(a.Right() < b.x || b.Right() < a.x || a.Bottom() < b.y || b.Bottom() < a.y);
}

// Id 0 marks a group that got no id of its own, so its members sort as if it were not there.
bool IsLiveGroup(const SortingGroup* group) {
    return group != nullptr && group->IsActiveAndEnabled() && group->Id() != 0;
}

// Groups found walking up from a drawable, innermost first: the outermost sets the block, the one just
// inside it (if any) stands in for the member's own layer and order.
SortKey ComposeKey(const RenderSystem::Drawable& drawable, const SortingGroup* outer,
                   const SortingGroup* insideOuter) {
    SortKey key{drawable.SortingLayerValue(), drawable.SortingOrder(), {}};
    if (outer == nullptr) {
        return key;
    }
    // With groups A > B > C around a drawable, A fills key.group and B replaces the drawable's
    // layer and order, while C and the drawable's own values drop out. Orders A=7, B=2, C=4 and
    // drawable=5 give group.order 7 and order 2. Everything inside B therefore shares one key and
    // keeps the order in which it was submitted.
    key.group = outer->Key();
    if (insideOuter != nullptr) {
        key.layer = insideOuter->SortingLayerValue();
        key.order = insideOuter->SortingOrder();
    }
    return key;
}

// First element of a hierarchy path: the persistent scene ranks 0, listed scenes rank from 1 in
// list order, and an object whose scene is not listed sorts after them all.
uint32_t SceneRank(const GameObject& object) {
    const Scene* scene = object.GetScene();
    SceneManager& scenes = object.GetWorld().Scenes();
    if (scene == &scenes.PersistentScene()) {
        return 0;
    }
    for (size_t i = 0; i < scenes.SceneCount(); ++i) {
        if (scenes.GetSceneAt(i) == scene) {
            return static_cast<uint32_t>(i + 1);
        }
    }
    return UINT32_MAX;
}

// Ends a drawable's path in SortEntries, which keeps two drawables on the same object in component
// order.
uint32_t ComponentIndex(const Component& component) {
    const GameObject& object = component.GetGameObject();
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        if (object.GetComponentAt(i) == &component) {
            return static_cast<uint32_t>(i);
        }
    }
    return 0;
}

}  // namespace

// ---- Drawable ----

RenderSystem::Drawable::~Drawable() {
    // system_ is already null if the drawable was disabled or the render system was destroyed
    // first.
    if (system_ != nullptr) {
        system_->Unregister(*this);
    }
}

void RenderSystem::Drawable::SetSortingLayerName(std::string name) {
    layerName_ = std::move(name);
    // The system's version starts at 1 and counts up, so 0 forces the next SortingLayerValue call
    // to look the new name up.
    layerTableVersion_ = 0;
}

// Caches the table index under the version it was read from, so the search by name runs again only
// after a rename or a new layer table. A drawable that is not registered asks its world for the
// system.
int RenderSystem::Drawable::SortingLayerValue() const {
    const RenderSystem& system = system_ != nullptr ? *system_ : GetWorld().System<RenderSystem>();
    if (layerTableVersion_ != system.layerVersion_) {
        layerValue_ = system.SortingLayerValue(layerName_);
        layerTableVersion_ = system.layerVersion_;
    }
    return layerValue_;
}

RectF RenderSystem::Drawable::Bounds() const {
    RectF local;
    if (!LocalBounds(local)) {
        return {};
    }
    return GetTransform().WorldMatrix2D().ApplyBounds(local);
}

SortKey RenderSystem::Drawable::ResolveSortKey() const {
    const SortingGroup* outer = nullptr;
    const SortingGroup* insideOuter = nullptr;
    // Walks from the object to its root. Each live group found pushes the former outermost one
    // into insideOuter, so at the root the two variables hold the outermost group and the one
    // directly inside it. An object counts at most once, with its first live group.
    for (const GameObject* node = &GetGameObject(); node != nullptr; node = node->Parent()) {
        const SortingGroup* live = nullptr;
        node->ForEachComponent<SortingGroup>([&live](const SortingGroup& group) {
            if (live == nullptr && IsLiveGroup(&group)) {
                live = &group;
            }
        });
        if (live != nullptr) {
            insideOuter = outer;
            outer = live;
        }
    }
    return ComposeKey(*this, outer, insideOuter);
}

void RenderSystem::Drawable::OnEnable() {
    if (system_ == nullptr) {
        GetWorld().System<RenderSystem>().Register(*this);
    }
}

void RenderSystem::Drawable::OnDisable() {
    if (system_ != nullptr) {
        system_->Unregister(*this);
    }
}

// ---- RenderSystem ----

RenderSystem::RenderSystem(World& world) : world_(world) {}

RenderSystem::~RenderSystem() {
    // Drawables may outlive the system; clearing their back pointer keeps their destructors and
    // OnDisable from calling into it. An entry can be a hole left by Unregister.
    for (Entry& entry : entries_) {
        if (entry.drawable != nullptr) {
            entry.drawable->system_ = nullptr;
        }
    }
}

void RenderSystem::Attach(RenderDevice& device) {
    device_ = &device;
}

void RenderSystem::Detach() {
    device_ = nullptr;
}

void RenderSystem::SetSortingLayers(std::vector<std::string> namesBackToFront) {
    if (namesBackToFront.empty()) {
        LogWarning("an empty sorting layer list was refused");
        return;
    }
    // Runs before the size cut, so a "Default" added here is at the front and survives it. The
    // insertion moves the other names up by one.
    if (std::find(namesBackToFront.begin(), namesBackToFront.end(), "Default") == namesBackToFront.end()) {
        namesBackToFront.insert(namesBackToFront.begin(), "Default");
    }
    if (namesBackToFront.size() > kMaxLayers) {
        LogWarning("only the first {} of {} sorting layers are kept", kMaxLayers, namesBackToFront.size());
        namesBackToFront.resize(kMaxLayers);
    }
    layerNames_ = std::move(namesBackToFront);
    // A name is warned about again if the new table lacks it too.
    reportedUnknownLayers_.clear();
    // Makes the layer value cached in each drawable stale, without visiting the drawables.
    ++layerVersion_;
}

int RenderSystem::SortingLayerValue(std::string_view name) const {
    for (size_t i = 0; i < layerNames_.size(); ++i) {
        if (layerNames_[i] == name) {
            return static_cast<int>(i);
        }
    }
    if (reportedUnknownLayers_.find(name) == reportedUnknownLayers_.end()) {
        reportedUnknownLayers_.emplace(name);
        LogWarning("unknown sorting layer \"{}\" draws on \"Default\"", name);
    }
    return DefaultLayerIndex(layerNames_);
}

// Appends the scene rank and then one sibling index per level, root first. For the child at index
// 2 of the root at index 0 in the first listed scene, depth is 2 and the path is {1, 0, 2}. The
// walk goes upwards, so the slots are filled from the back. `previous` must not point into `out`,
// because the resize may move its storage.
void RenderSystem::AppendPath(const GameObject& object, std::vector<uint32_t>& out, const uint32_t* previous,
                              size_t previousLength) {
    size_t depth = 0;
    for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
        ++depth;
    }
    // A previous path fits when it has the scene, one index per level and the component's index.
    if (previous != nullptr && previousLength != depth + 2) {
        previous = nullptr;
    }
    const size_t start = out.size();
    out.resize(start + depth + 1);
    out[start] = SceneRank(object);
    size_t level = depth;
    for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
        uint32_t index = UINT32_MAX;
        if (previous != nullptr) {
            // Sibling searches cost as many steps as there are siblings; a known index is checked in one.
            const uint32_t known = previous[level];
            const GameObject* parent = node->Parent();
            const Scene* scene = node->GetScene();
            const GameObject* there = parent != nullptr  ? parent->GetChild(known)
                                      : scene != nullptr ? scene->GetRoot(known)
                                                         : nullptr;
            // An old index is used only if this very node still stands there; after a reorder or a
            // reparenting the sibling search gives the index instead.
            if (there == node) {
                index = known;
            }
        }
        out[start + level] = index != UINT32_MAX ? index : static_cast<uint32_t>(node->SiblingIndex());
        --level;
    }
}

// A parent's path is a prefix of its child's, and a prefix compares as less: {1, 0} comes before
// {1, 0, 2}. Builds both paths from scratch, so it suits occasional comparisons rather than
// sorting a whole frame.
int RenderSystem::CompareHierarchy(const GameObject& a, const GameObject& b) {
    if (&a == &b) {
        return 0;
    }
    std::vector<uint32_t> pa;
    std::vector<uint32_t> pb;
    AppendPath(a, pa);
    AppendPath(b, pb);
    if (std::lexicographical_compare(pa.begin(), pa.end(), pb.begin(), pb.end())) {
        return -1;
    }
    return pa == pb ? 0 : 1;
}

void RenderSystem::Register(Drawable& drawable) {
    drawable.system_ = this;
    // Appending during collection is allowed: the loop there has fixed its count beforehand, so
    // the newcomer is first drawn in the next frame.
    drawable.slot_ = entries_.size();
    entries_.push_back(Entry{&drawable});
}

void RenderSystem::Unregister(Drawable& drawable) {
    size_t slot = drawable.slot_;
    // The slot is only a hint, checked against the entry itself; if it doesn't match, a linear
    // search finds the right one.
    if (slot >= entries_.size() || entries_[slot].drawable != &drawable) {
        slot = entries_.size();
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].drawable == &drawable) {
                slot = i;
                break;
            }
        }
    }
    drawable.system_ = nullptr;
    if (slot == entries_.size()) {
        return;
    }
    if (collecting_) {
        // The frame's loop still walks the entries: leave a hole, compacted afterwards.
        entries_[slot].drawable = nullptr;
        return;
    }
    // Fills the gap with the last entry, so removal moves a single element. This may break the
    // sorted order, which SortEntries restores in the next frame.
    if (slot + 1 != entries_.size()) {
        entries_[slot] = entries_.back();
        entries_[slot].drawable->slot_ = slot;
    }
    entries_.pop_back();
}

void RenderSystem::RegisterGroup(SortingGroup& group) {
    // The map holds one group per object, so a later registration on the same object replaces the
    // earlier one.
    groups_[&group.GetGameObject()] = &group;
}

void RenderSystem::UnregisterGroup(SortingGroup& group) {
    const auto found = groups_.find(&group.GetGameObject());
    // Erases only the group's own registration, not that of another group which has replaced it on
    // the same object.
    if (found != groups_.end() && found->second == &group) {
        groups_.erase(found);
    }
}

void RenderSystem::RegisterMask(SpriteMask& mask) {
    masks_[&mask.GetGameObject()] = &mask;
}

void RenderSystem::UnregisterMask(SpriteMask& mask) {
    const auto found = masks_.find(&mask.GetGameObject());
    if (found != masks_.end() && found->second == &mask) {
        masks_.erase(found);
    }
    // The cache is keyed by address, and a new mask allocated at the same address must not find
    // the old clip.
    maskClips_.erase(&mask);
}

uint64_t RenderSystem::AddOverlayPass(OverlayPass pass, int order) {
    auto overlay = std::make_unique<Overlay>();
    overlay->id = nextOverlayId_++;
    overlay->order = order;
    overlay->pass = std::move(pass);
    overlay->list = std::make_unique<DrawList>();
    const uint64_t id = overlay->id;
    overlays_.push_back(std::move(overlay));
    // Sorting during BuildFrame would move passes under its index, so some could be skipped or run
    // twice. BuildFrame sorts after its loop instead. The sort is stable: orders 10, 0, 0 for A,
    // B, C give B, C, A.
    if (!buildingOverlays_) {
        std::stable_sort(overlays_.begin(), overlays_.end(),
                         [](const auto& a, const auto& b) { return a->order < b->order; });
    }
    return id;
}

bool RenderSystem::RemoveOverlayPass(uint64_t id) {
    for (size_t i = 0; i < overlays_.size(); ++i) {
        if (overlays_[i]->id == id && !overlays_[i]->removed) {
            // A pass may remove itself while it runs, and erasing it here would destroy the
            // function being executed. It is only marked, and a second removal of the same id
            // returns false.
            if (buildingOverlays_) {
                overlays_[i]->removed = true;
            } else {
                overlays_.erase(overlays_.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return true;
        }
    }
    return false;
}

void RenderSystem::SortEntries() {
    // After the swap, each entry's pathStart and pathLength still describe its path in
    // previousPaths_, so they must be read before being overwritten below. New entries have length
    // 0 and get no previous path.
    paths_.swap(previousPaths_);
    paths_.clear();
    for (Entry& entry : entries_) {
        const Drawable& drawable = *entry.drawable;
        const GameObject& object = drawable.GetGameObject();
        entry.z = object.GetTransform().Position().z;
        const uint32_t* previous = entry.pathLength > 0 ? previousPaths_.data() + entry.pathStart : nullptr;
        const size_t previousLength = entry.pathLength;
        entry.pathStart = static_cast<uint32_t>(paths_.size());
        AppendPath(object, paths_, previous, previousLength);
        paths_.push_back(ComponentIndex(drawable));
        entry.pathLength = static_cast<uint32_t>(paths_.size()) - entry.pathStart;
    }
    // Farther (greater z) first, then hierarchy order. Last frame's order usually still holds.
    const uint32_t* paths = paths_.data();
    const auto before = [paths](const Entry& a, const Entry& b) {
        if (a.z != b.z) {
            return a.z > b.z;
        }
        return std::lexicographical_compare(paths + a.pathStart, paths + a.pathStart + a.pathLength,
                                            paths + b.pathStart, paths + b.pathStart + b.pathLength);
    };
    if (!std::is_sorted(entries_.begin(), entries_.end(), before)) {
        std::sort(entries_.begin(), entries_.end(), before);
        // Sorting moved the entries, so each drawable's slot has to be written again.
        for (size_t i = 0; i < entries_.size(); ++i) {
            entries_[i].drawable->slot_ = i;
        }
    }
}

// Returns the screen rectangle of a mask combined with the masks around it, or null if none of
// them clips. The result is kept per mask for the current frame number, so drawables sharing a
// mask compute it once. The pointer leads into maskClips_ and holds until that mask is
// unregistered.
const RectF* RenderSystem::MaskClipFor(const SpriteMask& mask, const Affine2D& worldToScreen) {
    MaskClip& clip = maskClips_[&mask];
    if (clip.frame == frame_) {
        return clip.any ? &clip.screen : nullptr;
    }
    clip.frame = frame_;
    clip.any = false;
    RectF local;
    if (mask.IsActiveAndEnabled() && mask.LocalShape(local)) {
        const Affine2D toScreen = worldToScreen * mask.GetTransform().WorldMatrix2D();
        clip.screen = toScreen.ApplyBounds(local);
        clip.any = true;
    }
    // An enclosing mask clips too.
    for (const GameObject* node = mask.GetGameObject().Parent(); node != nullptr; node = node->Parent()) {
        const auto found = masks_.find(node);
        if (found == masks_.end()) {
            continue;
        }
        // (References into the map survive its rehashing.)
        if (const RectF* outer = MaskClipFor(*found->second, worldToScreen)) {
            // A mask spanning x 0..100 inside one spanning 50..200 clips to 50..100. A mask
            // without a shape of its own passes the outer clip on unchanged.
            clip.screen = clip.any ? RectF::Intersect(clip.screen, *outer) : *outer;
            clip.any = true;
        }
        // The nearest enclosing mask is enough, because its clip already includes the masks
        // further out.
        break;
    }
    return clip.any ? &clip.screen : nullptr;
}

void RenderSystem::CollectWorld(CameraComponent* camera) {
    // Cleared before the early return, so that without a camera the list and the counts don't keep
    // the last frame's content.
    worldList_.Clear();
    submitted_ = 0;
    culled_ = 0;
    // Outdates the cached mask clips, which depend on this frame's camera. The first frame is
    // number 1, so a new MaskClip with frame 0 is never taken for current.
    ++frame_;
    if (camera == nullptr || device_ == nullptr) {
        return;
    }
    camera->SetScreenSize(device_->Width(), device_->Height());
    const Camera2D& view = camera->View();
    const Affine2D worldToScreen = view.WorldToScreenMatrix();
    const RectF visible = view.VisibleWorldRect();
    TextureCache& textures = device_->Textures();

    SortEntries();
    collecting_ = true;
    const SpriteMask* currentMask = nullptr;
    bool clipPushed = false;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Drawable* drawable = entries_[i].drawable;
        if (drawable == nullptr) {
            continue;
        }
        // Has to precede LocalBounds, since the bounds may depend on what is loaded here.
        drawable->Prepare(textures);
        const GameObject& object = drawable->GetGameObject();
        RectF local;
        if (drawable->LocalBounds(local)) {
            const RectF bounds = object.GetTransform().WorldMatrix2D().ApplyBounds(local);
            if (!Overlaps(bounds, visible)) {
                ++culled_;
                continue;
            }
        }
        const SortingGroup* outer = nullptr;
        const SortingGroup* insideOuter = nullptr;
        const SpriteMask* mask = nullptr;
        if (!groups_.empty() || !masks_.empty()) {
            // Resolves groups and mask in a single walk. It can't stop early, because the
            // outermost group may sit on the root; for the mask the nearest one is kept, and
            // MaskClipFor adds those around it.
            for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
                if (!groups_.empty()) {
                    const auto found = groups_.find(node);
                    if (found != groups_.end() && IsLiveGroup(found->second)) {
                        insideOuter = outer;
                        outer = found->second;
                    }
                }
                if (mask == nullptr && !masks_.empty()) {
                    const auto found = masks_.find(node);
                    if (found != masks_.end()) {
                        mask = found->second;
                    }
                }
            }
        }
        // Neighbours in the sorted order that share a mask share one clip push. A mask that yields
        // no clip is still remembered in currentMask, so clipPushed alone tells whether a pop is
        // due.
        if (mask != currentMask) {
            if (clipPushed) {
                worldList_.PopClip();
                clipPushed = false;
            }
            if (mask != nullptr) {
                if (const RectF* clip = MaskClipFor(*mask, worldToScreen)) {
                    worldList_.PushClip(*clip);
                    clipPushed = true;
                }
            }
            currentMask = mask;
        }
        drawable->Submit(DrawContext{worldList_, worldToScreen, ComposeKey(*drawable, outer, insideOuter),
                                     textures, sheets_});
        ++submitted_;
    }
    if (clipPushed) {
        worldList_.PopClip();
    }
    collecting_ = false;
    if (std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.drawable == nullptr; })) {
        // Closes the holes left by Unregister. The remaining entries keep their order, but their
        // slots shift and are rewritten.
        std::erase_if(entries_, [](const Entry& e) { return e.drawable == nullptr; });
        for (size_t i = 0; i < entries_.size(); ++i) {
            entries_[i].drawable->slot_ = i;
        }
    }
}

void RenderSystem::BuildFrame() {
    CollectWorld(CameraComponent::Main(world_));
    if (device_ == nullptr) {
        return;
    }
    buildingOverlays_ = true;
    // The size is read on each turn, so a pass added by another pass is built in this same frame.
    // The reference stays valid when the vector grows, because each Overlay lives in its own
    // allocation.
    for (size_t i = 0; i < overlays_.size(); ++i) {
        Overlay& overlay = *overlays_[i];
        if (overlay.removed) {
            continue;
        }
        overlay.list->Clear();
        overlay.pass(*overlay.list, *device_);
    }
    buildingOverlays_ = false;
    std::erase_if(overlays_, [](const auto& overlay) { return overlay->removed; });
    std::stable_sort(overlays_.begin(), overlays_.end(),
                     [](const auto& a, const auto& b) { return a->order < b->order; });
}

void RenderSystem::Render() {
    BuildFrame();
    if (device_ == nullptr) {
        return;
    }
    const CameraComponent* camera = CameraComponent::Main(world_);
    // Without a main camera the world list is empty, but overlays are still drawn over black.
    device_->Clear(camera != nullptr ? camera->BackgroundColor() : Color::Black());
    Flush();
}

void RenderSystem::Flush() {
    if (device_ == nullptr) {
        return;
    }
    worldList_.Flush(*device_);
    for (const auto& overlay : overlays_) {
        overlay->list->Flush(*device_);
    }
}

}  // namespace engine
