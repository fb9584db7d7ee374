#pragma once

namespace engine {
class GameObject;
}

namespace deadrock {

class MineController;

// The mine's interface canvas: the top bar (cash, currency name, idle income per second, gems, the
// mine badge), the HUD buttons down the right, the side buttons down the left, the scroll buttons and
// the rate button. It wires the controller's references; the controller hides and shows them.
class MineHud {
public:
    MineHud() = delete;

    static constexpr int kCanvasOrder = 10;
    static constexpr int kLabelCanvasOrder = -10;
    // The HUD buttons, from the top right down (canvas units from the top-left corner).
    static constexpr float kButtonX = 990.0f;
    static constexpr float kFirstButtonY = 300.0f;
    static constexpr float kButtonStep = 160.0f;
    static constexpr float kButtonSize = 140.0f;
    // The side buttons start below the surface, so that the resting cabin stays free to tap.
    static constexpr float kFirstSideButtonY = 780.0f;

    static void Build(engine::GameObject& root, MineController& controller);
};

}  // namespace deadrock
