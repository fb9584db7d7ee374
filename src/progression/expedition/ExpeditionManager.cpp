/*
 * Runs expeditions on saved timestamps instead of counters: the end is the start tick plus the
 * duration, so time passes while the game is closed and a speed-up just moves the start back.
 * GenerateOffers rolls offers into the savegame, StartExpedition copies one into the current slot,
 * Update marks it finished once its end has passed, and ClaimRewards pays it and rolls new offers.
 * state_ is derived from that slot, so RefreshState has to run after the saved expedition was
 * changed from outside these methods.
 */
#include "progression/expedition/ExpeditionManager.h"

#include <algorithm>
#include <limits>

#include "core/data/DataManager.h"
#include "core/data/format/BigNumberFormatter.h"
#include "engine/io/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"

namespace deadrock {

namespace {

int64_t Now() {
    return engine::Clock::Current().NowTicks();
}

SavegameData& Save() {
    return DataManager::Instance().savegame;
}

// Only the low 32 bits of a stored duration bound count.
int32_t Low32(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value) & 0xffffffffULL));
}

int32_t ToInt32(double value) {
    // The negated comparison also catches NaN, which fails it and gives 0 here instead of reaching
    // the cast below, which is undefined outside the int32 range.
    if (!(value > static_cast<double>(std::numeric_limits<int32_t>::min()))) {
        return value > 0.0 ? std::numeric_limits<int32_t>::max() : 0;
    }
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(value);
}

}  // namespace

// ---- Time ----

int64_t ExpeditionManager::EndTicks(const ExpeditionSavegame& expedition) {
    // The clamp keeps the product within 64 bits and makes a negative duration end at its own
    // start.
    const int64_t duration = std::clamp<int64_t>(expedition.Duration, 0, std::numeric_limits<int32_t>::max());
    return expedition.StartTime + duration * engine::kTicksPerSecond;
}

double ExpeditionManager::Progress(const ExpeditionSavegame& expedition, int64_t nowTicks) {
    // Returning here also keeps a zero total out of the division below. With a duration of 100 s
    // and a start 25 s ago the result is 0.25.
    if (expedition.Duration <= 0) {
        return 1.0;
    }
    // The difference in 64 bits first: ticks as floats would move in steps of minutes to hours.
    const int64_t elapsed = nowTicks - expedition.StartTime;
    const double total = static_cast<double>(EndTicks(expedition) - expedition.StartTime);
    return std::clamp(static_cast<double>(elapsed) / total, 0.0, 1.0);
}

int64_t ExpeditionManager::RemainingSeconds(const ExpeditionSavegame& expedition, int64_t nowTicks) {
    // Integer division drops the fraction, so with 0.9 s left this reads 0 although the state is
    // still Running.
    const int64_t left = (EndTicks(expedition) - nowTicks) / engine::kTicksPerSecond;
    return std::clamp<int64_t>(left, 0, std::max<int64_t>(expedition.Duration, 0));
}

int64_t ExpeditionManager::CooldownRemainingSeconds(int64_t boostTicks, int64_t nowTicks) {
    // A stamp of 0 means that no cooldown is running; IsSpeedUpReady reads it the same way.
    if (boostTicks == 0) {
        return 0;
    }
    const int64_t left = (boostTicks + kSpeedUpCooldownTicks - nowTicks) / engine::kTicksPerSecond;
    // A stamp later than now would give more than the full cooldown, one long past a negative
    // number; the clamp covers both.
    return std::clamp<int64_t>(left, 0, kSpeedUpCooldownTicks / engine::kTicksPerSecond);
}

bool ExpeditionManager::IsUsable(const ExpeditionSavegame& expedition) {
    return expedition.Duration > 0 && !expedition.ItemID.empty();
}

// ---- Lifecycle ----

void ExpeditionManager::Start() {
    GameBehaviour::Start();
    if (started_) {
        return;
    }
    started_ = true;
    // Only a missing list counts as never rolled; an empty one is kept. Passing true leaves
    // expeditionTime alone, so these first offers do not use up the day's reroll.
    if (!Save().listchoosenExpendation.has_value()) {
        GenerateOffers(true);
    }
    RefreshState();
}

void ExpeditionManager::Update() {
    GameBehaviour::Update();
    SavegameData& save = Save();
    const int64_t now = Now();
    // A stamp from a clock that was set back would hold the speed-up for longer than its cooldown.
    if (save.expeditionBoostTime > now) {
        save.expeditionBoostTime = now;
    }
    // Testing for Running makes the finish fire once: the next frame finds Finished and does not
    // notify again.
    if (state_ == ExpeditionState::Running && save.currentExpendation.has_value() &&
        EndTicks(*save.currentExpendation) < now) {
        state_ = ExpeditionState::Finished;
        NotifyChanged();
    }
}

const ExpeditionSavegame* ExpeditionManager::CurrentExpedition() const {
    const SavegameData& save = DataManager::Instance().savegame;
    return save.currentExpendation.has_value() ? &*save.currentExpendation : nullptr;
}

void ExpeditionManager::SetCurrentExpedition(std::optional<ExpeditionSavegame> expedition) {
    Save().currentExpendation = std::move(expedition);
}

// Derives the state from the savegame and the wall clock, so an expedition that ended while the
// game was closed is Finished at once, without passing through Running.
void ExpeditionManager::RefreshState() {
    const ExpeditionSavegame* current = CurrentExpedition();
    if (current != nullptr && IsUsable(*current)) {
        state_ = EndTicks(*current) < Now() ? ExpeditionState::Finished : ExpeditionState::Running;
    } else {
        state_ = ExpeditionState::None;
        // An unusable leftover is erased as well, because StartExpedition refuses as long as the
        // slot holds a value.
        SetCurrentExpedition(std::nullopt);
    }
    NotifyChanged();
}

// ---- Offers ----

const ExpeditionEntity::Param* ExpeditionManager::RowOf(int32_t rarity) {
    const DataManager& hub = DataManager::Instance();
    const int32_t held = std::clamp(rarity, 0, 3);
    // A missing row falls back to the next lower rarity that has one, then to any row.
    for (int32_t r = held; r >= 0; --r) {
        if (const ExpeditionEntity::Param* row = hub.FindExpedition(r)) {
            return row;
        }
    }
    // With rarity 2 the rows are tried in the order 2, 1, 0 and then 3.
    for (int32_t r = held + 1; r <= 3; ++r) {
        if (const ExpeditionEntity::Param* row = hub.FindExpedition(r)) {
            return row;
        }
    }
    return nullptr;
}

void ExpeditionManager::GenerateOffers(bool initial) {
    SavegameData& save = Save();
    engine::Random& random = engine::Random::Current();
    const int64_t now = Now();
    // Three offers are the base. An absence of more than three days makes it four in half of the
    // cases, and a separate 30% chance adds one, so the list holds 3 to 5.
    int32_t count = kBaseOfferCount;
    if (save.expeditionLastTime != 0 &&
        engine::ElapsedSecondsSince(save.expeditionLastTime, now) / 86'400.0 > kLongAbsenceDays &&
        random.Value() < 0.5f) {
        count = 4;
    }
    if (random.Value() < 0.3f) {
        count += 1;
    }
    std::vector<ExpeditionSavegame> offers;
    offers.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        offers.push_back(RollExpedition());
    }
    save.listchoosenExpendation = std::move(offers);
    // The stamp is what CanRerollToday compares, so any non-initial roll, the one after a claim
    // included, counts as the day's reroll.
    if (!initial) {
        save.expeditionTime = now;
    }
}

ExpeditionSavegame ExpeditionManager::RollExpedition() {
    // One draw is tested against rising limits: 1% legendary, the next 9% epic, the next 30% rare
    // and the remaining 60% common. The tests must stay in this order, as each relies on the
    // smaller ranges being gone.
    const float u = engine::Random::Current().Value();
    Rarity rarity = Rarity::Common;
    if (u < 0.01f) {
        rarity = Rarity::Legendary;
    } else if (u < 0.1f) {
        rarity = Rarity::Epic;
    } else if (u < 0.4f) {
        rarity = Rarity::Rare;
    }
    return CreateExpedition(static_cast<int32_t>(rarity));
}

ExpeditionSavegame ExpeditionManager::CreateExpedition(int32_t rarity) {
    engine::Random& random = engine::Random::Current();
    ExpeditionSavegame expedition;
    expedition.Rarity = std::clamp(rarity, 0, 3);
    expedition.StartTime = 0;
    const ExpeditionEntity::Param* row = RowOf(rarity);
    if (row == nullptr) {
        engine::LogError("no expedition rows: the offer of rarity {} has no duration or rewards", rarity);
        return expedition;
    }
    // RowOf may have fallen back to another rarity; taking the row's own keeps the offer in step
    // with the duration and items drawn from it, and ClaimRewards looks the row up again by this
    // value.
    expedition.Rarity = row->rarity >= 0 && row->rarity <= 3 ? row->rarity : expedition.Rarity;
    // At least 1, since IsUsable rejects a duration of 0. Range leaves out its upper bound: 60 and
    // 120 give 60 to 119.
    const int32_t low = std::max(Low32(row->minDuration), 1);
    const int32_t high = Low32(row->maxDuration);
    expedition.Duration = high > low ? random.Range(low, high) : low;
    // The gem reward comes first and takes one of the slots: with totalItems 3 it leaves two for
    // items from the list.
    if (random.Value() < 0.4f) {
        expedition.ItemID.push_back(kGemRewardId);
    }
    // Shuffles a copy, so the table row keeps its order; taking entries from the front then draws
    // without repeating a list position.
    std::vector<int32_t> shuffled = row->listItems;
    BigNumberFormatter::Shuffle(shuffled, random);
    const size_t slots = static_cast<size_t>(std::max(row->totalItems, 0));
    // A short item list gives fewer slots; never an index past the list.
    for (size_t i = expedition.ItemID.size(); i < slots && i < shuffled.size(); ++i) {
        expedition.ItemID.push_back(shuffled[i]);
    }
    return expedition;
}

bool ExpeditionManager::CanRerollToday() const {
    const SavegameData& save = DataManager::Instance().savegame;
    if (save.expeditionTime == 0) {
        return true;
    }
    // Only a later day: a clock set back to an earlier day gives no second reroll.
    const engine::Clock& clock = engine::Clock::Current();
    // Calendar days count, not 24 hours: after a reroll at 23:50 the next one is open at 00:10.
    return clock.LocalMidnightAt(clock.NowTicks()) > clock.LocalMidnightAt(save.expeditionTime);
}

// ---- Running ----

void ExpeditionManager::SyncOffer(const ExpeditionSavegame& before, const ExpeditionSavegame& after) {
    SavegameData& save = Save();
    if (!save.listchoosenExpendation.has_value()) {
        return;
    }
    // The match is by value. The started offer is told apart from an identical unstarted one by
    // its non-zero StartTime, so before has to be the state prior to the change.
    for (ExpeditionSavegame& offer : *save.listchoosenExpendation) {
        if (offer == before) {
            offer = after;
            return;
        }
    }
}

bool ExpeditionManager::StartExpedition(size_t offerIndex) {
    SavegameData& save = Save();
    // A running or finished expedition is never replaced.
    if (state_ != ExpeditionState::None || save.currentExpendation.has_value() ||
        !save.listchoosenExpendation.has_value() || offerIndex >= save.listchoosenExpendation->size()) {
        return false;
    }
    // A reference into the saved list: the start time is written to the offer first and then
    // copied, which leaves both equal, as SyncOffer needs to find the offer later.
    ExpeditionSavegame& offer = (*save.listchoosenExpendation)[offerIndex];
    if (!IsUsable(offer) || offer.StartTime != 0) {
        return false;
    }
    const int64_t now = Now();
    offer.StartTime = now;
    save.currentExpendation = offer;
    state_ = ExpeditionState::Running;
    NotifyChanged();
    // Starting also begins the cooldown, so the first speed-up is ready only after 4 h.
    save.expeditionBoostTime = now;
    return true;
}

void ExpeditionManager::SpeedUp(int64_t ticks) {
    SavegameData& save = Save();
    if (state_ != ExpeditionState::Running || !save.currentExpendation.has_value() || ticks <= 0) {
        return;
    }
    // Moving the start back shortens the wait while Duration stays the same: 8 h with 1 h elapsed
    // and a 4 h speed-up leaves 3 h. The state is not touched here; if the end is now past, the
    // next Update finishes the expedition.
    const ExpeditionSavegame before = *save.currentExpendation;
    save.currentExpendation->StartTime -= ticks;
    SyncOffer(before, *save.currentExpendation);
    save.expeditionBoostTime = Now();
    NotifySpeedUp(ticks);
}

bool ExpeditionManager::IsSpeedUpReady() const {
    const int64_t boost = DataManager::Instance().savegame.expeditionBoostTime;
    return boost == 0 || boost + kSpeedUpCooldownTicks < Now();
}

int32_t ExpeditionManager::DrawGems(const ExpeditionEntity::Param* row) {
    if (row == nullptr) {
        return 0;
    }
    int32_t low = ToInt32(row->cashMin);
    int32_t high = ToInt32(row->cashMax);
    if (low > high) {
        std::swap(low, high);
    }
    if (low == high) {
        return low;
    }
    // Adding 1 to the largest int32 would overflow, so this case is split off. Otherwise the added
    // 1 makes the upper bound inclusive: 10 and 20 call Range(10, 21).
    if (high == std::numeric_limits<int32_t>::max()) {
        return engine::Random::Current().Range(low, high);  // the very top cannot be drawn
    }
    return engine::Random::Current().Range(low, high + 1);
}

void ExpeditionManager::ClaimRewards() {
    SavegameData& save = Save();
    if (state_ != ExpeditionState::Finished || !save.currentExpendation.has_value()) {
        return;
    }
    save.expeditionLastTime = Now();
    // A copy, because the slot is emptied below. Leaving the Finished state after the payout makes
    // a second call return at the top.
    const ExpeditionSavegame finished = *save.currentExpendation;
    const ExpeditionEntity::Param* row = RowOf(finished.Rarity);
    RewardBundle items;
    double gems = 0.0;
    for (int32_t id : finished.ItemID) {
        if (id == kGemRewardId) {
            gems = static_cast<double>(DrawGems(row));
        } else if (DataManager::Instance().FindItem(id) != nullptr) {
            items.emplace_back(id, 1);
        } else {
            engine::LogWarning("expedition reward {} is no item; skipped", id);
        }
    }
    GrantRewards(std::move(items), gems);
    state_ = ExpeditionState::None;
    SetCurrentExpedition(std::nullopt);
    NotifyChanged();
    GenerateOffers(false);
}

}  // namespace deadrock
