#include "engine/scene/HandleRegistry.h"

#include <limits>

namespace engine {

HandleRegistry::Id HandleRegistry::Acquire(Object* object) {
    ++live_;
    if (!free_.empty()) {
        const uint32_t index = free_.back();
        free_.pop_back();
        slots_[index].object = object;
        return Id{index, slots_[index].generation};
    }
    slots_.push_back(Slot{object, 1});
    return Id{static_cast<uint32_t>(slots_.size() - 1), 1};
}

void HandleRegistry::Release(Id id) {
    if (id.index >= slots_.size() || slots_[id.index].generation != id.generation) {
        return;
    }
    --live_;
    Slot& slot = slots_[id.index];
    slot.object = nullptr;
    // A slot whose generation would wrap is retired rather than reused, so an ancient handle cannot
    // come back to life.
    if (slot.generation == std::numeric_limits<uint32_t>::max()) {
        return;
    }
    ++slot.generation;
    free_.push_back(id.index);
}

}  // namespace engine
