#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Handle.h"
#include "mine/scene/MineSceneBehaviour.h"

namespace engine {
class AnimationState;
class Skeleton;
class SkeletonAnimation;
}  // namespace engine

namespace deadrock {

// The base of the mine's skeletal characters (miners, cabin, piles, transporters, effects): it finds the
// character's skeleton once, on its own object or else the first child skeleton that is no character of
// its own, and hands it out. Subclasses play track 0 only.
class AnimatedCharacter : public MineSceneBehaviour {
public:
    void FindSkeleton();
    // Null while the character has no skeleton.
    engine::SkeletonAnimation* GetSkeletonComponent();
    engine::AnimationState* GetAnimationState();
    engine::Skeleton* GetSkeleton();

    // Sets a worker skin by name unless the character wears it already (the slots go back to the setup
    // pose); true when it changed.
    bool ApplySkin(std::string_view skin);
    // Plays on track 0; false without a skeleton.
    bool Play(std::string_view animation, bool loop);
    bool Queue(std::string_view animation, bool loop);

protected:
    void Start() override;

private:
    engine::Handle<engine::SkeletonAnimation> skeletonComponent_;
};

}  // namespace deadrock
