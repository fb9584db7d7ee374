#include "core/controller/GameBehaviour.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include <fmt/format.h>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/assets/SpriteTags.h"
#include "core/data/format/BigNumberFormatter.h"
#include "core/data/format/DoubleChecks.h"
#include "engine/io/Log.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tweener.h"

namespace deadrock {

namespace {

constexpr const char* kYouReceive = "You Receive";
constexpr const char* kYouActivate = "You Activate";

size_t ContinentSlot(Continent continent) {
    const auto value = static_cast<int32_t>(continent);
    return IsContinent(value) ? static_cast<size_t>(value) : 0;
}

bool IsValidContinent(Continent continent) {
    return IsContinent(static_cast<int32_t>(continent));
}

// Amounts of money the wallet accepts: finite and not negative.
bool IsPayableAmount(double amount) {
    return std::isfinite(amount) && amount >= 0.0;
}

DataManager& Hub() {
    return DataManager::Instance();
}

IFlyingIconService* FlyingIcons() {
    GameController* controller = GameBehaviour::Controller();
    return controller ? controller->FlyingIconEffect() : nullptr;
}

IDialogService* Dialogs() {
    GameController* controller = GameBehaviour::Controller();
    return controller ? controller->DialogController() : nullptr;
}

}  // namespace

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
    int64_t& last = hub.savegame.lastDailyReward;
    if (last == 0) {
        return true;
    }
    const engine::Clock& clock = engine::Clock::Current();
    const int64_t now = clock.NowTicks();
    if (last > now + engine::kTicksPerDay) {
        // A claim dated more than a day ahead: the clock was set back. Counted from now, so the reward
        // is neither lost for as long as the clock was off nor claimable again at once.
        last = now;
        return false;
    }
    // Due once today's local date is after the claim's, not on any other date change.
    const engine::LocalDate claimed = clock.LocalDateAt(last);
    const engine::LocalDate today = clock.LocalDateAt(now);
    return std::tie(today.year, today.month, today.day) > std::tie(claimed.year, claimed.month, claimed.day);
}

int64_t GameBehaviour::ShortestBoostRemaining(const SavegameData& savegame, int64_t nowTicks) {
    int64_t shortest = 0;
    auto consider = [&shortest, nowTicks](int64_t endTicks) {
        if (endTicks > nowTicks) {
            const int64_t remaining = endTicks - nowTicks;
            shortest = shortest == 0 ? remaining : std::min(shortest, remaining);
        }
    };
    for (const auto& [factor, end] : savegame.dicBoostEnd) {
        consider(end);
    }
    const int32_t current = savegame.currentMine;
    if (current >= 0 && static_cast<size_t>(current) < savegame.mines.size()) {
        consider(savegame.mines[static_cast<size_t>(current)].MineBoostx2EndTime);
    }
    return shortest;
}

void GameBehaviour::Awake() {
    engine::Tweener::Of(GetWorld()).SetDefaultEase(engine::Ease::Linear);
}

engine::Handle<engine::GameObject> GameBehaviour::InstantiateTemplate(std::string_view path) {
    return GetWorld().InstantiateTemplate(path);
}

// ---- Cash ----

bool GameBehaviour::HasEnoughCash(double amount, Continent continent) {
    if (std::isnan(amount)) {
        return false;
    }
    return !DoubleChecks::IsPositive(amount - Hub().GetCash(continent));
}

bool GameBehaviour::HasEnoughCurrentCash(double amount) {
    return HasEnoughCash(amount, CurrentContinentOfSave());
}

bool GameBehaviour::SpendCash(double amount, Continent continent) {
    if (!IsPayableAmount(amount) || !IsValidContinent(continent)) {
        engine::LogWarning("refused to spend {} cash of continent {}", amount,
                           static_cast<int32_t>(continent));
        return false;
    }
    if (!HasEnoughCash(amount, continent)) {
        ShowToast("Not Enough " + CurrencyName(continent) + " " + CashIcon(continent));
        return false;
    }
    DataManager& hub = Hub();
    engine::LogDebug("Use {}: {}", CurrencyName(continent), BigNumberFormatter::FormatNumber(amount));
    hub.SetCash(std::max(hub.GetCash(continent) - amount, 0.0), continent);
    NotifyCashChanged();
    return true;
}

bool GameBehaviour::SpendCurrentCash(double amount) {
    return SpendCash(amount, CurrentContinentOfSave());
}

void GameBehaviour::AddCash(double amount, Continent continent) {
    if (!IsPayableAmount(amount) || !IsValidContinent(continent)) {
        engine::LogWarning("refused to add {} cash to continent {}", amount, static_cast<int32_t>(continent));
        return;
    }
    DataManager& hub = Hub();
    hub.SetCash(hub.GetCash(continent) + amount, continent);
    hub.SetNetworth(hub.GetNetworth(continent) + amount, continent);
    NotifyCashChanged();
}

void GameBehaviour::AddCurrentCash(double amount) {
    AddCash(amount, CurrentContinentOfSave());
}

void GameBehaviour::NotifyCashChanged() {
    if (GameController* controller = Controller()) {
        controller->RaiseCashChanged();
    }
}

double GameBehaviour::InstantCashForSeconds(int64_t seconds) {
    if (seconds <= 0) {
        return 0.0;
    }
    const double rate = Hub().CurrentContinentIdleCash();
    const double effective = std::isfinite(rate) ? std::max(rate, 100.0) : 100.0;
    return static_cast<double>(seconds) * effective / 0.1;
}

std::string GameBehaviour::InstantCashIcons(int64_t seconds) {
    const std::string icon = CurrentCashIcon();
    return seconds < kManyIconsSeconds ? icon : icon + icon + icon;
}

// ---- Gems ----

bool GameBehaviour::HasEnoughSuperCash(double amount) {
    return amount <= Hub().GetSuperCash();
}

void GameBehaviour::AddSuperCash(double amount) {
    if (!IsPayableAmount(amount)) {
        engine::LogWarning("refused to add {} gems", amount);
        return;
    }
    DataManager& hub = Hub();
    hub.SetSuperCash(hub.GetSuperCash() + amount);
    hub.SetSuperCashNetworth(hub.GetSuperCashNetworth() + amount);
    NotifySuperCashChanged();
}

bool GameBehaviour::SpendSuperCash(double amount, Callback paid) {
    DataManager& hub = Hub();
    if (!IsPayableAmount(amount) || amount > hub.GetSuperCash()) {
        engine::LogWarning("refused to spend {} gems of {}", amount, hub.GetSuperCash());
        return false;
    }
    engine::LogDebug("Use SuperCash: {}", amount);
    hub.SetSuperCash(std::max(hub.GetSuperCash() - amount, 0.0));
    NotifySuperCashChanged();
    if (paid) {
        paid();
    }
    return true;
}

void GameBehaviour::NotifySuperCashChanged() {
    if (GameController* controller = Controller()) {
        controller->RaiseSuperCashChanged();
    }
}

void GameBehaviour::BuyWithSuperCash(double amount, PurchaseMode mode, Callback paid,
                                     const ItemsEntity::Param* item,
                                     engine::Handle<engine::Component> skillShopEntry) {
    IDialogService* dialogs = Dialogs();
    if (!HasEnoughSuperCash(amount)) {
        if (dialogs != nullptr) {
            dialogs->ShowNotEnoughSuperCash();
        }
        return;
    }
    if (mode == PurchaseMode::PayAtOnce) {
        SpendSuperCash(amount, std::move(paid));
        return;
    }
    if (dialogs == nullptr) {
        // Without the confirm dialog nobody can agree to the payment.
        engine::LogWarning("no dialogs: the gem payment of {} is not made", amount);
        return;
    }
    // The balance is tested again when the player confirms, since it may have changed meanwhile.
    dialogs->ShowConfirmPurchase(amount, mode, item, skillShopEntry,
                                 [amount, paid = std::move(paid)] { SpendSuperCash(amount, paid); });
}

// ---- Skill points ----

bool GameBehaviour::HasEnoughSkillPoints(int32_t amount, Continent continent) {
    return Hub().GetSkillPoints(continent) >= amount;
}

bool GameBehaviour::SpendSkillPoints(int32_t amount, Continent continent) {
    if (amount < 0 || !IsValidContinent(continent)) {
        engine::LogWarning("refused to spend {} skill points of continent {}", amount,
                           static_cast<int32_t>(continent));
        return false;
    }
    if (!HasEnoughSkillPoints(amount, continent)) {
        ShowToast("Not Enough Skill Points " + SkillPointIcon(continent));
        return false;
    }
    DataManager& hub = Hub();
    hub.SetSkillPoints(std::max(hub.GetSkillPoints(continent) - amount, 0), continent);
    if (GameController* controller = Controller()) {
        controller->RaiseSkillPointsChanged();
    }
    return true;
}

void GameBehaviour::AddSkillPoints(int32_t amount, Continent continent, bool showPopup,
                                   engine::Handle<engine::GameObject> origin) {
    if (amount < 0 || !IsValidContinent(continent)) {
        engine::LogWarning("refused to add {} skill points to continent {}", amount,
                           static_cast<int32_t>(continent));
        return;
    }
    DataManager& hub = Hub();
    const int64_t earned = hub.GetSkillPointNetworth(continent);
    const int64_t max = hub.MaxSkillPoints(continent);
    const int64_t newEarned = std::min(max, earned + amount);
    // Points beyond the maximum are lost; a total already past it (older data) takes nothing and keeps.
    const auto added = static_cast<int32_t>(std::max<int64_t>(newEarned - earned, 0));
    if (added > 0) {
        hub.SetSkillPoints(hub.GetSkillPoints(continent) + added, continent);
        hub.SetSkillPointNetworth(static_cast<int32_t>(earned + added), continent);
    }
    if (showPopup) {
        ItemsEntity::Param row;
        row.type = ItemsEntity::kSkillPoints;
        row.skillID = static_cast<int32_t>(continent);
        row.skillPoint = added;
        ShowReceivePopup(kYouReceive, row, CurrentContinentOfSave());
    }
    if (added > 0) {
        if (IFlyingIconService* icons = FlyingIcons()) {
            icons->FlyIcons(SkillPointTypeOf(continent), origin, FlyingIconKind::SkillPoints,
                            std::min(added, kMaxSkillPointIcons));
        }
    }
    if (GameController* controller = Controller()) {
        controller->RaiseSkillPointsChanged();
    }
}

// ---- Chests, items, collectibles ----

void GameBehaviour::AddChests(ChestType type, int32_t count, bool flyIcons) {
    const auto kind = static_cast<int32_t>(type);
    if (count < 0 || kind < 0 || kind > static_cast<int32_t>(ChestType::Special)) {
        engine::LogWarning("refused to add {} chests of kind {}", count, kind);
        return;
    }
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
    ShowReceivePopup(kYouReceive, *row, CurrentContinentOfSave(), std::move(closed));
    if (GameController* controller = Controller()) {
        controller->RaiseInventoryChanged();
    }
}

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
    if (--held->second <= 0) {
        save.dicInvent.erase(held);
    }

    ItemsEntity::Param shown = *row;
    const Continent continent = CurrentContinentOfSave();
    switch (row->type) {
        case ItemsEntity::kIncomeBoost: {
            const double factor = row->incomeIncreaseFactor;
            const int64_t now = engine::Clock::Current().NowTicks();
            const auto end = save.dicBoostEnd.find(factor);
            // A boost of the same factor that still runs is extended; an expired one starts afresh now.
            if (end == save.dicBoostEnd.end() || end->second < now) {
                save.dicBoostEnd[factor] = now;
                save.dicBoostStart[factor] = now;
            }
            const int64_t seconds = std::clamp<int64_t>(row->activateTime, 0, int64_t{100} * 365 * 86'400);
            save.dicBoostEnd[factor] += seconds * engine::kTicksPerSecond;
            GameController* controller = Controller();
            if (INotificationScheduler* scheduler =
                    controller ? controller->LocalNotificationScheduler() : nullptr) {
                IIncomeBoostService* boosts = controller->IncomeBoostManager();
                const int64_t remaining =
                    boosts ? boosts->GetShortestBoostRemaining() : ShortestBoostRemaining(save, now);
                scheduler->ScheduleMineBoostExpired(remaining);
            }
            break;
        }
        case ItemsEntity::kInstantCash: {
            const double cash = InstantCashForSeconds(row->instantCash);
            AddCash(cash, continent);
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
    if (GameController* controller = Controller()) {
        controller->RaiseCollectiblesChanged();
    }
}

void GameBehaviour::AddCollectiblePartsTo(int32_t id, int32_t parts) {
    DataManager& hub = Hub();
    const auto entry = hub.savegame.dicCollect.find(id);
    const CollectiblesData::Parameter* card = hub.FindCollectible(id);
    if (entry == hub.savegame.dicCollect.end() || card == nullptr || parts < 0) {
        engine::LogWarning("refused {} parts for collectible {}", parts, id);
        return;
    }
    CollectibleSavegame& state = entry->second;
    int64_t pool = parts;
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
        pool -= std::max(next->required, 0);
    }
}

void GameBehaviour::GrantRewards(RewardBundle items, double gems) {
    rewardPopupIndex_ = 0;
    for (const auto& [id, count] : items) {
        AddItem(id, false, count);
    }
    auto bundle = std::make_shared<const RewardBundle>(std::move(items));
    engine::Handle<GameBehaviour> self(this);
    if (DoubleChecks::IsPositive(gems) && std::isfinite(gems)) {
        AddSuperCash(gems);
        ShowCashRewardPopup(kYouReceive, gems, [self, bundle] {
            if (GameBehaviour* owner = self.Get()) {
                owner->ShowNextRewardPopup(bundle);
            }
        });
    } else {
        ShowNextRewardPopup(bundle);
    }
}

void GameBehaviour::ShowNextRewardPopup(std::shared_ptr<const RewardBundle> items) {
    if (!items || rewardPopupIndex_ < 0 || static_cast<size_t>(rewardPopupIndex_) >= items->size()) {
        return;
    }
    const int32_t id = (*items)[static_cast<size_t>(rewardPopupIndex_)].first;
    // Moved on before the popup opens: a popup that closes at once then shows the next item, not this one.
    ++rewardPopupIndex_;
    engine::Handle<GameBehaviour> self(this);
    AddItem(id, true, 0, [self, items] {
        if (GameBehaviour* owner = self.Get()) {
            owner->ShowNextRewardPopup(items);
        }
    });
}

// ---- Popups ----

void GameBehaviour::ShowReceivePopup(const std::string& title, const ItemsEntity::Param& row,
                                     Continent continent, Callback closed) {
    GameController* controller = Controller();
    IRewardPopupService* popups = controller ? controller->RewardPopups() : nullptr;
    if (popups == nullptr) {
        // No popup to wait for: whatever waits on its closing goes on now.
        if (closed) {
            closed();
        }
        return;
    }
    popups->ShowReward(title, row, CashResourceType(static_cast<int32_t>(continent)), std::move(closed));
}

void GameBehaviour::ShowItemReceivePopup(const std::string& title, const ItemsEntity::Param& row,
                                         Callback closed) {
    ShowReceivePopup(title, row, CurrentContinentOfSave(), std::move(closed));
}

void GameBehaviour::ShowIconReceivePopup(const std::string& title, const std::string& iconPath,
                                         const std::string& text, float iconScale) {
    GameController* controller = Controller();
    if (IRewardPopupService* popups = controller ? controller->RewardPopups() : nullptr) {
        popups->ShowText(title, iconPath, text, iconScale);
    }
}

void GameBehaviour::ShowCashRewardPopup(const std::string& title, double gems, Callback closed) {
    ItemsEntity::Param row;
    row.type = ItemsEntity::kGems;
    row.cashGainAmount = gems;
    ShowReceivePopup(title, row, CurrentContinentOfSave(), std::move(closed));
}

void GameBehaviour::ShowToast(const std::string& text) {
    GameController* controller = Controller();
    if (IToastService* toast = controller ? controller->ToastMessage() : nullptr) {
        toast->Show(text);
    } else {
        engine::LogInfo("toast: {}", text);
    }
}

// ---- Prestige ----

void GameBehaviour::OpenPrestige(int32_t mineIndex) {
    DataManager& hub = Hub();
    if (mineIndex < 0 || static_cast<size_t>(mineIndex) >= hub.savegame.mines.size()) {
        engine::LogWarning("no prestige for mine {}: not owned", mineIndex);
        return;
    }
    const MineSavegame& mine = hub.savegame.mines[static_cast<size_t>(mineIndex)];
    const int32_t levels = hub.MineFactorsCount(mine.MineIndex);
    if (mine.PrestigeCount >= levels - 1) {
        ShowToast("More Prestige Level Coming Soon!");
        return;
    }
    if (IDialogService* dialogs = Dialogs()) {
        dialogs->ShowPrestige(mine.ContinentIndex, mine.MineIndex);
    }
}

void GameBehaviour::OpenPrestigeForMine(int32_t continent, int32_t mine) {
    OpenPrestige(GlobalMineIndex(continent, mine));
}

void GameBehaviour::OpenPrestigeForCurrentMine() {
    GameController* controller = Controller();
    IMineSceneController* mineScene = controller ? controller->MineController() : nullptr;
    const int32_t mine = mineScene ? mineScene->CurrentMineIndex() : Hub().savegame.CurrentMineIndex();
    OpenPrestigeForMine(static_cast<int32_t>(CurrentContinentOfSave()), mine);
}

double GameBehaviour::PrestigeIncomeFactor(int32_t mineIndex, int32_t prestigeLevel) {
    GameController* controller = Controller();
    const MineModel* model = controller ? controller->GetMineModel(mineIndex) : nullptr;
    const DataManager& hub = Hub();
    if (model == nullptr || static_cast<size_t>(mineIndex) >= hub.savegame.mines.size()) {
        return 1.0;
    }
    const double base = model->Factors().BaseFactor();
    if (prestigeLevel == -1) {
        return base;
    }
    const MineSavegame& mine = hub.savegame.mines[static_cast<size_t>(mineIndex)];
    const MineFactorsEntity::Param* target = hub.FindMineFactors(mine.MineIndex, prestigeLevel);
    const MineFactorsEntity::Param* current = hub.FindMineFactors(mine.MineIndex, mine.PrestigeCount);
    if (target == nullptr || current == nullptr || DoubleChecks::IsZero(target->factor) ||
        DoubleChecks::IsZero(current->factor)) {
        return 1.0;
    }
    const double scaled = base * target->factor / current->factor;
    return std::isfinite(scaled) ? scaled : 1.0;
}

}  // namespace deadrock
