// The amount label: the line it writes, its arithmetic, its visibility, its colours and its float-away.
#include "ui/widgets/CurrencyLabel.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/data/assets/SpriteTags.h"
#include "engine/io/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace deadrock {
namespace {

// Advance divides by this step, so 1.5 s comes to 90 ticks.
constexpr double kFrame = 1.0 / 60.0;

// Expected lines take the icon markup from SpriteTags instead of spelling it out, so a change to
// the tag's text does not touch the tables below.
const std::string& Tag(ResourceType type) {
    return SpriteTags::ResourceTag(static_cast<int32_t>(type));
}

class CurrencyLabelTest : public ::testing::Test {
protected:
    // SetLogSink hands back the sink it replaces. It is kept so that TearDown can put it back,
    // because the sink outlives a single test.
    void SetUp() override {
        logSink_ = engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        world.MakeCurrent();
    }
    void TearDown() override { engine::SetLogSink(logSink_); }

    // A label on a text, started (its first frame has run).
    CurrencyLabel& MakeLabel(const std::function<void(CurrencyLabel&)>& setUp = {}) {
        // The RectTransform and the Text are on the object before the label is added, and setUp
        // runs before the first tick. What setUp writes therefore counts as template values, which
        // the label meets when it starts.
        engine::GameObject& object = world.CreateObject("Label");
        object.AddComponent<engine::RectTransform>();
        text = &object.AddComponent<engine::Text>();
        CurrencyLabel& label = object.AddComponent<CurrencyLabel>();
        // An empty std::function throws when called, so the default argument has to be skipped.
        if (setUp) {
            setUp(label);
        }
        world.Tick(kFrame);
        return label;
    }

    // The count is rounded to the nearest tick. The quotient can land just under a whole number,
    // and plain truncation would then lose a frame.
    void Advance(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
            world.Tick(kFrame);
        }
    }

    engine::World world;
    // Points at the Text of the latest MakeLabel call. The world owns the component, so the
    // pointer is stale once that label's object has been destroyed.
    engine::Text* text = nullptr;

private:
    engine::LogSink logSink_;
};

// Each row has two hooks: templateSetUp changes fields before the first frame, act calls methods
// on the started label. The full line is compared apart from the bare text, because the icon and
// the blank belong to the line alone.
TEST_F(CurrencyLabelTest, WritesIconBlankAndText) {
    struct Case {
        const char* name;
        std::function<void(CurrencyLabel&)> templateSetUp;
        std::function<void(CurrencyLabel&)> act;
        std::string line;
        std::string text;
    };
    // With showText off, the amount 12 still has to come back from GetText although the line stops
    // after the blank. With the icon off, the blank stays, giving " 12".
    const Case cases[] = {
        {"a label with nothing set shows its icon and 0", {}, {}, Tag(ResourceType::Cash) + " 0", "0"},
        {"the template's currency is taken at start",
         [](CurrencyLabel& l) { l.resourceType = ResourceType::SakuraCash; },
         {},
         Tag(ResourceType::SakuraCash) + " 0",
         "0"},
        {"formatted amount with a suffix",
         {},
         [](CurrencyLabel& l) { l.SetAmount(1500, true, true, "/s"); },
         Tag(ResourceType::Cash) + " 1.5K/s",
         "1.5K/s"},
        {"unformatted amounts keep their digits",
         {},
         [](CurrencyLabel& l) { l.SetAmount(1500, false); },
         Tag(ResourceType::Cash) + " 1500",
         "1500"},
        {"unformatted negative fractions show as they are",
         {},
         [](CurrencyLabel& l) { l.SetAmount(-2.5, false); },
         Tag(ResourceType::Cash) + " -2.5",
         "-2.5"},
        {"formatted amounts below 0 show 0",
         {},
         [](CurrencyLabel& l) { l.SetAmount(-40); },
         Tag(ResourceType::Cash) + " 0",
         "0"},
        {"without the icon the line still starts with a blank",
         {},
         [](CurrencyLabel& l) { l.SetAmount(12, true, false); },
         " 12",
         "12"},
        {"without the text only the icon and the blank", [](CurrencyLabel& l) { l.showText = false; },
         [](CurrencyLabel& l) { l.SetAmount(12); }, Tag(ResourceType::Cash) + " ", "12"},
        {"a new currency changes the icon and keeps the text",
         {},
         [](CurrencyLabel& l) {
             // The text is set first, so the currency change has to rebuild the line around "MAX"
             // and must not fall back to the amount, which is still 0.
             l.SetText("MAX");
             l.SetResourceType(ResourceType::SuperCash);
         },
         Tag(ResourceType::SuperCash) + " MAX",
         "MAX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrencyLabel& label = MakeLabel(c.templateSetUp);
        if (c.act) {
            c.act(label);
        }
        // The Text component and the label's own Line() must agree. A label that updated one
        // without the other would fail here.
        EXPECT_EQ(text->GetText(), c.line);
        EXPECT_EQ(label.Line(), c.line);
        EXPECT_EQ(label.GetText(), c.text);
        // The tick after Destroy lets the removal happen before the next row builds its own label
        // in the same world.
        label.GetGameObject().Destroy();
        world.Tick(kFrame);
    }
}

// Every row starts at amount 10 with no pending delta. Adding 5 and taking 2 gives 13 and a delta
// of 3, while clearing counts as taking all 10, a delta of -10.
TEST_F(CurrencyLabelTest, AddAndSubtractMoveAmountAndPendingDelta) {
    struct Case {
        const char* name;
        std::function<void(CurrencyLabel&)> act;
        double amount;
        double pendingDelta;
        std::string text;
    };
    // In the last row 10 + 2490 = 2500 is shown as "2.5K" although the starting amount was written
    // unformatted, so adding does not inherit the earlier format choice.
    const Case cases[] = {
        {"add 5, take 2 from 10",
         [](CurrencyLabel& l) {
             l.AddAmount(5);
             l.SubtractAmount(2);
         },
         13, 3, "13"},
        {"setting the amount leaves the delta alone",
         [](CurrencyLabel& l) {
             l.AddAmount(5);
             l.SetAmount(1000, false);
         },
         1000, 5, "1000"},
        {"clearing takes the whole amount", [](CurrencyLabel& l) { l.ClearAmount(); }, 0, -10, "0"},
        {"add and subtract always show the big-number form", [](CurrencyLabel& l) { l.AddAmount(2490); },
         2500, 2490, "2.5K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrencyLabel& label = MakeLabel();
        // The icon is switched off here on purpose. The line check below passes only if the later
        // call has brought it back.
        label.SetAmount(10, false, false);
        c.act(label);
        EXPECT_DOUBLE_EQ(label.amount, c.amount);
        EXPECT_DOUBLE_EQ(label.pendingDelta, c.pendingDelta);
        EXPECT_EQ(label.GetText(), c.text);
        EXPECT_EQ(text->GetText(), Tag(ResourceType::Cash) + " " + c.text)
            << "add and subtract show the icon";
        label.GetGameObject().Destroy();
        world.Tick(kFrame);
    }
}

// The rule is strictly greater than zero, with the flag deciding whether it applies at all. A
// label without the flag stays active at 0 and at -1.
TEST_F(CurrencyLabelTest, HidesWhileNotPositiveOnlyWhenAsked) {
    // 1e-300 is positive as a double but would become 0 if narrowed to float, so it catches both a
    // narrowing and an "almost zero" tolerance. The closing 0.0 leaves the hiding label inactive
    // for the steps after the loop.
    const double amounts[] = {5, 0, -1, 1e-300, 0.0};
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hiding label" : "plain label");
        // The flag is set before the first frame, so starting alone must hide the label, without
        // any SetAmount call.
        CurrencyLabel& label = MakeLabel([hide](CurrencyLabel& l) { l.hideWhenNotPositive = hide; });
        engine::GameObject& object = label.GetGameObject();
        EXPECT_EQ(object.ActiveSelf(), !hide) << "a started label at 0";
        for (const double amount : amounts) {
            label.SetAmount(amount);
            EXPECT_EQ(object.ActiveSelf(), !hide || amount > 0.0) << amount;
        }
        // The hiding label's object is inactive at this point, so AddAmount has to work on it and
        // reactivate it. The amount goes from 0 to 2, and the next call takes it back to 0.
        label.AddAmount(2);
        EXPECT_TRUE(object.ActiveSelf()) << "adding brings it back";
        label.SubtractAmount(2);
        EXPECT_EQ(object.ActiveSelf(), !hide) << "and taking it all hides it again";
        object.Destroy();
        world.Tick(kFrame);
    }
}

TEST_F(CurrencyLabelTest, ColoursForAffordableAndHighlighted) {
    constexpr engine::Color kWhite = engine::Color::White();
    constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    constexpr engine::Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};
    struct Case {
        std::function<void(CurrencyLabel&)> act;
        engine::Color color;
    };
    // The order matters, since all rows share one label: red, white, yellow, white. Each row
    // expects a colour different from the one before, so a call that changes nothing is noticed.
    const Case cases[] = {
        {[](CurrencyLabel& l) { l.SetAffordable(false); }, kRed},
        {[](CurrencyLabel& l) { l.SetAffordable(true); }, kWhite},
        {[](CurrencyLabel& l) { l.SetHighlighted(true); }, kYellow},
        {[](CurrencyLabel& l) { l.SetHighlighted(false); }, kWhite},
    };
    CurrencyLabel& label = MakeLabel();
    // Black is none of the expected colours, so the first row cannot pass on a leftover value.
    text->color = engine::Color::Black();
    for (const Case& c : cases) {
        c.act(label);
        EXPECT_EQ(text->color, c.color);
    }
}

// The rise and the fade take three seconds. Halfway through, a 300 unit rise from y 100 stands at
// 100 + 150 = 250 with alpha 0.5. The tolerance of 4 covers about two frames, at some 1.7 units
// each.
TEST_F(CurrencyLabelTest, FloatAwayRisesFadesAndRestarts) {
    CurrencyLabel& label = MakeLabel();
    engine::Transform& transform = label.GetTransform();
    transform.SetLocalPosition({0.0f, 100.0f, 0.0f});
    // A red start makes the reset to white visible.
    text->color = engine::Color::FromBytes(255, 0, 0);

    // The second argument decides what happens at the end: false keeps the faded object, true
    // destroys it.
    label.FloatAway(300.0f, false);
    EXPECT_EQ(text->color, engine::Color::White()) << "the float starts opaque white";
    Advance(1.5);
    EXPECT_NEAR(transform.LocalPosition().y, 250.0f, 4.0f);
    EXPECT_NEAR(text->color.a, 0.5f, 0.02f);

    // A second float starts from where the label is, at full opacity.
    label.FloatAway(300.0f, false);
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);
    // Halfway again, now from 250: 250 + 150 = 400. The first float must be gone by now, or the
    // two would both write the position and the alpha.
    Advance(1.5);
    EXPECT_NEAR(transform.LocalPosition().y, 400.0f, 4.0f);
    // Together with the 1.5 s before, this makes 3.1 s, just past the end, so the label rests at
    // exactly 250 + 300 = 550.
    Advance(1.6);
    EXPECT_NEAR(transform.LocalPosition().y, 550.0f, 0.01f);
    EXPECT_FLOAT_EQ(text->color.a, 0.0f);
    EXPECT_FALSE(label.IsFloating());
    EXPECT_FALSE(label.GetGameObject().IsDestroyPending()) << "kept, invisible";

    // Stopping kills the tweens where they are.
    label.FloatAway(100.0f, true);
    // Stopping one second in leaves the height as it is but restores opaque white.
    Advance(1.0);
    label.StopAnimation();
    const float stoppedAt = transform.LocalPosition().y;
    // Three more seconds run past the moment the float would have ended. A surviving tween would
    // move the label, and a surviving end callback would destroy it.
    Advance(3.0);
    EXPECT_FLOAT_EQ(transform.LocalPosition().y, stoppedAt);
    EXPECT_EQ(text->color, engine::Color::White());
    EXPECT_FALSE(label.GetGameObject().IsDestroyPending()) << "a stopped float destroys nothing";

    // The handle can still be asked after the object is gone, when it yields null. The label and
    // transform references must not be used after the last Advance.
    engine::Handle<engine::GameObject> object(&label.GetGameObject());
    label.FloatAway(100.0f, true);
    // 2.9 s is just short of the three-second rise and the next 0.2 s crosses it, which pins the
    // destruction to the end.
    Advance(2.9);
    EXPECT_TRUE(object.Get() != nullptr);
    Advance(0.2);
    EXPECT_EQ(object.Get(), nullptr) << "destroyed once the rise ends";
}

}  // namespace
}  // namespace deadrock
