#pragma once

#include <cstdint>
#include <string_view>

#include "core/controller/GameBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace deadrock {

class ExpeditionComponent;

// One reward slot of an expedition card: its revealed content (picture, amount, factor, duration) or the
// cover of a reward still hidden.
class ExpeditionItemComponent : public GameBehaviour {
public:
    static constexpr std::string_view kTemplate = "Prefabs/Dialog/Component/ExpeditionItemComponent";
    static constexpr const char* kGemPicture = "Images/UI/Reward/Daily Reward06";
    static constexpr float kSize = 130.0f;

    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::GameObject> cover;
    engine::Handle<engine::Image> slotIcon;
    engine::Handle<engine::Text> cashIconText;
    engine::Handle<engine::Text> factorText;
    engine::Handle<engine::Text> amountText;
    engine::Handle<engine::Text> durationText;
    int32_t itemId = 0;
    engine::Handle<ExpeditionComponent> card;

    static void BuildTemplate(engine::GameObject& root);
    void SetRevealed(bool revealed);
    // Fills the slot from the item table; an unknown id or type shows an empty slot.
    void ShowItem(int32_t id);
};

}  // namespace deadrock
