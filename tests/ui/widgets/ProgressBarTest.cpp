// The timed bar of the transporters and the elevator: fills over real time from empty to full, then
// hides; short fills are ignored; a new fill restarts it; its full size is taken once.
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "ui/widgets/TimedProgressBar.h"

namespace deadrock {
namespace {

// The world advances 10 ms at a time, and event and check times in the table are met to within one
// such step.
constexpr double kStep = 0.01;
constexpr float kFullWidth = 2.0f;
constexpr float kHeight = 0.3f;

class ProgressBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousSink_ = engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        Build();
    }
    // The world goes first, while the silent sink is still in place, so whatever its teardown logs
    // is swallowed too.
    void TearDown() override {
        world.reset();
        engine::SetLogSink(previousSink_);
    }

    // A fresh world with a hidden 2 x 0.3 bar under its owner.
    void Build() {
        // The old world is destroyed before the new one is constructed. Assigning alone would
        // build the new world while the old one was still alive.
        world.reset();
        world = std::make_unique<engine::World>();
        world->MakeCurrent();
        engine::GameObject& owner = world->CreateObject("Transporter");
        engine::GameObject& barObject = world->CreateObject("LoadingBar", &owner);
        bar = &barObject.AddComponent<engine::SpriteRenderer>();
        bar->SetDrawMode(engine::SpriteDrawMode::Sliced);
        bar->SetSize({kFullWidth, kHeight});
        // The bar object starts hidden, while the component that drives it sits on the owner,
        // which stays active. Hiding the bar therefore does not switch off its driver.
        barObject.SetActive(false);
        progress = &owner.AddComponent<TimedProgressBar>();
        progress->barSprite = bar;
        // This tick lets the component start with its sprite already assigned.
        world->Tick(kStep);
    }

    bool Shown() const { return bar->GetGameObject().ActiveSelf(); }

public:
    std::unique_ptr<engine::World> world;
    engine::SpriteRenderer* bar = nullptr;
    TimedProgressBar* progress = nullptr;

private:
    engine::LogSink previousSink_;
};

// Each row is a small script: events act on the bar at given times, and checks read it at given
// times. Width follows 2 x elapsed / length, so 0.25 s into a 0.5 s fill gives 1.0 and 0.49 s
// gives 1.96.
TEST_F(ProgressBarTest, FillsOverItsLengthAndHides) {
    enum class Act { Fill, TimeScale, ResizeBar };
    struct Event {
        double at;
        Act act;
        float value;
    };
    struct Check {
        double at;
        bool shown;
        float width;  // ignored while hidden
    };
    struct Case {
        const char* name;
        std::vector<Event> events;
        std::vector<Check> checks;
    };
    // NaN compares false with every number, so a plain "shorter than half a second" test would let
    // it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // In the restart row the second fill begins at 0.6 with length 2, so at 2.55 the width is 2 x
    // 1.95 / 2 = 1.95 and the bar ends at 2.6. In the last row the sprite is resized to 5, yet
    // half of the next fill is 1.0 and not 2.5.
    const std::vector<Case> cases{
        {"half a second fills and hides",
         {{0.0, Act::Fill, 0.5f}},
         {{0.0, true, 0.0f}, {0.25, true, 1.0f}, {0.49, true, 1.96f}, {0.52, false, 0.0f}}},
        {"below half a second does not show a hidden bar", {{0.0, Act::Fill, 0.4f}}, {{0.2, false, 0.0f}}},
        {"below half a second does not restart a running bar",
         {{0.0, Act::Fill, 1.0f}, {0.3, Act::Fill, 0.4f}},
         {{0.6, true, 1.2f}, {1.02, false, 0.0f}}},
        {"not a number is ignored", {{0.0, Act::Fill, nan}}, {{0.1, false, 0.0f}}},
        {"a second fill restarts from empty with its own length",
         {{0.0, Act::Fill, 1.0f}, {0.6, Act::Fill, 2.0f}},
         {{0.6, true, 0.0f}, {1.6, true, 1.0f}, {2.55, true, 1.95f}, {2.62, false, 0.0f}}},
        {"a frozen game does not stop it",
         {{0.0, Act::TimeScale, 0.0f}, {0.0, Act::Fill, 1.0f}},
         {{0.5, true, 1.0f}, {1.02, false, 0.0f}}},
        {"the full size is taken once",
         {{0.0, Act::Fill, 1.0f}, {0.2, Act::ResizeBar, 5.0f}, {1.2, Act::Fill, 1.0f}},
         {{1.7, true, 1.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world per row also drops the changed time scale and the resized sprite of
        // earlier rows.
        Build();
        size_t nextEvent = 0;
        size_t nextCheck = 0;
        double now = 0.0;
        while (nextCheck < c.checks.size()) {
            // Events run before checks of the same moment, so a fill started at 0.6 is already
            // empty in the check at 0.6. The 1e-9 slack is needed because adding 0.01 repeatedly
            // can end slightly below the written time.
            for (; nextEvent < c.events.size() && c.events[nextEvent].at <= now + 1e-9; ++nextEvent) {
                const Event& e = c.events[nextEvent];
                switch (e.act) {
                    case Act::Fill:
                        progress->StartFill(e.value);
                        break;
                    case Act::TimeScale:
                        // At scale 0 game time stands still while the ticks go on, so a fill that
                        // still advances must be using real time.
                        world->GetTime().SetTimeScale(e.value);
                        break;
                    case Act::ResizeBar:
                        bar->SetSize({e.value, e.value});
                        break;
                }
            }
            for (; nextCheck < c.checks.size() && c.checks[nextCheck].at <= now + 1e-9; ++nextCheck) {
                const Check& check = c.checks[nextCheck];
                SCOPED_TRACE(testing::Message() << "at " << check.at << " s");
                EXPECT_EQ(Shown(), check.shown);
                EXPECT_EQ(progress->Running(), check.shown);
                if (check.shown) {
                    // One tick of a one-second fill moves the width by 0.02, and the tolerance is
                    // just above that. The height must stay 0.3 even after the sprite was resized
                    // to 5 x 5.
                    EXPECT_NEAR(bar->Size().x, check.width, 0.021f);
                    EXPECT_FLOAT_EQ(bar->Size().y, kHeight);
                }
            }
            world->Tick(kStep);
            now += kStep;
        }
    }
}

// Fractions outside 0 to 1 are clamped: 1.5 gives the full width 2 and -0.5 gives 0. SetFill works
// here without a running fill.
TEST_F(ProgressBarTest, FillIsClampedAndShowsFullHeight) {
    struct Case {
        float fraction;
        float width;
    };
    const std::vector<Case> cases{{0.0f, 0.0f}, {0.25f, 0.5f}, {1.0f, 2.0f}, {1.5f, 2.0f}, {-0.5f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        progress->SetFill(c.fraction);
        EXPECT_FLOAT_EQ(bar->Size().x, c.width);
        EXPECT_FLOAT_EQ(bar->Size().y, kHeight);
    }
    // The last row left the sprite 0 wide, so a full size read back from the sprite would be wrong
    // here.
    EXPECT_FLOAT_EQ(progress->FullSize().x, kFullWidth);
}

}  // namespace
}  // namespace deadrock
