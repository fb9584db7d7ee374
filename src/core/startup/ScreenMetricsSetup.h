#pragma once

#include "engine/scene/Component.h"

namespace deadrock {

// Fits ScreenMetrics to the device's screen when it is created, and logs the two aspects. The scene
// that carries it passes the screen's pixel size (the app shell knows it).
class ScreenMetricsSetup : public engine::Component {
public:
    ScreenMetricsSetup(int screenWidth, int screenHeight)
        : screenWidth_(screenWidth), screenHeight_(screenHeight) {}

protected:
    void Awake() override;
    void Update() override {}

private:
    int screenWidth_;
    int screenHeight_;
};

}  // namespace deadrock
