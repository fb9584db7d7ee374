#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class CloudStore;
class PreferenceStore;
class Scene;
}  // namespace engine

namespace deadrock {

class IntroStoryPages;

// The screen of the first scene. It starts the cloud store and waits for the cloud copy of the savegame
// (or a time-out) behind a progress bar, a status line, a tip, a spinner and the version; then it loads
// "Init" on top of itself and, 2.5 s later, "Mine". On the very first run (no "FirstPlay" preference) it
// fades in the intro story pages and moves on only when they are closed.
class LoadingScreen : public engine::Component {
public:
    static constexpr const char* kFirstPlayKey = "FirstPlay";
    static constexpr const char* kCloudSaveKey = "SaveGameIdleCloud";
    static constexpr double kStatusDelay = 2.0;
    static constexpr double kTimeout = 8.0;
    static constexpr double kMineDelay = 2.5;
    static constexpr double kIntroFadeInDelay = 1.5;
    static constexpr double kIntroShowDelay = 1.1;
    // Where the bar jumps when the game moves on (80 % of the duration).
    static constexpr float kContinueElapsed = 10.0f;
    static constexpr float kIntroFadeSeconds = 0.6f;

    static const std::array<std::string, 3>& StatusTexts();
    // "2%" for a fortieth of the duration: the share in percent, rounded half to even, not capped.
    static std::string PercentText(float elapsed, float duration);

    LoadingScreen(engine::CloudStore* cloud, engine::PreferenceStore* preferences)
        : cloud_(cloud), preferences_(preferences) {}

    engine::Handle<engine::Text> tipText;
    engine::Handle<engine::Text> statusText;
    engine::Handle<engine::GameObject> spinner;
    float spinnerSpeed = -240.0f;
    bool waitingForCloud = true;
    // Shown at the end of the intro fade: the story pages.
    engine::Handle<engine::GameObject> introObject;
    // The intro fade: a dark curtain that comes up ("isFadeIn") and goes away again ("isFadeOut").
    engine::Handle<engine::Image> introCurtain;
    bool isFadeIn = false;
    bool isFadeOut = false;
    float duration = 12.5f;
    float elapsed = 0.0f;
    engine::Handle<engine::Image> progressBar;
    engine::Handle<engine::Text> percentText;
    engine::Handle<engine::Text> versionText;
    // The screen's small life: the lantern's flickering glow and a twinkle on each star of the art.
    engine::Handle<engine::Image> lanternGlow;
    std::vector<engine::Handle<engine::Image>> twinkles;

    // The running screen (empty once it is gone); the intro pages call it back.
    static LoadingScreen* Instance();

    // Moves on to the game once per start, and only when "FirstPlay" is stored.
    void ContinueToGame();
    // Stops the status and time-out routines (the intro pages do before they continue).
    void StopStatusRoutines();
    bool HasContinued() const { return continued_; }
    engine::PreferenceStore* Preferences() const { return preferences_; }
    bool IsFirstRun() const;

    // Builds the whole screen (canvas, art, labels, bar, intro pages) in `scene`.
    static LoadingScreen& Create(engine::Scene& scene, engine::CloudStore* cloud,
                                 engine::PreferenceStore* preferences);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine IntroRoutine();
    engine::Routine StatusRoutine();
    engine::Routine TimeoutRoutine();
    engine::Routine EnterMineRoutine();
    void SetStatus(int index);
    void SetFade(bool fadeIn, bool fadeOut);
    void ShowProgress();
    void ShowLife();

    engine::CloudStore* cloud_;
    engine::PreferenceStore* preferences_;
    uint64_t statusRoutine_ = 0;
    uint64_t timeoutRoutine_ = 0;
    bool continued_ = false;
    float lifeSeconds_ = 0.0f;
};

}  // namespace deadrock
