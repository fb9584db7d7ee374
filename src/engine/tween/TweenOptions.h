#pragma once

namespace engine {

// What happens when a looping tween reaches its end.
enum class LoopType {
    Restart,      // jump back to the start value
    Yoyo,         // play backwards, then forwards again
    Incremental,  // carry on from the end value by the same change
};

// How a rotation tween reaches its angle.
enum class RotateMode {
    Shortest,   // the short way round (at most half a turn)
    Beyond360,  // through the literal angle difference, whole turns included
};

}  // namespace engine
