/*
 * Exercises the object tree of a world: transforms passed down through parents, reparenting,
 * sibling order, component lookups and world-wide searches. Most tests build a small tree in a
 * fresh World, change it through the object, transform or scene calls, and read the result back
 * through a second route, such as a world position after a local one was set. Several read a value
 * before changing what it depends on, so a stale cached result would fail. Destroyed components
 * leave the lookups after a Tick, so those tests run a frame first.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/SceneTestSupport.h"

using engine::Component;
using engine::GameObject;
using engine::Vector3;
using engine::World;
using scenetest::kFrame;

namespace {

// The tolerance is absolute because a turn such as 90 degrees goes through float sine and cosine
// and need not land exactly on 0 or 1.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

struct TransformCase {
    const char* name;
    Vector3 parentPosition;
    float parentRotationZ;
    Vector3 parentScale;
    Vector3 childLocal;
    Vector3 expectedWorld;
};

TEST(GameObjectTest, ChildPointsMapThroughTheParentAndBack) {
    // A local point is scaled, then turned, then moved. In the last case (1, 1) scales to (2, 2),
    // turns by 180 degrees to (-2, -2) and moves by (10, 0) to (8, -2). Any other order gives a
    // different point there.
    const std::vector<TransformCase> cases = {
        {"identity", {0, 0, 0}, 0, {1, 1, 1}, {1, 2, 3}, {1, 2, 3}},
        {"translated", {5, -1, 2}, 0, {1, 1, 1}, {1, 2, 0}, {6, 1, 2}},
        {"turned 90 degrees", {0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        {"scaled unevenly", {0, 0, 0}, 0, {2, 3, 1}, {1, 1, 0}, {2, 3, 0}},
        {"mirrored", {1, 0, 0}, 0, {-1, 1, 1}, {2, 0, 0}, {-1, 0, 0}},
        {"all together", {10, 0, 0}, 180, {2, 2, 1}, {1, 1, 0}, {8, -2, 0}},
    };
    for (const TransformCase& c : cases) {
        World world;
        GameObject& parent = world.CreateObject("Parent");
        parent.GetTransform().SetLocalPosition(c.parentPosition);
        parent.GetTransform().SetLocalRotationZ(c.parentRotationZ);
        parent.GetTransform().SetLocalScale(c.parentScale);
        GameObject& child = parent.CreateChild("Child");
        child.GetTransform().SetLocalPosition(c.childLocal);
        ExpectNear(child.GetTransform().Position(), c.expectedWorld, c.name);
        ExpectNear(parent.GetTransform().TransformPoint(c.childLocal), c.expectedWorld, c.name);
        // The inverse has to undo the three steps in reverse order, so the expected world point
        // must lead back to the child's local one.
        ExpectNear(parent.GetTransform().InverseTransformPoint(c.expectedWorld), c.childLocal, c.name);
        float x = 0, y = 0;
        // The child's own origin put through its 2D matrix must agree with Position(), which ties
        // the matrix to the vector route. The matrix has no z, so only x and y are compared.
        child.GetTransform().WorldMatrix2D().Apply(0, 0, x, y);
        EXPECT_NEAR(x, c.expectedWorld.x, 1e-4f) << c.name;
        EXPECT_NEAR(y, c.expectedWorld.y, 1e-4f) << c.name;
    }
}

TEST(GameObjectTest, WorldPositionFollowsAParentMovedAfterItWasRead) {
    World world;
    GameObject& parent = world.CreateObject("Parent");
    GameObject& child = parent.CreateChild("Child");
    GameObject& grandChild = child.CreateChild("GrandChild");
    grandChild.GetTransform().SetLocalPosition({1, 0, 0});
    // Reading here gives a cached world position the chance to form. The moves below change
    // ancestors one and two levels up, never the object that is read.
    ExpectNear(grandChild.GetTransform().Position(), {1, 0, 0}, "before");
    parent.GetTransform().SetLocalPosition({0, 5, 0});
    ExpectNear(grandChild.GetTransform().Position(), {1, 5, 0}, "after the parent moved");
    // The middle object's scale stretches the local (1, 0) to (3, 0), and the top parent's (0, 5)
    // is then added, giving (3, 5).
    child.GetTransform().SetLocalScale({3, 3, 3});
    ExpectNear(grandChild.GetTransform().Position(), {3, 5, 0}, "after the middle scaled");
}

TEST(GameObjectTest, ZeroScaleMapsPointsBackToZeroInsteadOfInfinity) {
    World world;
    GameObject& parent = world.CreateObject("Collapsed");
    // With x and y scaled by 0 there is no inverse on those axes, and a plain division would give
    // infinity or NaN.
    parent.GetTransform().SetLocalScale({0, 0, 1});
    GameObject& child = parent.CreateChild("Child");
    child.GetTransform().SetLocalPosition({4, 4, 0});
    ExpectNear(child.GetTransform().Position(), {0, 0, 0}, "drawn as a point");
    // Setting a world position under a parent needs the inverse mapping. No local x or y can reach
    // 7 here, so the test asks only that they are finite, while z has scale 1 and passes through
    // as 2.
    child.GetTransform().SetPosition({7, 7, 2});
    const Vector3 local = child.GetTransform().LocalPosition();
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
    EXPECT_FLOAT_EQ(local.z, 2.0f);
}

TEST(GameObjectTest, ReparentingKeepsWorldPlacementAndRefusesCycles) {
    scenetest::LogCapture capture;
    World world;
    GameObject& a = world.CreateObject("A");
    a.GetTransform().SetLocalPosition({10, 0, 0});
    a.GetTransform().SetLocalRotationZ(90);
    a.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& b = world.CreateObject("B");
    b.GetTransform().SetLocalPosition({3, 4, 0});
    b.GetTransform().SetLocalRotationZ(30);

    // By default the world placement is kept and the local values are recomputed. B at (3, 4) is
    // (-7, 4) away from A; turned back by 90 degrees that is (4, 7), and halved by A's scale it
    // becomes a local (2, 3.5).
    ASSERT_TRUE(b.SetParent(&a));
    ExpectNear(b.GetTransform().Position(), {3, 4, 0}, "world position kept");
    EXPECT_NEAR(b.GetTransform().WorldRotationZ(), 30.0f, 1e-4f);
    ExpectNear(b.GetTransform().LossyScale(), {1, 1, 1}, "world scale kept");

    // Passing false keeps the local values instead, so B jumps to its local position of about (2,
    // 3.5). Without a parent, local and world must then be equal.
    ASSERT_TRUE(b.SetParent(nullptr, false));
    ExpectNear(b.GetTransform().Position(), b.GetTransform().LocalPosition(), "local kept as world");

    GameObject& c = a.CreateChild("C");
    // C is a child of A, so either call would close a loop and leave A without a path to a root.
    // Both refusals keep A at the root and write one log line each, while the successful calls
    // above write none.
    EXPECT_FALSE(a.SetParent(&c));
    EXPECT_FALSE(a.SetParent(&a));
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(capture.Lines().size(), 2u);
}

TEST(GameObjectTest, ReparentingUnderAnInactiveObjectDisablesTheComponents) {
    scenetest::EventLog log;
    World world;
    GameObject& hidden = world.CreateObject("Hidden");
    hidden.SetActive(false);
    GameObject& moved = world.CreateObject("Moved");
    moved.AddComponent<scenetest::Recorder>(log, "m");
    // Drops the Awake and OnEnable that were logged while the object was still active, so the log
    // below holds only what the move causes.
    log.clear();
    moved.SetParent(&hidden);
    EXPECT_EQ(log, (scenetest::EventLog{"m:OnDisable"}));
    // Nothing called SetActive on the moved object, so this turns false through its new parent
    // alone.
    EXPECT_FALSE(moved.ActiveInHierarchy());
}

// Reads the children by index, so the names show sibling order rather than creation order.
std::vector<std::string> ChildNames(const GameObject& parent) {
    std::vector<std::string> names;
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        names.push_back(parent.GetChild(i)->Name());
    }
    return names;
}

TEST(GameObjectTest, SiblingOrderCanBeChanged) {
    struct Case {
        const char* move;
        size_t index;
        std::vector<std::string> expected;
    };
    // The index is the place the child holds after the move, with the others closing the gap: "a"
    // to 2 gives b, c, a, d. An index past the end, such as 99, means last, and a move to its
    // current place changes nothing.
    const std::vector<Case> cases = {
        {"a", 2, {"b", "c", "a", "d"}}, {"d", 0, {"d", "a", "b", "c"}}, {"b", 99, {"a", "c", "d", "b"}},
        {"c", 2, {"a", "b", "c", "d"}}, {"c", 1, {"a", "c", "b", "d"}},
    };
    for (const Case& c : cases) {
        World world;
        GameObject& parent = world.CreateObject("P");
        for (const char* name : {"a", "b", "c", "d"}) {
            parent.CreateChild(name);
        }
        GameObject* moved = parent.FindChild(c.move);
        ASSERT_NE(moved, nullptr);
        moved->SetSiblingIndex(c.index);
        EXPECT_EQ(ChildNames(parent), c.expected) << c.move << " to " << c.index;
        // Four children make 3 the highest index, so 99 must read back as 3.
        EXPECT_EQ(moved->SiblingIndex(), std::min<size_t>(c.index, 3));
    }
    World world;
    GameObject& parent = world.CreateObject("P");
    GameObject& first = parent.CreateChild("first");
    parent.CreateChild("second");
    first.SetAsLastSibling();
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"second", "first"}));
}

// The id tells which of several markers a search returned.
struct Marker : Component {
    int id = 0;
    explicit Marker(int value) : id(value) {}
};
struct Other : Component {};

TEST(GameObjectTest, ComponentSearchesRespectActivityUnlessAskedOtherwise) {
    World world;
    // The tree is Root with two children: Hidden, which is inactive and holds Deep with marker 1,
    // and Visible with marker 2. Deep's own flag stays set, so it is ruled out only through its
    // parent.
    GameObject& root = world.CreateObject("Root");
    GameObject& hidden = root.CreateChild("Hidden");
    hidden.SetActive(false);
    GameObject& deep = hidden.CreateChild("Deep");
    deep.AddComponent<Marker>(1);
    GameObject& visible = root.CreateChild("Visible");
    visible.AddComponent<Marker>(2);
    visible.AddComponent<Other>();

    ASSERT_NE(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>()->id, 2);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true)->id, 1) << "depth-first, inactive included";
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
    // A plain GetComponent looks at the object itself and does not go down to the children that
    // carry markers.
    EXPECT_EQ(root.GetComponent<Marker>(), nullptr);

    // The search upwards starts at Deep, which has no Other, so this one on the inactive Hidden is
    // the nearest. It counts only when inactive objects are asked for.
    Other& onHidden = hidden.AddComponent<Other>();
    EXPECT_EQ(deep.GetComponentInParent<Other>(), nullptr) << "the only carrier is inactive";
    EXPECT_EQ(deep.GetComponentInParent<Other>(true), &onHidden);
    Other& onRoot = root.AddComponent<Other>();
    EXPECT_EQ(deep.GetComponentInParent<Other>(), &onRoot) << "inactive levels are passed over";
    EXPECT_EQ(visible.GetComponentInParent<Other>(), visible.GetComponent<Other>()) << "self first";
    EXPECT_EQ(root.FindChild("Hidden/Deep"), &deep);
    EXPECT_EQ(root.FindChild("Hidden/Nope"), nullptr);
}

// Lookups by type are cached per object; adding and destroying components must show in the next lookup.
struct Tagged {
    // The type is no Component but is polymorphic, so a lookup by it has to cross from the
    // component to another base of the same object.
    virtual ~Tagged() = default;
};
struct TaggedMarker : Marker, Tagged {
    explicit TaggedMarker(int value) : Marker(value) {}
};

TEST(GameObjectTest, ComponentLookupsFollowAddsAndDestroys) {
    World world;
    GameObject& object = world.CreateObject("Object");
    // This miss comes first so that a remembered null would show up in the lookup after the add.
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr) << "a miss before any component";
    Marker& first = object.AddComponent<Marker>(1);
    EXPECT_EQ(object.GetComponent<Marker>(), &first) << "the earlier miss is forgotten";
    EXPECT_EQ(object.GetComponent<Tagged>(), nullptr);

    TaggedMarker& second = object.AddComponent<TaggedMarker>(2);
    EXPECT_EQ(object.GetComponent<Marker>(), &first) << "the first match stays first";
    EXPECT_EQ(object.GetComponents<Marker>().size(), 2u);
    // Tagged is a second base and may sit at another address than the component, so the expected
    // pointer is cast, which applies the offset.
    EXPECT_EQ(object.GetComponent<Tagged>(), static_cast<Tagged*>(&second)) << "through a non-component base";
    int visited = 0;
    object.ForEachComponent<Marker>([&](Marker& marker) { visited += marker.id; });
    EXPECT_EQ(visited, 3);

    // The Tick is needed because the component is removed at the end of a frame. The cached first
    // match must then move on to the second component instead of pointing to freed memory.
    world.Destroy(&first);
    world.Tick(kFrame);
    EXPECT_EQ(object.GetComponent<Marker>(), &second) << "the destroyed one is gone from the cache";
    EXPECT_EQ(object.GetComponents<Marker>().size(), 1u);
    world.Destroy(&second);
    world.Tick(kFrame);
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(object.GetComponent<Tagged>(), nullptr);
    EXPECT_TRUE(object.GetComponents<Marker>().empty());
}

TEST(GameObjectTest, WorldSearchesCoverEveryLoadedSceneAndThePersistentOne) {
    World world;
    world.Scenes().RegisterScene("First", [](engine::Scene& scene) {
        GameObject& object = scene.CreateObject("InFirst");
        object.SetTag("Player");
        object.AddComponent<Marker>(1);
    });
    world.Scenes().RegisterScene("Second", [](engine::Scene& scene) {
        GameObject& object = scene.CreateObject("InSecond");
        object.SetTag("Player");
        object.AddComponent<Marker>(2);
        // This object carries the only Other and is inactive, so finding that type or this name
        // depends on the flag for inactive objects.
        GameObject& off = scene.CreateObject("Off");
        off.SetActive(false);
        off.AddComponent<Other>();
    });
    world.Scenes().LoadScene("First");
    world.Scenes().LoadScene("Second", engine::LoadSceneMode::Additive);
    // Created without a parent, the object starts in the active scene and is then moved to the
    // persistent one. Its marker 0 was made last but is found first, so the order follows the
    // scenes and not creation.
    GameObject& kept = world.CreateObject("Kept");
    kept.AddComponent<Marker>(0);
    world.DontDestroyOnLoad(kept);

    EXPECT_EQ(world.FindObjectOfType<Marker>()->id, 0) << "the persistent scene comes first";
    EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), 3u);
    EXPECT_EQ(world.FindObjectOfType<Other>(), nullptr);
    EXPECT_NE(world.FindObjectOfType<Other>(true), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), world.FindObjectOfType<Marker>()) << "the current world";
    EXPECT_EQ(world.FindObjectsWithTag("Player").size(), 2u);
    // Both tagged objects are active, and the one in the scene loaded first wins.
    EXPECT_EQ(world.FindWithTag("Player")->Name(), "InFirst");
    EXPECT_EQ(world.FindObjectByName("Off"), nullptr);
    EXPECT_NE(world.FindObjectByName("Off", true), nullptr);
    EXPECT_EQ(world.FindWithTag("Nobody"), nullptr);
}

}  // namespace
