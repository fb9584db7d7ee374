#pragma once

#include <string>

#include "core/data/Enums.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace deadrock {

// The amount behind every number the game shows with a currency icon: wallet counters, prices, rewards,
// stocks and the floating numbers of delivered cash. It sits on a rich-text label and writes one line:
// the inline icon of its resource type (when shown), a blank, and its text (when shown), normally the
// formatted amount. It keeps the amount so that owners can add to it and take from it; `pendingDelta`
// sums those changes for owners that track a share of the amount (the top storage's unclaimed ore).
class CurrencyLabel : public engine::Component {
public:
    // Template settings.
    bool hideWhenNotPositive = false;
    ResourceType resourceType = ResourceType::Cash;
    double amount = 0.0;
    double pendingDelta = 0.0;
    bool showIcon = true;
    bool showText = true;
    float floatDuration = 3.0f;

    // Runtime state: the icon tag of `resourceType` and the text part of the line.
    std::string iconTag;
    std::string text = "0";

    CurrencyLabel();

    // Stores the amount and the icon flag; the text is the amount in big-number form (never below 0)
    // when `formatted`, else as the plain number, followed by `suffix`. Then the visibility is updated.
    void SetAmount(double value, bool formatted = true, bool withIcon = true, const std::string& suffix = "");
    void AddAmount(double value);
    void SubtractAmount(double value);
    // Takes the whole amount away: the label shows 0 and `pendingDelta` drops by the old amount.
    void ClearAmount();
    // Changes the icon only; the text stays.
    void SetResourceType(ResourceType type);
    // A free text ("MAX", a duration) after the icon.
    void SetText(const std::string& value);
    const std::string& GetText() const { return text; }
    // The line as written to the label, icon tag included.
    std::string Line() const;
    // The rich-text label on the same object; nullptr when the object has none.
    engine::Text* GetTextComponent() const;

    // White when affordable, red otherwise.
    void SetAffordable(bool affordable);
    // Yellow when highlighted, white otherwise.
    void SetHighlighted(bool highlighted);

    // Kills the float tweens and makes the text opaque white again.
    virtual void StopAnimation();
    // Rises by `distance` (local units) over `floatDuration` while the text fades out; with
    // `destroyAtEnd` the object goes when the rise ends, otherwise it stays there, invisible.
    virtual void FloatAway(float distance, bool destroyAtEnd);
    // The same rise and fade; the name other screens know it by.
    void RiseAndFade(float distance, bool destroyAtEnd) { FloatAway(distance, destroyAtEnd); }

    bool IsFloating() const { return moveTween_.IsActive() || fadeTween_.IsActive(); }

protected:
    void Start() override;

private:
    void WriteLine();
    void UpdateVisibility();

    engine::Tween moveTween_;
    engine::Tween fadeTween_;
};

}  // namespace deadrock
