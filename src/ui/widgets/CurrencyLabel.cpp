/*
 * Keeps a number and renders it as one line of rich text. A change of icon, text or amount stores
 * its part and then rewrites the whole line through WriteLine, so the parts can change
 * independently. Amount changes pass through SetAmount, which also updates whether the object is
 * active. The rise and the fade are two separate tweens that StopAnimation ends together.
 */
#include "ui/widgets/CurrencyLabel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/data/assets/SpriteTags.h"
#include "core/data/format/BigNumberFormatter.h"
#include "core/data/format/DoubleChecks.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/WeakCallback.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UIHelpers.h"

namespace deadrock {

CurrencyLabel::CurrencyLabel() : iconTag(SpriteTags::ResourceTag(static_cast<int32_t>(ResourceType::Cash))) {}

void CurrencyLabel::Start() {
    // The constructor could only tag the default type, so the tag is built again here for whatever
    // type the template has set.
    SetResourceType(resourceType);
    UpdateVisibility();
}

void CurrencyLabel::SetAmount(double value, bool formatted, bool withIcon, const std::string& suffix) {
    amount = value;
    showIcon = withIcon;
    // Only the shown text is clamped: -5 is stored as -5 but formatted as 0, while the unformatted
    // form keeps its sign.
    text = (formatted ? BigNumberFormatter::FormatNumber(std::max(value, 0.0)) : fmt::format("{}", value)) +
           suffix;
    WriteLine();
    UpdateVisibility();
}

void CurrencyLabel::AddAmount(double value) {
    amount += value;
    pendingDelta += value;
    // The default arguments apply here: big-number form, icon switched on and no suffix, whatever
    // an earlier SetAmount chose.
    SetAmount(amount);
}

void CurrencyLabel::SubtractAmount(double value) {
    amount -= value;
    pendingDelta -= value;
    SetAmount(amount);
}

void CurrencyLabel::ClearAmount() {
    // The amount goes in by value, so at 40 the subtraction leaves 0 and pendingDelta still drops
    // by the full 40.
    SubtractAmount(amount);
}

void CurrencyLabel::SetResourceType(ResourceType type) {
    resourceType = type;
    iconTag = SpriteTags::ResourceTag(static_cast<int32_t>(type));
    WriteLine();
}

void CurrencyLabel::SetText(const std::string& value) {
    text = value;
    WriteLine();
}

std::string CurrencyLabel::Line() const {
    return (showIcon ? iconTag : std::string()) + " " + (showText ? text : std::string());
}

engine::Text* CurrencyLabel::GetTextComponent() const {
    return GetComponent<engine::Text>();
}

void CurrencyLabel::SetAffordable(bool affordable) {
    UIHelpers::SetAffordableColor(GetTextComponent(), affordable);
}

void CurrencyLabel::SetHighlighted(bool highlighted) {
    UIHelpers::SetSelectedColor(GetTextComponent(), highlighted);
}

void CurrencyLabel::StopAnimation() {
    moveTween_.Kill();
    fadeTween_.Kill();
    if (engine::Text* label = GetTextComponent()) {
        label->color = engine::Color::White();
    }
}

void CurrencyLabel::FloatAway(float distance, bool destroyAtEnd) {
    // Ending an earlier float first restores full opacity, so the new fade starts from visible
    // text; the rise starts from wherever the object is now.
    StopAnimation();
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    engine::Transform& transform = GetTransform();
    moveTween_ = tweens.LocalMoveY(transform, transform.LocalPosition().y + distance, floatDuration);
    if (destroyAtEnd) {
        moveTween_.OnComplete(engine::WeakCallback(GetGameObject(), &engine::GameObject::Destroy));
    }
    if (engine::Text* label = GetTextComponent()) {
        fadeTween_ = tweens.Fade(*label, 0.0f, floatDuration);
    }
}

void CurrencyLabel::WriteLine() {
    if (engine::Text* label = GetTextComponent()) {
        label->SetText(Line());
    }
}

void CurrencyLabel::UpdateVisibility() {
    if (hideWhenNotPositive) {
        GetGameObject().SetActive(DoubleChecks::IsPositive(amount));
    }
}

}  // namespace deadrock
