// Flying reward icons: which counter they fly to, how many fly, where they start and where they land.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/controller/GameBehaviour.h"
#include "ui/feedback/ReceiveEffectTestSupport.h"

namespace deadrock {
namespace {

using popuptest::PopupFixture;

// Checks flying icons by counting and locating the icon objects under the effect layer. The tests
// put tagged counters into the scene, then call FlyIcons directly or through a wallet operation,
// and look at the icons before any frame has run, as they are made within the call. They then step
// past the longest flight, since an icon left over would be counted in the next case. The last
// test follows single icons from their start to the counter.
class FlyingIconTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        StartServices();
    }
    // Filters by name, so that other children of the layer do not count.
    int Icons() const { return CountChildren(*layer, FlyingIconEffect::kIconName); }
};

TEST_F(FlyingIconTest, FindsTheCounterByTagWithFallbacks) {
    struct Case {
        const char* name;
        std::vector<std::string> tags;  // the counters in the scene
        ResourceType type;
        FlyingIconKind kind;
        const char* expected;  // nullptr: no counter, nothing flies
    };
    // Rows often list a tempting wrong counter beside the right one, and the order of the tags is
    // not the order of preference. Skill points try their own counter, then the cash of the same
    // continent, then the plain cash counter; cash tries the last two; gems and chests accept just
    // their own tag.
    const Case cases[] = {
        {"skill points of continent 1, own counter",
         {"sand_skill_icon", "sandcashicon", "cashicon"},
         ResourceType::SandSkillPoint,
         FlyingIconKind::SkillPoints,
         "sand_skill_icon"},
        {"skill points fall back to the continent's cash",
         {"sandcashicon", "cashicon", "grass_skill_icon"},
         ResourceType::SandSkillPoint,
         FlyingIconKind::SkillPoints,
         "sandcashicon"},
        {"then to the plain cash counter",
         {"cashicon", "grasscashicon"},
         ResourceType::SandSkillPoint,
         FlyingIconKind::SkillPoints,
         "cashicon"},
        {"skill points with no counter at all",
         {"supercashicon"},
         ResourceType::SakuraSkillPoint,
         FlyingIconKind::SkillPoints,
         nullptr},
        {"cash of continent 2",
         {"grasscashicon", "sakuracashicon", "cashicon"},
         ResourceType::SakuraCash,
         FlyingIconKind::Cash,
         "sakuracashicon"},
        {"cash falls back to the plain counter",
         {"grasscashicon", "cashicon"},
         ResourceType::SandCash,
         FlyingIconKind::Cash,
         "cashicon"},
        {"another continent's counter is no fallback",
         {"grasscashicon"},
         ResourceType::SandCash,
         FlyingIconKind::Cash,
         nullptr},
        {"idle cash flies like cash",
         {"grasscashicon"},
         ResourceType::Cash,
         FlyingIconKind::IdleCash,
         "grasscashicon"},
        {"gems whatever type was passed",
         {"grasscashicon", "supercashicon"},
         ResourceType::Cash,
         FlyingIconKind::SuperCash,
         "supercashicon"},
        {"gems have no fallback", {"cashicon"}, ResourceType::SuperCash, FlyingIconKind::SuperCash, nullptr},
        {"chests", {"cashicon", "chest_icon"}, ResourceType::RareChest, FlyingIconKind::Chests, "chest_icon"},
        {"chests with no chest counter",
         {"cashicon", "supercashicon"},
         ResourceType::RareChest,
         FlyingIconKind::Chests,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::GameObject*> counters;
        for (const std::string& tag : c.tags) {
            counters.push_back(&AddCounter(tag, {100.0f, 100.0f}));
        }
        engine::GameObject* found = FlyingIconEffect::FindCounter(*world, c.type, c.kind);
        // A missing counter becomes the word "none" on both sides, so that one comparison covers
        // found and not found.
        EXPECT_EQ(found ? found->Tag() : std::string("none"), c.expected ? c.expected : "none");

        icons->FlyIcons(c.type, {}, c.kind, 4);
        // The flight must use the same lookup, and a failed one must leave no target from the case
        // before.
        EXPECT_EQ(icons->targetCounter.Get(), found);
        EXPECT_EQ(Icons(), c.expected ? 4 : 0);

        for (engine::GameObject* counter : counters) {
            // The next case would otherwise find these tags too. The icons are still in flight at
            // this point and must finish without their counter.
            counter->Destroy();
        }
        Advance(2.0);
        ASSERT_EQ(Icons(), 0) << "every icon is gone after its flight";
    }
}

TEST_F(FlyingIconTest, SendsTheAskedNumberOfIcons) {
    AddCounter("grasscashicon", {100.0f, 100.0f});
    AddCounter("grass_skill_icon", {200.0f, 100.0f});
    AddCounter("chest_icon", {300.0f, 100.0f});
    struct Case {
        const char* name;
        int32_t defaultCount;
        FlyingIconKind kind;
        ResourceType type;
        int32_t count;
        int expected;
    };
    // Zero and negative counts differ: 0 stands for the default count, -1 for no icons.
    const Case cases[] = {
        {"0 sends the default 30", 30, FlyingIconKind::Cash, ResourceType::Cash, 0, 30},
        {"0 sends whatever the default is", 7, FlyingIconKind::Cash, ResourceType::Cash, 0, 7},
        {"-1 sends none", 30, FlyingIconKind::Cash, ResourceType::Cash, -1, 0},
        {"a count is a count", 30, FlyingIconKind::Chests, ResourceType::CommonChest, 3, 3},
        {"one icon", 30, FlyingIconKind::SkillPoints, ResourceType::SkillPoint, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in each case because the value stays on the effect from one case to the next.
        icons->defaultCount = c.defaultCount;
        icons->FlyIcons(c.type, {}, c.kind, c.count);
        EXPECT_EQ(Icons(), c.expected);
        // Longer than in the other tests: 30 icons leave 0.03 s apart and the last needs 1.34 s
        // more, 30 x 0.03 + 1.34 = 2.24 s.
        Advance(2.5);
        ASSERT_EQ(Icons(), 0);
    }
}

TEST_F(FlyingIconTest, WalletOperationsFlyCappedCounts) {
    AddCounter("grass_skill_icon", {200.0f, 100.0f});
    AddCounter("chest_icon", {300.0f, 100.0f});
    struct Case {
        const char* name;
        std::function<void()> act;
        int expected;
    };
    // The order of the rows matters, because the wallet keeps its state between them: the first
    // uses up all the points that fit, which is why the second flies nothing.
    const Case cases[] = {
        // The test tables let continent 0 earn 10 points in all.
        {"30 skill points of which 10 fit fly 10 icons",
         [] { GameBehaviour::AddSkillPoints(30, Continent::Grass, false); }, 10},
        {"points that no longer fit fly none",
         [] { GameBehaviour::AddSkillPoints(5, Continent::Grass, false); }, 0},
        {"15 chests fly 10", [] { GameBehaviour::AddChests(ChestType::Rare, 15, true); }, 10},
        {"2 chests fly 2", [] { GameBehaviour::AddChests(ChestType::Rare, 2, true); }, 2},
        {"chests without icons", [] { GameBehaviour::AddChests(ChestType::Rare, 2, false); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_EQ(Icons(), c.expected);
        Advance(2.0);
        ASSERT_EQ(Icons(), 0);
    }
}

TEST_F(FlyingIconTest, IconsStartAtTheSourceAndLandOnTheCounter) {
    // The counter sits inside a moved, scaled panel of the HUD: its place on the screen comes from the
    // whole chain of parents.
    engine::GameObject& bar = world->CreateObject("TopBar", hud);
    auto& barRect = bar.AddComponent<engine::RectTransform>();
    barRect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    barRect.anchoredPosition = {300.0f, -150.0f};
    // The half scale also halves the counter's offset inside the bar, so a reading that ignored
    // the parents would miss the spot.
    bar.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    engine::GameObject& counter = AddCounter("supercashicon", {120.0f, 40.0f}, &bar);
    AddCounter("gemlabel", {220.0f, 40.0f}, &bar);  // a sibling after it, so that its place shows
    engine::GameObject& source = AddCounter("RewardPicture", {540.0f, 1400.0f});
    // Remembered to show that working out the target leaves the counter at its place among its
    // siblings.
    const size_t counterPlace = counter.SiblingIndex();

    struct Case {
        const char* name;
        bool fromSource;
    };
    for (const Case c : {Case{"from the source", true}, Case{"from around the layer's centre", false}}) {
        SCOPED_TRACE(c.name);
        random.value = 7;  // the start jitter, and a burst of (7, 7)
        icons->FlyIcons(ResourceType::SuperCash, c.fromSource ? &source : nullptr, FlyingIconKind::SuperCash,
                        5);
        EXPECT_EQ(counter.Parent(), &bar) << "the counter is not moved for the reading";
        EXPECT_EQ(counter.SiblingIndex(), counterPlace);

        std::vector<engine::GameObject*> flying;
        // Children come in the order they were made, so front() is the first icon made and back()
        // the last.
        for (size_t i = 0; i < layer->ChildCount(); ++i) {
            if (layer->GetChild(i)->Name() == FlyingIconEffect::kIconName) {
                flying.push_back(layer->GetChild(i));
            }
        }
        ASSERT_EQ(flying.size(), 5u);
        // With a source the icons start exactly on it and the jitter is not used. Without one they
        // start at the layer's centre plus (7, 7); screen y runs downwards, so the point is (547,
        // 953).
        const engine::Vec2 start = c.fromSource ? ScreenPoint(source) : engine::Vec2{540.0f + 7, 960.0f - 7};
        for (engine::GameObject* icon : flying) {
            EXPECT_FALSE(icon->ActiveSelf()) << "hidden until its turn";
            EXPECT_NEAR(ScreenPoint(*icon).x, start.x, 0.5f);
            EXPECT_NEAR(ScreenPoint(*icon).y, start.y, 0.5f);
        }
        // The last one made leaves first, after 0.03 s; the first one after 5 x 0.03 s.
        Frames(3);
        EXPECT_TRUE(flying.back()->ActiveSelf());
        EXPECT_FALSE(flying.front()->ActiveSelf());
        Frames(7);
        EXPECT_TRUE(flying.front()->ActiveSelf());

        // Each icon ends its flight on the counter and is destroyed there after the bump, the first one
        // made last: 5 x 0.03 + 1.34 s after the call.
        std::vector<engine::Handle<engine::GameObject>> handles(flying.begin(), flying.end());
        std::vector<engine::Vec2> lastSeen(flying.size());
        // Starts at the 3 + 7 frames already run, so that the total counts from the call.
        int frames = 10;
        // The limit ends the loop if an icon never goes away; the time check below then fails
        // instead of the test hanging.
        for (bool anyLeft = true; anyLeft && frames < 200; ++frames) {
            anyLeft = false;
            for (size_t i = 0; i < handles.size(); ++i) {
                if (engine::GameObject* icon = handles[i].Get()) {
                    // Read before the frame is stepped, so what remains is the place in the last
                    // frame the icon was alive.
                    lastSeen[i] = ScreenPoint(*icon);
                    anyLeft = true;
                }
            }
            Frames(1);
        }
        // The loop also counts the pass that finds nothing left; the tolerance takes up that frame
        // and the rounding of the delays to whole frames.
        EXPECT_NEAR(frames * popuptest::kFrame, 0.15 + 1.34, 0.05);
        const engine::Vec2 target = ScreenPoint(counter);
        for (const engine::Vec2& seen : lastSeen) {
            EXPECT_NEAR(seen.x, target.x, 1.0f);
            EXPECT_NEAR(seen.y, target.y, 1.0f);
        }
        EXPECT_EQ(CountChildren(*layer, FlyingIconEffect::kIconName), 0) << "destroyed after the bump";
    }
}

}  // namespace
}  // namespace deadrock
