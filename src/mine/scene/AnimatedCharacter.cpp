/*
 * Gives a mine character access to its skeleton and passes skin and animation requests on to it.
 * Start looks the skeleton up, and the getters repeat the search while the handle is empty, so
 * calls made before Start work too. Without a skeleton the getters return null and the requests
 * return false.
 */
#include "mine/scene/AnimatedCharacter.h"

#include "engine/scene/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace deadrock {

void AnimatedCharacter::Start() {
    MineSceneBehaviour::Start();
    FindSkeleton();
}

// The object's own skeleton wins; children are searched only when it has none. The handle is
// overwritten either way, so an unsuccessful search leaves it empty.
void AnimatedCharacter::FindSkeleton() {
    engine::GameObject& self = GetGameObject();
    engine::SkeletonAnimation* found = self.GetComponent<engine::SkeletonAnimation>();
    if (found == nullptr) {
        for (engine::SkeletonAnimation* child :
             self.GetComponentsInChildren<engine::SkeletonAnimation>(true)) {
            // A child that is a character of its own keeps its skeleton.
            if (child->GetGameObject().GetComponent<AnimatedCharacter>() == nullptr) {
                found = child;
                break;
            }
        }
    }
    skeletonComponent_ = engine::Handle<engine::SkeletonAnimation>(found);
}

engine::SkeletonAnimation* AnimatedCharacter::GetSkeletonComponent() {
    // An empty handle costs a new search on each call, which lets a skeleton added later be picked
    // up.
    if (skeletonComponent_.Get() == nullptr) {
        FindSkeleton();
    }
    return skeletonComponent_.Get();
}

engine::AnimationState* AnimatedCharacter::GetAnimationState() {
    engine::SkeletonAnimation* skeleton = GetSkeletonComponent();
    return skeleton != nullptr ? &skeleton->GetAnimationState() : nullptr;
}

engine::Skeleton* AnimatedCharacter::GetSkeleton() {
    engine::SkeletonAnimation* skeleton = GetSkeletonComponent();
    return skeleton != nullptr ? &skeleton->GetSkeleton() : nullptr;
}

bool AnimatedCharacter::ApplySkin(std::string_view skin) {
    engine::Skeleton* skeleton = GetSkeleton();
    // An unchanged skin returns early, so the slots are not reset on repeated calls.
    if (skeleton == nullptr || skeleton->SkinName() == skin) {
        return false;
    }
    skeleton->SetSkin(skin);
    skeleton->SetSlotsToSetupPose();
    return true;
}

// False also when the animation state itself refuses the request.
bool AnimatedCharacter::Play(std::string_view animation, bool loop) {
    engine::AnimationState* state = GetAnimationState();
    return state != nullptr && state->SetAnimation(0, animation, loop);
}

bool AnimatedCharacter::Queue(std::string_view animation, bool loop) {
    engine::AnimationState* state = GetAnimationState();
    return state != nullptr && state->AddAnimation(0, animation, loop, 0.0f);
}

}  // namespace deadrock
