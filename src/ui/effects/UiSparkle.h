#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
}

namespace deadrock {

// A star that appears at a random spot of an area, grows and fades in, shrinks and fades out, and comes
// back elsewhere after a pause.
class UiSparkle : public engine::Component {
public:
    float duration = 1.5f;

    // `origin` is the area's top-left corner (y up), `area` its width and height in pixels.
    void Play(engine::Vec2 origin, engine::Vec2 area);

    // The pause before each appearance, drawn once per Play.
    float Interval() const { return interval_; }

protected:
    void OnDestroy() override;

private:
    void PlaceAtRandom();

    engine::Vec2 origin_{0.0f, 0.0f};
    engine::Vec2 area_{0.0f, 0.0f};
    float interval_ = 0.0f;
    engine::Sequence sequence_;
};

}  // namespace deadrock
