#pragma once

#include <optional>

#include "engine/math/RectF.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

// Clips the renderers of its object and of the object's descendants to a rectangle: the on-screen
// bounding box of the mask's shape. The shape is, by priority, an explicit local rectangle, the bounds of
// a sprite given to the mask, or the bounds of the renderer on the same object. Masks nest (the clips
// intersect).
class SpriteMask : public Component {
public:
    SpriteMask() = default;
    ~SpriteMask() override;

    // In the object's local units, y up (x, y the bottom-left corner).
    void SetLocalRect(const RectF& rect) { rect_ = rect; }
    void SetSprite(const Sprite& sprite) { sprite_ = sprite; }
    void ClearShape();
    const std::optional<Sprite>& GetSprite() const { return sprite_; }

    // The shape in local units; false when there is none (then the mask clips nothing).
    bool LocalShape(RectF& out) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<RectF> rect_;
    std::optional<Sprite> sprite_;
    bool registered_ = false;
};

}  // namespace engine
