#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/data/Enums.h"
#include "core/data/assets/ThemePaths.h"

namespace deadrock {

// The game's fixed English texts. Every table is built on first use and never changes. Texts with "{0}",
// "{1}" placeholders are format patterns for Format below.
class GameTexts {
public:
    template <size_t N>
    using Texts = std::array<std::string, N>;

    static constexpr size_t kLoadingTipCount = 10;
    static constexpr size_t kNotificationCount = 5;
    static constexpr size_t kRarityCount = 4;

    // By AreaKind - 1.
    static const Texts<3>& AreaNames();
    // By manager rank - 1 (Junior, Senior, Executive).
    static const Texts<3>& ManagerRankNames();
    // By AreaKind - 1; a hired manager is named title + " #" + running number.
    static const Texts<3>& ManagerTitles();
    // By manager effect category 0..4; {0} is the effect value.
    static const Texts<5>& ManagerEffectFormats();
    // By UpgradeStatKind (entries 1 and 10 are both "Loading Speed").
    static const Texts<kUpgradeStatKindCount>& StatNames();
    // By NotificationKind.
    static const Texts<kNotificationCount>& NotificationTitles();
    static const Texts<kNotificationCount>& NotificationMessages();
    static const Texts<kLoadingTipCount>& LoadingTips();

    // Purchase prompts with inline icons, patterns for the confirm-purchase dialog.
    // {0} gem price.
    static const std::string& UnlockShaftPrompt();
    // {0} what is bought, {1} gem price.
    static const std::string& ConfirmBuyWithGems();
    // {0} gem price.
    static const std::string& RemoveBarrierPrompt();
    // {0} income factor, {1} gem price (or the boost's duration text).
    static const std::string& BuyIncomeBoostFormat();
    // {0} gem price.
    static const std::string& BuyInstantCashFormat();
    // {0} the cash amount bought, with its icon.
    static const std::string& BuyFormat();

    // [continent][mine index].
    static const std::array<Texts<kMinesPerContinent>, kContinentCount>& RegionNames();
    // By continent.
    static const Texts<kContinentCount>& CurrencyNames();
    // By rarity 0..3 of cards, chests and expeditions.
    static const Texts<kRarityCount>& RarityNames();
    // By continent.
    static const Texts<kContinentCount>& ContinentThemeNames();

    // Checked reads for indices that come from saves or tables: the empty text when out of range.
    template <size_t N>
    static const std::string& At(const Texts<N>& table, int64_t index) {
        return index >= 0 && static_cast<size_t>(index) < N ? table[static_cast<size_t>(index)] : Empty();
    }
    static const std::string& RegionName(int32_t continent, int32_t mineIndex);

    // Fills a pattern's positional placeholders. A pattern that does not fit its arguments is logged and
    // shown unfilled rather than stopping the frame.
    template <typename... Args>
    static std::string Format(std::string_view pattern, const Args&... args) {
        try {
            return fmt::format(fmt::runtime(pattern), args...);
        } catch (const fmt::format_error& error) {
            LogBadPattern(pattern, error.what());
            return std::string(pattern);
        }
    }

private:
    static const std::string& Empty();
    static void LogBadPattern(std::string_view pattern, const char* reason);
};

}  // namespace deadrock
