/*
 * Runs the real App without a window, on a 64 by 48 screen for ten frames, with hooks that record
 * what the loop calls and when. Input comes from a script file written into a per-test folder, and
 * the tests then compare the recorded calls, the exit code, the update count and the pixels of
 * saved screenshots. They pin down the order the loop keeps: start, then input and updates frame
 * by frame, then one quit, then shutdown. Failures before the start must leave the record empty.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/platform/App.h"

namespace {

namespace fs = std::filesystem;
using engine::App;
using engine::PointerEvent;

// Hooks that write down every call with the frame it came in.
class RecordingHooks : public engine::AppHooks {
public:
    // Returned from OnStart; false makes App::Run end with kExitStartFailed.
    bool startResult = true;
    // Optional extra step for a test, run inside OnFrame, which lets it quit or push events in the
    // middle of an update.
    std::function<void(App&, int64_t frame)> onFrame;
    std::vector<std::string> calls;
    // Gets one entry per OnFrame call, so its size is the number of updates that ran.
    std::vector<double> frameTimes;
    // Stays negative until OnQuit sets it, so a run that never reports quitting cannot pass for
    // one that took time.
    double realTimeAtQuit = -1.0;

    // Keeps the App for the later hooks, which read its frame count, so this has to be the first
    // hook called. The entry is written without a frame number.
    bool OnStart(App& app) override {
        app_ = &app;
        calls.push_back("start");
        return startResult;
    }
    void OnFrame(double unscaledDt) override {
        frameTimes.push_back(unscaledDt);
        if (onFrame) {
            onFrame(*app_, app_->FrameCount());
        }
    }
    // Fills the whole target, as a null rectangle means in SDL, with one known colour. The
    // screenshot checks look for 200, 40, 10.
    void OnRender(SDL_Renderer* renderer) override {
        SDL_SetRenderDrawColor(renderer, 200, 40, 10, 255);
        SDL_RenderFillRect(renderer, nullptr);
    }
    void OnPointer(const PointerEvent& event) override {
        const char* phase = event.phase == PointerEvent::Phase::Down   ? "down"
                            : event.phase == PointerEvent::Phase::Up   ? "up"
                            : event.phase == PointerEvent::Phase::Drag ? "drag"
                                                                       : "move";
        Record(fmt::format("pointer {} {} {}", phase, event.x, event.y));
    }
    void OnKey(const engine::KeyEvent& event) override {
        Record(fmt::format("key {} {}", SDL_GetScancodeName(event.scancode), event.down ? "down" : "up"));
    }
    void OnBackKey() override { Record("back"); }
    void OnPause() override { Record("pause"); }
    void OnResume() override { Record("resume"); }
    void OnQuit() override {
        Record("quit");
        realTimeAtQuit = app_->RealTimeSinceStart();
    }
    // Pushes directly instead of going through Record, so the entry carries no frame number and
    // compares equal however long the run was.
    void OnShutdown() override { calls.push_back("shutdown"); }

private:
    // Puts the current frame in front, so a pause in frame 6 becomes "6 pause". It reads app_, so
    // it must not be used before OnStart has set it.
    void Record(const std::string& what) { calls.push_back(fmt::format("{} {}", app_->FrameCount(), what)); }

    App* app_ = nullptr;
};

// Gives each test its own folder and a small headless config that it can adjust before building an
// App.
class AppRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        dir_ = fs::temp_directory_path() / fmt::format("app-run-{}-{}", getpid(), info->name());
        fs::remove_all(dir_);
        // Only the resources folder is made here. The save folder is left for the run to create,
        // which one test checks.
        fs::create_directories(dir_ / "resources");
        config_.headless = true;
        config_.width = 64;
        config_.height = 48;
        config_.frames = 10;
        config_.resourceDir = (dir_ / "resources").string();
        config_.saveDir = (dir_ / "save").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The temporary stream is closed at the end of its statement, so the text is on disk before
    // the path is returned. Each call overwrites the same file, so a test can have one script at a
    // time.
    std::string WriteScript(const std::string& text) {
        fs::path path = dir_ / "script.txt";
        std::ofstream(path) << text;
        return path.string();
    }

    fs::path dir_;
    engine::AppConfig config_;
};

// The colour at the middle of a PNG, or alpha 0 when the file cannot be read.
SDL_Color CentrePixel(const fs::path& path, int& width, int& height) {
    SDL_Color colour{0, 0, 0, 0};
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (loaded == nullptr) {
        return colour;
    }
    // RGBA32 means the bytes lie in the order red, green, blue, alpha on any byte order, which is
    // what lets them be read by index below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        return colour;
    }
    width = rgba->w;
    height = rgba->h;
    // Rows are stepped by pitch, since a surface may pad its rows beyond four bytes per pixel. For
    // 64 by 48 this is row 24, then column 32, which is 128 bytes in.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + (rgba->h / 2) * rgba->pitch;
    const Uint8* pixel = row + (rgba->w / 2) * 4;
    colour = SDL_Color{pixel[0], pixel[1], pixel[2], pixel[3]};
    SDL_FreeSurface(rgba);
    return colour;
}

// Each scripted line must reach its hook in the frame it names. The back key shows up as a key
// press, the back call and a key release, all in frame 5.
TEST_F(AppRunTest, ScriptedInputReachesTheHooksAtItsFrame) {
    fs::path mid = dir_ / "shots" / "mid.png";
    config_.scriptPath =
        WriteScript(fmt::format("1 resume\n"
                                "2 down 10 20\n"
                                "3 drag 11.5 21\n"
                                "4 up 11.5 21\n"
                                "5 key back\n"
                                "6 pause\n"
                                "7 pause\n"
                                "8 resume\n"
                                "9 screenshot {}\n",
                                mid.string()));
    App app(config_);
    RecordingHooks hooks;
    ASSERT_EQ(app.Run(hooks), engine::kExitOk);

    // The screenshot command has no hook, so it leaves no entry here. The quit bears frame 10, the
    // configured limit, after frames 0 to 9.
    const std::vector<std::string> expected = {
        "start",  // a resume that follows no pause is no news
        "2 pointer down 10 20",
        "3 pointer drag 11.5 21",
        "4 pointer up 11.5 21",
        fmt::format("5 key {} down", SDL_GetScancodeName(SDL_SCANCODE_AC_BACK)),
        "5 back",
        fmt::format("5 key {} up", SDL_GetScancodeName(SDL_SCANCODE_AC_BACK)),
        "6 pause",  // a second pause while paused is no news
        "8 resume",
        "10 quit",
        "shutdown",
    };
    EXPECT_EQ(hooks.calls, expected);
    // Frames 6 and 7 were spent in the background: no update, but the clock ran on.
    ASSERT_EQ(hooks.frameTimes.size(), 8u);
    // A headless run has a fixed step, so each update gets exactly a sixtieth of a second,
    // including the one right after the pause.
    for (double dt : hooks.frameTimes) {
        EXPECT_DOUBLE_EQ(dt, 1.0 / 60.0);
    }
    // Ten frames at a sixtieth each, with the two paused ones counted.
    EXPECT_NEAR(hooks.realTimeAtQuit, 10.0 / 60.0, 1e-9);
    EXPECT_TRUE(fs::is_directory(dir_ / "save"));

    int width = 0;
    int height = 0;
    // The "shots" folder was not made by the test, so reading this image also shows that the run
    // created it.
    SDL_Color colour = CentrePixel(mid, width, height);
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 48);
    EXPECT_EQ(colour.r, 200);
    EXPECT_EQ(colour.g, 40);
    EXPECT_EQ(colour.b, 10);
    EXPECT_EQ(colour.a, 255);
}

TEST_F(AppRunTest, EveryWayOfQuittingNotifiesOnceAndStopsUpdating) {
    struct Case {
        const char* name;
        std::string script;
        std::function<void(App&, int64_t)> onFrame;
        // Number of OnFrame calls expected, counted from frame 0.
        size_t framesRun;
        std::string quitCall;
    };
    // A scripted quit in frame 3 comes before that frame's update, so frames 0, 1 and 2 ran. With
    // a pause in frame 1 just frame 0 ran, and the quit still gets through in frame 4. A game that
    // quits during frame 4 finishes it, which makes five updates, and is notified in frame 5.
    const std::vector<Case> cases = {
        {"script quit", "3 quit\n", nullptr, 3, "3 quit"},
        {"quit while paused", "1 pause\n4 quit\n", nullptr, 1, "4 quit"},
        {"game quits", "",
         [](App& app, int64_t frame) {
             if (frame == 4)
                 app.Quit();
         },
         5, "5 quit"},
        {"device terminates", "",
         [](App&, int64_t frame) {
             if (frame == 2) {
                 // The terminate event is pushed during the update of frame 2 and is answered
                 // while the count still says 2, without waiting for the next frame.
                 SDL_Event event{};
                 event.type = SDL_APP_TERMINATING;
                 SDL_PushEvent(&event);
             }
         },
         3, "2 quit"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        config_.scriptPath = c.script.empty() ? "" : WriteScript(c.script);
        // Each case has its own image name, so a picture left by an earlier case cannot satisfy
        // this one.
        config_.screenshotPath = (dir_ / fmt::format("end-{}.png", i)).string();
        App app(config_);
        RecordingHooks hooks;
        hooks.onFrame = c.onFrame;
        EXPECT_EQ(app.Run(hooks), engine::kExitOk);
        EXPECT_EQ(hooks.frameTimes.size(), c.framesRun);
        EXPECT_EQ(std::count(hooks.calls.begin(), hooks.calls.end(), c.quitCall), 1);
        // Guards the index below, which would wrap around with fewer than two calls.
        ASSERT_GE(hooks.calls.size(), 2u);
        // The quit call must come directly before the shutdown, with no hook between them.
        EXPECT_EQ(hooks.calls[hooks.calls.size() - 2], c.quitCall);
        EXPECT_EQ(hooks.calls.back(), "shutdown");
        // The closing screenshot is written however the run ended.
        int width = 0;
        int height = 0;
        EXPECT_EQ(CentrePixel(config_.screenshotPath, width, height).r, 200);
    }
}

// Three separate causes lead to the same exit code, but the hooks are touched just in the first,
// where the game itself declines. The blocks share config_ and change it step by step.
TEST_F(AppRunTest, AFailedStartIsReportedAndCleanedUp) {
    {
        SCOPED_TRACE("game refuses to start");
        App app(config_);
        RecordingHooks hooks;
        hooks.startResult = false;
        EXPECT_EQ(app.Run(hooks), engine::kExitStartFailed);
        // Nothing ran, so nothing is saved on the way out, but what the start made is freed.
        EXPECT_EQ(hooks.calls, (std::vector<std::string>{"start", "shutdown"}));
        EXPECT_TRUE(hooks.frameTimes.empty());
    }
    {
        SCOPED_TRACE("resources missing");
        config_.resourceDir = (dir_ / "nowhere").string();
        App app(config_);
        RecordingHooks hooks;
        EXPECT_EQ(app.Run(hooks), engine::kExitStartFailed);
        EXPECT_TRUE(hooks.calls.empty());
    }
    {
        SCOPED_TRACE("save folder cannot be made");
        // Puts back the folder the previous block broke, so the save folder is the one thing left
        // to fail.
        config_.resourceDir = (dir_ / "resources").string();
        // A folder cannot be made beneath a regular file, whatever rights the user running the
        // test has.
        std::ofstream(dir_ / "plain-file") << "x";
        config_.saveDir = (dir_ / "plain-file" / "save").string();
        App app(config_);
        RecordingHooks hooks;
        EXPECT_EQ(app.Run(hooks), engine::kExitStartFailed);
        EXPECT_TRUE(hooks.calls.empty());
    }
}

// Script errors give kExitUsage, not kExitStartFailed, and are found before OnStart is called.
TEST_F(AppRunTest, ABadScriptStopsTheRunBeforeTheGameStarts) {
    struct Case {
        const char* name;
        std::string script;  // empty: the file does not exist
    };
    // The first line of the middle two scripts is good, so a script is refused as a whole rather
    // than run up to its bad line. In the last, x 64 is just past a screen 64 wide, whose columns
    // end at 63.
    const std::vector<Case> cases = {
        {"missing file", ""},
        {"malformed line", "1 down 5 5\n2 jump\n"},
        {"frame out of range", "1 down 5 5\n2147483647 tap 5 5\n"},
        {"off the screen", "1 down 64 10\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config_.scriptPath = c.script.empty() ? (dir_ / "no-script.txt").string() : WriteScript(c.script);
        App app(config_);
        RecordingHooks hooks;
        EXPECT_EQ(app.Run(hooks), engine::kExitUsage);
        EXPECT_TRUE(hooks.calls.empty());
    }
}

// A failed screenshot does not cut the run short. It is remembered and turns the exit code into a
// failure at the end, both for a scripted shot in frame 3 and for the closing one.
TEST_F(AppRunTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    std::ofstream(dir_ / "plain-file") << "x";
    const std::string unwritable = (dir_ / "plain-file" / "shot.png").string();
    for (bool fromScript : {true, false}) {
        SCOPED_TRACE(fromScript ? "script screenshot" : "closing screenshot");
        // Each pass sets one of the two paths and empties the other, so the failure can have just
        // one source.
        config_.scriptPath = fromScript ? WriteScript("3 screenshot " + unwritable + "\n") : "";
        config_.screenshotPath = fromScript ? "" : unwritable;
        App app(config_);
        RecordingHooks hooks;
        EXPECT_EQ(app.Run(hooks), engine::kExitStartFailed);
        EXPECT_EQ(hooks.frameTimes.size(), 10u);  // the game itself ran to the end
    }
}

}  // namespace
