#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

namespace engine {
class RectTransform;
}

namespace deadrock {

// A decoration of UI images: five vertical pairs that scroll upwards without end, two diagonal pairs
// that slide down across each other, and two images that drift towards a target while they fade and
// shrink, over and over. The pairs run only while scrollEnabled is set; otherwise they are paused where
// their first lap placed them, while the drifting images keep moving.
class LoopingImageScroller : public engine::Component {
public:
    // Seconds per canvas unit of a vertical lap (a pair 300 high laps in 4.5 s).
    static constexpr float kVerticalSecondsPerUnit = 0.015f;
    static constexpr float kDiagonalLeadSeconds = 20.0f;
    static constexpr float kDiagonalFollowDelay = 13.0f;
    static constexpr float kDiagonalFollowSeconds = 7.0f;

    // Pairs 0-1, 2-3, 4-5, 6-7, 8-9; the first of each pair leads.
    std::array<engine::Handle<engine::Image>, 10> verticalImages;
    // Pairs 0-1 and 2-3.
    std::array<engine::Handle<engine::Image>, 4> diagonalImages;
    std::array<engine::Handle<engine::Image>, 2> driftImages;
    engine::Handle<engine::GameObject> driftTarget;
    bool scrollEnabled = false;

    void StartAllPairs();
    void StartVerticalPair(engine::Image& a, engine::Image& b);
    void StartDiagonalPair(engine::Image& a, engine::Image& b);
    void ScrollVerticalPair(engine::Image& a, engine::Image& b, float baseY);
    void ScrollDiagonalPair(engine::Image& a, engine::Image& b, float x0, float y0, float w);
    void PauseAllPairs();
    void StartDrift(engine::Image& image, float seconds);

protected:
    void Awake() override;
};

}  // namespace deadrock
