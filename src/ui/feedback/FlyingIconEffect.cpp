/*
 * Turns one request into a burst of short-lived icon objects. FlyIcons picks the counter by tag,
 * finds the layer, converts both ends into the layer's local space, and gives each icon its own
 * tween sequence that shows, moves, bumps and finally destroys it. The currency travels through
 * shared state: FlyIcons writes it to the prototype label, and CopyIcon reads it back for each
 * copy, so the prototype must be set before the copying starts. Nothing waits for the icons, and
 * no list of them is kept.
 */
#include "ui/feedback/FlyingIconEffect.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/render/CameraComponent.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace deadrock {

namespace {

// The spread of the start point when no source is given, and of the burst, in layer units; the upper
// bounds are excluded.
constexpr int kStartJitter = 20;
// Whole-number offsets: across, a draw runs from -350 to 349.
constexpr int kBurstAcross = 350;
constexpr int kBurstUpDown = 300;

// The prototype of the template: an icon-only label about as big as a counter's icon.
constexpr engine::Vec2 kIconSize{96.0f, 96.0f};
constexpr float kIconFontSize = 84.0f;

// Cash types use the continent number as their enum value. Other types map to continent 0, because
// the result indexes the tag arrays without a further check.
int32_t ContinentOfCash(ResourceType type) {
    const auto value = static_cast<int32_t>(type);
    return IsContinent(value) ? value : 0;
}

// Skill point types follow SkillPoint in continent order, so the type two past SkillPoint gives
// continent 2, whose counter tag is "sakura_skill_icon". Types outside that run map to 0.
int32_t ContinentOfSkillPoints(ResourceType type) {
    const int32_t value = static_cast<int32_t>(type) - static_cast<int32_t>(ResourceType::SkillPoint);
    return IsContinent(value) ? value : 0;
}

engine::GameObject* FirstWithTag(const engine::World& world, std::string_view tag) {
    return world.FindWithTag(tag);
}

// Prefers the continent's own counter and falls back to the shared cash counter, which may be
// absent too; callers must expect nullptr.
engine::GameObject* CashCounter(const engine::World& world, int32_t continent) {
    if (engine::GameObject* counter = FirstWithTag(
            world, FlyingIconEffect::kContinentCashCounterTags[static_cast<size_t>(continent)])) {
        return counter;
    }
    return FirstWithTag(world, FlyingIconEffect::kCashCounterTag);
}

}  // namespace

void FlyingIconEffect::Awake() {
    GameBehaviour::Awake();
    FindFlyRoot();
}

engine::GameObject* FlyingIconEffect::FindFlyRoot() {
    // The layer may come with a later scene than the effect (the controller's effect is made in "Init").
    if (flyRoot.Get() == nullptr || flyRoot->IsDestroyPending()) {
        // A failed search leaves the handle empty, so the next request searches again.
        flyRoot = GetWorld().FindWithTag(kEffectTag);
    }
    return flyRoot.Get();
}

engine::GameObject* FlyingIconEffect::FindCounter(const engine::World& world, ResourceType type,
                                                  FlyingIconKind kind) {
    switch (kind) {
        case FlyingIconKind::SuperCash:
            return FirstWithTag(world, kSuperCashCounterTag);
        case FlyingIconKind::IdleCash:
        case FlyingIconKind::Cash:
            return CashCounter(world, ContinentOfCash(type));
        case FlyingIconKind::SkillPoints: {
            const int32_t continent = ContinentOfSkillPoints(type);
            if (engine::GameObject* counter =
                    FirstWithTag(world, kSkillPointCounterTags[static_cast<size_t>(continent)])) {
                return counter;
            }
            // Without a skill point counter the icons go to the cash counter of the same
            // continent.
            return CashCounter(world, continent);
        }
        case FlyingIconKind::Chests:
            return FirstWithTag(world, kChestCounterTag);
    }
    return nullptr;
}

engine::Vec2 FlyingIconEffect::PointIn(engine::GameObject& layer, engine::GameObject& object) {
    auto* layerRect = layer.GetComponent<engine::RectTransform>();
    if (layerRect != nullptr) {
        if (auto* rect = object.GetComponent<engine::RectTransform>()) {
            return layerRect->ScreenToLocal(rect->LocalToScreenPoint({0.0f, 0.0f}));
        }
        // An object without a RectTransform lies in the world, so the main camera projects its x
        // and y to the screen first.
        if (engine::CameraComponent* camera = engine::CameraComponent::Main()) {
            const engine::Vector3 world = object.GetTransform().Position();
            return layerRect->ScreenToLocal(camera->WorldToScreen({world.x, world.y}));
        }
    }
    // Reached when the layer has no RectTransform, or when a world object has no main camera to
    // project it.
    const engine::Vector3 local =
        layer.GetTransform().InverseTransformPoint(object.GetTransform().Position());
    return {local.x, local.y};
}

void FlyingIconEffect::FlyIconsFromSelf(engine::Handle<engine::GameObject> source, FlyingIconKind kind) {
    FlyIcons(CurrentCashType(), source, kind, 0);
}

void FlyingIconEffect::FlyIcons(ResourceType type, engine::Handle<engine::GameObject> source,
                                FlyingIconKind kind, int32_t count) {
    if (kind == FlyingIconKind::SuperCash) {
        type = ResourceType::SuperCash;
    }
    // Has to happen before the loop below, since CopyIcon takes the currency from this label.
    if (CurrencyLabel* prototype = iconPrototype.Get()) {
        prototype->showText = false;
        prototype->SetResourceType(type);
    }
    // Stored even when the search fails, so targetCounter then becomes empty instead of keeping
    // the counter of an earlier request.
    targetCounter = FindCounter(GetWorld(), type, kind);
    engine::GameObject* counter = targetCounter.Get();
    engine::GameObject* layer = FindFlyRoot();
    if (counter == nullptr) {
        return;
    }
    if (layer == nullptr) {
        engine::LogWarning("no object tagged \"{}\": the icons have nowhere to fly", kEffectTag);
        return;
    }
    if (count == 0) {
        count = defaultCount;
    }
    engine::Random& random = engine::Random::Current();
    engine::Vec2 start;
    if (engine::GameObject* origin = source.Get()) {
        start = PointIn(*layer, *origin);
    } else {
        start.x = static_cast<float>(random.Range(-kStartJitter, kStartJitter));
        start.y = static_cast<float>(random.Range(-kStartJitter, kStartJitter));
    }
    // Only a negative count, or a defaultCount below 1, gets here with nothing to send.
    if (count < 1) {
        return;
    }
    // Measured once per request: the icons head for where the counter is now and don't follow it
    // if it moves later.
    const engine::Vec2 target = PointIn(*layer, *counter);
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    for (int32_t k = count; k >= 1; --k) {
        engine::GameObject& icon = CopyIcon(*layer);
        engine::Transform& transform = icon.GetTransform();
        transform.SetLocalPosition({start.x, start.y, 0.0f});
        transform.SetLocalScale(engine::Vector3::One());
        const engine::Vec2 burst{static_cast<float>(random.Range(-kBurstAcross, kBurstAcross)),
                                 static_cast<float>(random.Range(-kBurstUpDown, kBurstUpDown))};
        // The callbacks run later, when the icon may already be gone, so they hold a handle and
        // check it instead of keeping a pointer.
        engine::Handle<engine::GameObject> handle(&icon);
        engine::Sequence sequence = tweens.CreateSequence();
        sequence.SetTarget(icon);
        // The first icon made waits longest. With 30 icons the waits run from 0.9 s down to 0.03
        // s, and the last arrival ends after 0.9 + 0.7 + 0.6 + 2 * 0.02 = 2.24 s.
        sequence.AppendInterval(static_cast<float>(k) * kStagger);
        sequence.AppendCallback([handle] {
            if (engine::GameObject* shown = handle.Get()) {
                shown->SetActive(true);
            }
        });
        // The burst offset is relative to the start: from (10, -5) with a burst of (100, 50) the
        // icon first moves to (110, 45), then on to the counter.
        sequence.Append(
            tweens.LocalMove(transform, {start.x + burst.x, start.y + burst.y, 0.0f}, kBurstSeconds));
        sequence.Append(tweens.LocalMove(transform, {target.x, target.y, 0.0f}, kFlightSeconds));
        sequence.Append(tweens.Scale(transform, kBumpScale, kBumpSeconds));
        sequence.Append(tweens.Scale(transform, 1.0f, kBumpSeconds));
        sequence.OnComplete([handle] {
            if (engine::GameObject* done = handle.Get()) {
                done->Destroy();
            }
        });
    }
}

// Builds the copy from scratch and takes over only the prototype's size, font size, colour and
// currency. Without a prototype it uses the built-in sizes and the Cash icon.
engine::GameObject& FlyingIconEffect::CopyIcon(engine::GameObject& layer) {
    engine::GameObject& icon = layer.CreateChild(std::string(kIconName));
    const CurrencyLabel* prototype = iconPrototype.Get();
    auto& rect = icon.AddComponent<engine::RectTransform>();
    rect.sizeDelta = kIconSize;
    auto& text = icon.AddComponent<engine::Text>();
    text.fontSize = kIconFontSize;
    text.alignH = engine::TextAlignH::Center;
    text.alignV = engine::TextAlignV::Middle;
    text.wrap = false;
    if (prototype != nullptr) {
        if (const auto* shape = prototype->GetComponent<engine::RectTransform>()) {
            rect.sizeDelta = shape->sizeDelta;
        }
        if (const engine::Text* look = prototype->GetTextComponent()) {
            text.fontSize = look->fontSize;
            text.color = look->color;
        }
    }
    auto& label = icon.AddComponent<CurrencyLabel>();
    label.showText = false;
    label.SetResourceType(prototype != nullptr ? prototype->resourceType : ResourceType::Cash);
    // Stays hidden through its wait; the sequence's first callback activates it. Otherwise the
    // whole pile would show at the start point at once.
    icon.SetActive(false);
    return icon;
}

void FlyingIconEffect::RegisterTemplate(engine::World& world) {
    if (world.HasTemplate(kTemplatePath)) {
        return;
    }
    world.RegisterTemplate(std::string(kTemplatePath), [](engine::GameObject& root) {
        engine::GameObject& iconObject = root.CreateChild("Icon");
        auto& rect = iconObject.AddComponent<engine::RectTransform>();
        rect.sizeDelta = kIconSize;
        auto& text = iconObject.AddComponent<engine::Text>();
        text.fontSize = kIconFontSize;
        text.alignH = engine::TextAlignH::Center;
        text.alignV = engine::TextAlignV::Middle;
        text.wrap = false;
        auto& prototype = iconObject.AddComponent<CurrencyLabel>();
        prototype.showText = false;
        // The prototype is only a source of looks and currency, so it is never shown itself.
        iconObject.SetActive(false);
        root.AddComponent<FlyingIconEffect>().iconPrototype = prototype;
    });
}

FlyingIconEffect* FlyingIconEffect::Create(engine::World& world, engine::GameObject* parent) {
    // Registering here lets callers create an effect without having registered the template
    // beforehand.
    RegisterTemplate(world);
    return world.InstantiateTemplate<FlyingIconEffect>(kTemplatePath, parent);
}

}  // namespace deadrock
