#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Object;

// The slot table behind weak handles. A slot holds a live object's address and a generation that moves on
// each time the slot is freed, so a handle to a destroyed object never resolves again, even after the slot
// has been given to a newer object. Single-threaded, like the rest of the game loop.
class HandleRegistry {
public:
    struct Id {
        uint32_t index = 0;
        uint32_t generation = 0;  // 0 never matches a slot
        bool operator==(const Id&) const = default;
        uint64_t Packed() const { return (static_cast<uint64_t>(index) << 32) | generation; }
    };

    static Id Acquire(Object* object);
    static void Release(Id id);

    static Object* Resolve(Id id) {
        if (id.index >= slots_.size()) {
            return nullptr;
        }
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

    // Number of objects currently alive (diagnostics and leak checks in tests).
    static size_t LiveCount() { return live_; }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    inline static std::vector<Slot> slots_;
    inline static std::vector<uint32_t> free_;
    inline static size_t live_ = 0;
};

}  // namespace engine
