#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/controller/GameBehaviour.h"
#include "core/data/Enums.h"
#include "core/data/tables/ItemsEntity.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/feedback/FlyingIconEffect.h"
#include "ui/widgets/CurrencyLabel.h"

namespace engine {
class World;
}

namespace deadrock {

// The reward popup: a small window with a title, a turning glow, the reward's picture (or a line of
// icons), and the amount. It bounces in, ignores its close button for the first moments, closes itself
// after a while, shrinks away and is destroyed, and then runs the action its opener gave. Each popup is
// a copy of the template "Prefabs/Effects/ReceiveEffect" and lives under the object tagged "effect".
class ReceiveEffect : public GameBehaviour {
public:
    static constexpr std::string_view kTemplatePath = "Prefabs/Effects/ReceiveEffect";
    static constexpr std::string_view kRewardSound = "Audios/Effect/tienbay";
    static constexpr std::string_view kGemPicture = "Images/UI/Purchase/super cash";
    static constexpr std::string_view kCashPicture = "Images/UI/Purchase/cash";

    // The popup's timings, seconds of game time.
    static constexpr float kAppearSeconds = 0.3f;
    static constexpr float kShownSeconds = 2.0f;
    static constexpr float kCloseSeconds = 0.2f;
    static constexpr float kWindowBounceSeconds = 1.0f;
    static constexpr float kWindowStartScale = 2.0f;
    static constexpr float kPictureSeconds = 0.5f;
    static constexpr float kGlowTurnSeconds = 5.0f;
    // Boost and chest pictures grow past their own size.
    static constexpr float kLargePictureScale = 1.5f;

    engine::Handle<engine::Button> closeButton;
    engine::Handle<FlyingIconEffect> flyingIcons;
    engine::Handle<engine::GameObject> window;
    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::Image> dim;
    engine::Handle<engine::Image> glow;
    engine::Handle<engine::Image> rewardImage;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> detailText;
    engine::Handle<CurrencyLabel> amountLabel;
    // The cash currency of the continent the reward belongs to; set by the opener before showing.
    ResourceType resourceType = ResourceType::Cash;

    bool appearing = false;
    bool closing = false;
    std::function<void()> onClosed;

    // Shows an inventory item as a reward; `closed` runs once the popup is gone.
    void ShowReward(const std::string& title, const ItemsEntity::Param& item, std::function<void()> closed);
    // Shows a picture growing to `scale` and a text, for rewards that are no item. Runs nothing at its end.
    void ShowText(const std::string& title, const std::string& spritePath, const std::string& text,
                  const engine::Vector3& scale);
    // Shrinks the panel away, then destroys the popup and runs `onClosed`; once only.
    void Close();
    // The close button: ignored while appearing or closing.
    void OnCloseClicked();

    // The picture an item type shows (empty for the types that show a line of icons or nothing).
    static std::string PictureFor(const ItemsEntity::Param& item);

    // Registers the popup's template (and the icon effect's) unless the world has it.
    static void RegisterTemplate(engine::World& world);

protected:
    void Awake() override;

private:
    void StartTimer();
    void StopTimer();
    void ShowPicture(const std::string& path, const engine::Vector3& scale);
    void Finish();
    engine::Routine Timer();
    void PlayRewardSound();

    uint64_t timer_ = 0;
};

}  // namespace deadrock
