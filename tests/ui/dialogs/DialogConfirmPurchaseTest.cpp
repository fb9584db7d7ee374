// The confirm-purchase dialog: what each kind of purchase shows, the plain question, and the payment
// running only after OK, once, and only while the gems still cover it.
#include "ui/dialogs/DialogConfirmPurchase.h"

#include <gtest/gtest.h>

#include "core/data/assets/SpriteTags.h"
#include "engine/ui/RectTransform.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/widgets/GameButton.h"

namespace deadrock::dialogtest {
namespace {

// Checks the confirm dialog from two sides: what it shows for each kind of purchase, and what
// happens to the gems and the purchase action when the player accepts or refuses. The display
// tests call the dialog directly and read its parts. The payment tests mostly go through
// BuyWithSuperCash, which opens the dialog and holds the action back until OK. OK closes the
// dialog, looks at the gem balance again, and only then pays and runs the action. The skill row
// here supplies the icon text and the ten-point flag that the dialog asks of the row being bought.
struct SkillRow : engine::Component, DialogConfirmPurchase::SkillPointOffer {
    bool tenPoints = false;
    std::string SkillPointIconText() const override { return SpriteTags::SkillPointTag(1); }
    bool IsTenPointRow() const override { return tenPoints; }
};

// Sets only the type and the number of seconds of income the item is worth; the other fields keep
// their defaults.
ItemsEntity::Param InstantCashItem(int64_t seconds) {
    ItemsEntity::Param item;
    item.type = ItemsEntity::kInstantCash;
    item.instantCash = seconds;
    return item;
}

// The factor and the duration in seconds both end up in the texts: 2.0 and 3600 read as "2x" and
// "1h".
ItemsEntity::Param BoostItem(double factor, int64_t seconds) {
    ItemsEntity::Param item;
    item.type = ItemsEntity::kIncomeBoost;
    item.incomeIncreaseFactor = factor;
    item.activateTime = seconds;
    return item;
}

class ConfirmPurchaseTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // Gives the registry a dialog to open when OK finds too few gems.
        RegisterProbe(DialogSlot::NotEnoughSuperCash);
        dialog = registry->GetDialogConfirmPurchase();
        ASSERT_NE(dialog, nullptr);
        skillRow = &world->CreateObject("SkillRow").AddComponent<SkillRow>();
        // 1000 gems cover every price used in these tests, so a refusal for lack of gems happens
        // only where a test lowers the balance itself.
        DataManager::Instance().SetSuperCash(1000.0);
    }

    // A part the dialog does not have counts as not shown.
    static bool Shown(engine::Component* part) {
        return part != nullptr && part->GetGameObject().ActiveSelf();
    }
    double Gems() const { return DataManager::Instance().GetSuperCash(); }
    void TapOk() {
        // The button's rectangle is read after the pop-in, since the window's scale moves and
        // resizes it on screen.
        Frames(30);
        const engine::RectF box = dialog->okButton->GetComponent<engine::RectTransform>()->ScreenRect();
        Tap({box.x + box.w / 2.0f, box.y + box.h / 2.0f});
    }
    void TapClose() {
        Frames(30);
        // The close button belongs to the frame and not to this dialog, and its rectangle is
        // likewise read only once the window rests.
        const engine::RectF box =
            dialog->GetFrame()->closeButton->GetComponent<engine::RectTransform>()->ScreenRect();
        Tap({box.x + box.w / 2.0f, box.y + box.h / 2.0f});
    }

    DialogConfirmPurchase* dialog = nullptr;
    SkillRow* skillRow = nullptr;
};

TEST_F(ConfirmPurchaseTest, EachKindOfPurchaseShowsItsPictureAndTexts) {
    const std::string gem = SpriteTags::SuperCashTag();
    const std::string cash = SpriteTags::CashTag();
    const std::string clock = SpriteTags::ClockTag();
    const std::string multiplier = SpriteTags::MultiplierTag();
    const std::string flask = SpriteTags::SkillPointTag(1);
    // The cases keep pointers to these items, so the items must live as long as the table.
    const ItemsEntity::Param hourOfCash = InstantCashItem(3600);
    const ItemsEntity::Param twoDaysOfCash = InstantCashItem(172'800);
    const ItemsEntity::Param boost = BoostItem(2.0, 3600);

    struct Case {
        const char* name;
        double price;
        PurchaseMode mode;
        const ItemsEntity::Param* item;
        bool tenPoints;
        // What shows: main picture, barrier, detail, cash icons, skill point, x10 badge.
        std::array<bool, 6> shown;
        std::string picture;
        std::string prompt;
        std::string detail;
        std::string icons;
        float spacing;
    };
    // Both cash amounts follow from 1,000 cash a second: 3,600 s give 3.6M, and 172,800 s give
    // 172.8M, shown as 173M. The longer item also shows three cash icons instead of one.
    const std::vector<Case> cases = {
        {"new shaft",
         400,
         PurchaseMode::UnlockShaft,
         nullptr,
         false,
         {true, false, false, false, false, false},
         "Images/UI/Purchase/super cash",
         "You want to spend " + gem + "400 to unlock this mine shaft?",
         "",
         "",
         0},
        {"barrier",
         250,
         PurchaseMode::RemoveBarrier,
         nullptr,
         false,
         {true, true, false, false, false, false},
         "Images/UI/Purchase/Shaft",
         "Remove this barrier instantly with " + gem + "250?",
         "",
         "",
         0},
        {"an hour of instant cash",
         30,
         PurchaseMode::ShopItem,
         &hourOfCash,
         false,
         {false, false, true, true, false, false},
         "",
         "Buy Instant Cash with " + gem + "30.",
         "Buy 3.6M " + cash,
         cash,
         20},
        {"two days of instant cash",
         90,
         PurchaseMode::ShopItem,
         &twoDaysOfCash,
         false,
         {false, false, true, true, false, false},
         "",
         "Buy Instant Cash with " + gem + "90.",
         "Buy 173M " + cash,
         cash + cash + cash,
         20},
        {"income boost",
         80,
         PurchaseMode::ShopItem,
         &boost,
         false,
         {true, false, true, false, false, false},
         "Images/UI/Shop/Boost/x2_2",
         "Buy " + multiplier + "2x Income Boost for " + gem + "80.",
         "Buy " + multiplier + "2x Income Boost for " + clock + "1h.",
         "",
         20},
        {"ten skill points",
         120,
         PurchaseMode::SkillPoints,
         nullptr,
         true,
         {false, false, false, false, true, true},
         "",
         "Are you sure you want to buy " + flask + "10 with " + gem + "120?",
         "",
         "",
         0},
        {"one skill point",
         15,
         PurchaseMode::SkillPoints,
         nullptr,
         false,
         {false, false, false, false, true, false},
         "",
         "Are you sure you want to buy " + flask + "1 with " + gem + "15?",
         "",
         "",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        skillRow->tenPoints = c.tenPoints;
        // All cases reuse one dialog, so each also checks that the previous one left nothing
        // behind: the barrier must vanish for the instant cash, and the x10 badge of the ten
        // points for the single point.
        dialog->ShowPurchase(c.price, c.mode, c.item,
                             c.mode == PurchaseMode::SkillPoints ? skillRow : nullptr);
        EXPECT_TRUE(dialog->Visible());
        EXPECT_EQ(dialog->GetFrame()->titleText->GetText(), "Confirm Purchase");
        const std::array<bool, 6> shown = {
            Shown(dialog->mainImage.Get()),      Shown(dialog->barrierImage.Get()),
            Shown(dialog->detailText.Get()),     Shown(dialog->cashIconText.Get()),
            Shown(dialog->skillPointText.Get()), dialog->tenTimesBadge->ActiveSelf()};
        EXPECT_EQ(shown, c.shown);
        // Picture and texts are compared only where their part is visible; what a hidden part
        // still holds does not matter.
        if (c.shown[0]) {
            EXPECT_EQ(dialog->mainImage->SpritePath(), c.picture);
        }
        EXPECT_EQ(dialog->promptText->GetText(), c.prompt);
        if (c.shown[2]) {
            EXPECT_EQ(dialog->detailText->GetText(), c.detail);
        }
        if (c.shown[3]) {
            EXPECT_EQ(dialog->cashIconText->GetText(), c.icons);
        }
        if (c.shown[4]) {
            EXPECT_EQ(dialog->skillPointText->GetText(), flask);
        }
        // The three shop items expect a spacing of 20 and the other purchases 0, so the value has
        // to be set on each opening.
        EXPECT_FLOAT_EQ(dialog->contentLayout->spacing, c.spacing);
        EXPECT_EQ(dialog->mainImage->GetTransform().LocalScale(), engine::Vector3::One());
        dialog->Close();
    }
}

TEST_F(ConfirmPurchaseTest, ThePlainQuestionKeepsTheBodySpacing) {
    const ItemsEntity::Param boost = BoostItem(4.0, 300);
    // Opening a purchase first leaves a price on the OK label and a pending payment, both of which
    // the plain question must clear.
    dialog->ShowPurchase(40, PurchaseMode::ShopItem, &boost);
    EXPECT_EQ(dialog->okButton->GetLabel(), "OK " + SpriteTags::SuperCashTag() + "40")
        << "OK shows the price";
    dialog->Close();
    dialog->ShowMessage("Reroll", "New offers at once", "Spend a reroll?", "Images/UI/Purchase/cash", 1.5f);
    EXPECT_EQ(dialog->okButton->GetLabel(), "OK") << "a plain question costs nothing";
    EXPECT_EQ(dialog->GetFrame()->titleText->GetText(), "Reroll");
    EXPECT_TRUE(Shown(dialog->detailText.Get()));
    EXPECT_EQ(dialog->detailText->GetText(), "New offers at once");
    EXPECT_EQ(dialog->promptText->GetText(), "Spend a reroll?");
    EXPECT_TRUE(Shown(dialog->mainImage.Get()));
    EXPECT_EQ(dialog->mainImage->SpritePath(), "Images/UI/Purchase/cash");
    EXPECT_FALSE(Shown(dialog->barrierImage.Get()) || Shown(dialog->cashIconText.Get()) ||
                 Shown(dialog->skillPointText.Get()) || dialog->tenTimesBadge->ActiveSelf());
    EXPECT_FLOAT_EQ(dialog->contentLayout->spacing, 20.0f);
    // Without a pending price, OK has nothing to charge for the question.
    EXPECT_FALSE(dialog->PendingPrice().has_value());
}

TEST_F(ConfirmPurchaseTest, ClosingRefusesAndOkPaysOnlyTheOfferShown) {
    std::vector<std::string> bought;
    // The action is handed over now but must wait for OK, so a refusal leaves both the list and
    // the 1000 gems untouched.
    GameBehaviour::BuyWithSuperCash(250, PurchaseMode::RemoveBarrier,
                                    [&bought] { bought.push_back("barrier"); });
    ASSERT_TRUE(dialog->Visible());
    TapClose();
    EXPECT_FALSE(dialog->Visible());
    EXPECT_DOUBLE_EQ(Gems(), 1000.0);
    EXPECT_TRUE(bought.empty());

    // The background refuses the same way.
    GameBehaviour::BuyWithSuperCash(250, PurchaseMode::RemoveBarrier,
                                    [&bought] { bought.push_back("barrier"); });
    Frames(30);
    Tap({540.0f, 100.0f});
    EXPECT_FALSE(dialog->Visible());
    EXPECT_TRUE(bought.empty());

    GameBehaviour::BuyWithSuperCash(400, PurchaseMode::UnlockShaft, [&bought] { bought.push_back("shaft"); });
    TapOk();
    EXPECT_FALSE(dialog->Visible());
    // 1000 - 400 = 600: the two refused barriers cost nothing, and the list below holds the shaft
    // alone, so their actions were dropped as well.
    EXPECT_DOUBLE_EQ(Gems(), 600.0);
    EXPECT_EQ(bought, std::vector<std::string>{"shaft"});
}

TEST_F(ConfirmPurchaseTest, OkClosesFirstAndRunsTheActionOnce) {
    int runs = 0;
    // Starts as true so that the check fails both when the action never runs and when it runs with
    // the dialog still open.
    bool openWhileRunning = true;
    dialog->ShowMessage("Reroll", "", "Sure?", "", 1.0f);
    // The action is set after the dialog is opened, because opening clears the one set before, as
    // the end of this test shows.
    dialog->onConfirm = [&] {
        ++runs;
        openWhileRunning = dialog->Visible();
    };
    TapOk();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(openWhileRunning);
    // A second confirm (a stray tap, a script) finds nothing to run.
    dialog->Confirm();
    EXPECT_EQ(runs, 1);

    // An opener that sets no action gets none of an earlier one.
    dialog->onConfirm = [&] { ++runs; };
    // Here the order is reversed: the action is set first, and the opening must discard it, or OK
    // would run it for a purchase it does not belong to.
    dialog->ShowPurchase(10, PurchaseMode::UnlockShaft, nullptr);
    EXPECT_FALSE(static_cast<bool>(dialog->onConfirm));
    TapOk();
    EXPECT_EQ(runs, 1);
}

TEST_F(ConfirmPurchaseTest, OkChecksTheGemsAgain) {
    int bought = 0;
    GameBehaviour::BuyWithSuperCash(400, PurchaseMode::UnlockShaft, [&bought] { ++bought; });
    ASSERT_TRUE(dialog->Visible());
    // The balance covered 400 when the dialog opened, so only a second check at OK can notice that
    // 300 no longer does.
    DataManager::Instance().SetSuperCash(300.0);  // spent elsewhere meanwhile
    TapOk();
    EXPECT_EQ(bought, 0);
    // The failed payment must take nothing, not even the part that was there.
    EXPECT_DOUBLE_EQ(Gems(), 300.0);
    EXPECT_FALSE(dialog->Visible());
    ASSERT_NE(registry->Existing(DialogSlot::NotEnoughSuperCash), nullptr);
    EXPECT_TRUE(registry->Existing(DialogSlot::NotEnoughSuperCash)->Visible());
}

}  // namespace
}  // namespace deadrock::dialogtest
