#pragma once

namespace engine {

// How a filled image shows a part of itself (progress bars, cooldown clocks).
enum class FillMethod {
    Horizontal,  // a strip growing from the left or right edge
    Vertical,    // a strip growing from the bottom or top edge
    Radial360,   // a pie sweeping round the centre from an edge's midpoint
};

// Where a fill starts. Horizontal uses Left/Right, Vertical Bottom/Top (another value means the first of
// the pair); a radial fill starts at the midpoint of the named edge.
enum class FillOrigin { Left, Right, Bottom, Top };

}  // namespace engine
