/*
 * Plays the continent change as one tween sequence: the lock goes at once, both clouds fade
 * together, then a callback hides them and shows the claim button at zero scale for the closing
 * pop. Setting the value it already has does nothing, so a replay needs a false in between.
 */
#include "progression/worldmap/ContinentChangeAnimator.h"

#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"

namespace deadrock {

void ContinentChangeAnimator::SetBool(std::string_view name, bool value) {
    if (name != kParameter || value == changeScene_) {
        return;
    }
    changeScene_ = value;
    sequence_.Kill();
    engine::Image* left = leftCloud.Get();
    engine::Image* right = rightCloud.Get();
    engine::GameObject* claim = claimButton.Get();
    if (!value) {
        // Only the clouds are restored, active and fully opaque; the lock and the claim button
        // stay as they are.
        for (engine::Image* cloud : {left, right}) {
            if (cloud != nullptr) {
                cloud->GetGameObject().SetActive(true);
                cloud->color.a = 1.0f;
            }
        }
        return;
    }
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    sequence_ = tweens.CreateSequence();
    if (engine::GameObject* padlock = lock.Get()) {
        padlock->SetActive(false);
    }
    for (engine::Image* cloud : {left, right}) {
        if (cloud != nullptr) {
            sequence_.Join(tweens.Fade(*cloud, 0.0f, kCloudSeconds));
        }
    }
    // The callback runs after the fade, when these objects may be gone, so it keeps handles and
    // looks each one up again.
    engine::Handle<engine::Image> leftHandle = leftCloud;
    engine::Handle<engine::Image> rightHandle = rightCloud;
    engine::Handle<engine::GameObject> claimHandle = claimButton;
    sequence_.AppendCallback([leftHandle, rightHandle, claimHandle] {
        for (engine::Image* cloud : {leftHandle.Get(), rightHandle.Get()}) {
            if (cloud != nullptr) {
                cloud->GetGameObject().SetActive(false);
            }
        }
        if (engine::GameObject* button = claimHandle.Get()) {
            button->SetActive(true);
            button->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
        }
    });
    if (claim != nullptr) {
        sequence_.Append(tweens.Scale(claim->GetTransform(), 1.0f, kPopSeconds));
    }
}

bool ContinentChangeAnimator::GetBool(std::string_view name) const {
    return name == kParameter && changeScene_;
}

}  // namespace deadrock
