/*
 * Makes reward popups on demand and places them under one effect layer. Create builds the tagged
 * layer and a service beside it and hands the layer over; Open instantiates a popup there, and
 * both show methods go through Open before filling the popup. When no popup can be made,
 * ShowReward runs the closing callback itself, while ShowText does nothing.
 */
#include "ui/feedback/ReceiveEffectService.h"

#include <utility>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace deadrock {

ReceiveEffect* ReceiveEffectService::Open() {
    engine::World& world = GetWorld();
    ReceiveEffect::RegisterTemplate(world);
    engine::GameObject* layer = effectLayer.Get();
    // Without a layer of its own the service falls back to an object that carries the effect tag.
    if (layer == nullptr) {
        layer = world.FindWithTag(FlyingIconEffect::kEffectTag);
    }
    return world.InstantiateTemplate<ReceiveEffect>(ReceiveEffect::kTemplatePath, layer);
}

void ReceiveEffectService::ShowReward(const std::string& title, const ItemsEntity::Param& row,
                                      ResourceType cashType, Closed onClosed) {
    ReceiveEffect* popup = Open();
    if (popup == nullptr) {
        // Nothing to wait for: a chain of popups goes on at once.
        if (onClosed) {
            onClosed();
        }
        return;
    }
    // Set ahead of ShowReward, so the popup has its currency by the time it is filled.
    popup->resourceType = cashType;
    popup->ShowReward(title, row, std::move(onClosed));
}

void ReceiveEffectService::ShowText(const std::string& title, const std::string& iconPath,
                                    const std::string& text, float iconScale) {
    if (ReceiveEffect* popup = Open()) {
        popup->ShowText(title, iconPath, text, {iconScale, iconScale, 1.0f});
    }
}

ReceiveEffectService& ReceiveEffectService::Create(engine::GameObject& parent) {
    engine::GameObject& layer = parent.CreateChild("EffectLayer");
    layer.SetTag(std::string(FlyingIconEffect::kEffectTag));
    layer.AddComponent<engine::Canvas>().sortingOrder = kEffectLayerOrder;
    auto& service = parent.CreateChild("RewardPopups").AddComponent<ReceiveEffectService>();
    service.effectLayer = layer;
    return service;
}

}  // namespace deadrock
