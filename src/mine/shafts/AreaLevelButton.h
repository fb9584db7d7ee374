#pragma once

#include <cstdint>

#include "engine/scene/Handle.h"
#include "ui/widgets/WorldButton.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace deadrock {

// The level sign over a shaft, the elevator and the warehouse: "Level\n{n}", up to three bobbing arrows
// for how many levels the current cash buys, and the way into the area's upgrade dialog.
class AreaLevelButton : public WorldButton {
public:
    static constexpr float kBobHeight = 0.07f;
    static constexpr float kBobSeconds = 0.65f;

    engine::Handle<engine::GameObject> arrowHolder;
    engine::Handle<engine::Text> levelText;

    void SetLevel(int32_t level);
    int32_t ShownLevel() const { return level_; }
    void SetAffordableLevels(int32_t count);
    // The last n children of the arrow holder show.
    void ShowArrows(int32_t n);
    int32_t ShownArrows() const { return arrows_; }

protected:
    void Start() override;

private:
    int32_t level_ = 0;
    int32_t arrows_ = 0;
};

}  // namespace deadrock
