// The loading screen's road into the game under a fixed 60 fps clock: when "Init" and "Mine" load with
// the cloud copy present, late or missing, on the first run with the intro story and on later runs; the
// story's pages and the "FirstPlay" key; the screen fader and the scrolling background.
#include "core/startup/LoadingScreen.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/startup/IntroStoryPages.h"
#include "engine/device/FakeCloudStore.h"
#include "engine/io/PreferenceStore.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "ui/backgrounds/ScreenFader.h"
#include "ui/backgrounds/ScrollingBackground.h"

namespace deadrock {
namespace {

// The fixed step of these tests. Load times are checked to about one step, since a scene can load
// only on a frame.
constexpr double kFrame = 1.0 / 60.0;

// One start of the game: the first scene with its loading screen, and the times "Init" and "Mine" load.
struct Startup {
    // The registered builders capture `this`, so a Startup must stay where it was constructed.
    // "Init" and "Mine" build nothing and only note the time of each load, which makes a second
    // load visible as a second entry.
    Startup() {
        world.MakeCurrent();
        world.Scenes().RegisterScene("Start", [this](engine::Scene& scene) {
            screen = &LoadingScreen::Create(scene, &cloud, &preferences);
        });
        world.Scenes().RegisterScene("Init", [this](engine::Scene&) { initTimes.push_back(Now()); });
        world.Scenes().RegisterScene("Mine", [this](engine::Scene&) { mineTimes.push_back(Now()); });
    }

    double Now() const { return world.GetTime().TimeSinceStart(); }
    void Open() { world.Scenes().LoadScene("Start"); }
    // Runs frames until `seconds` of game time have passed since the start.
    void RunUntil(double seconds) {
        // The small allowance absorbs rounding in the summed frame times; without it a sum just
        // short of the target would cost one extra frame.
        while (Now() < seconds - 1e-9) {
            world.Tick(kFrame);
            ++frames;
            // The line is copied while the loading screen is still there to be read. Once "Mine"
            // has loaded, tests use this copy instead of going through `screen`.
            if (mineTimes.empty() && screen != nullptr) {
                lastStatus = screen->statusText->GetText();
            }
        }
    }
    IntroStoryPages* Story() const { return world.FindObjectOfType<IntroStoryPages>(true); }

    engine::World world;
    engine::FakeCloudStore cloud;
    engine::MemoryPreferenceStore preferences;
    LoadingScreen* screen = nullptr;
    std::vector<double> initTimes;
    std::vector<double> mineTimes;
    std::string lastStatus;
    int frames = 0;
};

// Deriving from Startup lets the test bodies use its members directly, with a fresh start of the
// game for each test.
class LoadingScreenTest : public ::testing::Test, public Startup {};

TEST(LoadingScreenTimingTest, MovesOnWhenTheCloudCopyArrivesOrAfterTheTimeout) {
    struct Case {
        const char* name;
        bool down;
        int latePolls;  // polls of the cloud store before it is up
        bool copy;      // whether it holds a cloud copy of the savegame
        double initAt;
    };
    // The late store comes up after 180 polls, which at one poll per frame is 180 / 60 = 3 s. The
    // last case does hold a copy, yet it cannot be reached, so the time-out decides.
    const Case cases[] = {
        {"copy present at once: the first frame", false, 0, true, kFrame},
        {"copy once the store is up after 3 s", false, 180, true, 3.0},
        {"store up but no copy: the time-out", false, 0, false, 10.0},
        {"store never up: the time-out", true, 0, true, 10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Startup run;
        // A stored "0" marks a later run. Without the key the intro story would hold the screen
        // back.
        run.preferences.SetString(LoadingScreen::kFirstPlayKey, "0");
        run.cloud.SetDown(c.down);
        run.cloud.SetLate(c.latePolls);
        if (c.copy) {
            run.cloud.Put(LoadingScreen::kCloudSaveKey, "{\"saveGameTime\":1}");
        }
        run.Open();
        EXPECT_EQ(run.cloud.InitialiseCalls(), 1) << "the screen starts the cloud store";
        // The checks bracket the expected moment by one and a half frames on either side. For the
        // first case this target is negative, so no frame runs at all.
        run.RunUntil(c.initAt - kFrame * 1.5);
        EXPECT_TRUE(run.initTimes.empty()) << "nothing loads before the cloud copy or the time-out";
        run.RunUntil(c.initAt + kFrame * 1.5);
        ASSERT_EQ(run.initTimes.size(), 1u);
        EXPECT_NEAR(run.initTimes[0], c.initAt, kFrame * 1.01);
        EXPECT_EQ(run.screen->statusText->GetText(), "Loading Game Resources...");
        // 80 % is 10 s of the 12.5 s total, and it applies even if the copy was there on the first
        // frame.
        EXPECT_EQ(run.screen->percentText->GetText(), "80%") << "the bar jumps to 80 %";
        run.RunUntil(c.initAt + 2.5 + 2 * kFrame);
        ASSERT_EQ(run.mineTimes.size(), 1u);
        EXPECT_NEAR(run.mineTimes[0] - run.initTimes[0], 2.5, kFrame * 1.01);
        EXPECT_EQ(run.lastStatus, "Loading Game Resources...") << "the line holds during the 2.5 s";
        EXPECT_EQ(run.initTimes.size(), 1u);
    }
}

TEST_F(LoadingScreenTest, StatusLineOverTimeWithoutNetwork) {
    preferences.SetString(LoadingScreen::kFirstPlayKey, "0");
    cloud.SetDown(true);
    Open();
    // Stops just before and then just after 2 s, where the status line changes.
    RunUntil(1.9);
    EXPECT_EQ(screen->statusText->GetText(), "Signing-in to Game Services...");
    EXPECT_FALSE(screen->tipText->GetText().empty());
    EXPECT_EQ(screen->versionText->GetText().rfind("Version: ", 0), 0u);
    RunUntil(2.1);
    EXPECT_EQ(screen->statusText->GetText(), "Loading Game Data...");
    // Half of the 12.5 s total, so both the text and the fill stand at one half.
    RunUntil(6.25);
    EXPECT_EQ(screen->percentText->GetText(), "50%");
    EXPECT_NEAR(screen->progressBar->fillAmount, 0.5f, 0.01f);
    // Time moves in whole frames, so this stops on frame 750, at 12.5 s: the bar reads full while
    // "Mine" has not loaded yet.
    RunUntil(12.49);
    EXPECT_TRUE(mineTimes.empty());
    EXPECT_EQ(screen->percentText->GetText(), "100%");
    EXPECT_GT(screen->progressBar->fillAmount, 0.99f);
    RunUntil(12.6);
    EXPECT_EQ(mineTimes.size(), 1u) << "the mine comes when the bar is full";
}

TEST_F(LoadingScreenTest, LateCloudCopyAfterTheTimeoutDoesNotLoadInitAgain) {
    preferences.SetString(LoadingScreen::kFirstPlayKey, "0");
    cloud.SetDown(true);
    Open();
    RunUntil(10.5);
    ASSERT_EQ(initTimes.size(), 1u);
    // The copy goes in before the store reports itself ready, so it can be found from the first
    // moment the store is up.
    cloud.Put(LoadingScreen::kCloudSaveKey, "{}");
    cloud.BecomeInitialised();
    // Runs past the 2.5 s that follow "Init", so a repeated load of either scene would have been
    // recorded.
    RunUntil(14.0);
    EXPECT_EQ(initTimes.size(), 1u);
    EXPECT_EQ(mineTimes.size(), 1u);
}

TEST_F(LoadingScreenTest, PercentRoundsHalvesToEvenAndIsNotCapped) {
    struct Case {
        float elapsed;
        const char* text;
    };
    // The second and third cases are exactly 2.5 % and 3.5 %: ties go to the even neighbour, 2 and
    // 4, where rounding halves up would give 3 and 4. Twice the total gives 200 %.
    const Case cases[] = {{0.0f, "0%"},   {12.5f * 0.025f, "2%"}, {12.5f * 0.035f, "4%"},
                          {10.0f, "80%"}, {12.5f, "100%"},        {25.0f, "200%"}};
    for (const Case& c : cases) {
        EXPECT_EQ(LoadingScreen::PercentText(c.elapsed, 12.5f), c.text) << c.elapsed;
    }
}

// The key is not set, so this is a first run. The cloud copy is present from the start to show
// that it cannot take the game past the story.
TEST_F(LoadingScreenTest, FirstRunWaitsForTheStoryWhichWritesTheKeyOnTheLastClose) {
    cloud.Put(LoadingScreen::kCloudSaveKey, "{}");
    Open();
    IntroStoryPages* story = Story();
    ASSERT_NE(story, nullptr);
    RunUntil(1.45);
    EXPECT_FALSE(screen->isFadeIn);
    RunUntil(1.55);
    EXPECT_TRUE(screen->isFadeIn);
    EXPECT_FALSE(story->GetGameObject().ActiveSelf());
    // The fade-in begins at 1.5 s and the pages follow 1.1 s later, at about 2.6 s.
    RunUntil(2.65);
    EXPECT_TRUE(screen->isFadeOut);
    EXPECT_TRUE(story->GetGameObject().ActiveSelf()) << "the pages are shown 1.1 s after the fade-in";
    EXPECT_FALSE(screen->waitingForCloud) << "the cloud path ran, but could not move on";

    std::vector<std::string> captions;
    std::vector<std::string> pagesShown;
    double shownAt = Now();
    // Three pages take three taps: two turn the page and the third closes the story.
    for (int tap = 0; tap < 3; ++tap) {
        // The button is not shown yet, so this call must change nothing; if it counted, the
        // captions and pages gathered below would skip ahead.
        story->Advance();  // hidden: ignored
        RunUntil(shownAt + 2.45);
        EXPECT_FALSE(story->nextButton->GetGameObject().ActiveSelf()) << "each page stands 2.5 s";
        RunUntil(shownAt + 2.55);
        ASSERT_TRUE(story->nextButton->GetGameObject().ActiveSelf());
        captions.push_back(story->nextLabel->GetText());
        for (const auto& page : story->pages) {
            if (page->ActiveSelf()) {
                pagesShown.push_back(page->Name());
            }
        }
        // The key appears only with the last close, so a story broken off midway still counts as
        // unseen at the next start.
        EXPECT_FALSE(preferences.HasKey(LoadingScreen::kFirstPlayKey));
        EXPECT_TRUE(initTimes.empty()) << "neither the cloud copy nor the time-out moves the first run on";
        // Waiting a further second shows that a page does not turn by itself.
        RunUntil(Now() + 1.0);
        story->Advance();
        shownAt = Now();
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"NEXT", "NEXT", "CLOSE"}));
    EXPECT_EQ(pagesShown, (std::vector<std::string>{"Page1", "Page2", "Page3"}));
    EXPECT_EQ(preferences.GetString(LoadingScreen::kFirstPlayKey, "missing"), "0");
    EXPECT_TRUE(story->Finished());
    EXPECT_FALSE(story->GetGameObject().ActiveSelf());
    EXPECT_TRUE(screen->HasContinued()) << "continued on the same call";
    world.Tick(kFrame);
    EXPECT_FALSE(screen->introCurtain->GetGameObject().ActiveInHierarchy())
        << "the intro's dimming is gone on the first frame after the close";
    // Takes back the single tick made since the last Advance, to get the time of the close.
    const double closedAt = Now() - kFrame;
    // Twenty seconds reach well beyond the 10 s time-out and the 2.5 s wait for "Mine".
    RunUntil(closedAt + 20.0);
    ASSERT_EQ(initTimes.size(), 1u) << "the time-out fires no second continue";
    EXPECT_NEAR(initTimes[0], closedAt + kFrame, kFrame * 1.01);
    ASSERT_EQ(mineTimes.size(), 1u);
    EXPECT_NEAR(mineTimes[0] - initTimes[0], 2.5, kFrame * 1.01);
}

TEST(ScreenFaderTest, FadesByAccumulatedPassTime) {
    struct Case {
        const char* name;
        int passesPerFrame;
        int frames;
        float alpha;
    };
    // The alpha starts at 1 and falls by 0.5 per second of pass time: 60 passes of 1/60 s leave
    // 0.5, and twice as many passes in the same frames reach 0. The 600 passes would lead to -4
    // without the lower limit.
    const Case cases[] = {
        {"one pass a frame, 1 s", 1, 60, 0.5f},
        {"one pass a frame, 2 s: clear", 1, 120, 0.0f},
        {"two passes a frame reach clear in 1 s", 2, 60, 0.0f},
        {"stays clear", 1, 600, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenFader fader;
        engine::Color drawn{};
        for (int i = 0; i < c.frames * c.passesPerFrame; ++i) {
            drawn = fader.Pass(static_cast<float>(kFrame));
        }
        EXPECT_NEAR(fader.alpha, c.alpha, 1e-4f);
        EXPECT_NEAR(drawn.a, c.alpha, 1e-4f);
        EXPECT_FLOAT_EQ(drawn.r, 0.0f);
    }
    ScreenFader fader;
    fader.alpha = 0.0f;
    // BeginFade returns the fade speed, and direction 1 raises the alpha: one second takes it from
    // 0 to 0.5, and five more would give 3 but stop at 1.
    EXPECT_FLOAT_EQ(fader.BeginFade(1), 0.5f);
    fader.Pass(1.0f);
    EXPECT_FLOAT_EQ(fader.alpha, 0.5f);
    fader.Pass(5.0f);
    EXPECT_FLOAT_EQ(fader.alpha, 1.0f);
}

TEST(ScrollingBackgroundTest, CopiesAlternateWithoutAGap) {
    engine::World world;
    world.MakeCurrent();
    engine::GameObject& root = world.CreateObject("Background");
    auto& a = root.CreateChild("A").AddComponent<engine::SpriteRenderer>();
    auto& b = root.CreateChild("B").AddComponent<engine::SpriteRenderer>();
    auto& scroller = root.AddComponent<ScrollingBackground>();
    scroller.first = a;
    scroller.second = b;
    scroller.width = 12.0f;
    // The copies start exactly one width apart, -3 and 9, which is the distance the loop then
    // checks after every step.
    a.GetTransform().SetLocalPosition({-3.0f, 1.0f, 0.0f});
    b.GetTransform().SetLocalPosition({9.0f, 2.0f, 0.0f});
    const float leftEdge = -6.0f - 5.4f;
    bool wrapped = false;
    // A step moves a copy 0.008 to the left, so A covers the 8.4 from -3 to the left edge at -11.4
    // in about 1050 steps and has to wrap well within the loop.
    for (int frame = 0; frame < 5000; ++frame) {
        const float before = a.GetTransform().LocalPosition().x;
        scroller.Step();
        const float ax = a.GetTransform().LocalPosition().x;
        const float bx = b.GetTransform().LocalPosition().x;
        ASSERT_NEAR(std::abs(ax - bx), 12.0f, 1e-3f) << "frame " << frame;
        ASSERT_GE(ax, leftEdge);
        ASSERT_GE(bx, leftEdge);
        // x grows only when the copy wraps. The measured jump is two widths, 24, less the 0.008
        // moved in the same step.
        if (ax > before) {
            wrapped = true;
            EXPECT_NEAR(ax - before, 24.0f - 0.008f, 1e-3f) << "a copy jumps two widths to the right";
        }
    }
    EXPECT_TRUE(wrapped);
    // Scrolling touches x alone; the two copies keep their different heights.
    EXPECT_FLOAT_EQ(a.GetTransform().LocalPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(b.GetTransform().LocalPosition().y, 2.0f);
}

}  // namespace
}  // namespace deadrock
