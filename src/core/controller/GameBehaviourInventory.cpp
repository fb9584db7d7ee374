// Chests, inventory items and collectible parts.
#include <algorithm>
#include <limits>
#include <utility>

#include "core/controller/GameBehaviour.h"
#include "core/controller/GameBehaviourDetail.h"
#include "engine/io/Log.h"
#include "engine/time/Clock.h"

namespace deadrock {

using namespace game_behaviour_detail;

void GameBehaviour::AddChests(ChestType type, int32_t count, bool flyIcons) {
    const auto kind = static_cast<int32_t>(type);
    // The kind is checked as a number because callers such as UseItem cast it straight from a
    // table row, and it becomes a key of the savegame.
    if (count < 0 || kind < 0 || kind > static_cast<int32_t>(ChestType::Special)) {
        engine::LogWarning("refused to add {} chests of kind {}", count, kind);
        return;
    }
    // The full count is stored even when fewer icons fly: 25 chests add 25 to the savegame but
    // show kMaxChestIcons, 10. A count of 0 flies none, yet still raises the chest lists.
    Hub().savegame.dicChest[kind] += count;
    if (flyIcons && count > 0) {
        if (IFlyingIconService* icons = FlyingIcons()) {
            icons->FlyIcons(ChestResourceType(type), {}, FlyingIconKind::Chests,
                            std::min(count, kMaxChestIcons));
        }
    }
    if (GameController* controller = Controller()) {
        controller->RaiseChestsChanged();
    }
}

// A kind without an entry and one with a count of 0 both give false and raise nothing. The entry
// stays when its last chest is taken.
bool GameBehaviour::TakeChest(ChestType type) {
    auto& chests = Hub().savegame.dicChest;
    const auto found = chests.find(static_cast<int32_t>(type));
    if (found == chests.end() || found->second < 1) {
        return false;
    }
    --found->second;
    if (GameController* controller = Controller()) {
        controller->RaiseChestsChanged();
    }
    return true;
}

// A count of 0 is valid and, with the popup, only announces the item. The reward chain relies on
// this for items it has already added.
void GameBehaviour::AddItem(int32_t id, bool showPopup, int32_t count, Callback closed) {
    DataManager& hub = Hub();
    const ItemsEntity::Param* row = hub.FindItem(id);
    if (row == nullptr || count < 0) {
        engine::LogWarning("refused to add {} of item {}", count, id);
        // A popup chain waiting on this item goes on with the next one.
        if (showPopup && closed) {
            closed();
        }
        return;
    }
    hub.savegame.dicInvent[id] += count;
    if (!showPopup) {
        return;
    }
    // Without a popup service `closed` runs inside this call, so a whole chain of further items
    // may be announced before the inventory lists are raised below. The count is already stored by
    // then.
    ShowReceivePopup(kYouReceive, *row, CurrentContinentOfSave(), std::move(closed));
    if (GameController* controller = Controller()) {
        controller->RaiseInventoryChanged();
    }
}

// Takes one piece out of the inventory, applies the effect of the row's type, then announces it
// and raises the inventory lists. The effects go through the same operations as other gains, so
// their checks and change lists apply here too.
void GameBehaviour::UseItem(int32_t id) {
    DataManager& hub = Hub();
    SavegameData& save = hub.savegame;
    const auto held = save.dicInvent.find(id);
    if (held == save.dicInvent.end()) {
        return;
    }
    const ItemsEntity::Param* row = hub.FindItem(id);
    if (row == nullptr) {
        engine::LogWarning("item {} is held but has no row: kept", id);
        return;
    }
    // A used-up item loses its entry, so UseItem finds nothing on the next call. `held` must not
    // be touched after the erase.
    if (--held->second <= 0) {
        save.dicInvent.erase(held);
    }

    // A copy, because the instant-cash case replaces what the popup shows while `row` must stay as
    // the table has it.
    ItemsEntity::Param shown = *row;
    const Continent continent = CurrentContinentOfSave();
    switch (row->type) {
        case ItemsEntity::kIncomeBoost: {
            const double factor = row->incomeIncreaseFactor;
            const int64_t now = engine::Clock::Current().NowTicks();
            // Boosts are keyed by their factor: items of the same factor share one end time, and
            // different factors run side by side.
            const auto end = save.dicBoostEnd.find(factor);
            // A boost of the same factor that still runs is extended; an expired one starts afresh now.
            if (end == save.dicBoostEnd.end() || end->second < now) {
                save.dicBoostEnd[factor] = now;
                // The start is set only for a fresh boost; an extended one keeps its first start.
                save.dicBoostStart[factor] = now;
            }
            // A negative time counts as 0 and a huge one is cut to 100 years of 365 days,
            // 3,153,600,000 seconds, before the conversion to ticks. With 600 seconds left, an
            // item of 3,600 moves the end to 4,200 seconds from now.
            const int64_t seconds = std::clamp<int64_t>(row->activateTime, 0, int64_t{100} * 365 * 86'400);
            save.dicBoostEnd[factor] += seconds * engine::kTicksPerSecond;
            GameController* controller = Controller();
            if (INotificationScheduler* scheduler =
                    controller ? controller->LocalNotificationScheduler() : nullptr) {
                IIncomeBoostService* boosts = controller->IncomeBoostManager();
                // Read after the end time was moved, so the reminder takes the new boost into
                // account. Without the boost service the same figure comes from the savegame.
                const int64_t remaining =
                    boosts ? boosts->GetShortestBoostRemaining() : ShortestBoostRemaining(save, now);
                scheduler->ScheduleMineBoostExpired(remaining);
            }
            break;
        }
        case ItemsEntity::kInstantCash: {
            // Computed once, so the popup names exactly the sum that was credited. 3,600 seconds
            // at an idle rate of 250 pay 3,600 x 250 / 0.1 = 9,000,000.
            const double cash = InstantCashForSeconds(row->instantCash);
            AddCash(cash, continent);
            // The popup gets a fixed-cash row, since the item's own row holds seconds and not an
            // amount.
            shown = ItemsEntity::Param{};
            shown.type = ItemsEntity::kFixedCash;
            shown.instantCashGainAmount = cash;
            break;
        }
        case ItemsEntity::kGems:
            AddSuperCash(row->cashGainAmount);
            break;
        case ItemsEntity::kFixedCash:
            AddCash(row->instantCashGainAmount, continent);
            break;
        case ItemsEntity::kSkillPoints: {
            const auto points = static_cast<int32_t>(
                std::clamp<int64_t>(row->skillPoint, 0, std::numeric_limits<int32_t>::max()));
            // No popup here, as the one after the switch announces the item. The skillID is used
            // as a continent, and AddSkillPoints refuses a value that is none.
            AddSkillPoints(points, static_cast<Continent>(row->skillID), false);
            break;
        }
        case ItemsEntity::kChests:
            AddChests(static_cast<ChestType>(row->typeOfChest), row->numberOfChest, false);
            break;
        default:
            engine::LogWarning("item {} has the unknown type {}", id, row->type);
            break;
    }
    ShowReceivePopup(kYouActivate, shown, continent);
    if (GameController* controller = Controller()) {
        controller->RaiseInventoryChanged();
    }
}

void GameBehaviour::AddCollectibleParts(const PartsList& parts) {
    for (const auto& [id, count] : parts) {
        AddCollectiblePartsTo(id, count);
    }
    // Raised once for the whole list, because AddCollectiblePartsTo raises nothing itself; whoever
    // calls that method directly has to raise the lists.
    if (GameController* controller = Controller()) {
        controller->RaiseCollectiblesChanged();
    }
}

void GameBehaviour::AddCollectiblePartsTo(int32_t id, int32_t parts) {
    DataManager& hub = Hub();
    const auto entry = hub.savegame.dicCollect.find(id);
    const CollectiblesData::Parameter* card = hub.FindCollectible(id);
    // Parts are accepted only for a collectible that already has a savegame entry; none is created
    // here.
    if (entry == hub.savegame.dicCollect.end() || card == nullptr || parts < 0) {
        engine::LogWarning("refused {} parts for collectible {}", parts, id);
        return;
    }
    CollectibleSavegame& state = entry->second;
    // 64 bits, so that the parts held and the parts added cannot overflow together.
    int64_t pool = parts;
    // Spends the pool level by level. At level 2 with 3 parts, 20 more make 23; if level 3 needs
    // 10, 13 remain, and if level 4 needs 30, those 13 are stored. At levemMax the loop ends and
    // parts still in the pool are not stored.
    for (int32_t level = state.Level + 1; level <= card->levemMax; ++level) {
        const CollectibleProductionFactorsEntity::Param* next = hub.FindCollectibleFactors(id, level);
        pool += state.Parts;
        if (next == nullptr || pool < next->required) {
            // A level without a row cannot be reached: the parts wait there.
            state.Parts = static_cast<int32_t>(std::min<int64_t>(pool, std::numeric_limits<int32_t>::max()));
            return;
        }
        state.Level += 1;
        state.Parts = 0;
        // A negative requirement counts as 0, so it cannot add parts to the pool.
        pool -= std::max(next->required, 0);
    }
}

}  // namespace deadrock
