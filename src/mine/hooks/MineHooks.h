#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"

namespace engine {
class Component;
class GameObject;
class World;
}  // namespace engine

namespace deadrock {

class DialogBase;
class DialogController;

// The mine scene's ways out to the game's services. Each is skipped when its service is missing: a dialog
// whose template does not exist yet is logged in one line and nothing else happens; a missing tutorial,
// sound or analytics service is skipped silently.
class MineHooks {
public:
    MineHooks() = delete;

    static DialogController* Dialogs();
    // Shows the dialog; without one logs "<what>: not built yet" and returns false.
    static bool ShowDialog(DialogBase* dialog, std::string_view what);
    // Logs one line for a feature whose issue has not landed.
    static void NotBuilt(std::string_view what);

    // The tutorial's calls.
    static void ShowStep(int32_t step, engine::GameObject* target, bool isUi, float arrowHeight, bool focus,
                         float focusScale, engine::Vector3 offset = {});
    static void CompleteStep(int32_t step);
    static void HideTutorialMarks();
    static void FlashButton(engine::Component* button);
    static void StopButtonFlash(engine::Component* button);
    static void FlashSprite(engine::Component* sprite);
    static void StopSpriteFlash(engine::Component* sprite);

    // The rate panel lives with the device services; the app says how to open it. Without an opener the
    // rate button logs one line.
    using RatePanelOpener = std::function<void(engine::World& world)>;
    static void SetRatePanelOpener(RatePanelOpener opener);
    static void OpenRatePanel(engine::World& world);

    static void PlayEffect(std::string_view path);
    static void PlayMusic(const std::string& path);
    static void LogAnalyticsEvent(const std::string& name);
};

}  // namespace deadrock
