/*
 * Shows a downloaded avatar in place of a placeholder. Start measures the placeholder and hides
 * the object, LoadAvatar launches the Load routine, and Load waits for the download, restores the
 * scale and sets the sprite.
 */
#include "services/ranking/AvatarImageLoader.h"

#include <cmath>
#include <memory>

#include "engine/math/RectF.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "services/ranking/AvatarDownload.h"

namespace deadrock {

float AvatarImageLoader::RendererWidth() const {
    const engine::SpriteRenderer* renderer = spriteRenderer.Get();
    engine::RectF bounds;
    if (renderer == nullptr || !renderer->LocalBounds(bounds)) {
        return 0.0f;
    }
    // The absolute value keeps the width positive for a mirrored object: bounds 2 wide at an x
    // scale of -1.5 give 3.
    return bounds.w * std::abs(renderer->GetTransform().LossyScale().x);
}

void AvatarImageLoader::Start() {
    // The width has to be taken before the scale drops to 0 below, or a renderer on this object
    // would measure 0.
    if (spriteRenderer) {
        targetWidth = RendererWidth();
    } else if (const engine::Image* picture = image.Get()) {
        if (const auto* rect = picture->GetComponent<engine::RectTransform>()) {
            targetWidth = rect->Rect().w;
        }
    }
    startScale = GetTransform().LocalScale();
    // Hidden until a picture arrives.
    GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
}

void AvatarImageLoader::LoadAvatar(const UserInfoEntity::Param& param, int32_t slot) {
    (void)slot;
    user = param;
    // Stopping the earlier routine keeps its picture from arriving late and replacing the new one.
    if (routine_ != 0) {
        StopRoutine(routine_);
        routine_ = 0;
    }
    routine_ = StartRoutine(Load(user.UrlAvatar));
}

engine::Routine AvatarImageLoader::Load(std::string address) {
    // By the next frame LoadAvatar has stored the routine's id, so the resets to 0 below are not
    // overwritten by it.
    co_await engine::WaitNextFrame();
    std::shared_ptr<AvatarDownload::State> state = AvatarDownload::Start(address);
    if (state == nullptr) {
        routine_ = 0;
        co_return;
    }
    // The frame keeps the state; the wait only looks at it. (A shared_ptr captured in a temporary of the
    // co_await expression is released twice by g++ 12.)
    const AvatarDownload::State* waiting = state.get();
    co_await engine::WaitUntil([waiting] { return waiting->done; });
    // Cleared ahead of the exits below, so a later LoadAvatar does not stop a routine that has
    // already ended.
    routine_ = 0;
    std::shared_ptr<engine::Texture> texture = AvatarDownload::ToTexture(GetWorld(), *state, address);
    if (texture == nullptr) {
        co_return;
    }
    engine::Sprite sprite(texture, address);
    // Restored before the new width is measured, which would otherwise come out as 0 for a
    // renderer on this object.
    GetTransform().SetLocalScale(startScale);
    hasAvatar_ = true;
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) {
        renderer->SetSprite(sprite);
        // Scaled to the width the placeholder had; a renderer without width keeps its scale.
        const float width = RendererWidth();
        if (width > 0.0f && targetWidth > 0.0f && std::isfinite(targetWidth / width)) {
            // x and y share one factor, which keeps the picture's proportions: a target of 3 and a
            // new width of 6 halve both.
            const engine::Vector3 scale = renderer->GetTransform().LocalScale();
            const float factor = targetWidth / width;
            renderer->GetTransform().SetLocalScale({scale.x * factor, scale.y * factor, scale.z});
        }
        co_return;
    }
    if (engine::Image* picture = image.Get()) {
        picture->SetSprite(sprite);
    }
}

}  // namespace deadrock
