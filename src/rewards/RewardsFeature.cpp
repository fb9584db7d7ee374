/*
 * Ties the template path of each rewards dialog to the static Build function that assembles it, so
 * the world can look the dialog up by path. No dialog is built here; the functions are just handed
 * over.
 */
#include "rewards/RewardsFeature.h"

#include <string>

#include "engine/scene/World.h"
#include "rewards/boosts/DialogBoostOverview.h"
#include "rewards/boosts/Dialogx2AdBoost.h"
#include "rewards/dailyreward/DialogDailyReward.h"
#include "rewards/idlecash/DialogIdleCash.h"

namespace deadrock {

void RegisterRewardsFeature(engine::World& world) {
    world.RegisterTemplate(std::string(DialogIdleCash::kTemplatePath), DialogIdleCash::Build);
    world.RegisterTemplate(std::string(DialogDailyReward::kTemplatePath), DialogDailyReward::Build);
    world.RegisterTemplate(std::string(Dialogx2AdBoost::kTemplatePath), Dialogx2AdBoost::Build);
    world.RegisterTemplate(std::string(DialogBoostOverview::kTemplatePath), DialogBoostOverview::Build);
}

}  // namespace deadrock
