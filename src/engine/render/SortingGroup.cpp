/*
 * Gives each sorting group a process-wide id and enters it in the render system's lookup while it
 * is enabled. The id is taken at construction and kept through disabling until destruction.
 * Drawables inside the group combine its Key with their own layer and order.
 */
#include "engine/render/SortingGroup.h"

#include <vector>

#include "engine/io/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Group ids of live groups; freed ids are reused so a long session never runs out.
struct GroupIds {
    std::vector<uint16_t> freed;
    uint32_t next = 1;

    uint16_t Take() {
        if (!freed.empty()) {
            const uint16_t id = freed.back();
            freed.pop_back();
            return id;
        }
        // The counter is wider than an id, so it can step past 65535 and stay there instead of
        // wrapping round to 0.
        if (next > UINT16_MAX) {
            LogError("more than {} sorting groups at once; this one does not group", UINT16_MAX);
            return 0;
        }
        return static_cast<uint16_t>(next++);
    }
    void Give(uint16_t id) {
        // 0 was never a real id and must not be handed out as one.
        if (id != 0) {
            freed.push_back(id);
        }
    }
};

GroupIds& Ids() {
    static GroupIds ids;
    return ids;
}

}  // namespace

SortingGroup::SortingGroup() : id_(Ids().Take()) {}

SortingGroup::SortingGroup(int sortingOrder) : SortingGroup() {
    order_ = sortingOrder;
}

SortingGroup::~SortingGroup() {
    if (registered_) {
        if (RenderSystem* system = GetWorld().FindSystem<RenderSystem>()) {
            system->UnregisterGroup(*this);
        }
    }
    Ids().Give(id_);
}

int SortingGroup::SortingLayerValue() const {
    return GetWorld().System<RenderSystem>().SortingLayerValue(layerName_);
}

SortingGroupKey SortingGroup::Key() const {
    return {SortingLayerValue(), order_, id_};
}

void SortingGroup::OnEnable() {
    GetWorld().System<RenderSystem>().RegisterGroup(*this);
    registered_ = true;
}

void SortingGroup::OnDisable() {
    // FindSystem may yield null, in which case there is nothing to unregister from.
    if (RenderSystem* system = GetWorld().FindSystem<RenderSystem>()) {
        system->UnregisterGroup(*this);
    }
    registered_ = false;
}

}  // namespace engine
