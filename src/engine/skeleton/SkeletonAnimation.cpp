/*
 * Carries a skeleton through the frame: Update advances the animation state, LateUpdate poses the
 * skeleton from it, and Draw builds a mesh of that pose and writes it into the draw list. SetData
 * rebuilds the skeleton, the state and the image table together because all three depend on the
 * same data. Images are looked up when an attachment is first drawn and kept until the data or the
 * texture cache changes.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <cmath>

#include "engine/io/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteSheets.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "engine/time/Time.h"

namespace engine {

// Null data is fine: Skeleton puts an empty one in its place, so skeleton_ and state_ exist after
// every constructor and the other methods use them unchecked.
SkeletonAnimation::SkeletonAnimation() : SkeletonAnimation(std::shared_ptr<const SkeletonData>{}) {}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) {
    SetData(std::move(data));
}

SkeletonAnimation::SkeletonAnimation(std::string_view resourcePath)
    : SkeletonAnimation(SkeletonDataCache::Get(resourcePath)) {}

SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::SetData(std::shared_ptr<const SkeletonData> data) {
    if (updating_) {
        // The animation state is running its callbacks; replacing it now would pull it from under them.
        pendingData_ = std::move(data);
        // The flag is separate from the pointer because null is a valid request too. A second
        // request during the same update replaces the first.
        hasPendingData_ = true;
        return;
    }
    // The tint survives a change of data; the first call, from the constructor, has no skeleton
    // yet and starts white.
    const SkeletonColor color = skeleton_ ? skeleton_->Color() : SkeletonColor::White();
    skeleton_ = std::make_unique<Skeleton>(std::move(data));
    skeleton_->SetColor(color);
    // The data comes from the skeleton, since the parameter has been moved from and may have been
    // null; both then share one object.
    state_ = std::make_unique<AnimationState>(skeleton_->SharedData());
    images_.assign(skeleton_->Data().Attachments().size(), Image{});
    mesh_.Clear();
}

void SkeletonAnimation::ApplyPendingData() {
    if (hasPendingData_) {
        hasPendingData_ = false;
        SetData(std::move(pendingData_));
    }
}

void SkeletonAnimation::SetTimeScale(float scale) {
    if (std::isfinite(scale) && scale >= 0.0f) {
        timeScale_ = scale;
    }
}

Color SkeletonAnimation::GetColor() const {
    return skeleton_->Color();
}

void SkeletonAnimation::SetColor(const Color& color) {
    skeleton_->SetColor(color);
}

TweenColor SkeletonAnimation::GetTweenColor() const {
    return GetColor();
}

void SkeletonAnimation::SetTweenColor(const TweenColor& color) {
    SetColor(color);
}

void SkeletonAnimation::Update() {
    const Time& time = GetTime();
    const float delta = unscaledTime_ ? time.UnscaledDeltaTime() : time.DeltaTime();
    // The flag covers exactly the call that runs the callbacks. It must be down again before
    // ApplyPendingData, or SetData would only put the request off once more.
    updating_ = true;
    state_->Update(delta * timeScale_);
    updating_ = false;
    ApplyPendingData();
}

void SkeletonAnimation::LateUpdate() {
    Pose();
}

void SkeletonAnimation::Pose() {
    state_->Apply(*skeleton_);
}

const SkeletonAnimation::Image& SkeletonAnimation::Resolve(int attachment, TextureCache& textures,
                                                           SpriteSheets* sheets) {
    if (imagesFrom_ != textures.Serial()) {
        // Another renderer: textures of the old one cannot be drawn with it (and may be gone).
        images_.assign(images_.size(), Image{});
        imagesFrom_ = textures.Serial();
    }
    Image& image = images_[attachment];
    if (image.resolved) {
        return image;
    }
    // Set before the lookup, so a missing region is logged once and not on every frame.
    image.resolved = true;
    const AttachmentData& data = skeleton_->Data().Attachments()[attachment];
    if (!data.image.empty()) {
        image.texture = textures.Get(data.image);
        // A standalone image uses its whole texture, while a sheet sprite brings the rectangle it
        // occupies.
        image.uv = {0.0f, 0.0f, 1.0f, 1.0f};
    } else if (sheets) {
        if (const Sprite* sprite = sheets->Find(data.atlas, data.region)) {
            image.texture = sprite->GetTexture();
            image.uv = sprite->UvRect();
        } else {
            LogWarning("skeleton {}: no region \"{}\" in sprite sheet \"{}\"", skeleton_->Data().Name(),
                       data.region, data.atlas);
        }
    }
    return image;
}

void SkeletonAnimation::Draw(DrawList& list, const Affine2D& spaceToScreen, TextureCache& textures,
                             SpriteSheets* sheets) {
    // The mesh stays in world or canvas units; the mapping to screen pixels is applied to each
    // vertex as it is copied below.
    BuildMesh(*skeleton_, GetTransform().WorldMatrix2D(), mesh_);
    const Texture* open = nullptr;
    MeshBuffer* buffer = nullptr;
    for (const SkeletonMeshPart& part : mesh_.parts) {
        const Image& image = Resolve(part.attachment, textures, sheets);
        // A skipped part leaves the open item alone, so parts on either side of it can still share
        // one.
        if (!image.texture || !image.texture->IsValid()) {
            continue;
        }
        // Neighbouring attachments of one image go into one item; sort ties keep the slot order.
        if (image.texture.get() != open) {
            if (buffer) {
                list.End();
            }
            buffer = &list.Begin(sortKey_, image.texture->Handle());
            open = image.texture.get();
        }
        // Taken before this part's vertices are added. Mesh indices count from the start of the
        // whole mesh, so they are shifted: with base 8 and vertexStart 12, index 14 becomes 10.
        const int base = buffer->VertexCount();
        for (uint32_t i = 0; i < part.vertexCount; ++i) {
            const SkeletonVertex& v = mesh_.vertices[part.vertexStart + i];
            const Vec2 p = spaceToScreen.Apply({v.x, v.y});
            SDL_Vertex out;
            out.position = {p.x, p.y};
            out.color = v.color.ToSdl();
            // Maps the part's texture coordinates into the image's rectangle: u 0.5 in one
            // starting at 0.5 with width 0.25 gives 0.625.
            out.tex_coord = {image.uv.x + v.u * image.uv.w, image.uv.y + v.v * image.uv.h};
            buffer->vertices.push_back(out);
        }
        for (uint32_t i = 0; i < part.indexCount; ++i) {
            buffer->indices.push_back(base + mesh_.indices[part.indexStart + i] -
                                      static_cast<int>(part.vertexStart));
        }
    }
    // The last item is still open here; without a drawable part none was begun.
    if (buffer) {
        list.End();
    }
}

void SkeletonAnimation::DrawAll(World& world, SkeletonDrawSpace space, DrawList& list,
                                const Affine2D& spaceToScreen, TextureCache& textures, SpriteSheets* sheets) {
    world.VisitObjects(false, [&](GameObject& object) {
        object.ForEachComponent<SkeletonAnimation>([&](SkeletonAnimation& skeleton) {
            if (skeleton.IsActiveAndEnabled() && skeleton.DrawSpace() == space) {
                skeleton.Draw(list, spaceToScreen, textures, sheets);
            }
        });
        return true;
    });
}

}  // namespace engine
