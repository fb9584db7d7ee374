// The reward popup: its timings and close button, what each kind of reward shows, the chain of popups of
// a reward bundle, and the picture of a popup at the reference size.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/controller/GameBehaviour.h"
#include "core/data/assets/SpriteTags.h"
#include "core/data/format/BigNumberFormatter.h"
#include "ui/feedback/ReceiveEffectTestSupport.h"
#include "ui/style/IconCatalog.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {
namespace {

using popuptest::kFrame;
using popuptest::PopupFixture;

// Opens reward and text popups through the service the fixture builds, and checks them while time
// moves in steps of 1/60 s. OpenReward asks the service for a popup, finds it in the world and
// hands it back; a test then steps frames and reads the popup's texts, picture, scales and flags.
// The close callback feeds closedCount, which shows that a popup has finished. A popup has to be
// gone before the next OpenReward, because that helper expects exactly one in the world.
const std::string& Tag(ResourceType type) {
    return SpriteTags::ResourceTag(static_cast<int32_t>(type));
}

ItemsEntity::Param Row(int32_t type) {
    ItemsEntity::Param row;
    row.type = type;
    return row;
}

class ReceiveEffectTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        StartServices();
    }

    ReceiveEffect& OpenReward(const ItemsEntity::Param& row, ResourceType cash = ResourceType::Cash) {
        // Starts again at zero, so a test that opens popups in a loop counts one popup's closing
        // at a time.
        closedCount = 0;
        popups->ShowReward("You Receive", row, cash, [this] { ++closedCount; });
        std::vector<ReceiveEffect*> open = OpenPopups();
        EXPECT_EQ(open.size(), 1u);
        return *open.back();
    }

    // A real tap on the popup's close button, through the event system.
    void TapClose(ReceiveEffect& popup) {
        const engine::Vec2 at = ScreenPoint(popup.closeButton->GetGameObject());
        events->PointerDown(0, at);
        events->PointerUp(0, at);
        Frames(1);
    }

    int closedCount = 0;
};

TEST_F(ReceiveEffectTest, AppearsStaysAndClosesOnTime) {
    struct Case {
        const char* name;
        std::vector<double> taps;  // seconds after opening
        double goneAt;             // seconds after opening
    };
    // An untouched popup goes at 2.3 + 0.2 = 2.5 s. An accepted tap skips the rest of the wait and
    // leaves only the shrinking: 0.5 + 0.2 = 0.7 s. In the last case the tap at 1.1 s falls inside
    // the shrinking begun at 1.0 s, so the end stays at 1.2 s.
    const Case cases[] = {
        {"untouched: shown 2.3 s, then 0.2 s of shrinking", {}, 2.5},
        {"a tap while appearing is ignored", {0.15}, 2.5},
        {"a tap after appearing closes at once", {0.5}, 0.7},
        {"a second tap while closing changes nothing", {1.0, 1.1}, 1.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReceiveEffect& popup = OpenReward(Row(ItemsEntity::kFixedCash));
        // The popup is destroyed while the loop runs. The handle then reads as null, where the
        // plain reference would be left pointing at a dead object.
        engine::Handle<ReceiveEffect> handle(&popup);
        EXPECT_EQ(popup.GetGameObject().Parent(), layer) << "popups live under the effect layer";
        EXPECT_TRUE(popup.appearing);
        std::optional<double> goneAt;
        size_t nextTap = 0;
        // 240 frames are 4 s, well past the latest expected end of 2.5 s, so a popup that never
        // closes fails the test instead of hanging it.
        for (int frame = 1; frame <= 240 && !goneAt; ++frame) {
            const double now = frame * kFrame;
            // Either branch steps exactly one frame, since TapClose includes its own. That keeps
            // `now` equal to the time really simulated.
            if (nextTap < c.taps.size() && now >= c.taps[nextTap]) {
                TapClose(*handle);
                ++nextTap;
            } else {
                Frames(1);
            }
            if (handle.Get() == nullptr) {
                goneAt = now;
            } else if (now > 0.32) {
                EXPECT_FALSE(handle->appearing);
            }
        }
        ASSERT_TRUE(goneAt.has_value());
        // The tolerance is two and a half frames, about 0.04 s, which absorbs the rounding of taps
        // and phases to whole frames.
        EXPECT_NEAR(*goneAt, c.goneAt, 2.5 * kFrame);
        EXPECT_EQ(closedCount, 1) << "onClosed runs once, after the popup is gone";
    }
}

TEST_F(ReceiveEffectTest, TheGlowTurnsAndThePanelShrinksAway) {
    ReceiveEffect& popup = OpenReward(Row(ItemsEntity::kGems));
    engine::Transform& glow = popup.glow->GetTransform();
    Advance(1.25);
    // 1.25 s is a quarter of a 5 s turn, so 90 degrees. Adding 360 before the fmod folds a
    // negative angle into 0 to 360: -270 reads as 90, while a turn the wrong way, -90, reads as
    // 270 and fails.
    EXPECT_NEAR(std::fmod(glow.LocalRotationZ() + 360.0f, 360.0f), 90.0f, 2.0f) << "a turn every 5 s";
    EXPECT_NEAR(popup.window->GetTransform().LocalScale().x, 1.0f, 1e-3f) << "the window bounced back to 1";
    // 1.25 + 1.15 = 2.4 s, the middle of the shrinking between 2.3 and 2.5 s, so the panel's scale
    // must lie strictly between 0 and 1.
    Advance(1.15);
    EXPECT_TRUE(popup.closing);
    const float shrinking = popup.panel->GetTransform().LocalScale().x;
    EXPECT_GT(shrinking, 0.0f);
    EXPECT_LT(shrinking, 1.0f);
}

TEST_F(ReceiveEffectTest, EachRewardTypeShowsItsAmountIconAndPicture) {
    AddCounter("supercashicon", {900.0f, 80.0f});
    AddCounter("sandcashicon", {200.0f, 80.0f});
    // The chest case expects no flying icons even though this counter is present.
    AddCounter("chest_icon", {540.0f, 80.0f});
    struct Case {
        const char* name;
        ItemsEntity::Param row;
        std::string text;
        ResourceType labelType;
        std::optional<std::string> detail;  // nothing: the picture shows instead
        std::string picture;
        float pictureScale;
        int icons;
    };
    ItemsEntity::Param gems = Row(ItemsEntity::kGems);
    // Gems take their number from cashGainAmount, while the fixed cash row below uses
    // instantCashGainAmount. Filling the wrong field would leave the expected 1500 out of the
    // popup.
    gems.cashGainAmount = 1500;
    ItemsEntity::Param cash = Row(ItemsEntity::kFixedCash);
    cash.instantCashGainAmount = 1500;
    ItemsEntity::Param boost = Row(ItemsEntity::kIncomeBoost);
    boost.incomeIncreaseFactor = 2;
    boost.activateTime = 3600;
    ItemsEntity::Param instant = Row(ItemsEntity::kInstantCash);
    // This is a length of time and not a sum of money: the expected text passes it through
    // FormatDuration.
    instant.instantCash = 200'000;
    ItemsEntity::Param points = Row(ItemsEntity::kSkillPoints);
    points.skillPoint = 3;
    points.skillID = 1;
    ItemsEntity::Param strayPoints = points;
    // Differs from `points` in the skill ID alone. The label is expected to keep the Cash icon,
    // although the popup is opened with SandCash.
    strayPoints.skillID = 7;
    ItemsEntity::Param chests = Row(ItemsEntity::kChests);
    chests.numberOfChest = 4;
    // The picture's number is one higher than the kind: kind 2 expects chest3.
    chests.typeOfChest = 2;
    const Case cases[] = {
        {"gems: the plain number, not 1.5K", gems, "1500", ResourceType::SuperCash, std::nullopt,
         "Images/UI/Purchase/super cash", 1.0f, 30},
        {"cash: formatted, in the popup's currency", cash, "1.5K", ResourceType::SandCash, std::nullopt,
         "Images/UI/Purchase/cash", 1.0f, 30},
        {"boost: factor and duration", boost,
         "2x " + SpriteTags::ClockTag() + BigNumberFormatter::FormatDuration(3600), ResourceType::Multiplier,
         std::nullopt, IconCatalog::GetBoostIcon(2, 3600), 1.5f, 0},
        {"instant cash: a duration and a row of cash icons", instant,
         BigNumberFormatter::FormatDuration(200'000) + " Instant Cash", ResourceType::SandCash,
         Tag(ResourceType::Cash) + Tag(ResourceType::Cash) + Tag(ResourceType::Cash), "", 0.0f, 0},
        {"skill points of continent 1", points, "3", ResourceType::SandSkillPoint,
         SpriteTags::SkillPointTag(1), "", 0.0f, 0},
        {"skill points of no continent keep the label's icon", strayPoints, "3", ResourceType::Cash, "", "",
         0.0f, 0},
        {"chests: the count and the chest kind's icon", chests, "4", ResourceType::EpicChest, std::nullopt,
         "Images/UI/Icons/chest3", 1.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReceiveEffect& popup = OpenReward(c.row, ResourceType::SandCash);
        EXPECT_EQ(popup.titleText->GetText(), "You Receive");
        EXPECT_EQ(popup.amountLabel->GetText(), c.text);
        EXPECT_EQ(popup.amountLabel->resourceType, c.labelType);
        // The label's own GetText gives the bare amount; the text component under it holds the
        // icon tag, a space and then the amount.
        EXPECT_EQ(popup.amountLabel->GetTextComponent()->GetText(), Tag(c.labelType) + " " + c.text);
        EXPECT_EQ(popup.detailText->GetGameObject().ActiveSelf(), c.detail.has_value());
        EXPECT_EQ(popup.rewardImage->GetGameObject().ActiveSelf(), !c.detail.has_value());
        // Only one of the two is compared, so the picture and scale in the rows with a detail text
        // are fillers that no check reads.
        if (c.detail) {
            EXPECT_EQ(popup.detailText->GetText(), *c.detail);
        } else {
            EXPECT_EQ(popup.rewardImage->SpritePath(), c.picture);
        }
        // Counted before any frame is stepped, because the icons remove themselves when their
        // flight ends.
        EXPECT_EQ(CountChildren(*layer, FlyingIconEffect::kIconName), c.icons);
        EXPECT_EQ(sound->Count(std::string(ReceiveEffect::kRewardSound)), 1);
        if (!c.detail) {
            Advance(0.6);
            EXPECT_NEAR(popup.rewardImage->GetTransform().LocalScale().x, c.pictureScale, 1e-3f);
        }
        // Brings the popup's age to at least 3 s, past its 2.5 s life. The next pass needs an
        // empty layer and, further down, an empty sound list, or its counts of one would be wrong.
        Advance(3.0);
        ASSERT_TRUE(OpenPopups().empty());
        EXPECT_EQ(closedCount, 1);
        EXPECT_EQ(CountChildren(*layer, FlyingIconEffect::kIconName), 0) << "the icons finished their flight";
        sound->effects.clear();
    }
}

TEST_F(ReceiveEffectTest, TextPopupShowsAPictureQuietly) {
    popups->ShowText("You Unlocked", "Images/UI/Worldmap/wm_lab", "Research Laboratory", 2.0f);
    std::vector<ReceiveEffect*> open = OpenPopups();
    ASSERT_EQ(open.size(), 1u);
    ReceiveEffect& popup = *open.front();
    EXPECT_EQ(popup.titleText->GetText(), "You Unlocked");
    EXPECT_EQ(popup.amountLabel->GetText(), "Research Laboratory");
    EXPECT_FALSE(popup.detailText->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup.rewardImage->SpritePath(), "Images/UI/Worldmap/wm_lab");
    EXPECT_TRUE(sound->effects.empty()) << "no sound";
    // Read before the first frame, so the window has to start at full size.
    EXPECT_FLOAT_EQ(popup.window->GetTransform().LocalScale().x, 1.0f) << "no bounce";
    Advance(0.6);
    EXPECT_NEAR(popup.rewardImage->GetTransform().LocalScale().x, 2.0f, 1e-3f);
    Advance(2.0);
    EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(ReceiveEffectTest, ARewardBundleShowsOnePopupAfterAnother) {
    // Item 4: two chests of kind 1; item 1: a x2 boost for an hour.
    engine::GameObject& owner = world->CreateObject("Shop");
    GameBehaviour& shop = owner.AddComponent<GameBehaviour>();
    // The popup for the 20 comes first, then one for each item in the order of the list.
    shop.GrantRewards({{4, 1}, {1, 1}}, 20);
    EXPECT_EQ(DataManager::Instance().savegame.dicInvent[4], 1) << "the items are added at once";

    std::vector<std::string> shown;
    engine::Handle<ReceiveEffect> current;
    // 600 frames are 10 s, room for three popups of about 2.5 s each.
    for (int frame = 0; frame < 60 * 10; ++frame) {
        const std::vector<ReceiveEffect*> open = OpenPopups();
        ASSERT_LE(open.size(), 1u) << "the next popup waits for the previous one";
        // A popup stays open for many frames; comparing handles records its text once, on the
        // first frame it is seen.
        if (!open.empty() && !(current == engine::Handle<ReceiveEffect>(open.front()))) {
            current = open.front();
            shown.push_back(current->amountLabel->GetText());
        }
        Frames(1);
    }
    const std::vector<std::string> expected = {
        "20", "2", "2x " + SpriteTags::ClockTag() + BigNumberFormatter::FormatDuration(3600)};
    EXPECT_EQ(shown, expected);
}

TEST_F(ReceiveEffectTest, PictureOfAGemReward) {
    AddCounter("supercashicon", {900.0f, 80.0f});
    engine::StdRandom seeded(11);  // a spread burst that is the same on every run
    engine::Random::Install(&seeded);
    ItemsEntity::Param gems = Row(ItemsEntity::kGems);
    gems.cashGainAmount = 1500;
    OpenReward(gems);
    // The fixture's source goes back in before `seeded` leaves scope, so no pointer to a dead
    // local stays installed. Later draws come from the fixed source and are just as repeatable.
    engine::Random::Install(&random);
    Advance(1.1);  // the window has bounced in, the picture grown, the icons reached the top
    ExpectPictureMatchesGolden("ui_popup_gems");
}

TEST_F(ReceiveEffectTest, PictureOfAChestReward) {
    ItemsEntity::Param chests = Row(ItemsEntity::kChests);
    chests.numberOfChest = 4;
    chests.typeOfChest = 3;
    OpenReward(chests);
    // At 1.1 s the popup has finished its opening moves and is still well short of the 2.3 s at
    // which it starts to close.
    Advance(1.1);
    ExpectPictureMatchesGolden("ui_popup_chests");
}

}  // namespace
}  // namespace deadrock
