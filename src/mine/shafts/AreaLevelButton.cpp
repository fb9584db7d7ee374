/*
 * Draws a level sign: the level as text and a row of arrows that Start sets bobbing without end
 * between their own height and kBobHeight above it.
 */
#include "mine/shafts/AreaLevelButton.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Text.h"

namespace deadrock {

void AreaLevelButton::Start() {
    WorldButton::Start();
    if (engine::GameObject* holder = arrowHolder.Get()) {
        const float y = holder->GetTransform().LocalPosition().y;
        GetWorld()
            .System<engine::Tweener>()
            .LocalMoveY(holder->GetTransform(), y + kBobHeight, kBobSeconds)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void AreaLevelButton::SetLevel(int32_t level) {
    level_ = level;
    engine::Text* text = levelText.Get() != nullptr ? levelText.Get() : LabelText();
    if (text != nullptr) {
        text->SetText(fmt::format("Level\n{}", level));
    }
}

void AreaLevelButton::SetAffordableLevels(int32_t count) {
    // 50 levels or more give three arrows, 10 to 49 two, 1 to 9 one.
    ShowArrows(count > 49 ? 3 : count > 9 ? 2 : count < 1 ? 0 : 1);
}

void AreaLevelButton::ShowArrows(int32_t n) {
    arrows_ = n;
    engine::GameObject* holder = arrowHolder.Get();
    if (holder == nullptr) {
        return;
    }
    const int32_t k = static_cast<int32_t>(holder->ChildCount());
    for (int32_t i = 0; i < k; ++i) {
        // With three children and n at 1, only i = 2 passes (3 - 1 - 2 = 0), so arrows appear from
        // the last child backwards.
        holder->GetChild(static_cast<size_t>(i))->SetActive(k - 1 - i < n);
    }
}

}  // namespace deadrock
