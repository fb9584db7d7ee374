/*
 * Feeds pointer presses, moves and releases straight into the event system and checks who receives
 * them: the interface, the world behind it, a button or a scroll view. Recorders write into one
 * journal held by the fixture, so the order of events across objects can be compared; other tests
 * count button clicks. Each test builds its panels and runs one frame before it sends the first
 * event.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/BoxCollider2D.h"
#include "engine/render/CameraComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using engine::PointerEventData;
using engine::Vec2;

// Writes every pointer event it gets into a shared journal as "name:event".
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
public:
    explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }

private:
    // Entries keep the order of arrival, which the first test compares as a whole sequence.
    void Note(const char* what) { journal_.push_back(GetGameObject().Name() + ":" + what); }
    // Borrowed from the fixture; the recorder never clears it, so a test empties it between taps.
    std::vector<std::string>& journal_;
};

class EventSystemTest : public uitest::UiFixture {
protected:
    // No move comes before the press, so the enter and exit seen in the journal are raised by the
    // press and the release themselves.
    void Tap(Vec2 at) {
        events->PointerDown(0, at);
        events->PointerUp(0, at);
    }
    std::vector<std::string> journal;
};

TEST_F(EventSystemTest, TheInterfaceTakesTheTapBeforeTheWorldAndClickBubblesToTheNearestHandler) {
    // A real world object with a collider under the whole screen, reached through the main camera.
    events->SetWorldRaycaster(nullptr);
    engine::GameObject& camera = world.CreateObject("Camera");
    camera.AddComponent<engine::CameraComponent>();
    engine::GameObject& ground = world.CreateObject("Ground");
    ground.AddComponent<engine::BoxCollider2D>(Vec2{100.0f, 100.0f});
    ground.AddComponent<Recorder>(journal);
    events->SetWorldRaycaster({});  // back to the colliders

    engine::Image& panel = Panel("Panel", {0, 0}, {200, 200});
    panel.GetGameObject().AddComponent<Recorder>(journal);
    Panel("Icon", {0, 0}, {50, 50}, &panel.GetGameObject());  // no handler: its parent gets the events
    Frames(1);

    Tap(Screen(0, 0));
    // Neither Icon nor Ground appears: Icon has no handler, and Ground, though it lies under the
    // same point, is covered by the interface.
    EXPECT_EQ(journal, (std::vector<std::string>{"Panel:enter", "Panel:down", "Panel:up", "Panel:click",
                                                 "Panel:exit"}));
    journal.clear();
    // The panel ends 100 right of the centre, so at 300 nothing of the interface is in the way.
    Tap(Screen(300, 0));
    EXPECT_EQ(journal, (std::vector<std::string>{"Ground:enter", "Ground:down", "Ground:up", "Ground:click",
                                                 "Ground:exit"}));
    // RaycastAll lists interface hits only: it is empty here although the ground has just taken a
    // tap at this point.
    EXPECT_TRUE(events->RaycastAll(Screen(300, 0)).empty());
    // An assertion that stops the test, because front() on an empty list below would be undefined.
    ASSERT_EQ(events->RaycastAll(Screen(0, 0)).size(), 2u);
    EXPECT_EQ(events->RaycastAll(Screen(0, 0)).front().gameObject->Name(), "Icon");  // topmost first
}

TEST_F(EventSystemTest, IsPointerOverUIFollowsThePointerMasksAndCanvasGroups) {
    engine::Image& dialog = Panel("Dialog", {0, 0}, {400, 400});
    auto& group = dialog.GetGameObject().AddComponent<engine::CanvasGroup>();
    // A child reaching outside its masked parent is hit only inside the mask.
    engine::Image& list = Panel("List", {0, 300}, {200, 200});
    // The list itself takes no hits, so only its row can answer for the two mask cases.
    list.raycastTarget = false;
    list.GetGameObject().AddComponent<engine::RectMask>();
    // The row is 600 tall and spans 0 to 600 above the centre, while the mask spans 200 to 400. A
    // point at 350 is inside both; 450 is on the row but cut off by the mask.
    Panel("Row", {0, 0}, {200, 600}, &list.GetGameObject());
    Frames(1);

    struct Case {
        const char* what;
        Vec2 at;
        bool over;
    };
    const std::vector<Case> cases{
        {"on the dialog", Screen(0, 0), true},
        {"beside it", Screen(400, -500), false},
        {"row inside the mask", Screen(0, 350), true},
        {"row outside the mask", Screen(0, 450), false},
    };
    for (const Case& c : cases) {
        // The query goes by pointer id, so the pointer has to be moved to the point first.
        events->PointerMove(-1, c.at);
        EXPECT_EQ(events->IsPointerOverUI(-1), c.over) << c.what;
    }
    EXPECT_FALSE(events->IsPointerOverUI(7)) << "a pointer never seen";

    // A group that lets the pointer through: the world behind gets the tap.
    group.blocksRaycasts = false;
    engine::GameObject& ground = world.CreateObject("Ground");
    ground.AddComponent<Recorder>(journal);
    // This ground has no collider; the fixture's worldHit names it as the object hit in the world.
    worldHit = &ground;
    events->PointerMove(-1, Screen(0, 0));
    EXPECT_FALSE(events->IsPointerOverUI(-1));
    Tap(Screen(0, 0));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Ground:click"), journal.end());
}

TEST_F(EventSystemTest, DraggingOffAButtonCancelsItsClickAndBackOnRestoresIt) {
    engine::Image& image = Panel("Buy", {0, 0}, {200, 100});
    auto& button = image.GetGameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    Frames(1);

    events->PointerDown(0, Screen(0, 0));
    // The button spans 100 to either side of its centre, so 400 is well off it.
    events->PointerMove(0, Screen(400, 0));
    EXPECT_EQ(button.CurrentState(), engine::Selectable::State::Normal)
        << "off the button it shows unpressed";
    events->PointerUp(0, Screen(400, 0));
    EXPECT_EQ(clicks, 0);

    // Same start as before, but the pointer returns before it lifts. What decides the click is
    // where the release happens, not the path taken to it.
    events->PointerDown(0, Screen(0, 0));
    events->PointerMove(0, Screen(400, 0));
    events->PointerMove(0, Screen(10, 0));
    events->PointerUp(0, Screen(10, 0));
    EXPECT_EQ(clicks, 1) << "released over the button it went down on";
}

TEST_F(EventSystemTest, AScrollViewTakingTheDragCancelsTheClickOfAButtonInIt) {
    engine::RectTransform& viewport = Element("Viewport", {0, 0}, {400, 400});
    viewport.GetGameObject().AddComponent<engine::Image>();
    auto& scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
    // Content of 1200 in a view of 400 leaves 800 to scroll, so there is a real drag to take over.
    engine::RectTransform& content = Element("Content", {0, 0}, {400, 1200}, &viewport.GetGameObject());
    scroll.content = &content;
    scroll.horizontal = false;
    engine::Image& image = Panel("Row", {0, 0}, {300, 100}, &content.GetGameObject());
    auto& button = image.GetGameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    Frames(1);

    events->PointerDown(0, Screen(0, 0));
    EXPECT_TRUE(button.IsPressed());
    events->PointerMove(0, Screen(0, 4));  // under the drag threshold: still a tap
    EXPECT_TRUE(button.IsPressed());
    // The threshold lies somewhere between the 4 of the last move and this 40.
    events->PointerMove(0, Screen(0, 40));
    EXPECT_FALSE(button.IsPressed()) << "the scroll view took the gesture";
    EXPECT_TRUE(scroll.IsDragging());
    // Back over the button before the release, yet no click: once the scroll view has the gesture,
    // returning does not restore it, unlike in the test above.
    events->PointerMove(0, Screen(0, 0));
    events->PointerUp(0, Screen(0, 0));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(scroll.IsDragging());

    // The cancellation ends with its gesture; a fresh tap clicks again.
    Tap(Screen(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ASecondFingerIsTrackedForTheWorldButDoesNotDriveTheInterface) {
    engine::Image& image = Panel("Buy", {0, 0}, {200, 100});
    auto& button = image.GetGameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    Frames(1);

    // The first finger lands on empty screen and still counts as the driving one, so the button
    // ignores the second.
    events->PointerDown(1, Screen(300, 300));
    events->PointerDown(2, Screen(0, 0));  // lands on the button while the first finger drives
    ASSERT_EQ(events->Touches().size(), 2u);
    events->PointerMove(2, Screen(0, 10));
    // Touches are listed in landing order, so index 1 is the second finger. Screen() counts y
    // upwards and pixels count it downwards: 10 up reads as -10.
    EXPECT_FLOAT_EQ(events->Touches()[1].delta.y, -10.0f);
    events->PointerUp(2, Screen(0, 10));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsPressed());
    events->PointerUp(1, Screen(300, 300));
    EXPECT_TRUE(events->Touches().empty());
    // With both fingers lifted, a new pointer may drive the interface again.
    Tap(Screen(0, 0));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
