#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/Enums.h"
#include "core/data/tables/ItemsEntity.h"
#include "core/services/PurchaseMode.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/World.h"

namespace deadrock {

class GameController;
struct SavegameData;

// The base of the game's components: the lifecycle steps, the way to the controller, and the one set of
// wallet and inventory operations through which every screen changes cash, gems, skill points, chests,
// items and collectible parts. Each operation changes the data hub's savegame and raises the controller's
// matching change lists; none of them writes the savegame (the autosave and the pause save do).
// Presentation (toasts, popups, flying icons, dialogs) goes through the controller's services and is
// skipped when a service is missing.
//
// The implementation is split by concern: GameBehaviour.cpp (controller, lookups, lifecycle),
// GameBehaviourCash.cpp, GameBehaviourGems.cpp, GameBehaviourSkillPoints.cpp, GameBehaviourInventory.cpp
// (chests, items, collectibles), GameBehaviourPopups.cpp (popups, toasts, the reward chain) and
// GameBehaviourPrestige.cpp; GameBehaviourDetail.h holds the helpers they share.
class GameBehaviour : public engine::Component {
public:
    using Callback = std::function<void()>;
    // Item id -> count, in the order the items are announced.
    using RewardBundle = std::vector<std::pair<int32_t, int32_t>>;
    // Collectible id -> parts.
    using PartsList = std::vector<std::pair<int32_t, int32_t>>;

    // Instant cash from this many seconds on shows three cash icons instead of one.
    static constexpr int64_t kManyIconsSeconds = 172'800;
    static constexpr int32_t kMaxSkillPointIcons = 20;
    static constexpr int32_t kMaxChestIcons = 10;
    // The wallets' names by continent; the interface texts read them from here too.
    static constexpr std::array<std::string_view, kContinentCount> kCurrencyNames{"Cash", "Sand Cash",
                                                                                  "Sakura Cash"};

    GameBehaviour() = default;

    // The controller, found once and cached; nullptr while none exists.
    static GameController* Controller();

    static Continent CurrentContinentOfSave();
    static ResourceType CurrentCashType();
    static ResourceType SkillPointTypeOf(Continent continent);
    static ResourceType ChestResourceType(ChestType type);
    static int32_t GlobalMineIndex(int32_t continent, int32_t mine);
    // Rich-text sprite tags of the current continent's cash and of the current mine's mineral.
    static std::string CurrentCashIcon();
    static std::string CurrentMineralIcon();
    static std::string CashIcon(Continent continent);
    static std::string SkillPointIcon(Continent continent);
    // kCurrencyNames of the continent; an unknown one reads the first.
    static std::string CurrencyName(Continent continent);
    // True when there are daily rewards and none was ever claimed or today's local date is after the last
    // claim's. A claim dated more than a day ahead (the clock was set back) is stamped anew with now.
    static bool IsDailyRewardDue();
    // The shortest running boost (video boost of the current mine, item boosts) in ticks from now; 0 when
    // none runs.
    static int64_t ShortestBoostRemaining(const SavegameData& savegame, int64_t nowTicks);

    // A copy of a template in the current scene; empty (and logged) for an unknown path.
    engine::Handle<engine::GameObject> InstantiateTemplate(std::string_view path);
    template <class T>
    T* InstantiateTemplateComponent(std::string_view path) {
        engine::GameObject* object = InstantiateTemplate(path).Get();
        return object ? object->GetComponent<T>() : nullptr;
    }

    // Cash. Amounts that are negative or not finite are refused (nothing changes, false), and so is a
    // value that is no continent.
    static bool HasEnoughCash(double amount, Continent continent);
    static bool HasEnoughCurrentCash(double amount);
    static bool SpendCash(double amount, Continent continent);
    static bool SpendCurrentCash(double amount);
    static void AddCash(double amount, Continent continent);
    static void AddCurrentCash(double amount);
    static void NotifyCashChanged();
    // The cash an instant-cash item of so many seconds pays: seconds x max(idle rate of the continent,
    // 100) / 0.1.
    static double InstantCashForSeconds(int64_t seconds);
    static std::string InstantCashIcons(int64_t seconds);

    // Gems.
    static bool HasEnoughSuperCash(double amount);
    static void AddSuperCash(double amount);
    // Pays gems and then runs the callback. Refused (false, no callback) for a negative or non-finite
    // amount and for one the balance does not cover: gems never go below zero.
    static bool SpendSuperCash(double amount, Callback paid = {});
    static void NotifySuperCashChanged();
    // The not-enough-gems dialog when the gems do not cover the amount; otherwise pays at once
    // (PayAtOnce) or after the player confirmed. `paid` runs only after the payment.
    static void BuyWithSuperCash(double amount, PurchaseMode mode, Callback paid,
                                 const ItemsEntity::Param* item = nullptr,
                                 engine::Handle<engine::Component> skillShopEntry = {});

    // Skill points, per continent; the points ever earned are capped at the continent's maximum.
    static bool HasEnoughSkillPoints(int32_t amount, Continent continent);
    static bool SpendSkillPoints(int32_t amount, Continent continent);
    static void AddSkillPoints(int32_t amount, Continent continent, bool showPopup,
                               engine::Handle<engine::GameObject> origin = {});

    // Chests, items, collectibles.
    static void AddChests(ChestType type, int32_t count, bool flyIcons);
    static bool TakeChest(ChestType type);
    // Adds to the inventory; only with the popup are the inventory lists raised and `closed` run (when the
    // popup closes).
    static void AddItem(int32_t id, bool showPopup, int32_t count, Callback closed = {});
    static void UseItem(int32_t id);
    static void AddCollectibleParts(const PartsList& parts);
    static void AddCollectiblePartsTo(int32_t id, int32_t parts);

    // Adds the items silently and the gems, then announces the gems and each item in its own popup, the
    // next one opening when the previous one closed.
    void GrantRewards(RewardBundle items, double gems);
    void ShowNextRewardPopup(std::shared_ptr<const RewardBundle> items);
    int32_t RewardPopupIndex() const { return rewardPopupIndex_; }

    // Popups.
    static void ShowReceivePopup(const std::string& title, const ItemsEntity::Param& row, Continent continent,
                                 Callback closed = {});
    static void ShowItemReceivePopup(const std::string& title, const ItemsEntity::Param& row,
                                     Callback closed = {});
    static void ShowIconReceivePopup(const std::string& title, const std::string& iconPath,
                                     const std::string& text, float iconScale);
    static void ShowCashRewardPopup(const std::string& title, double gems, Callback closed = {});

    // Prestige. The mine index is the position in the savegame's mine list.
    static void OpenPrestige(int32_t mineIndex);
    static void OpenPrestigeForMine(int32_t continent, int32_t mine);
    static void OpenPrestigeForCurrentMine();
    // The mine's base production factor, scaled to another prestige level (-1: unchanged). 1 when the
    // mine, its model or a mine-factor row is missing, or a factor is 0.
    static double PrestigeIncomeFactor(int32_t mineIndex, int32_t prestigeLevel);

    static void ShowToast(const std::string& text);

protected:
    // Overrides call the base step first. Creation makes linear the tweens' default easing.
    void Awake() override;
    void Start() override {}
    void Update() override {}

private:
    int32_t rewardPopupIndex_ = 0;
};

}  // namespace deadrock
