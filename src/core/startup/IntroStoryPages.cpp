/*
 * Builds a paged story in code and walks the player through it one card at a time. Create lays out
 * the cards, a wait bar and a button, all under an inactive root. Once the component starts, each
 * card is shown with the bar filling, RevealRoutine swaps the bar for the button after the wait,
 * and a click runs Advance, which moves to the next card or ends the story. Ending stores the
 * first-play key, hands control back to the loading screen and hides the root. The button's active
 * state doubles as the permission to advance.
 */
#include "core/startup/IntroStoryPages.h"

#include <algorithm>
#include <array>

#include "core/startup/LoadingScreen.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace deadrock {

namespace {

struct PageContent {
    const char* picture;
    const char* story;
};

// The story of the first run: where the gold is, who digs it, and who leads them.
constexpr std::array<PageContent, 3> kPages{{
    {"Images/UI/Intro/page1",
     "Deep under Deadrock Hill sleeps a mountain of gold that no living miner dared to dig."},
    {"Images/UI/Intro/page2",
     "Then one night the old graveyard woke up, and its zombies grabbed their pickaxes!"},
    {"Images/UI/Intro/page3",
     "Lead the tireless crew, open new shafts and become the richest boss under the earth."},
}};

const engine::Color kInk = engine::Color::FromBytes(0x2b, 0x1d, 0x14);
// On the card's parchment, above its bottom border (the card spans -640..760, its border is 64 wide).
constexpr engine::Vec2 kButtonPosition{0, -480};
const engine::Color kParchment = engine::Color::FromBytes(0xff, 0xf6, 0xe0);

// Creates a named child and returns its rect; callers reach the object through it to add further
// components.
engine::RectTransform& Element(engine::GameObject& parent, const char* name, engine::Vec2 position,
                               engine::Vec2 size) {
    engine::GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

}  // namespace

// An index past the end or a destroyed page returns early and leaves the wait time as it was.
void IntroStoryPages::ShowPage(size_t index) {
    engine::GameObject* page = index < pages.size() ? pages[index].Get() : nullptr;
    if (page == nullptr) {
        return;
    }
    page->SetActive(true);
    // Each card pops in: a little small at first, then springing to its size.
    engine::Transform& transform = page->GetTransform();
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    // An earlier scale tween still running would fight the new one over the same transform.
    tweens.KillTweensOf(transform);
    transform.SetLocalScale({kPopInScale, kPopInScale, 1.0f});
    tweens.Scale(transform, 1.0f, kPopInSeconds).SetEase(engine::Ease::OutBack);
    waited_ = 0.0f;
    ShowWait();
}

void IntroStoryPages::ShowWait() {
    if (engine::Image* bar = waitBar.Get()) {
        // Clamped because Update keeps adding time after the button has appeared; at half of
        // kRevealSeconds the bar is half full.
        bar->fillAmount = std::clamp(waited_ / static_cast<float>(kRevealSeconds), 0.0f, 1.0f);
    }
}

void IntroStoryPages::Update() {
    // This time only drives the bar; the button's appearance is timed separately by RevealRoutine.
    waited_ += GetTime().DeltaTime();
    ShowWait();
}

void IntroStoryPages::Start() {
    if (GameButton* button = nextButton.Get()) {
        button->clickAction = [this] { Advance(); };
    }
    SetButtonShown(false);
    pageIndex = 0;
    for (const auto& handle : pages) {
        if (engine::GameObject* page = handle.Get()) {
            page->SetActive(false);
        }
    }
    ShowPage(0);
    // With no pages the reveal still runs, so the button appears with the closing caption and one
    // click ends the story.
    if (pages.empty()) {
        engine::LogWarning("the intro story has no pages");
    }
    StartRoutine(RevealRoutine());
}

// One run per page. Advance starts the next only after a click on the shown button, which this
// routine reveals as its last step, so two waits never overlap.
engine::Routine IntroStoryPages::RevealRoutine() {
    co_await engine::WaitSeconds(kRevealSeconds);
    // With three pages, indexes 0 and 1 get the next caption and index 2 the closing one.
    const bool more = pageIndex + 1 < static_cast<int>(pages.size());
    if (engine::Text* label = nextLabel.Get()) {
        label->SetText(more ? kNextCaption : kCloseCaption);
    }
    SetButtonShown(true);
}

void IntroStoryPages::Advance() {
    GameButton* button = nextButton.Get();
    // Ignores clicks while the button is hidden and after the story has ended, so a quick second
    // click cannot skip a page or finish twice.
    if (finished_ || button == nullptr || !button->GetGameObject().ActiveSelf()) {
        return;
    }
    // Also brings the wait bar back for the next page.
    SetButtonShown(false);
    if (pageIndex >= 0 && pageIndex < static_cast<int>(pages.size())) {
        if (engine::GameObject* page = pages[static_cast<size_t>(pageIndex)].Get()) {
            page->SetActive(false);
        }
    }
    ++pageIndex;
    if (pageIndex < static_cast<int>(pages.size())) {
        ShowPage(static_cast<size_t>(pageIndex));
        StartRoutine(RevealRoutine());
        return;
    }
    finished_ = true;
    LoadingScreen* screen = LoadingScreen::Instance();
    if (screen != nullptr) {
        screen->StopStatusRoutines();
    }
    // Stored before the loading screen is called, which looks for the key on the same call.
    if (preferences_ != nullptr) {
        preferences_->SetString(LoadingScreen::kFirstPlayKey, "0");
        // A failed write is only logged; the player still goes on to the game.
        if (!preferences_->Save()) {
            engine::LogWarning("the intro was seen but the preferences could not be written");
        }
    }
    if (screen != nullptr) {
        screen->ContinueToGame();
    }
    GetGameObject().SetActive(false);
}

// Button and wait bar trade places: exactly one is meant to be visible at a time.
void IntroStoryPages::SetButtonShown(bool shown) {
    if (GameButton* button = nextButton.Get()) {
        button->GetGameObject().SetActive(shown);
        if (shown) {
            // The button pops up where the wait bar was.
            engine::Transform& transform = button->GetTransform();
            transform.SetLocalScale({kPopInScale, kPopInScale, 1.0f});
            GetWorld()
                .System<engine::Tweener>()
                .Scale(transform, 1.0f, kPopInSeconds)
                .SetEase(engine::Ease::OutBack);
        }
    }
    if (engine::Image* bar = waitBar.Get()) {
        // The bar is the fill image; switching its parent, the frame, hides both together.
        if (engine::GameObject* frame = bar->GetGameObject().Parent()) {
            frame->SetActive(!shown);
        }
    }
}

// Returns the story with its root inactive, so the caller has to activate it to begin. The
// preference store may be null, in which case nothing is saved at the end; otherwise it must stay
// valid until then.
IntroStoryPages& IntroStoryPages::Create(engine::GameObject& parent, engine::PreferenceStore* preferences) {
    engine::RectTransform& rootRect = Element(parent, "IntroStory", {0, 0}, {0, 0});
    rootRect.StretchToParent();
    engine::GameObject& root = rootRect.GetGameObject();
    auto& story = root.AddComponent<IntroStoryPages>(preferences);

    for (size_t i = 0; i < kPages.size(); ++i) {
        // The card's bottom border ends at -640 + 64 = -576, and the button, 120 high around -480,
        // reaches down to -540, so it stays clear of the border by 36.
        engine::RectTransform& pageRect = Element(root, "Page", {0, 60}, {960, 1400});
        engine::GameObject& page = pageRect.GetGameObject();
        page.SetName("Page" + std::to_string(i + 1));
        auto& sheet = page.AddComponent<engine::Image>();
        sheet.type = engine::Image::Type::Sliced;
        sheet.SetBorder({64, 64, 64, 64});
        sheet.SetSprite("Images/UI/Common/window");

        engine::RectTransform& pictureRect = Element(page, "Picture", {0, 210}, {760, 760});
        auto& picture = pictureRect.GetGameObject().AddComponent<engine::Image>();
        picture.SetSprite(kPages[i].picture);
        picture.preserveAspect = true;
        picture.raycastTarget = false;

        // Relative to the card the text spans -440 to -200, just under the picture's lower edge at
        // -170. In root coordinates its bottom is -380, above the button's top at -420.
        engine::RectTransform& textRect = Element(page, "Story", {0, -320}, {820, 240});
        auto& text = textRect.GetGameObject().AddComponent<engine::Text>();
        text.fontSize = 50.0f;
        text.color = kInk;
        text.alignH = engine::TextAlignH::Center;
        text.alignV = engine::TextAlignV::Middle;
        text.autoSize = true;
        text.autoSizeMin = 30.0f;
        text.SetText(kPages[i].story);
        page.SetActive(false);
        // The order of this list is the order in which the cards are shown.
        story.pages.emplace_back(page);
    }

    // Where the button will come, a bar fills during the wait.
    engine::RectTransform& waitRect = Element(root, "Wait", kButtonPosition, {300, 40});
    auto& waitFrame = waitRect.GetGameObject().AddComponent<engine::Image>();
    waitFrame.type = engine::Image::Type::Sliced;
    waitFrame.SetBorder({22, 0, 22, 0});
    waitFrame.SetSprite("Images/UI/Common/progress_frame");
    waitFrame.raycastTarget = false;
    // The fill is 16 smaller than the frame in both directions, which leaves a rim of 8 on each
    // side.
    engine::RectTransform& waitFillRect = Element(waitRect.GetGameObject(), "Fill", {0, 0}, {284, 24});
    auto& waitFill = waitFillRect.GetGameObject().AddComponent<engine::Image>();
    waitFill.type = engine::Image::Type::Filled;
    waitFill.fillMethod = engine::FillMethod::Horizontal;
    waitFill.fillOrigin = engine::FillOrigin::Left;
    waitFill.fillAmount = 0.0f;
    waitFill.SetSprite("Images/UI/Common/progress_fill");
    waitFill.raycastTarget = false;
    story.waitBar = waitFill;

    engine::RectTransform& buttonRect = Element(root, "Next", kButtonPosition, {340, 120});
    auto& buttonImage = buttonRect.GetGameObject().AddComponent<engine::Image>();
    buttonImage.type = engine::Image::Type::Sliced;
    buttonImage.SetBorder({40, 40, 40, 40});
    buttonImage.SetSprite("Images/UI/Common/button_green");
    auto& button = buttonRect.GetGameObject().AddComponent<GameButton>();
    engine::RectTransform& labelRect = Element(buttonRect.GetGameObject(), "Label", {0, 4}, {0, 0});
    labelRect.StretchToParent();
    auto& label = labelRect.GetGameObject().AddComponent<engine::Text>();
    label.fontSize = 50.0f;
    label.bold = true;
    label.color = engine::Color::White();
    label.outlineWidth = 5.0f;
    label.outlineColor = kInk;
    label.alignH = engine::TextAlignH::Center;
    label.alignV = engine::TextAlignV::Middle;
    label.SetText(IntroStoryPages::kNextCaption);
    // Stays hidden until the first page's wait is over.
    buttonRect.GetGameObject().SetActive(false);

    story.nextButton = button;
    story.nextLabel = label;
    root.SetActive(false);
    return story;
}

}  // namespace deadrock
