#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace deadrock {

// A small animator with one boolean parameter, "isChangeScene": setting it to true plays the continent
// change once (the clouds over the unlocked band part and fade, then the claim button pops in); setting
// it to false puts the clouds back as they are.
class ContinentChangeAnimator : public engine::Component {
public:
    static constexpr std::string_view kParameter = "isChangeScene";
    static constexpr float kCloudSeconds = 0.8f;
    static constexpr float kPopSeconds = 0.3f;

    engine::Handle<engine::Image> leftCloud;
    engine::Handle<engine::Image> rightCloud;
    engine::Handle<engine::GameObject> lock;
    engine::Handle<engine::GameObject> claimButton;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    bool IsPlaying() const { return sequence_.IsActive(); }

private:
    bool changeScene_ = false;
    engine::Sequence sequence_;
};

}  // namespace deadrock
