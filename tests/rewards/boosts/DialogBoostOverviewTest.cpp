// The boost overview's three columns for the mixes of running boosts.
#include "rewards/boosts/DialogBoostOverview.h"

#include <gtest/gtest.h>

#include "core/data/assets/SpriteTags.h"
#include "rewards/RewardsFixture.h"
#include "ui/dialogs/DialogFrame.h"

namespace deadrock {
namespace {

using rewardstest::kHour;

// Writes boost state straight into the save and checks the text the overview makes of it. The
// first test calls the static BuildColumns, which needs no open dialog; the second shows the
// dialog and reads its widgets. The three columns are separate strings joined only by their line
// breaks: line n of operators, names and times forms one row, so a row without an operator or time
// still needs its empty line.
class DialogBoostOverviewTest : public rewardstest::RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        if (Save().mines.empty()) {
            Save().mines.emplace_back();
        }
        Save().currentMine = 0;
        Mine().MineLastTimeVisit = Now();
    }
};

TEST_F(DialogBoostOverviewTest, LinesForEachMixOfBoosts) {
    const std::string inf = SpriteTags::InfinityTag();
    struct Case {
        const char* name;
        std::map<double, int64_t> items;  // factor -> hours left
        bool permanent;
        bool video;  // 2 hours left
        DialogBoostOverview::Columns want;
    };
    // Item factors are added and the permanent and video boosts each double the sum: (2 + 3) x 2 x
    // 2 = 20, with a blank row between the sum and the doublings. A lone item gets no plus, and a
    // lone boost gets no total row.
    const Case cases[] = {
        {"nothing", {}, false, false, {"", "", ""}},
        {"only the permanent double income", {}, true, false, {"\n", "2x Infinity Boost\n", inf + "\n"}},
        {"video and an x3 item",
         {{3.0, 1}},
         false,
         true,
         {"\nx\n=\n", "3x Income Boost\n2x Ad Watched\n6x Income", "1h\n2h\n"}},
        {"two items, permanent and video",
         {{2.0, 1}, {3.0, 3}},
         true,
         true,
         {"+\n+\n\nx\nx\n=\n",
          "2x Income Boost\n3x Income Boost\n\n2x Infinity Boost\n2x Ad Watched\n20x Income",
          "1h\n3h\n\n" + inf + "\n2h\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save().isHavex2Income = c.permanent;
        Mine().MineBoostx2EndTime = c.video ? Now() + 2 * kHour : 0;
        // The cases share one save, so items left from an earlier row would add lines to the next.
        Save().dicBoostEnd.clear();
        Save().dicBoostStart.clear();
        for (const auto& [factor, hours] : c.items) {
            Save().dicBoostStart[factor] = Now();
            Save().dicBoostEnd[factor] = Now() + hours * kHour;
        }
        Frames(1);
        const DialogBoostOverview::Columns got = DialogBoostOverview::BuildColumns();
        EXPECT_EQ(got.operators, c.want.operators);
        EXPECT_EQ(got.names, c.want.names);
        EXPECT_EQ(got.times, c.want.times);
    }
}

TEST_F(DialogBoostOverviewTest, TheShownDialogFillsItsColumns) {
    auto* dialog = dynamic_cast<DialogBoostOverview*>(dialogs->GetDialogBoostOverview());
    ASSERT_NE(dialog, nullptr);
    Save().isHavex2Income = true;
    dialog->Show();
    Frames(2);
    EXPECT_EQ(dialog->GetFrame()->titleText->GetText(), "Boost Overview");
    EXPECT_EQ(dialog->nameColumn->GetText(), "2x Infinity Boost\n");
}

}  // namespace
}  // namespace deadrock
