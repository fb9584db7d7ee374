#pragma once

#include <functional>

namespace engine {

// What a suspended routine waits for before it runs on.
struct RoutineWait {
    enum class Kind {
        NextFrame,    // the routine pass of the next frame
        GameSeconds,  // scaled time; frozen while the time scale is 0
        RealSeconds,  // real time
        EndOfFrame,   // after LateUpdate and the late hooks of the current frame
        Until,        // checked once per frame until true
    };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> predicate;
};

}  // namespace engine
