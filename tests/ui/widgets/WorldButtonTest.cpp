// The scene-object button: a tap counts only when press and release both happen on the object and off
// the interface; sliding off or a drag taken by something else cancels it; the object swells while
// pressed and settles back to 1.
#include "ui/widgets/WorldButton.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/BoxCollider2D.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ButtonTestSupport.h"

namespace deadrock::buttontest {
namespace {

// Takes the drags that start on its children, as a scrolling parent would.
struct DragTaker : engine::Component, engine::IBeginDragHandler, engine::IDragHandler {
    int drags = 0;
    void OnBeginDrag(engine::PointerEventData&) override { ++drags; }
    void OnDrag(engine::PointerEventData&) override {}
};

class WorldButtonTest : public ButtonFixture {
protected:
    void SetUp() override {
        ButtonFixture::SetUp();
        Build();
    }

    // A 2 x 1 unit button at world (0, 3), under a parent that may take drags; a fresh one each call.
    void Build() {
        if (parent != nullptr) {
            parent->Destroy();
            Frames(1);
        }
        actionRuns = 0;
        interceptorRuns = 0;
        parent = &world->CreateObject("Area");
        engine::GameObject& object = world->CreateObject("LevelButton", parent);
        object.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
        object.AddComponent<engine::BoxCollider2D>(engine::Vec2{2.0f, 1.0f});
        button = &object.AddComponent<WorldButton>();
        button->clickAction = [this] { ++actionRuns; };
        Frames(1);
        backend->ClearCalls();
    }

    float Scale() const { return button->GetTransform().LocalScale().x; }

    static engine::Vec2 On() { return WorldScreen(0.0f, 3.0f); }
    static engine::Vec2 Off() { return WorldScreen(3.0f, -2.0f); }

public:
    engine::GameObject* parent = nullptr;
    WorldButton* button = nullptr;
    int actionRuns = 0;
    int interceptorRuns = 0;
};

TEST_F(WorldButtonTest, TapCountsOnlyWhenPressAndReleaseHappenOnTheObject) {
    using Step = std::function<void(WorldButtonTest&)>;
    struct Case {
        const char* name;
        Step prepare;
        Step whileHeld;  // pointer moves while held
        engine::Vec2 releaseAt;
        int actionRuns;
        int interceptorRuns;
        bool swells = true;      // the press swells the object to 1.1
        bool cancelled = false;  // the gesture was cancelled while held: back at 1 before the release
    };
    const Step nothing = [](WorldButtonTest&) {};
    const engine::Vec2 nudged = On() + engine::Vec2{20.0f, 0.0f};  // past the drag threshold, still on it
    const std::vector<Case> cases{
        {"a tap runs the action", nothing, nothing, On(), 1, 0},
        {"the interceptor takes the click",
         [](WorldButtonTest& t) { t.button->clickInterceptor = [&t] { ++t.interceptorRuns; }; }, nothing,
         On(), 0, 1},
        {"sliding off and releasing elsewhere runs nothing", nothing,
         [](WorldButtonTest& t) { t.events->PointerMove(0, Off()); }, Off(), 0, 0, true, true},
        {"sliding off and back still runs nothing", nothing,
         [](WorldButtonTest& t) {
             t.events->PointerMove(0, Off());
             t.events->PointerMove(0, On());
         },
         On(), 0, 0, true, true},
        {"a drag taken by the parent runs nothing",
         [](WorldButtonTest& t) { t.parent->AddComponent<DragTaker>(); },
         [nudged](WorldButtonTest& t) { t.events->PointerMove(0, nudged); }, nudged, 0, 0, true, true},
        {"with presses off nothing reacts", [](WorldButtonTest& t) { t.button->SetPressEnabled(false); },
         nothing, On(), 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        c.prepare(*this);
        events->PointerDown(0, On());
        Seconds(0.1);
        EXPECT_EQ(ClicksHeard(), c.swells ? 1u : 0u) << "the click belongs to the press";
        Seconds(0.15);
        EXPECT_NEAR(Scale(), c.swells ? WorldButton::kPressedScale : 1.0f, 1e-4);
        c.whileHeld(*this);
        if (c.cancelled) {
            Seconds(0.25);
            EXPECT_NEAR(Scale(), 1.0f, 1e-4) << "a cancelled press settles back";
        }
        events->PointerUp(0, c.releaseAt);
        Seconds(0.25);
        EXPECT_EQ(actionRuns, c.actionRuns);
        EXPECT_EQ(interceptorRuns, c.interceptorRuns);
        EXPECT_NEAR(Scale(), 1.0f, 1e-4);
        EXPECT_EQ(ClicksHeard(), c.swells ? 1u : 0u) << "nothing more on release";
    }
}

TEST_F(WorldButtonTest, SwitchingPressesOffMidPressSnapsBackAndCancelsTheTap) {
    events->PointerDown(0, On());
    Seconds(0.1);
    ASSERT_GT(Scale(), 1.02f);
    button->SetPressEnabled(false);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "at once, not tweened";
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "the swell does not carry on";
    events->PointerUp(0, On());
    Seconds(0.3);
    EXPECT_EQ(actionRuns, 0);

    button->SetPressEnabled(true);
    Tap(On());
    EXPECT_EQ(actionRuns, 1);
}

TEST_F(WorldButtonTest, PressUnderTheInterfaceNeitherSwellsNorSounds) {
    // A dialog's panel over the button.
    Panel("Dialog", {0, 300}, {600, 300});
    Frames(1);
    engine::PointerEventData press;
    press.pointerId = 0;
    press.position = On();
    press.pressPosition = On();
    button->OnPointerDown(press);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(ClicksHeard(), 0u);
    button->OnPointerUp(press);
    EXPECT_EQ(actionRuns, 0);

    // Through the event system the panel takes the tap before the world is asked.
    Tap(On());
    Seconds(0.3);
    EXPECT_EQ(actionRuns, 0);
    EXPECT_EQ(ClicksHeard(), 0u);
}

TEST_F(WorldButtonTest, LabelIsTheFirstTextBelow) {
    engine::GameObject& labelObject = button->GetGameObject().CreateChild("Level");
    auto& label = labelObject.AddComponent<engine::Text>();
    label.SetText("Lv 1");
    labelObject.SetActive(false);
    EXPECT_EQ(button->GetText(), "Lv 1");
    button->SetText("Lv 2");
    EXPECT_EQ(label.GetText(), "Lv 2");
}

}  // namespace
}  // namespace deadrock::buttontest
