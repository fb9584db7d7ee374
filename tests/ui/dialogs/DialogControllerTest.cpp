// The dialog registry: one instance per dialog and per area, creation from templates, the preload and
// the operations over all open dialogs.
#include <algorithm>

#include <gtest/gtest.h>

#include "ui/dialogs/DialogConfirmPurchase.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace deadrock::dialogtest {
namespace {

using Registry = DialogFixture;

TEST_F(Registry, EachGetterMakesItsDialogOnceAndHandsItOutAgain) {
    RegisterProbe(DialogSlot::Setting);
    RegisterProbe(DialogSlot::Shop);
    DialogBase* setting = registry->GetDialogSetting();
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(registry->GetDialogSetting(), setting);
    DialogBase* shop = registry->GetDialogShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_NE(shop, setting);
    EXPECT_EQ(registry->GetDialogShop(), shop);

    // Made inactive, under the registry, linked back to it, listed once each in order of creation.
    EXPECT_EQ(registry->Dialogs().size(), 2u);
    EXPECT_EQ(registry->Dialogs()[0].Get(), setting);
    EXPECT_EQ(registry->Dialogs()[1].Get(), shop);
    for (DialogBase* dialog : {setting, shop}) {
        EXPECT_FALSE(dialog->Visible());
        EXPECT_EQ(dialog->GetGameObject().Parent(), &registry->GetGameObject());
        EXPECT_EQ(dialog->controller.Get(), registry);
    }
    // ProbeDialog::Awake writes this entry, so a second instance would show up here even if the
    // getter still handed out the first one.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "made DialogSetting"), 1);

    // Adopting a listed dialog again lists it no second time.
    registry->AdoptDialog(setting->GetGameObject());
    EXPECT_EQ(registry->Dialogs().size(), 2u);
}

TEST_F(Registry, EveryAreaHasItsOwnUpgradeAndManagersDialog) {
    // Only the shaft slots get a probe template, yet all six cases below must yield an
    // AreaProbeDialog. That works only when the three areas share one template path per kind of
    // dialog and the registry builds a separate object from it for each slot.
    RegisterProbe<AreaProbeDialog>(DialogSlot::ShaftUpgrade);
    RegisterProbe<AreaProbeDialog>(DialogSlot::ShaftManager);
    struct Case {
        DialogSlot slot;
        const char* name;
        int32_t areaKind;
    };
    const Case cases[] = {
        {DialogSlot::ShaftUpgrade, "UpgradeMineShaft", 1},
        {DialogSlot::ElevatorUpgrade, "UpgradeElevator", 3},
        {DialogSlot::WarehouseUpgrade, "UpgradeWarehouse", 2},
        {DialogSlot::ShaftManager, "DialogManagerMineShaft", 1},
        {DialogSlot::ElevatorManager, "DialogManagerElevator", 3},
        {DialogSlot::WarehouseManager, "DialogManagerWarehouse", 2},
    };
    std::vector<DialogBase*> seen;
    for (const Case& c : cases) {
        auto* dialog = Probe<AreaProbeDialog>(c.slot);
        ASSERT_NE(dialog, nullptr) << c.name;
        EXPECT_EQ(dialog->GetGameObject().Name(), c.name);
        // areaKind starts at 0, which no case expects, so a dialog that was never told its area
        // fails here.
        EXPECT_EQ(dialog->areaKind, c.areaKind) << c.name;
        EXPECT_EQ(registry->Get(c.slot), dialog) << c.name << " is made once";
        EXPECT_EQ(std::find(seen.begin(), seen.end(), dialog), seen.end()) << c.name;
        seen.push_back(dialog);
    }
    EXPECT_EQ(registry->GetShaftUpgradeDialog(), seen[0]);
    EXPECT_EQ(registry->GetWarehouseManagerDialog(), seen[5]);
    EXPECT_EQ(registry->Dialogs().size(), 6u);
}

TEST_F(Registry, AMissingTemplateGivesNothingAndIsTriedAgainLater) {
    ASSERT_EQ(registry->GetDialogCoupon(), nullptr);
    // The fixture's sink keeps only lines of level Warning and above, so a mere information line
    // would not satisfy this.
    EXPECT_FALSE(logged.empty());
    EXPECT_TRUE(registry->Dialogs().empty());
    RegisterProbe(DialogSlot::Coupon);
    EXPECT_NE(registry->GetDialogCoupon(), nullptr);

    // A template whose root is no dialog makes nothing that stays.
    world->RegisterTemplate(std::string(DialogController::InfoOf(DialogSlot::Ranking).templatePath),
                            [](engine::GameObject& root) { DialogTemplates::BuildFrame(root); });
    EXPECT_EQ(registry->GetDialogRanking(), nullptr);
    // The one entry is the coupon dialog from above; the rejected ranking object must not be
    // listed.
    EXPECT_EQ(registry->Dialogs().size(), 1u);
}

TEST_F(Registry, PreloadMakesOneDialogPerFrameAfterASecondAndLeavesOpenOnesOpen) {
    // Only some of the preloaded dialogs have templates; the rest are skipped without ending the run.
    RegisterProbe(DialogSlot::IdleCash);
    RegisterProbe(DialogSlot::Setting);
    RegisterProbe(DialogSlot::Statistics);
    RegisterProbe<ShopProbeDialog>(DialogSlot::SkillShop);
    RegisterProbe(DialogSlot::ExpeditionInfo);
    RegisterProbe(DialogSlot::ShaftUpgrade);  // made on demand only

    // A dialog the player opened before its turn came.
    auto* setting = Probe(DialogSlot::Setting);
    ASSERT_NE(setting, nullptr);
    setting->Show();

    // The registry started in the frame after "Init" loaded.
    std::vector<std::pair<int, std::string>> made;
    // The setting dialog is already listed, so the count starts behind it and made takes in only
    // what the preload adds.
    size_t seen = registry->Dialogs().size();
    for (int frame = 1; frame <= 90; ++frame) {
        world->Tick(1.0 / 60.0);
        // Drains all that this tick added. Two dialogs made in one tick would get the same frame
        // number and break the step-by-one check below.
        for (; seen < registry->Dialogs().size(); ++seen) {
            made.emplace_back(frame, registry->Dialogs()[seen]->GetGameObject().Name());
        }
    }
    ASSERT_TRUE(registry->PreloadFinished());
    // DialogSetting is not in this list because it existed before the preload, and
    // UpgradeMineShaft because it is not preloaded. DialogConfirmPurchase needs no probe: its real
    // template serves.
    const std::vector<std::string> order = {"DialogIdleCash", "DialogConfirmPurchase",
                                            "DialogSettingStatistic", "DialogSkillShop", "DialogExpInfo"};
    ASSERT_EQ(made.size(), order.size()) << ::testing::PrintToString(made);
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(made[i].second, order[i]);
        if (i > 0) {
            EXPECT_EQ(made[i].first, made[i - 1].first + 1) << order[i] << " a frame after the one before";
        }
    }
    // Not before a second of game time has passed.
    EXPECT_GE(made.front().first, 60);
    // Sixty steps of 1/60 s sum to a second only up to rounding, so the first dialog may come a
    // frame or two after the sixtieth.
    EXPECT_LE(made.front().first, 62);

    EXPECT_TRUE(setting->Visible()) << "the preload hides no open dialog";
    EXPECT_EQ(registry->CountOpenDialogs(), 1);
    // Probe returns the preloaded dialog, so the count covers its creation and this lookup
    // together: one refresh in all.
    EXPECT_EQ(Probe<ShopProbeDialog>(DialogSlot::SkillShop)->refreshes, 1);
    EXPECT_EQ(registry->Existing(DialogSlot::ShaftUpgrade), nullptr);
    for (const auto& handle : registry->Dialogs()) {
        if (handle.Get() != setting) {
            EXPECT_FALSE(handle->Visible()) << handle->GetGameObject().Name();
        }
    }
}

TEST_F(Registry, CountsAndClosesOpenDialogsInCreationOrder) {
    RegisterProbe(DialogSlot::Setting);
    RegisterProbe(DialogSlot::Shop);
    RegisterProbe(DialogSlot::Coupon);
    RegisterProbe(DialogSlot::Prestige);
    RegisterProbe(DialogSlot::Statistics);
    EXPECT_EQ(registry->CountOpenDialogs(), 0);
    // No dialog has been made yet, so this is the empty case: the call must pass without a single
    // close entry.
    registry->CloseAllDialogs();
    EXPECT_TRUE(std::none_of(journal.begin(), journal.end(),
                             [](const std::string& e) { return e.starts_with("close"); }));

    ProbeDialog* setting = Probe(DialogSlot::Setting);
    ProbeDialog* shop = Probe(DialogSlot::Shop);
    ProbeDialog* coupon = Probe(DialogSlot::Coupon);
    ASSERT_NE(Probe(DialogSlot::Statistics), nullptr);  // made, never opened
    // Opened as coupon, setting, shop but made as setting, shop, coupon. The two orders differ, so
    // the journal below can tell which one the closing follows.
    coupon->Show();
    EXPECT_EQ(registry->CountOpenDialogs(), 1);
    setting->Show();
    EXPECT_EQ(registry->CountOpenDialogs(), 2);
    shop->Show();
    EXPECT_EQ(registry->CountOpenDialogs(), 3);
    // The shop's close opens a dialog that did not exist yet: it is left open, and nothing breaks.
    shop->extraClose = [this] { registry->GetDialogPrestige()->Show(); };

    journal.clear();
    registry->CloseAllDialogs();
    // The shop notes its close before running extraClose, hence the prestige entry after it. The
    // registry's list grows during the walk, yet the coupon still gets its turn, and neither the
    // never opened statistics dialog nor the new prestige one is closed.
    EXPECT_EQ(journal, (std::vector<std::string>{"close DialogSetting", "close DialogShop",
                                                 "made DialogPrestige", "close DialogCoupon"}));
    EXPECT_EQ(registry->CountOpenDialogs(), 1);
    EXPECT_TRUE(registry->GetDialogPrestige()->Visible());
    EXPECT_EQ(setting->closes + shop->closes + coupon->closes, 3);
}

TEST_F(Registry, TheBackKeyClosesNoDialog) {
    RegisterProbe(DialogSlot::Setting);
    registry->GetDialogSetting()->Show();
    EXPECT_FALSE(registry->HandleBackKey());
    controller->PressBackKey();
    Frames(2);
    EXPECT_TRUE(registry->GetDialogSetting()->Visible());
}

TEST_F(Registry, WalletPaymentsReachTheRegistry) {
    RegisterProbe(DialogSlot::NotEnoughSuperCash);
    // A balance of 30 lies between the two prices: 50 cannot be paid and brings up the refusal, 20
    // can and brings up the confirmation.
    DataManager::Instance().SetSuperCash(30.0);
    int bought = 0;
    GameBehaviour::BuyWithSuperCash(50.0, PurchaseMode::UnlockShaft, [&bought] { ++bought; });
    // Existing creates nothing, so a dialog found here was made by the payment call itself.
    ASSERT_NE(registry->Existing(DialogSlot::NotEnoughSuperCash), nullptr);
    EXPECT_TRUE(registry->Existing(DialogSlot::NotEnoughSuperCash)->Visible());
    EXPECT_EQ(registry->Existing(DialogSlot::ConfirmPurchase), nullptr);

    GameBehaviour::BuyWithSuperCash(20.0, PurchaseMode::UnlockShaft, [&bought] { ++bought; });
    DialogConfirmPurchase* confirm = registry->GetDialogConfirmPurchase();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->Visible());
    // The callback waits for Confirm; the count of 0 also covers the refused purchase of 50.
    EXPECT_EQ(bought, 0);
    confirm->Confirm();
    EXPECT_EQ(bought, 1);
    // 30 - 20 = 10: the refused purchase took nothing and the confirmed one was charged once.
    EXPECT_DOUBLE_EQ(DataManager::Instance().GetSuperCash(), 10.0);
}

}  // namespace
}  // namespace deadrock::dialogtest
