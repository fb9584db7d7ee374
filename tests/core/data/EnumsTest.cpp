/*
 * Pins down the small lookups over enum values: the position of a boost duration, the area and
 * cost flag of a manager effect, and the resource types of continents and chests. The case tables
 * pass plain integers, including some outside the enums, because the functions answer those with a
 * default.
 */
#include "core/data/Enums.h"

#include <gtest/gtest.h>

namespace deadrock {
namespace {

// Positions start at 1, which leaves 0 free to mean not listed: 3600 gives 2, while 3601 gives 0.
// Inserting a duration into the list shifts the positions after it.
TEST(Enums, BoostDurationPositionsNumberTheListFromOne) {
    int32_t expected = 1;
    for (BoostDuration duration : kBoostDurations) {
        EXPECT_EQ(BoostDurationPosition(Seconds(duration)), expected++) << Seconds(duration);
    }
    EXPECT_EQ(BoostDurationPosition(3600), 2);
    EXPECT_EQ(BoostDurationPosition(1209600), 11);
    EXPECT_EQ(BoostDurationPosition(0), 0);
    EXPECT_EQ(BoostDurationPosition(3601), 0);
    EXPECT_TRUE(IsBoostFactor(1000));
    EXPECT_FALSE(IsBoostFactor(3));
}

// Area 0 is the answer for numbers outside 1 to 16 but also for kinds 2, 6, 7, 14 and 15, so it
// does not show that a kind is unknown. The cost kinds 3, 10 and 16 belong to areas 2, 1 and 3.
TEST(Enums, ManagerEffectAreas) {
    struct Case {
        int32_t kind;
        int32_t area;
        bool cost;
    };
    for (const Case& c :
         {Case{1, 2, false}, Case{2, 0, false}, Case{3, 2, true}, Case{4, 2, false}, Case{5, 2, false},
          Case{6, 0, false}, Case{7, 0, false}, Case{8, 1, false}, Case{9, 1, false}, Case{10, 1, true},
          Case{11, 3, false}, Case{12, 3, false}, Case{13, 3, false}, Case{14, 0, false}, Case{15, 0, false},
          Case{16, 3, true}, Case{0, 0, false}, Case{17, 0, false}, Case{-1, 0, false}}) {
        EXPECT_EQ(ManagerEffectArea(c.kind), c.area) << c.kind;
        EXPECT_EQ(IsCostEffectKind(c.kind), c.cost) << c.kind;
    }
}

// The same number is read once as a continent and once as a chest kind. That is why 3 is a
// legendary chest but falls back to the cash and skill points of continent 0, while 4 and -1 fall
// back in all three lookups.
TEST(Enums, ResourceTypesOfContinentsAndChests) {
    struct Case {
        int32_t value;
        ResourceType cash;
        ResourceType skillPoints;
        ResourceType chest;
    };
    for (const Case& c :
         {Case{0, ResourceType::Cash, ResourceType::SkillPoint, ResourceType::CommonChest},
          Case{1, ResourceType::SandCash, ResourceType::SandSkillPoint, ResourceType::RareChest},
          Case{2, ResourceType::SakuraCash, ResourceType::SakuraSkillPoint, ResourceType::EpicChest},
          Case{3, ResourceType::Cash, ResourceType::SkillPoint, ResourceType::LegendaryChest},
          Case{4, ResourceType::Cash, ResourceType::SkillPoint, ResourceType::CommonChest},
          Case{-1, ResourceType::Cash, ResourceType::SkillPoint, ResourceType::CommonChest}}) {
        EXPECT_EQ(CashResourceType(c.value), c.cash) << c.value;
        EXPECT_EQ(SkillPointResourceType(c.value), c.skillPoints) << c.value;
        EXPECT_EQ(ChestResourceType(c.value), c.chest) << c.value;
    }
    // Each continent takes up five indices, so 2 * 5 + 4 = 14.
    EXPECT_EQ(GlobalMineIndex(2, 4), 14);
}

}  // namespace
}  // namespace deadrock
