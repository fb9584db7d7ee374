// The controller lookup, the continent and icon lookups and the lifecycle of the component base.
#include "core/controller/GameBehaviour.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "core/controller/GameBehaviourDetail.h"
#include "core/data/assets/SpriteTags.h"
#include "core/data/format/BigNumberFormatter.h"
#include "core/data/format/DoubleChecks.h"
#include "engine/io/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tweener.h"

namespace deadrock {

using namespace game_behaviour_detail;

// The handle is static, so all behaviours share one lookup. The search runs again whenever the
// handle yields nothing, and the result is null while no controller exists; callers must check it.
GameController* GameBehaviour::Controller() {
    static engine::Handle<GameController> cached;
    if (GameController* controller = cached.Get()) {
        return controller;
    }
    cached = engine::FindObjectOfType<GameController>(true);
    return cached.Get();
}

Continent GameBehaviour::CurrentContinentOfSave() {
    return static_cast<Continent>(Hub().savegame.CurrentContinent());
}

ResourceType GameBehaviour::CurrentCashType() {
    return CashResourceType(static_cast<int32_t>(CurrentContinentOfSave()));
}

ResourceType GameBehaviour::SkillPointTypeOf(Continent continent) {
    return SkillPointResourceType(static_cast<int32_t>(continent));
}

ResourceType GameBehaviour::ChestResourceType(ChestType type) {
    return ::deadrock::ChestResourceType(static_cast<int32_t>(type));
}

int32_t GameBehaviour::GlobalMineIndex(int32_t continent, int32_t mine) {
    // The leading :: is needed: unqualified, the name would find this method first and call itself
    // without end.
    return ::deadrock::GlobalMineIndex(continent, mine);
}

std::string GameBehaviour::CashIcon(Continent continent) {
    return SpriteTags::ResourceTag(static_cast<int32_t>(CashResourceType(static_cast<int32_t>(continent))));
}

std::string GameBehaviour::SkillPointIcon(Continent continent) {
    return SpriteTags::SkillPointTags()[ContinentSlot(continent)];
}

std::string GameBehaviour::CurrencyName(Continent continent) {
    return std::string(kCurrencyNames[ContinentSlot(continent)]);
}

std::string GameBehaviour::CurrentCashIcon() {
    return CashIcon(CurrentContinentOfSave());
}

std::string GameBehaviour::CurrentMineralIcon() {
    const SavegameData& save = Hub().savegame;
    const int32_t continent = save.CurrentContinent();
    const int32_t mine = save.CurrentMineIndex();
    // A save that points outside the continents or past mine kMinesPerContinent - 1 gets the tag
    // of continent 0, mine 0 instead of a lookup with a bad index.
    if (!IsContinent(continent) || mine < 0 || mine >= kMinesPerContinent) {
        return SpriteTags::MineralTag(0, 0);
    }
    return SpriteTags::MineralTag(continent, mine);
}

bool GameBehaviour::IsDailyRewardDue() {
    DataManager& hub = Hub();
    if (hub.DailyRewardCount() == 0) {
        return false;  // nothing to claim
    }
    // A reference, so the assignment further down changes the savegame itself and not a copy.
    int64_t& last = hub.savegame.lastDailyReward;
    // Zero stands for no claim yet, which makes the reward due at once.
    if (last == 0) {
        return true;
    }
    const engine::Clock& clock = engine::Clock::Current();
    const int64_t now = clock.NowTicks();
    // A claim dated ahead by a day or less is left alone; the date comparison below then answers
    // false until the clock has passed it.
    if (last > now + engine::kTicksPerDay) {
        // A claim dated more than a day ahead: the clock was set back. Counted from now, so the reward
        // is neither lost for as long as the clock was off nor claimable again at once.
        last = now;
        return false;
    }
    // Due once today's local date is after the claim's, not on any other date change.
    const engine::LocalDate claimed = clock.LocalDateAt(last);
    const engine::LocalDate today = clock.LocalDateAt(now);
    // The tuples compare year first, then month, then day: a claim on 31 December 2023 is before 1
    // January 2024 because the year decides, although month and day are smaller.
    return std::tie(today.year, today.month, today.day) > std::tie(claimed.year, claimed.month, claimed.day);
}

// Takes the least time left over the savegame's boost map and the current mine's own boost, or 0
// when none is running. With now at 100 and ends at 90, 150 and 130, the first is skipped as over,
// the second gives 50 and the third lowers it to 30.
int64_t GameBehaviour::ShortestBoostRemaining(const SavegameData& savegame, int64_t nowTicks) {
    int64_t shortest = 0;
    auto consider = [&shortest, nowTicks](int64_t endTicks) {
        if (endTicks > nowTicks) {
            const int64_t remaining = endTicks - nowTicks;
            // Zero can mark "none found yet" because a remaining time that gets here is at least
            // 1.
            shortest = shortest == 0 ? remaining : std::min(shortest, remaining);
        }
    };
    for (const auto& [factor, end] : savegame.dicBoostEnd) {
        consider(end);
    }
    const int32_t current = savegame.currentMine;
    // An index outside the list leaves out the mine's boost, and the result rests on the map
    // alone.
    if (current >= 0 && static_cast<size_t>(current) < savegame.mines.size()) {
        consider(savegame.mines[static_cast<size_t>(current)].MineBoostx2EndTime);
    }
    return shortest;
}

void GameBehaviour::Awake() {
    // The default belongs to the world's tweener, not to this object, so it reaches beyond the
    // behaviour that is waking.
    GetWorld().System<engine::Tweener>().SetDefaultEase(engine::Ease::Linear);
}

engine::Handle<engine::GameObject> GameBehaviour::InstantiateTemplate(std::string_view path) {
    return GetWorld().InstantiateTemplate(path);
}

}  // namespace deadrock
