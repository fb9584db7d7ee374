// The toast banner: how long a message stands, how a new message replaces the shown one, its sound,
// the wallet's refusals reaching it, and its picture at the reference size.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/controller/GameBehaviour.h"
#include "core/data/assets/SpriteTags.h"
#include "ui/feedback/ReceiveEffectTestSupport.h"

namespace deadrock {
namespace {

using popuptest::kFrame;
using popuptest::PopupFixture;

// Shows messages on the one toast banner of the fixture's scene and follows the banner's vertical
// scale frame by frame, 0 being collapsed and 1 fully grown. Height and Alerts read that scale and
// the recorded alert sounds. The banner's object stays active between messages, so the height and
// not the active flag tells whether a message is visible.
class ToastTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        StartServices();
    }
    float Height() const { return toast->GetTransform().LocalScale().y; }
    int Alerts() const { return sound->Count(std::string(ToastMessage::kAlertSound)); }
};

TEST_F(ToastTest, StandsThreeAndAHalfSecondsAndANewMessageStartsOver) {
    struct Case {
        const char* name;
        std::vector<double> messages;  // seconds of each call
        double goneAt;
    };
    // A message lasts 3.5 s from its own call, whatever the banner was doing. The call at 3.2 s
    // lands in the shrinking between 3.0 and 3.5 s, so the end moves to 3.2 + 3.5 = 6.7 s.
    const Case cases[] = {
        {"one message: grows 0.5 s, stands 2.5 s, shrinks 0.5 s", {0.0}, 3.5},
        {"a second message 1 s later", {0.0, 1.0}, 4.5},
        {"a message while the previous one shrinks", {0.0, 3.2}, 6.7},
        {"a message after the previous one is gone", {0.0, 5.0}, 8.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sound->effects.clear();
        size_t next = 0;
        std::optional<double> grownAt;
        std::optional<double> goneAt;
        for (int frame = 0; frame <= 60 * 10; ++frame) {
            const double now = frame * kFrame;
            // The small allowance keeps a call on its frame when frame * kFrame comes out a hair
            // below the listed second.
            if (next < c.messages.size() && now + 1e-9 >= c.messages[next]) {
                toast->ShowToast("message " + std::to_string(next));
                EXPECT_FLOAT_EQ(Height(), 0.0f) << "every message starts collapsed";
                EXPECT_TRUE(toast->GetGameObject().ActiveSelf());
                EXPECT_EQ(toast->messageText->GetText(), "message " + std::to_string(next));
                ++next;
                // Forgets the times of the message before. In the last case the banner first
                // vanishes at 3.5 s, and only the end at 8.5 s may count.
                grownAt.reset();
                goneAt.reset();
            }
            Frames(1);
            const double after = now + kFrame;
            if (!grownAt && Height() >= 1.0f) {
                grownAt = after;
            }
            // The height is also 0 right after a call, so an end counts only once the banner has
            // been fully grown.
            if (grownAt && !goneAt && Height() <= 0.0f) {
                goneAt = after;
            }
        }
        ASSERT_TRUE(goneAt.has_value());
        EXPECT_NEAR(*goneAt, c.goneAt, 2.5 * kFrame);
        EXPECT_NEAR(*grownAt, c.messages.back() + 0.5, 2.5 * kFrame);
        EXPECT_TRUE(toast->GetGameObject().ActiveSelf()) << "stays active at zero height";
        EXPECT_EQ(Alerts(), static_cast<int>(c.messages.size())) << "one alert per message";
    }
}

TEST_F(ToastTest, WalletRefusalsShowInTheBanner) {
    SavegameData& save = DataManager::Instance().savegame;
    save.secondAreaCoin = 100;
    EXPECT_FALSE(GameBehaviour::SpendCash(100.5, Continent::Sand));
    EXPECT_EQ(
        toast->messageText->GetText(),
        "Not Enough Sand Cash " + SpriteTags::ResourceTag(static_cast<int32_t>(ResourceType::SandCash)));
    EXPECT_EQ(Alerts(), 1);
    // Spending exactly the whole balance is allowed, and it also shows that the refused 100.5 took
    // nothing.
    EXPECT_TRUE(GameBehaviour::SpendCash(100, Continent::Sand));
    EXPECT_EQ(Alerts(), 1) << "a payment shows nothing";
}

TEST_F(ToastTest, PictureOfAMessage) {
    toast->ShowToast("Not Enough Cash " + SpriteTags::CashTag());
    Advance(1.0);
    ExpectPictureMatchesGolden("ui_toast_not_enough_cash");
}

}  // namespace
}  // namespace deadrock
