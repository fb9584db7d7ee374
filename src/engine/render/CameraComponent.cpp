/*
 * Keeps one list of enabled cameras for the whole process and brings a camera's view up to date
 * when it is asked for. Enabling adds a camera to the list, disabling or destroying removes it,
 * and Main searches it. Position and width fit reach camera_ only through View.
 */
#include "engine/render/CameraComponent.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/io/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Enabled cameras of every world, in enabling order.
std::vector<CameraComponent*>& Cameras() {
    static std::vector<CameraComponent*> cameras;
    return cameras;
}

}  // namespace

// A camera destroyed while still listed would leave Main a dangling pointer.
CameraComponent::~CameraComponent() {
    if (registered_) {
        std::erase(Cameras(), this);
    }
}

// Tagged cameras win at once; the first camera of this world is remembered as the fallback. The
// list mixes worlds, hence the filter.
CameraComponent* CameraComponent::Main(const World& world) {
    CameraComponent* first = nullptr;
    for (CameraComponent* camera : Cameras()) {
        if (&camera->GetWorld() != &world) {
            continue;
        }
        if (camera->GetGameObject().CompareTag("MainCamera")) {
            return camera;
        }
        if (first == nullptr) {
            first = camera;
        }
    }
    return first;
}

CameraComponent* CameraComponent::Main() {
    const World* world = World::Current();
    return world != nullptr ? Main(*world) : nullptr;
}

float CameraComponent::OrthographicSize() const {
    return View().orthographicSize;
}

void CameraComponent::SetOrthographicSize(float halfHeight) {
    if (!std::isfinite(halfHeight) || halfHeight <= 0.0f) {
        LogWarning("camera size {} refused", halfHeight);
        return;
    }
    // Zero switches the width fit off; otherwise the next View would overwrite the size set here.
    fitWidth_ = 0.0f;
    camera_.orthographicSize = halfHeight;
}

void CameraComponent::FitWidth(float worldWidth) {
    if (!std::isfinite(worldWidth) || worldWidth <= 0.0f) {
        LogWarning("camera width {} refused", worldWidth);
        return;
    }
    // Only stored here: View applies it on each call, so the fit follows later changes of screen
    // size.
    fitWidth_ = worldWidth;
}

void CameraComponent::SetScreenSize(int width, int height) {
    camera_.SetScreenSize(width, height);
}

// Const, yet it refreshes the mutable camera_. The reference is to that one object, so a later
// call changes what an earlier caller holds.
const Camera2D& CameraComponent::View() const {
    const Vector3 position = GetTransform().Position();
    camera_.position = {position.x, position.y};
    if (fitWidth_ > 0.0f) {
        camera_.FitWidth(fitWidth_);
    }
    return camera_;
}

void CameraComponent::OnEnable() {
    // The flag keeps a camera from being listed twice.
    if (!registered_) {
        Cameras().push_back(this);
        registered_ = true;
    }
    // The screen's size from the start, not only from the first drawn frame: whatever maps the world to
    // the screen before then (labels that follow scene objects, headless runs that skip drawing) needs it.
    if (const RenderSystem* render = GetWorld().FindSystem<RenderSystem>()) {
        if (const RenderDevice* device = render->Device()) {
            SetScreenSize(device->Width(), device->Height());
        }
    }
}

void CameraComponent::OnDisable() {
    std::erase(Cameras(), this);
    registered_ = false;
}

}  // namespace engine
