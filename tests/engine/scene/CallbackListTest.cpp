/*
 * Runs callback lists and compares what the callbacks wrote with the expected log. Whole logs are
 * compared, so a missing, extra or misplaced call fails alike. The table of changes made during a
 * run invokes each list twice, because an addition or removal may show only in the next run. The
 * last tests cover lifetime: a subscription bound to a component, and a list deleted by its own
 * callback.
 */
#include "engine/scene/CallbackList.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/scene/SceneTestSupport.h"

using engine::CallbackList;
using engine::CallbackToken;
using scenetest::EventLog;

namespace {

TEST(CallbackListTest, RunsInOrderAndPassesArguments) {
    CallbackList<int, const std::string&> list;
    EventLog log;
    list.Add([&](int n, const std::string& s) { log.push_back("a" + std::to_string(n) + s); });
    list.Add([&](int n, const std::string& s) { log.push_back("b" + std::to_string(n) + s); });
    list.Invoke(7, "x");
    EXPECT_EQ(log, (EventLog{"a7x", "b7x"}));
    // The returned token tests false for an empty callback, and the count below stays at the two
    // real ones.
    EXPECT_FALSE(list.Add(nullptr)) << "an empty callback is not subscribed";
    EXPECT_EQ(list.Count(), 2u);
}

TEST(CallbackListTest, ChangesDuringARunFollowTheIndexRule) {
    struct Case {
        const char* name;
        // Builds the list; each callback writes its letter.
        std::function<void(CallbackList<>&, EventLog&)> build;
        EventLog firstRun;
        EventLog secondRun;
    };
    const std::vector<Case> cases = {
        {"added during a run is called in that run",
         [](CallbackList<>& list, EventLog& log) {
             list.Add([&list, &log] {
                 log.push_back("a");
                 // The count is 1 only in the first run. Without this check the second run would
                 // append again and log a, added, added.
                 if (list.Count() == 1) {
                     list.Add([&log] { log.push_back("added"); });
                 }
             });
         },
         {"a", "added"},
         {"a", "added"}},
        {"a later entry removed during a run is skipped",
         [](CallbackList<>& list, EventLog& log) {
             // The token exists only once the later entry has been added, after this callback is
             // built, so both reach it through a shared pointer. The second run removes the same
             // token again, and "c" must still be called.
             auto victim = std::make_shared<CallbackToken>();
             list.Add([&list, &log, victim] {
                 log.push_back("a");
                 list.Remove(*victim);
             });
             *victim = list.Add([&log] { log.push_back("b"); });
             list.Add([&log] { log.push_back("c"); });
         },
         {"a", "c"},
         {"a", "c"}},
        {"an entry removing itself finishes and is gone next time",
         [](CallbackList<>& list, EventLog& log) {
             auto self = std::make_shared<CallbackToken>();
             *self = list.Add([&list, &log, self] {
                 list.Remove(*self);
                 log.push_back("self");  // its captures are still alive here
             });
             list.Add([&log] { log.push_back("b"); });
         },
         {"self", "b"},
         {"b"}},
        {"clear during a run stops the rest",
         [](CallbackList<>& list, EventLog& log) {
             list.Add([&list, &log] {
                 log.push_back("a");
                 // The callback clears its own entry too, which is why the second run logs
                 // nothing.
                 list.Clear();
             });
             list.Add([&log] { log.push_back("b"); });
         },
         {"a"},
         {}},
    };
    for (const Case& c : cases) {
        CallbackList<> list;
        EventLog log;
        c.build(list, log);
        list.Invoke();
        EXPECT_EQ(log, c.firstRun) << c.name;
        log.clear();
        list.Invoke();
        EXPECT_EQ(log, c.secondRun) << c.name;
    }
}

TEST(CallbackListTest, NestedRunsSeeTheSameEntries) {
    CallbackList<> list;
    EventLog log;
    int depth = 0;
    list.Add([&] {
        log.push_back("outer" + std::to_string(depth));
        // Only the first call recurses. It logs outer0, the nested run logs outer1 and second,
        // then the outer run goes on to its own second.
        if (depth++ == 0) {
            list.Invoke();
        }
    });
    list.Add([&] { log.push_back("second"); });
    list.Invoke();
    EXPECT_EQ(log, (EventLog{"outer0", "outer1", "second", "second"}));
}

TEST(CallbackListTest, BoundSubscriptionEndsWithItsOwner) {
    struct Listener : engine::Component {};
    engine::World world;
    auto& listener = world.CreateObject("Listener").AddComponent<Listener>();
    CallbackList<> list;
    int boundCalls = 0;
    int freeCalls = 0;
    list.Add([&] { ++boundCalls; }, listener);
    list.Add([&] { ++freeCalls; });
    list.Invoke();
    // Destruction waits for the end of the frame, so the second Invoke reaches both callbacks.
    // After the Tick the third reaches only the free one, giving 2 and 3 calls.
    listener.GetGameObject().Destroy();
    list.Invoke();
    EXPECT_EQ(boundCalls, 2) << "still called until the end of the frame";
    world.Tick(scenetest::kFrame);
    list.Invoke();
    EXPECT_EQ(boundCalls, 2);
    EXPECT_EQ(freeCalls, 3);
    EXPECT_EQ(list.Count(), 1u) << "the dead subscription was dropped";
}

TEST(CallbackListTest, ListDestroyedByItsOwnCallbackStopsSafely) {
    auto list = std::make_unique<CallbackList<>>();
    int after = 0;
    // This frees the list while its Invoke is still on the stack, so Invoke may not touch the
    // list's members once the callback returns.
    list->Add([&] { list.reset(); });
    list->Add([&] { ++after; });
    list->Invoke();
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(after, 0);
}

}  // namespace
