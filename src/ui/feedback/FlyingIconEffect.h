#pragma once

#include <cstdint>
#include <string_view>

#include "core/controller/GameBehaviour.h"
#include "core/data/Enums.h"
#include "core/services/FlyingIconKind.h"
#include "core/services/IFlyingIconService.h"
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/widgets/CurrencyLabel.h"

namespace engine {
class World;
}

namespace deadrock {

// Bursts small currency icons out of a point and flies each to the counter of that currency at the top
// of the screen. The icons live under the object tagged "effect", so they finish their flight whatever
// becomes of the object that started them. Counters are found by tag for every request; a request whose
// counter is nowhere sends nothing. The GameController carries one for the wallet operations; every
// reward popup makes its own from the template.
class FlyingIconEffect : public GameBehaviour, public IFlyingIconService {
public:
    static constexpr std::string_view kTemplatePath = "Prefabs/Effects/CashFlyEff";
    static constexpr std::string_view kEffectTag = "effect";
    static constexpr std::string_view kSuperCashCounterTag = "supercashicon";
    static constexpr std::string_view kCashCounterTag = "cashicon";
    static constexpr std::string_view kChestCounterTag = "chest_icon";
    // By continent.
    static constexpr std::string_view kContinentCashCounterTags[kContinentCount] = {
        "grasscashicon", "sandcashicon", "sakuracashicon"};
    static constexpr std::string_view kSkillPointCounterTags[kContinentCount] = {
        "grass_skill_icon", "sand_skill_icon", "sakura_skill_icon"};
    static constexpr std::string_view kIconName = "FlyingIcon";

    // Timings of one icon: the wait per place in the burst, the burst, the flight, the bump on arrival.
    static constexpr float kStagger = 0.03f;
    static constexpr float kBurstSeconds = 0.7f;
    static constexpr float kFlightSeconds = 0.6f;
    static constexpr float kBumpSeconds = 0.02f;
    static constexpr float kBumpScale = 1.3f;

    // The icon copied for every flying icon (its copies show the icon tag only).
    engine::Handle<CurrencyLabel> iconPrototype;
    // Icons sent when the caller asks for 0.
    int32_t defaultCount = 30;
    // The counter of the last request, and the layer the icons fly in.
    engine::Handle<engine::GameObject> targetCounter;
    engine::Handle<engine::GameObject> flyRoot;

    // Starts `count` icons (0: defaultCount; below 0: none) of `type` from `source` (empty: around the
    // effect layer's centre) towards the counter of `kind`; returns at once.
    void FlyIcons(ResourceType type, engine::Handle<engine::GameObject> source, FlyingIconKind kind,
                  int32_t count) override;
    // Cash icons of the current continent, the default count.
    void FlyIconsFromSelf(engine::Handle<engine::GameObject> source, FlyingIconKind kind);

    // The counter the icons of a kind fly to, with the fallbacks of cash and skill points; nullptr when
    // none is in the loaded scenes. Kind 0 always flies gems, whatever the type.
    static engine::GameObject* FindCounter(const engine::World& world, ResourceType type,
                                           FlyingIconKind kind);

    // Where an object's origin lies in the local space of `layer`: through the screen when both are
    // interface elements (or the object is seen by the main camera), else by the two transforms. Nothing
    // is re-parented.
    static engine::Vec2 PointIn(engine::GameObject& layer, engine::GameObject& object);

    // Registers the effect's template ("Prefabs/Effects/CashFlyEff") unless the world has it.
    static void RegisterTemplate(engine::World& world);
    // A new effect from the template under `parent`.
    static FlyingIconEffect* Create(engine::World& world, engine::GameObject* parent);

protected:
    void Awake() override;

private:
    engine::GameObject* FindFlyRoot();
    engine::GameObject& CopyIcon(engine::GameObject& layer);
};

}  // namespace deadrock
