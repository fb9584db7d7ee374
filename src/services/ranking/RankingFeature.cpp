/*
 * Ties the paths of the ranking dialog and its row to the functions that build them, so both can
 * be made by path after this call.
 */
#include "services/ranking/RankingFeature.h"

#include "engine/scene/World.h"
#include "services/ranking/DialogRanking.h"
#include "services/ranking/FriendScoreItem.h"
#include "ui/dialogs/DialogTemplates.h"

namespace deadrock {

void RegisterRankingFeature(engine::World& world) {
    DialogTemplates::Register(world, DialogRanking::kTemplatePath, &DialogRanking::BuildTemplate);
    DialogTemplates::Register(world, FriendScoreItem::kTemplatePath, &FriendScoreItem::BuildTemplate);
}

}  // namespace deadrock
