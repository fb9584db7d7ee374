#pragma once

namespace deadrock {

// The drag scrolling of the mine view, as the tutorial switches it: found on the main camera of the mine.
class IMineViewScroll {
public:
    virtual ~IMineViewScroll() = default;

    virtual void SetScrollingEnabled(bool enabled) = 0;
    virtual bool ScrollingEnabled() const = 0;
    // Moves the view (within its limits) so that the world height `worldY` is in its middle.
    virtual void ScrollToShow(float worldY) = 0;
};

}  // namespace deadrock
