/*
 * Finds what lies under a pointer and turns presses, moves and releases into calls on receivers. A
 * press hit-tests the point and stores the press, click and drag receivers in that pointer's
 * record; later moves and the release work from those handles, so a drag keeps its receiver
 * wherever the pointer goes. Hover is worked out from a fresh hit on each move of the driving
 * pointer or of a free mouse. Receivers are called through Execute, which takes null as nobody.
 * One pointer holds primary_ from its press until its release or ReleaseAll; meanwhile other
 * pointers only update their position and touch.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiHandlers.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiWalker.h"

namespace engine {

namespace {

// The nearest object (self, then parents) with a live component of the handler kind.
template <class H>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* object = start; object != nullptr; object = object->Parent()) {
        // An inactive or dying object is passed over, but the search still climbs to its parents.
        if (!object->ActiveInHierarchy() || object->IsDestroyPending()) {
            continue;
        }
        for (size_t i = 0; i < object->ComponentCount(); ++i) {
            Component* component = object->GetComponentAt(i);
            if (component != nullptr && component->IsActiveAndEnabled() &&
                dynamic_cast<H*>(component) != nullptr) {
                return object;
            }
        }
    }
    return nullptr;
}

// Calls `f` on every live handler of that kind on the object. Destroys are deferred, so the object stays
// valid during the calls; the count is read anew in case a handler adds components.
template <class H, class F>
void Execute(GameObject* object, F&& f) {
    if (object == nullptr) {
        return;
    }
    // An object may carry several handlers of one kind, and each enabled one is called, in
    // component order.
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* component = object->GetComponentAt(i);
        if (component == nullptr || !component->IsActiveAndEnabled()) {
            continue;
        }
        if (H* handler = dynamic_cast<H*>(component)) {
            f(*handler);
        }
    }
}

// Collects the raycast-target graphics under a point in drawing order.
struct RaycastVisitor {
    Vec2 point;
    int sortingOrder = 0;
    std::vector<EventSystem::RaycastResult>* hits = nullptr;

    bool Enter(UiNode& node) {
        const RectF& clip = node.clip;
        // The clip is compared in screen pixels, before any conversion to the node's own space;
        // its edges count as inside.
        if (node.clipped && !(point.x >= clip.x && point.x <= clip.Right() && point.y >= clip.y &&
                              point.y <= clip.Bottom())) {
            return false;  // masked away, and so are its children
        }
        if (!node.blocksRaycasts) {
            // Only this node is skipped. The walk goes on to the children, whose own flag is
            // tested in turn.
            return true;
        }
        GameObject& object = *node.object;
        bool hit = false;
        object.ForEachComponent<Graphic>([&](Graphic& graphic) {
            // One result per object is enough, so further graphics on the same object are ignored
            // after the first hit.
            if (hit || !graphic.raycastTarget || !graphic.IsActiveAndEnabled()) {
                return;
            }
            // A node scaled to nothing on an axis has no inverse and cannot be hit.
            if (node.toScreen.Determinant() == 0.0f) {
                return;
            }
            // The point is taken back into the node's space, so a plain box test also holds for
            // rotated and scaled nodes.
            const Vec2 local = node.toScreen.Inverse().Apply(point);
            const RectF& box = node.box;
            if (local.x >= box.x && local.x <= box.Right() && local.y >= box.y && local.y <= box.Bottom() &&
                graphic.HitTest(local)) {
                hits->push_back({&object, &graphic, sortingOrder});
                hit = true;
            }
        });
        return true;
    }
    void Leave(const UiNode&) {}
};

}  // namespace

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    // Records are made on first sight of an id and stay until ReleaseAll, so a mouse keeps its
    // position and hover chain between presses.
    for (const auto& pointer : pointers_) {
        if (pointer->id == id) {
            return *pointer;
        }
    }
    pointers_.push_back(std::make_unique<Pointer>());
    pointers_.back()->id = id;
    return *pointers_.back();
}

float EventSystem::ThresholdPixels() const {
    // With the default threshold of 10, a canvas scale of 0.5 gives 5 pixels. The floor of one
    // pixel keeps a press that has not moved from counting as a drag.
    return std::max(1.0f, dragThreshold * Canvas::ScaleIn(world_));
}

std::vector<EventSystem::RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) {
    World& world = world_;
    // Boxes and clips must be current before the walk, since events arrive between frames and the
    // scene may have changed since the last layout.
    world.System<engine::UiSystem>().UpdateLayout(world);
    std::vector<RaycastResult> all;
    const std::vector<Canvas*> canvases = UiSystem::RootCanvases(world);
    // The last drawn canvas is on top.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<RaycastResult> hits;
        RaycastVisitor visitor{screenPoint, (*it)->sortingOrder, &hits};
        UiWalker::Walk(**it, visitor);
        // The visitor collects in drawing order, so each canvas's hits are added backwards to put
        // the topmost first.
        all.insert(all.end(), hits.rbegin(), hits.rend());
    }
    return all;
}

GameObject* EventSystem::Hit(Vec2 screenPoint) {
    const std::vector<RaycastResult> ui = RaycastAll(screenPoint);
    // Any interface hit hides the world behind it, even when the graphic has no receiver for the
    // event.
    if (!ui.empty()) {
        return ui.front().gameObject;
    }
    if (worldRaycaster_) {
        return worldRaycaster_(screenPoint);
    }
    return Physics2D::RaycastScreen(world_, screenPoint);
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    Vec2 position;
    // A pointer that was never seen has no position to test and counts as not over the interface.
    if (!PointerPosition(pointerId, position)) {
        return false;
    }
    return !RaycastAll(position).empty();
}

bool EventSystem::PointerPosition(int pointerId, Vec2& out) const {
    for (const auto& pointer : pointers_) {
        if (pointer->id == pointerId && pointer->known) {
            out = pointer->position;
            return true;
        }
    }
    return false;
}

PointerEventData EventSystem::MakeData(const Pointer& pointer, Vec2 delta) const {
    PointerEventData data;
    data.pointerId = pointer.id;
    data.position = pointer.position;
    data.pressPosition = pointer.pressPosition;
    data.delta = delta;
    data.dragging = pointer.dragging;
    data.pressTarget = pointer.press.Get();
    return data;
}

void EventSystem::UpdateHover(Pointer& pointer, GameObject* hit, PointerEventData& data) {
    // The chain is the hit object and its parents. Only the difference from the old chain is
    // reported: moving from one child to its sibling exits the first and enters the second, while
    // their common parent hears nothing.
    std::vector<Handle<GameObject>> chain;
    for (GameObject* object = hit; object != nullptr; object = object->Parent()) {
        chain.emplace_back(object);
    }
    auto contains = [](const std::vector<Handle<GameObject>>& list, const Handle<GameObject>& h) {
        return std::find(list.begin(), list.end(), h) != list.end();
    };
    const std::vector<Handle<GameObject>> old = pointer.hovered;
    // The new chain is stored before any receiver runs, so a nested event compares against the
    // current state and does not repeat these calls.
    pointer.hovered = chain;
    for (const Handle<GameObject>& left : old) {
        if (!contains(chain, left)) {
            Execute<IPointerExitHandler>(left.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
    }
    // Exits run from the innermost object outwards; enters run from the outermost inwards, so a
    // parent is entered before its child.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!contains(old, *it)) {
            Execute<IPointerEnterHandler>(it->Get(),
                                          [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
}

void EventSystem::ExitAll(Pointer& pointer, PointerEventData& data) {
    UpdateHover(pointer, nullptr, data);
}

void EventSystem::TrackTouch(int id, Vec2 position, bool down, bool up) {
    auto it =
        std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.pointerId == id; });
    if (down) {
        // A repeated down for an id restarts its touch in place and keeps its position in the
        // order.
        if (it == touches_.end()) {
            touches_.push_back(Touch{id, position, position, {0.0f, 0.0f}});
        } else {
            *it = Touch{id, position, position, {0.0f, 0.0f}};
        }
        return;
    }
    // Moves without a preceding down, such as a hovering mouse, have no touch to update.
    if (it == touches_.end()) {
        return;
    }
    if (up) {
        touches_.erase(it);
        return;
    }
    it->delta = position - it->position;
    it->position = position;
}

void EventSystem::OnPointer(const PointerEvent& event) {
    const int id = static_cast<int>(event.pointerId);
    const Vec2 point{event.x, event.y};
    switch (event.phase) {
        case PointerEvent::Phase::Down:
            // Only button 1 presses and releases; the other buttons leave the pointer's state
            // alone.
            if (event.button == 1) {
                PointerDown(id, point);
            }
            break;
        case PointerEvent::Phase::Up:
            if (event.button == 1) {
                PointerUp(id, point);
            }
            break;
        case PointerEvent::Phase::Move:
        case PointerEvent::Phase::Drag:
            PointerMove(id, point);
            break;
    }
}

void EventSystem::PointerDown(int pointerId, Vec2 screenPoint) {
    // Touches are tracked before the primary test below, so that a second finger is still listed
    // for pinches.
    TrackTouch(pointerId, screenPoint, true, false);
    Pointer& pointer = PointerFor(pointerId);
    pointer.known = true;
    const Vec2 delta = screenPoint - pointer.position;
    pointer.position = screenPoint;
    if (primaryActive_ && pointerId != primary_) {
        return;  // a second finger: tracked for pinches only
    }
    primary_ = pointerId;
    primaryActive_ = true;
    pointer.pressPosition = screenPoint;
    pointer.pressed = true;
    pointer.dragging = false;

    GameObject* hit = Hit(screenPoint);
    PointerEventData data = MakeData(pointer, delta);
    UpdateHover(pointer, hit, data);

    GameObject* press = FindHandler<IPointerDownHandler>(hit);
    GameObject* click = FindHandler<IPointerClickHandler>(hit);
    // An object that takes clicks but not downs still becomes the press target, so PointerMove can
    // tell whether a drag belongs to it or to another receiver.
    if (press == nullptr) {
        press = click;
    }
    pointer.press = press;
    pointer.click = click;
    pointer.drag = FindHandler<IDragHandler>(hit);
    pointer.eligibleForClick = true;
    // Pressing something with no select handler on it or above it passes null, which deselects the
    // current object.
    SetSelected(FindHandler<ISelectHandler>(hit));

    // The data was made before this press was stored, so its press target has to be set by hand.
    data.pressTarget = press;
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::PointerMove(int pointerId, Vec2 screenPoint) {
    TrackTouch(pointerId, screenPoint, false, false);
    Pointer& pointer = PointerFor(pointerId);
    // The first sighting of a pointer has no earlier position, so its movement is zero.
    const Vec2 delta = pointer.known ? screenPoint - pointer.position : Vec2{0.0f, 0.0f};
    pointer.known = true;
    pointer.position = screenPoint;
    const bool driving = primaryActive_ && pointerId == primary_;
    if (!driving) {
        // A hovering mouse still enters and leaves things; a stray finger does nothing.
        if (!primaryActive_ && pointerId < 0) {
            PointerEventData data = MakeData(pointer, delta);
            UpdateHover(pointer, Hit(screenPoint), data);
        }
        return;
    }
    PointerEventData data = MakeData(pointer, delta);
    UpdateHover(pointer, Hit(screenPoint), data);

    const Vec2 moved = screenPoint - pointer.pressPosition;
    // Distance is measured from the press point, not the last event: at a threshold of 10 pixels,
    // three moves of 4 in one direction start the drag on the third. Once begun, it goes on even
    // if the pointer returns.
    if (!pointer.dragging && moved.Length() >= ThresholdPixels()) {
        pointer.dragging = true;
        data.dragging = true;
        // With no drag receiver the press is left alone, so a button outside any scroll view still
        // clicks after a slide if the release is over it.
        if (GameObject* drag = pointer.drag.Get()) {
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            if (pointer.press.Get() != drag) {
                // The drag belongs to another receiver (a scroll view): the press is over, with no click.
                Execute<IPointerUpHandler>(pointer.press.Get(),
                                           [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                // Clearing the press keeps PointerUp from sending a second up to the same
                // receiver.
                pointer.press.Reset();
                pointer.eligibleForClick = false;
                data.pressTarget = nullptr;
            }
        }
    }
    // The move that begins the drag also sends the first OnDrag, directly after OnBeginDrag.
    if (pointer.dragging) {
        Execute<IDragHandler>(pointer.drag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::PointerUp(int pointerId, Vec2 screenPoint) {
    TrackTouch(pointerId, screenPoint, false, true);
    Pointer& pointer = PointerFor(pointerId);
    const Vec2 delta = pointer.known ? screenPoint - pointer.position : Vec2{0.0f, 0.0f};
    pointer.known = true;
    pointer.position = screenPoint;
    if (!primaryActive_ || pointerId != primary_) {
        return;
    }
    // The interface is freed before any receiver runs, so a press made from inside one of the
    // calls below can become the primary.
    primaryActive_ = false;
    pointer.pressed = false;

    GameObject* hit = Hit(screenPoint);
    // Taken before the state is cleared, so the up, click and end-drag calls still see the
    // dragging flag and the press target.
    PointerEventData data = MakeData(pointer, delta);
    GameObject* press = pointer.press.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* click = pointer.click.Get();
    // The click receiver is looked up again from the release point and must be the one found at
    // the press. Releasing over another child of the same button therefore still counts.
    if (pointer.eligibleForClick && click != nullptr && FindHandler<IPointerClickHandler>(hit) == click) {
        Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (pointer.dragging) {
        Execute<IEndDragHandler>(pointer.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    // These are cleared only after up, click and end-drag have been sent in that order, as each
    // call reads them.
    pointer.press.Reset();
    pointer.click.Reset();
    pointer.drag.Reset();
    pointer.dragging = false;
    pointer.eligibleForClick = false;
    if (pointerId >= 0) {
        ExitAll(pointer, data);  // a lifted finger hovers nothing
    } else {
        UpdateHover(pointer, hit, data);
    }
}

void EventSystem::OnWheel(float dx, float dy) {
    // The wheel acts at the position of pointer -1, and is dropped until that pointer has been
    // seen.
    Pointer& pointer = PointerFor(-1);
    if (!pointer.known) {
        return;
    }
    GameObject* target = FindHandler<IScrollHandler>(Hit(pointer.position));
    PointerEventData data = MakeData(pointer, {0.0f, 0.0f});
    Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data, {dx, dy}); });
}

void EventSystem::OnTextInput(std::string_view utf8) {
    Execute<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::OnKey(const KeyEvent& key) {
    Execute<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& h) { h.OnKey(key); });
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object) {
        return;
    }
    // Stored before the calls, so CurrentSelected already gives the new object inside OnDeselect
    // and OnSelect.
    selected_ = object;
    Execute<ISelectHandler>(old, [](ISelectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::ReleaseAll() {
    // No receiver is told: no up, end-drag or exit call is sent, and the selection stays as it
    // was.
    pointers_.clear();
    touches_.clear();
    primaryActive_ = false;
}

}  // namespace engine
