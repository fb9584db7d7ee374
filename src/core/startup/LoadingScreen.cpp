/*
 * Builds the loading screen's object tree and drives it until the game takes over. Create lays out
 * the widgets and hands their handles to the component, and Update then animates them and polls
 * the cloud store. Two paths lead to ContinueToGame from here: a non-empty cloud copy seen in
 * Update, or the chain StatusRoutine, TimeoutRoutine. ContinueToGame refuses until "FirstPlay" is
 * stored, so on a first run both paths come to nothing and the story's end has to call it again.
 * Once it accepts, EnterMineRoutine sets the bar and the last status and loads "Mine" after a
 * delay.
 */
#include "core/startup/LoadingScreen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/startup/IntroStoryPages.h"
#include "engine/device/CloudStore.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"
#include "engine/platform/App.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/backgrounds/ReferenceFrame.h"
#include "ui/style/GameTexts.h"

namespace deadrock {

namespace {

// Set in Awake and cleared in OnDestroy, so Instance() has nothing to return before the first
// Awake.
engine::Handle<LoadingScreen> gInstance;

constexpr const char* kBackgroundArt = "Images/UI/Loading/background";
constexpr const char* kSpinnerArt = "Images/UI/Common/wait_spinner";
constexpr const char* kBarFrameArt = "Images/UI/Common/progress_frame";
constexpr const char* kBarFillArt = "Images/UI/Common/progress_fill";
constexpr const char* kBarRimArt = "Images/UI/Common/progress_fill_gold";
constexpr const char* kLanternGlowArt = "Images/UI/Loading/lantern_glow";
constexpr const char* kTwinkleArt = "Images/UI/Loading/twinkle";
constexpr float kTwinkleSize = 34.0f;
// The stars of the background art, in its pixels (origin top-left).
constexpr std::array<engine::Vec2, 12> kStars{{{90, 120},
                                               {260, 70},
                                               {420, 180},
                                               {610, 90},
                                               {980, 260},
                                               {160, 330},
                                               {520, 320},
                                               {1010, 60},
                                               {350, 420},
                                               {60, 540},
                                               {700, 470},
                                               {900, 560}}};
constexpr const char* kGameName = "Deadrock Mines";

const engine::Color kInk = engine::Color::FromBytes(0x2b, 0x1d, 0x14);
const engine::Color kGold = engine::Color::FromBytes(0xff, 0xe6, 0x80);
const engine::Color kParchment = engine::Color::FromBytes(0xff, 0xf6, 0xe0);
const engine::Color kDust = engine::Color::FromBytes(0xd9, 0xa8, 0x6c);
// The background art's top and bottom rows, continued past it on screens taller than the reference.
const engine::Color kSkyEdge = engine::Color::FromBytes(0x1b, 0x15, 0x33);
const engine::Color kGroundEdge = engine::Color::FromBytes(0x17, 0x0e, 0x09);

// An element placed at a point of the reference screen (centre origin, y up).
engine::RectTransform& Element(engine::GameObject& parent, const char* name, engine::Vec2 position,
                               engine::Vec2 size) {
    engine::GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

engine::Text& Label(engine::GameObject& parent, const char* name, engine::Vec2 position, engine::Vec2 size,
                    float fontSize, engine::Color color) {
    engine::RectTransform& rect = Element(parent, name, position, size);
    auto& label = rect.GetGameObject().AddComponent<engine::Text>();
    label.fontSize = fontSize;
    label.color = color;
    label.alignH = engine::TextAlignH::Center;
    label.alignV = engine::TextAlignV::Middle;
    // The outline follows the font size, so 46 gives 4.6; Create overwrites it on the labels that
    // need a fixed width.
    label.outlineWidth = fontSize / 10.0f;
    label.outlineColor = kInk;
    label.autoSize = true;
    // A text too long for its box may shrink to half its size, for example from 46 to 23, but no
    // further.
    label.autoSizeMin = fontSize / 2.0f;
    return label;
}

}  // namespace

// The position in the array is the index SetStatus takes: Start shows 0, StatusRoutine and Update
// show 1, EnterMineRoutine shows 2.
const std::array<std::string, 3>& LoadingScreen::StatusTexts() {
    static const std::array<std::string, 3> texts{"Signing-in to Game Services...", "Loading Game Data...",
                                                  "Loading Game Resources..."};
    return texts;
}

std::string LoadingScreen::PercentText(float elapsedSeconds, float durationSeconds) {
    // Written as a negated comparison so that a NaN duration is caught along with zero and
    // negative ones. Without this test a NaN or infinity could reach the cast to an integer, which
    // has no defined result for them.
    if (!(durationSeconds > 0.0f) || !std::isfinite(elapsedSeconds)) {
        return "0%";
    }
    // Float arithmetic on purpose: a fortieth of the duration is exactly 2.5 and rounds to the even 2.
    const float percent = elapsedSeconds / durationSeconds * 100.0f;
    // nearbyint follows the current rounding mode, which is half to even by default. 10 of 12.5
    // seconds gives "80%" and 15 of 12.5 gives "120%".
    return fmt::format("{}%", static_cast<long long>(std::nearbyint(percent)));
}

LoadingScreen* LoadingScreen::Instance() {
    return gInstance.Get();
}

// Only the key's presence counts, not its value. Without a store the answer is false, which
// matches ContinueToGame: it lets the game go on when there is no store to ask.
bool LoadingScreen::IsFirstRun() const {
    return preferences_ != nullptr && !preferences_->HasKey(kFirstPlayKey);
}

void LoadingScreen::Awake() {
    // Initialising is only begun here; Update asks IsInitialised each frame before it reads the
    // store.
    if (cloud_ != nullptr) {
        cloud_->Initialise();
    }
    waitingForCloud = true;
    gInstance = *this;
    if (preferences_ == nullptr) {
        engine::LogWarning("the loading screen has no preferences store; the intro is skipped");
    }
    if (IsFirstRun()) {
        StartRoutine(IntroRoutine());
    }
    // The bar's length matches the slowest run without a story: 2 s until the second status, 8 s
    // of time-out and 2.5 s before "Mine" add up to 12.5 s. Values set on these two fields before
    // Awake are lost.
    duration = 12.5f;
    elapsed = 0.0f;
}

void LoadingScreen::Start() {
    const auto& tips = GameTexts::LoadingTips();
    // The index has to stay below tips.size(), so this counts on Range leaving out its upper bound
    // and on the list holding at least one tip.
    if (engine::Text* tip = tipText.Get()) {
        tip->SetText(
            tips[static_cast<size_t>(engine::Random::Current().Range(0, static_cast<int>(tips.size())))]);
    }
    SetStatus(0);
    // The id is kept so that StopStatusRoutines can cancel the wait when the cloud copy arrives
    // first.
    statusRoutine_ = StartRoutine(StatusRoutine());
    if (engine::Text* version = versionText.Get()) {
        version->SetText(std::string("Version: ") + engine::App::VersionString());
    }
    ShowProgress();
}

void LoadingScreen::Update() {
    const float dt = GetTime().DeltaTime();
    // At -240 degrees per second a turn takes 1.5 s. fmod keeps the angle within one turn, so it
    // doesn't grow and lose precision on a long wait.
    if (engine::GameObject* icon = spinner.Get()) {
        engine::Transform& transform = icon->GetTransform();
        transform.SetLocalRotationZ(std::fmod(transform.LocalRotationZ() + spinnerSpeed * dt, 360.0f));
    }
    elapsed += dt;
    ShowProgress();
    // A clock of its own for the flicker and the twinkling: EnterMineRoutine sets elapsed to a new
    // value, and the lights would jump with it if they shared that clock.
    lifeSeconds_ += dt;
    ShowLife();

    // With no cloud store, or one that never gets ready, the time-out is what moves the screen on.
    if (cloud_ == nullptr || !cloud_->IsInitialised()) {
        return;
    }
    const std::optional<std::string> cloudCopy = cloud_->Get(kCloudSaveKey);
    if (!cloudCopy || cloudCopy->empty()) {
        // Once the game is moving on the line keeps its last status.
        if (!continued_) {
            SetStatus(1);
        }
    } else if (waitingForCloud) {
        StopStatusRoutines();
        ContinueToGame();
        waitingForCloud = false;
    }
}

void LoadingScreen::OnDestroy() {
    // A newer screen may have registered itself in its Awake before this one is destroyed; its
    // handle must stay.
    if (gInstance.Get() == this) {
        gInstance = engine::Handle<LoadingScreen>();
    }
}

void LoadingScreen::ContinueToGame() {
    // One GameController per run: a late cloud copy or time-out after the game moved on is ignored.
    if (continued_ || (preferences_ != nullptr && !preferences_->HasKey(kFirstPlayKey))) {
        return;
    }
    continued_ = true;
    // The intro's dimming ends with the intro: the last seconds show the screen at full brightness.
    if (engine::Image* curtain = introCurtain.Get()) {
        // Tweens on the curtain are ended before it is switched off, so that no fade is left
        // running on it.
        GetWorld().System<engine::Tweener>().KillTweensOf(*curtain);
        curtain->GetGameObject().SetActive(false);
    }
    // "Init" is loaded additively, which keeps this scene, and with it the routine's wait for
    // "Mine", alive in the meantime.
    StartRoutine(EnterMineRoutine());
    GetWorld().Scenes().LoadScene("Init", engine::LoadSceneMode::Additive);
}

void LoadingScreen::StopStatusRoutines() {
    // An id of 0 means "not running". Both routines reset their id when they are done, so a
    // finished one is not stopped here and calling this twice does no harm.
    if (statusRoutine_ != 0) {
        StopRoutine(statusRoutine_);
        statusRoutine_ = 0;
    }
    if (timeoutRoutine_ != 0) {
        StopRoutine(timeoutRoutine_);
        timeoutRoutine_ = 0;
    }
}

engine::Routine LoadingScreen::IntroRoutine() {
    co_await engine::WaitSeconds(kIntroFadeInDelay);
    SetFade(true, isFadeOut);
    co_await engine::WaitSeconds(kIntroShowDelay);
    if (engine::GameObject* intro = introObject.Get()) {
        intro->SetActive(true);
    }
    SetFade(isFadeIn, true);
}

engine::Routine LoadingScreen::StatusRoutine() {
    co_await engine::WaitSeconds(kStatusDelay);
    SetStatus(1);
    // The time-out starts only after the first wait, so it ends about 10 s after Start. Its id is
    // stored before this routine gives up its own, which leaves no gap in which StopStatusRoutines
    // would find neither.
    timeoutRoutine_ = StartRoutine(TimeoutRoutine());
    statusRoutine_ = 0;
}

engine::Routine LoadingScreen::TimeoutRoutine() {
    co_await engine::WaitSeconds(kTimeout);
    // The id is cleared first because the routine is ending. If the story is still open,
    // ContinueToGame refuses and nothing here tries again.
    timeoutRoutine_ = 0;
    ContinueToGame();
}

engine::Routine LoadingScreen::EnterMineRoutine() {
    // The bar jumps to 10 of 12.5 seconds, 80 %, whether it was behind or already full after a
    // long story. Update then adds the 2.5 s of the wait, so it reaches 100 % about when "Mine" is
    // loaded.
    elapsed = kContinueElapsed;
    ShowProgress();
    SetStatus(2);
    co_await engine::WaitSeconds(kMineDelay);
    GetWorld().Scenes().LoadScene("Mine");
}

void LoadingScreen::SetStatus(int index) {
    if (engine::Text* status = statusText.Get()) {
        // The index is not checked; it must be 0, 1 or 2.
        status->SetText(StatusTexts()[static_cast<size_t>(index)]);
    }
}

void LoadingScreen::SetFade(bool fadeIn, bool fadeOut) {
    // Only a change from false to true starts a tween, so repeating a call doesn't restart a
    // running fade. The changes have to be worked out before the flags are overwritten below.
    const bool startsFadeIn = fadeIn && !isFadeIn;
    const bool startsFadeOut = fadeOut && !isFadeOut;
    isFadeIn = fadeIn;
    isFadeOut = fadeOut;
    engine::Image* curtain = introCurtain.Get();
    if (curtain == nullptr) {
        return;
    }
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    if (startsFadeIn) {
        // Create leaves the curtain inactive and fully transparent, so it must be switched on
        // before its alpha can be seen rising from 0 to 0.85.
        curtain->GetGameObject().SetActive(true);
        tweens.Fade(*curtain, 0.85f, kIntroFadeSeconds);
    }
    if (startsFadeOut) {
        // The pages come up from under the curtain.
        tweens.Fade(*curtain, 0.7f, kIntroFadeSeconds);
    }
}

void LoadingScreen::ShowLife() {
    const float t = lifeSeconds_;
    // The two waves add at most 0.36 either way, so alpha moves between 0.24 and 0.96 and the
    // clamp matters only if these weights are raised.
    if (engine::Image* glow = lanternGlow.Get()) {
        // Two quick waves out of step: a flame's unsteady light.
        glow->color.a =
            std::clamp(0.6f + 0.22f * std::sin(t * 9.0f) + 0.14f * std::sin(t * 23.0f + 1.3f), 0.0f, 1.0f);
    }
    // The index sets a star's rhythm, so an empty handle is skipped without changing the others.
    for (size_t i = 0; i < twinkles.size(); ++i) {
        engine::Image* twinkle = twinkles[i].Get();
        if (twinkle == nullptr) {
            continue;
        }
        // Each star at its own pace and phase; mostly dim, now and then a short bright flash.
        const float phase = static_cast<float>(i) * 2.4f;
        // Speeds repeat every five stars, from 1.1 to 2.58, or one cycle in about 5.7 s down to
        // 2.4 s. Stars 0, 5 and 10 share a speed, but their phases keep them apart.
        const float speed = 1.1f + 0.37f * static_cast<float>(i % 5);
        // The negative half of the sine is cut to 0, which leaves a star at its dimmest 0.1 for
        // half of each cycle. The cube below narrows the peak: a wave of 0.5 gives about 0.21, a
        // wave of 1 gives 1.0.
        const float wave = std::max(0.0f, std::sin(t * speed + phase));
        twinkle->color.a = 0.1f + 0.9f * wave * wave * wave;
    }
}

void LoadingScreen::ShowProgress() {
    // A duration of zero or less counts as full and avoids the division. The bar is clamped but
    // the text is not: after 15 of 12.5 seconds the bar is full and the text reads "120%".
    const float fraction = duration > 0.0f ? elapsed / duration : 1.0f;
    if (engine::Image* bar = progressBar.Get()) {
        bar->fillAmount = std::clamp(fraction, 0.0f, 1.0f);
    }
    if (engine::Text* percent = percentText.Get()) {
        percent->SetText(PercentText(elapsed, duration));
    }
}

LoadingScreen& LoadingScreen::Create(engine::Scene& scene, engine::CloudStore* cloud,
                                     engine::PreferenceStore* preferences) {
    engine::GameObject& canvas = scene.CreateObject("LoadingCanvas");
    canvas.AddComponent<engine::Canvas>();
    // Laid out on the reference screen, fitted to the device's shape without stretching the art.
    ReferenceFrame& screenFrame = ReferenceFrame::Create(canvas, "Screen");
    engine::GameObject& root = screenFrame.GetGameObject();
    ReferenceFrame::AddBackground(screenFrame, kBackgroundArt, kSkyEdge, kGroundEdge);
    // The night is alive: the lantern's glow flickers and the stars of the art twinkle.
    engine::RectTransform& glowRect = Element(root, "LanternGlow", {0, -63}, {260, 260});
    auto& glow = glowRect.GetGameObject().AddComponent<engine::Image>();
    glow.SetSprite(kLanternGlowArt);
    glow.raycastTarget = false;
    // Collected locally because the component that will own the handles is added only at the end.
    std::vector<engine::Handle<engine::Image>> twinkles;
    for (const engine::Vec2 star : kStars) {
        // Converts art pixels, counted from the top-left of a 1080 x 1920 picture, to the centre
        // origin with y up: the star at (90, 120) lands at (-450, 840).
        engine::RectTransform& twinkleRect =
            Element(root, "Twinkle", {star.x - 540.0f, 960.0f - star.y}, {kTwinkleSize, kTwinkleSize});
        auto& twinkle = twinkleRect.GetGameObject().AddComponent<engine::Image>();
        twinkle.SetSprite(kTwinkleArt);
        twinkle.raycastTarget = false;
        twinkles.emplace_back(twinkle);
    }

    engine::Text& title = Label(root, "Title", {0, 560}, {1000, 200}, 128.0f, kGold);
    title.bold = true;
    title.outlineWidth = 12.0f;
    title.SetText(kGameName);

    engine::RectTransform& spinnerRect = Element(root, "Spinner", {0, -330}, {140, 140});
    auto& spinnerImage = spinnerRect.GetGameObject().AddComponent<engine::Image>();
    spinnerImage.SetSprite(kSpinnerArt);
    spinnerImage.raycastTarget = false;

    // A gold rim around the dark bar, the outline the other bars have, which ink would lose on the night.
    engine::RectTransform& rimRect = Element(root, "ProgressRim", {0, -500}, {856, 88});
    auto& rim = rimRect.GetGameObject().AddComponent<engine::Image>();
    rim.type = engine::Image::Type::Sliced;
    rim.SetBorder({18, 0, 18, 0});
    rim.SetSprite(kBarRimArt);
    rim.raycastTarget = false;
    // Both are centred on the same point, so the 856 x 88 rim shows 8 units on every side of this
    // 840 x 72 frame.
    engine::RectTransform& frameRect = Element(root, "ProgressFrame", {0, -500}, {840, 72});
    auto& frame = frameRect.GetGameObject().AddComponent<engine::Image>();
    frame.type = engine::Image::Type::Sliced;
    frame.SetBorder({26, 0, 26, 0});
    frame.SetSprite(kBarFrameArt);
    frame.raycastTarget = false;
    engine::RectTransform& fillRect = Element(frameRect.GetGameObject(), "ProgressFill", {0, 0}, {812, 48});
    auto& fill = fillRect.GetGameObject().AddComponent<engine::Image>();
    // A filled image shows only the share in fillAmount, from the left; ShowProgress writes that
    // share.
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillOrigin = engine::FillOrigin::Left;
    fill.fillAmount = 0.0f;
    fill.SetSprite(kBarFillArt);
    fill.raycastTarget = false;
    engine::Text& percent = Label(frameRect.GetGameObject(), "Percent", {0, 2}, {300, 60}, 40.0f, kParchment);
    percent.bold = true;

    engine::Text& status = Label(root, "Status", {0, -600}, {960, 80}, 46.0f, kParchment);
    engine::Text& tip = Label(root, "Tip", {0, -730}, {940, 150}, 38.0f, kDust);
    tip.outlineWidth = 3.0f;
    engine::Text& version = Label(root, "Version", {0, -900}, {600, 50}, 30.0f, kDust);
    version.outlineWidth = 3.0f;

    // The intro: a curtain that fades in over the whole screen, then the story pages on top of it.
    engine::RectTransform& curtainRect = Element(canvas, "IntroCurtain", {0, 0}, {0, 0});
    curtainRect.StretchToParent();
    auto& curtain = curtainRect.GetGameObject().AddComponent<engine::Image>();
    curtain.color = engine::Color{0.03f, 0.02f, 0.04f, 0.0f};
    // The curtain must not catch clicks meant for the story's button.
    curtain.raycastTarget = false;
    curtainRect.GetGameObject().SetActive(false);
    IntroStoryPages& pages =
        IntroStoryPages::Create(ReferenceFrame::Create(canvas, "IntroFrame").GetGameObject(), preferences);

    // Added last, when everything it refers to exists. The handles are filled in only after
    // AddComponent returns, so Awake must not use them; IntroRoutine, started there, first touches
    // them after its opening wait.
    auto& screen = canvas.AddComponent<LoadingScreen>(cloud, preferences);
    screen.tipText = tip;
    screen.statusText = status;
    screen.spinner = spinnerRect.GetGameObject();
    screen.introObject = pages.GetGameObject();
    screen.introCurtain = curtain;
    screen.progressBar = fill;
    screen.percentText = percent;
    screen.versionText = version;
    screen.lanternGlow = glow;
    screen.twinkles = std::move(twinkles);
    // Sets the lights for time 0, so that the glow and the stars don't start out at the images'
    // own alpha.
    screen.ShowLife();
    return screen;
}

}  // namespace deadrock
