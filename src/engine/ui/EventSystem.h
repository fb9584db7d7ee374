#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/math/Vec2.h"
#include "engine/platform/AppHooks.h"
#include "engine/scene/Handle.h"
#include "engine/scene/WorldSystem.h"

namespace engine {

class GameObject;
class Graphic;
class World;

// Turns the shell's pointer, wheel, text and key events into the receivers' calls. A point is tested
// against the canvases first (the topmost raycast-target graphic, within masks, not under a canvas group
// that lets the pointer through), then against the world's colliders. Down, up, click, enter, exit and
// begin-drag / drag / end-drag go to the nearest receiver of that kind among the hit object and its
// parents. A drag starts once the pointer moved dragThreshold reference pixels; when the drag goes to
// another receiver than the press (a scroll view under a button), the press is released and its click
// cancelled. One pointer drives the interface at a time; further touches are only tracked (Touches), so
// that the world can pinch.
//
// Events are handled at once; feed them from the shell between frames:
//     hooks.OnPointer(e)  -> eventSystem.OnPointer(e)
//     hooks.OnWheel(x, y) -> eventSystem.OnWheel(x, y)
//     OnTextInput / OnKey likewise (they go to the selected object, an input field).
// The world owns it: world.System<EventSystem>().
class EventSystem : public WorldSystem {
public:
    explicit EventSystem(World& world) : world_(world) {}

    struct RaycastResult {
        GameObject* gameObject = nullptr;  // valid until the scene changes
        Graphic* graphic = nullptr;
        int sortingOrder = 0;  // of its canvas
    };
    struct Touch {
        int pointerId = -1;
        Vec2 position;
        Vec2 pressPosition;
        Vec2 delta;  // movement of the last event
    };
    // The object hit at a screen point outside the interface (null for none).
    using WorldRaycaster = std::function<GameObject*(Vec2 screenPoint)>;

    // Reference pixels (scaled with the canvas).
    float dragThreshold = 10.0f;

    void OnPointer(const PointerEvent& event);
    void OnWheel(float dx, float dy);
    void OnTextInput(std::string_view utf8);
    void OnKey(const KeyEvent& key);
    // The same as OnPointer, for tests and scripts.
    void PointerDown(int pointerId, Vec2 screenPoint);
    void PointerMove(int pointerId, Vec2 screenPoint);
    void PointerUp(int pointerId, Vec2 screenPoint);

    // Interface graphics under the point, topmost first (the layout is brought up to date first).
    std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
    // Whether that pointer's last position is over a raycast-target of the interface.
    bool IsPointerOverUI(int pointerId = -1);
    // The last known position of a pointer; false when it was never seen.
    bool PointerPosition(int pointerId, Vec2& out) const;
    // Fingers down now, in the order they touched (the mouse counts while a button is held).
    const std::vector<Touch>& Touches() const { return touches_; }

    // Replaces the world hit test (by default the colliders through the main camera).
    void SetWorldRaycaster(WorldRaycaster raycaster) { worldRaycaster_ = std::move(raycaster); }

    GameObject* CurrentSelected() const { return selected_.Get(); }
    // Deselects the old object and selects the new one (either may be null).
    void SetSelected(GameObject* object);

    // Forgets every pointer and touch.
    void ReleaseAll();

private:
    struct Pointer {
        int id = -1;
        Vec2 position;
        Vec2 pressPosition;
        bool known = false;
        bool pressed = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Handle<GameObject> press;                 // receiver of the down (and up)
        Handle<GameObject> click;                 // receiver a release must reach for a click
        Handle<GameObject> drag;                  // receiver of the drag events
        std::vector<Handle<GameObject>> hovered;  // hit object and its parents, innermost first
    };

    Pointer& PointerFor(int id);
    GameObject* Hit(Vec2 screenPoint);
    void UpdateHover(Pointer& pointer, GameObject* hit, PointerEventData& data);
    void ExitAll(Pointer& pointer, PointerEventData& data);
    PointerEventData MakeData(const Pointer& pointer, Vec2 delta) const;
    float ThresholdPixels() const;
    void TrackTouch(int id, Vec2 position, bool down, bool up);

    // Boxed: a receiver may make the system meet a new pointer while another's state is in use.
    std::vector<std::unique_ptr<Pointer>> pointers_;
    std::vector<Touch> touches_;
    int primary_ = 0;  // id of the pointer driving the interface while one is pressed
    bool primaryActive_ = false;
    Handle<GameObject> selected_;
    WorldRaycaster worldRaycaster_;
    World& world_;
};

}  // namespace engine
