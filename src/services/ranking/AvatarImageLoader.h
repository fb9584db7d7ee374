#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "services/ranking/UserInfoEntity.h"

namespace deadrock {

// A friend's picture placed in the world (a sprite renderer) or in the interface (an image): hidden (scale
// 0) until the picture arrives, then shown at its first scale, a world picture scaled to the width its
// renderer had. The fetch runs on the loader and ends with it; a new LoadAvatar replaces the one before.
class AvatarImageLoader : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> spriteRenderer;  // optional
    engine::Handle<engine::Image> image;                    // optional
    UserInfoEntity::Param user;
    float targetWidth = 0.0f;
    engine::Vector3 startScale = engine::Vector3::One();

    // The slot is the holder's; the loader does not use it.
    void LoadAvatar(const UserInfoEntity::Param& param, int32_t slot);
    bool HasAvatar() const { return hasAvatar_; }

protected:
    void Start() override;

private:
    engine::Routine Load(std::string address);
    // The renderer's width in the world; 0 without a sprite.
    float RendererWidth() const;

    uint64_t routine_ = 0;
    bool hasAvatar_ = false;
};

}  // namespace deadrock
