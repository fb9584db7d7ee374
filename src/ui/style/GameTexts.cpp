/*
 * Holds the fixed texts in function-local statics, each built once by its first reader and then
 * returned by reference, so callers may keep the references. Texts without icons sit in one struct
 * and prompts with inline icons in another, so reading an area name does not touch the sprite
 * tags. Region, currency, rarity and theme names have statics of their own. Lookups by unchecked
 * numbers end in a shared empty string instead of reading past a table.
 */
#include "ui/style/GameTexts.h"

#include "core/controller/GameBehaviour.h"
#include "core/data/assets/SpriteTags.h"
#include "engine/io/Log.h"

namespace deadrock {

namespace {

// Entries are found by position alone, so their order must match the enum or number that indexes
// them. A surplus entry does not compile, but a forgotten one compiles and leaves an empty string
// at the end.
struct PlainTexts {
    GameTexts::Texts<3> areaNames{"Mine Shaft", "Warehouse", "Elevator"};
    GameTexts::Texts<3> managerRankNames{"Junior", "Senior", "Executive"};
    GameTexts::Texts<3> managerTitles{"Mine Shaft Manager", "Warehouse Manager", "Elevator Manager"};
    // The sign, percent mark and "x" belong to the pattern, so callers pass the bare value: 20 in
    // the second entry gives "-20% Upgrade Cost".
    GameTexts::Texts<5> managerEffectFormats{"{0}x Loading Expansion", "-{0}% Upgrade Cost",
                                             "{0}x Loading Speed Boost", "{0}x Mining Speed Boost",
                                             "{0}x Walking Speed Boost"};
    GameTexts::Texts<kUpgradeStatKindCount> statNames{
        "Load",         "Loading Speed",  "Load per Transporter", "Miners",
        "Mining Speed", "Movement Speed", "Total Extraction",     "Total Transportation",
        "Transporters", "Walking Speed",  "Loading Speed",        "Worker Capacity"};
    GameTexts::Texts<GameTexts::kNotificationCount> notificationTitles{
        "New Mine Shaft Ready", "Barrier Removed", "Your Rewards Await", "Boots Expedition Is Now Available",
        "Mine Boots Has Been Expired"};
    // Runs parallel to the titles: entry 1 here belongs to "Barrier Removed". Only entry 2 has a
    // placeholder and must be filled before it is shown.
    GameTexts::Texts<GameTexts::kNotificationCount> notificationMessages{
        "You are now able to unlock a new Mine Shaft!", "The Barrier to a new Mine Shaft is now removed!",
        "Receive your rewards today: {0}!",
        "The Expedition's boots is now available, Let's get more reward from Expedition now!",
        "Your Mine Boots has been Expired, Please extend them for faster miner resources gain!"};
    GameTexts::Texts<GameTexts::kLoadingTipCount> loadingTips{
        "Managers can be assigned as soon as your first mine reaches level 5!",
        "Visit your mine frequently for daily rewards!",
        "Upgrading elevators and warehouses as well is the key to success!",
        "Have you checked out all the cool boosts you can get for Gem?",
        "$1aa equals $1000T. aa is followed by ab and so on.",
        "Did you know that you can upgrade your warehouse and elevator up to 2400?",
        "Want an extra Idle Cash all the time in all mines? Check out the store!",
        "Have you already reached the maximum shaft level? Try getting it to 800.",
        "Have you gathered $76.8ab already? Go ahead and buy the Gold Mine!",
        "You can receive Treasure Case after watching an ad!"};
};

// Built from the sprite tags when first read, so the tags exist by then.
struct Prompts {
    // Each member is a complete pattern with the icon tag already inside; only the numbered
    // placeholders are left for Format.
    std::string unlockShaft;
    std::string confirmBuyWithGems;
    std::string removeBarrier;
    std::string buyIncomeBoost;
    std::string buyInstantCash;
    std::string buy;

    // The tags are joined in as pattern text, not passed as arguments, so a brace inside a tag
    // would be read as a placeholder.
    Prompts() {
        const std::string& gem = SpriteTags::SuperCashTag();
        const std::string& multiplier = SpriteTags::MultiplierTag();
        unlockShaft = "You want to spend " + gem + "{0} to unlock this mine shaft?";
        // Filled with "Chest" and 50, this asks to buy Chest with the gem icon directly followed
        // by 50.
        confirmBuyWithGems = "Are you sure you want to buy {0} with " + gem + "{1}?";
        removeBarrier = "Remove this barrier instantly with " + gem + "{0}?";
        buyIncomeBoost = "Buy " + multiplier + "{0}x Income Boost for " + gem + "{1}.";
        buyInstantCash = "Buy Instant Cash with " + gem + "{0}.";
        buy = "Buy {0}";
    }
};

// A text table over names that core code keeps for itself.
template <size_t N>
GameTexts::Texts<N> FromViews(const std::array<std::string_view, N>& views) {
    // Copies each view into a string of its own, so the table does not depend on the storage
    // behind the views.
    GameTexts::Texts<N> texts;
    for (size_t i = 0; i < N; ++i) {
        texts[i] = std::string(views[i]);
    }
    return texts;
}

const PlainTexts& Plain() {
    static const PlainTexts texts;
    return texts;
}

// Kept apart from Plain() so that the sprite tags are first asked for when a prompt is needed.
const Prompts& PromptTexts() {
    static const Prompts prompts;
    return prompts;
}

}  // namespace

const GameTexts::Texts<3>& GameTexts::AreaNames() {
    return Plain().areaNames;
}
const GameTexts::Texts<3>& GameTexts::ManagerRankNames() {
    return Plain().managerRankNames;
}
const GameTexts::Texts<3>& GameTexts::ManagerTitles() {
    return Plain().managerTitles;
}
const GameTexts::Texts<5>& GameTexts::ManagerEffectFormats() {
    return Plain().managerEffectFormats;
}
const GameTexts::Texts<kUpgradeStatKindCount>& GameTexts::StatNames() {
    return Plain().statNames;
}

const GameTexts::Texts<GameTexts::kNotificationCount>& GameTexts::NotificationTitles() {
    return Plain().notificationTitles;
}

const GameTexts::Texts<GameTexts::kNotificationCount>& GameTexts::NotificationMessages() {
    return Plain().notificationMessages;
}

const GameTexts::Texts<GameTexts::kLoadingTipCount>& GameTexts::LoadingTips() {
    return Plain().loadingTips;
}

const std::string& GameTexts::UnlockShaftPrompt() {
    return PromptTexts().unlockShaft;
}
const std::string& GameTexts::ConfirmBuyWithGems() {
    return PromptTexts().confirmBuyWithGems;
}
const std::string& GameTexts::RemoveBarrierPrompt() {
    return PromptTexts().removeBarrier;
}
const std::string& GameTexts::BuyIncomeBoostFormat() {
    return PromptTexts().buyIncomeBoost;
}
const std::string& GameTexts::BuyInstantCashFormat() {
    return PromptTexts().buyInstantCash;
}
const std::string& GameTexts::BuyFormat() {
    return PromptTexts().buy;
}

const std::array<GameTexts::Texts<kMinesPerContinent>, kContinentCount>& GameTexts::RegionNames() {
    // The outer index is the continent and the inner one the mine, so [2][3] is "Caribbean".
    static const std::array<Texts<kMinesPerContinent>, kContinentCount> names{{
        {"East Europe", "West Europe", "Central Europe", "South Europe", "Southeast Asia"},
        {"East Asia", "West Asia", "Central Asia", "South Asia", "Southeast Asia"},
        {"North America", "South America", "Central America", "Caribbean", "Antarctica"},
    }};
    return names;
}

const GameTexts::Texts<kContinentCount>& GameTexts::CurrencyNames() {
    static const Texts<kContinentCount> names = FromViews(GameBehaviour::kCurrencyNames);
    return names;
}

const GameTexts::Texts<GameTexts::kRarityCount>& GameTexts::RarityNames() {
    static const Texts<kRarityCount> names{"Common", "Rare", "Epic", "Legendary"};
    return names;
}

const GameTexts::Texts<kContinentCount>& GameTexts::ContinentThemeNames() {
    static const Texts<kContinentCount> names = FromViews(ThemePaths::ThemeNames);
    return names;
}

const std::string& GameTexts::RegionName(int32_t continent, int32_t mineIndex) {
    // The outer array is indexed without a check, so the continent must be tested first; At then
    // checks the mine index. Continent 2 with mine -1 therefore gives the empty text.
    if (!IsContinent(continent)) {
        return Empty();
    }
    return At(RegionNames()[continent], mineIndex);
}

// Must return a reference to a static: At and RegionName pass it on as a reference, which would
// dangle if it named a temporary.
const std::string& GameTexts::Empty() {
    static const std::string empty;
    return empty;
}

// Called from Format's catch block. Defined here so that the header with the Format template needs
// no logging include.
void GameTexts::LogBadPattern(std::string_view pattern, const char* reason) {
    engine::LogWarning("text pattern '{}' does not fit its arguments: {}", pattern, reason);
}

}  // namespace deadrock
