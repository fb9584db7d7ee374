/*
 * Builds a canvas with a background, a title and a cash line, then keeps the cash line in step
 * with the data hub. Create lays out the objects and hands the cash label to the component, Start
 * requests a music track, and Update compares the hub's cash with the amount last shown, rewriting
 * the text only when they differ.
 */
#include "app/MinePlaceholder.h"

#include <string>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/format/BigNumberFormatter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/backgrounds/ReferenceFrame.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/sound/SoundManager.h"

namespace deadrock {
namespace {

constexpr const char* kBackgroundArt = "Images/UI/Loading/background";
const engine::Color kGold = engine::Color::FromBytes(0xff, 0xe6, 0x80);
const engine::Color kInk = engine::Color::FromBytes(0x2b, 0x1d, 0x14);
// The background art's top and bottom rows, continued past it on screens taller than the reference.
const engine::Color kSkyEdge = engine::Color::FromBytes(0x1b, 0x15, 0x33);
const engine::Color kGroundEdge = engine::Color::FromBytes(0x17, 0x0e, 0x09);

// Gives the title and the cash line one look; the returned reference lets the caller adjust the
// text further.
engine::Text& Label(engine::GameObject& parent, const char* name, engine::Vec2 position, engine::Vec2 size,
                    float fontSize) {
    engine::Text& text = DialogTemplates::AddText(parent, name, position, size, fontSize);
    text.color = kGold;
    text.bold = true;
    text.outlineColor = kInk;
    text.outlineWidth = 8.0f;
    return text;
}

}  // namespace

MinePlaceholder& MinePlaceholder::Create(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("MinePlaceholder");
    canvas.AddComponent<engine::Canvas>();
    ReferenceFrame& frame = ReferenceFrame::Create(canvas, "Screen");
    ReferenceFrame::AddBackground(frame, kBackgroundArt, kSkyEdge, kGroundEdge);
    engine::GameObject& root = frame.GetGameObject();
    // One line, as on the loading screen, clear of the moon.
    engine::Text& title = Label(root, "Title", {0, 560}, {1000, 200}, 128.0f);
    // With wrapping off the title stays on one line, and auto-sizing may shrink it to fit its box,
    // but not below 64.
    title.wrap = false;
    title.autoSize = true;
    title.autoSizeMin = 64.0f;
    title.SetText("Deadrock Mines");

    auto& placeholder = canvas.AddComponent<MinePlaceholder>();
    placeholder.cashText = &Label(root, "Cash", {0, -560}, {1000, 140}, 96.0f);
    return placeholder;
}

void MinePlaceholder::Start() {
    GameBehaviour::Start();
    GameController* controller = Controller();
    ISoundService* sound = controller != nullptr ? controller->SoundManager() : nullptr;
    // Without a controller or a sound service the screen simply starts without music.
    if (sound != nullptr) {
        // The drawn number becomes the end of the path: a 2 requests kMusicFolder followed by "2".
        const int track = engine::Random::Current().Range(0, SoundManager::kMusicTrackCount);
        sound->PlayMusic(std::string(SoundManager::kMusicFolder) + std::to_string(track));
    }
}

void MinePlaceholder::Update() {
    GameBehaviour::Update();
    if (cashText == nullptr || !DataManager::HasInstance()) {
        return;
    }
    const double cash = DataManager::Instance().CurrentCash();
    // shownCash_ starts at -1, so even a wallet of 0 counts as a change and is written on the
    // first update.
    if (cash != shownCash_) {
        shownCash_ = cash;
        cashText->SetText(CurrentCashIcon() + " " + BigNumberFormatter::FormatNumber(cash));
    }
}

}  // namespace deadrock
