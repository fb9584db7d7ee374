#pragma once

#include "engine/render/SortKey.h"

namespace engine {

class DrawList;
class UiSystem;

// What a graphic needs to add itself to the frame's drawing.
struct UiDrawContext {
    DrawList& list;
    UiSystem& ui;
    SortKey key;
    float canvasScale = 1.0f;  // screen pixels per canvas unit
    double realTime = 0.0;     // seconds, for blinking carets
};

}  // namespace engine
