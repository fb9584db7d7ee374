#include "engine/scene/WeakCallback.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneTestSupport.h"

using engine::Component;
using engine::GameObject;
using engine::World;
using scenetest::kFrame;

namespace {

struct Receiver : Component {
    void Note(int value) { seen.push_back(value); }
    int Sum(int a, int b) const { return last = a + b; }
    std::vector<int> seen;
    mutable int last = 0;
};

struct DerivedReceiver : Receiver {};

TEST(WeakCallbackTest, CallsReachTheTargetOnlyWhileItLives) {
    World world;
    GameObject& object = world.CreateObject("Receiver");
    DerivedReceiver& receiver = object.AddComponent<DerivedReceiver>();
    // A member of the base class bound on the derived component, a const member, and a lambda.
    std::function<void(int)> note = engine::WeakCallback(receiver, &Receiver::Note);
    std::function<void(int, int)> sum = engine::WeakCallback(receiver, &Receiver::Sum);
    std::string label = "lambda";
    std::function<void()> lambda =
        engine::WeakCallback(receiver, [label](DerivedReceiver& target) { target.Note(int(label.size())); });

    note(4);
    sum(2, 3);
    lambda();
    EXPECT_EQ(receiver.seen, (std::vector<int>{4, 6}));
    EXPECT_EQ(receiver.last, 5);

    object.Destroy();
    world.Tick(kFrame);
    // The component is gone: each call is skipped instead of touching freed memory (ASan would tell).
    note(1);
    sum(1, 1);
    lambda();
}

TEST(WeakCallbackTest, ALambdaGetsTheCallArgumentsAfterTheTarget) {
    World world;
    Receiver& receiver = world.CreateObject("Receiver").AddComponent<Receiver>();
    std::function<void(int, int)> add =
        engine::WeakCallback(receiver, [](Receiver& target, int a, int b) { target.Note(a * 10 + b); });
    add(1, 2);
    add(3, 4);
    EXPECT_EQ(receiver.seen, (std::vector<int>{12, 34}));
}

}  // namespace
