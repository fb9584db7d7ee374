#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/GameButton.h"

namespace engine {
class PreferenceStore;
}

namespace deadrock {

// The short illustrated story of the very first run, shown over the loading screen one page at a time.
// A single button appears after a pause on each page ("NEXT", and "CLOSE" on the last); closing the last
// page stores "FirstPlay" and lets the loading screen move on.
class IntroStoryPages : public engine::Component {
public:
    static constexpr double kRevealSeconds = 2.5;
    static constexpr const char* kNextCaption = "NEXT";
    static constexpr const char* kCloseCaption = "CLOSE";
    // Cards and the button pop in from this scale.
    static constexpr float kPopInScale = 0.85f;
    static constexpr float kPopInSeconds = 0.3f;

    explicit IntroStoryPages(engine::PreferenceStore* preferences) : preferences_(preferences) {}

    std::vector<engine::Handle<engine::GameObject>> pages;
    int pageIndex = 0;
    engine::Handle<GameButton> nextButton;
    engine::Handle<engine::Text> nextLabel;
    // Fills in the button's place while the page waits for it.
    engine::Handle<engine::Image> waitBar;

    // The button's click: the next page, or the end of the story after the last one. Ignored while the
    // button is hidden and once the story has ended.
    void Advance();
    bool Finished() const { return finished_; }

    // The story's pages (picture and caption each) and its button under `parent` (a canvas object). The
    // object is left inactive: the loading screen shows it.
    static IntroStoryPages& Create(engine::GameObject& parent, engine::PreferenceStore* preferences);

protected:
    void Start() override;
    void Update() override;

private:
    void ShowPage(size_t index);
    void ShowWait();
    engine::Routine RevealRoutine();
    void SetButtonShown(bool shown);

    engine::PreferenceStore* preferences_;
    bool finished_ = false;
    float waited_ = 0.0f;
};

}  // namespace deadrock
