/*
 * Finds a button below the object, makes sure it carries a flash effect, and styles that effect's
 * image. The work happens once, in Start, and a lookup that fails ends it early. FlashEffectOf can
 * also be called on its own; it looks for an existing effect before making one, so repeated calls
 * do not stack copies.
 */
#include "ui/widgets/FlashHighlightButton.h"

#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace deadrock {

namespace {

// Depth-first search, the object itself before its children. An object awaiting destruction is no
// match, so a dying effect is not reused, though its children are still searched.
engine::GameObject* FindByName(engine::GameObject& object, std::string_view name) {
    if (object.Name() == name && !object.IsDestroyPending()) {
        return &object;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (engine::GameObject* found = FindByName(*object.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

engine::GameObject* FlashHighlightButton::FlashEffectOf(engine::Button& button) {
    engine::GameObject& owner = button.GetGameObject();
    if (engine::GameObject* existing = FindByName(owner, kFlashObjectName)) {
        return existing;
    }
    return owner.GetWorld().InstantiateTemplate(kFlashTemplate, &owner).Get();
}

void FlashHighlightButton::Start() {
    GameBehaviour::Start();
    auto* button = GetGameObject().GetComponentInChildren<engine::Button>(true);
    if (button == nullptr) {
        engine::LogWarning("\"{}\" has no button to flash", GetGameObject().Name());
        return;
    }
    engine::GameObject* flash = FlashEffectOf(*button);
    if (flash == nullptr) {
        return;
    }
    auto* image = flash->GetComponentInChildren<engine::Image>(true);
    if (image == nullptr) {
        engine::LogWarning("the flash effect of \"{}\" has no image", button->GetGameObject().Name());
        return;
    }
    // The scale goes back to 1 so that the width set below is not multiplied by a scale from the
    // template.
    image->GetTransform().SetLocalScale(engine::Vector3::One());
    image->color = engine::Color::White().WithAlpha(kFlashAlpha);
    if (auto* rect = image->GetComponent<engine::RectTransform>()) {
        rect->SetSizeWithCurrentAnchors(0, kFlashWidth);
    }
}

}  // namespace deadrock
