/*
 * Builds the statistics dialog and rewrites its figures on every Update. BuildTemplate creates a
 * totals panel, a block for each continent and a fixed set of mine rows, and stores handles to the
 * texts that change. Refresh walks the savegame, has CountMine work out each mine's figures, adds
 * them to the totals and shows, hides and sizes the blocks and rows to match. Captions and values
 * are separate multi-line texts, so their lines have to stay in the same order.
 */
#include "ui/settings/DialogStatistics.h"

#include <array>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/data/DataManager.h"
#include "core/data/assets/SpriteTags.h"
#include "core/data/format/BigNumberFormatter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/style/GameTexts.h"

namespace deadrock {

namespace {

constexpr const char* kPanelSprite = "Images/UI/Common/panel";
constexpr engine::SpriteBorder kPanelBorder{28.0f, 28.0f, 28.0f, 28.0f};
constexpr float kInnerWidth = 820.0f;
// Used both to build the rows and, in Refresh, to work out the height of the scrolled list; the
// spacing and padding below are shared in the same way. A row resized in one place only would
// leave the list too long or cut it short.
constexpr float kRowHeight = 370.0f;
constexpr float kRowSpacing = 14.0f;
constexpr float kListPadding = 12.0f;
constexpr float kLineFont = 36.0f;
// A continent header keeps this much of its column free, clear of the panel's border.
constexpr float kHeaderMargin = 44.0f;

// Line by line the captions of the values Refresh writes: four for the totals, six for a mine.
// Adding or moving a line here needs the same change in the matching format string there.
constexpr const char* kTotalsCaptions = "Total Levels\nTotal Workers\nTotal Managers\nOpen Shafts";
constexpr const char* kMineCaptions = "Income\nMultiplier\nLevels\nWorkers\nManagers\nOpen Shafts";
constexpr std::array<const char*, kContinentCount> kContinentHeaders{"Grass Lands", "Sand Dunes",
                                                                     "Sakura Hills"};

engine::Image& AddPanel(engine::GameObject& parent, std::string name, engine::Vec2 position,
                        engine::Vec2 size) {
    engine::Image& panel = DialogTemplates::AddImage(parent, std::move(name), kPanelSprite, position, size);
    panel.type = engine::Image::Type::Sliced;
    panel.SetBorder(kPanelBorder);
    return panel;
}

// Caption and value columns are both made here, so they share font size, line spacing and top
// alignment, and line n of one stands beside line n of the other. Wrapping is off because one
// broken line would push all lines below it out of step.
engine::Text& AddLines(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                       engine::TextAlignH align) {
    engine::Text& text = DialogTemplates::AddText(parent, std::move(name), position, size, kLineFont);
    text.alignH = align;
    text.alignV = engine::TextAlignV::Top;
    text.wrap = false;
    text.lineSpacing = 1.1f;
    return text;
}

// A header stays on one line and shrinks from 38 to no less than 24 when its label is wider than
// the column.
engine::Text& AddHeader(engine::GameObject& parent, std::string name, const std::string& label,
                        engine::Vec2 position, float width) {
    engine::Text& header = DialogTemplates::AddText(parent, std::move(name), position, {width, 50.0f}, 38.0f);
    header.bold = true;
    header.color = DialogTemplates::kInk;
    header.wrap = false;
    header.autoSize = true;
    header.autoSizeMin = 24.0f;
    header.SetText(label);
    return header;
}

const std::string& CashTag(int32_t continent) {
    return SpriteTags::ResourceTag(continent);
}

}  // namespace

// ---- Template ----

void DialogStatistics::BuildTemplate(engine::GameObject& root) {
    auto& dialog = root.AddComponent<DialogStatistics>();
    DialogTemplates::FrameStyle style;
    // Tall enough for the totals, the continents and two mines; more mines scroll.
    style.windowSize = {960.0f, 1460.0f};
    const DialogTemplates::Frame frame = DialogTemplates::BuildFrame(root, style);
    engine::GameObject& content = *frame.content;

    // Totals over all mines.
    engine::Image& totals = AddPanel(content, "Totals", {0.0f, 20.0f}, {kInnerWidth, 220.0f});
    engine::RectTransform& totalsRect = *totals.GetGameObject().GetComponent<engine::RectTransform>();
    // Anchor and pivot at the top make y the panel's upper edge. The stack then works out by hand:
    // the totals run from 20 to 20 - 220 = -200, the continents from -214 to -414, and the list
    // starts at -428, with 14 between neighbours. Changing one height means moving everything
    // below it.
    totalsRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    totalsRect.pivot = {0.5f, 1.0f};
    engine::Text& totalsCaptions = AddLines(totals.GetGameObject(), "Captions", {-110.0f, -14.0f},
                                            {520.0f, 200.0f}, engine::TextAlignH::Left);
    totalsCaptions.SetText(kTotalsCaptions);
    dialog.totalsText = &AddLines(totals.GetGameObject(), "Values", {230.0f, -14.0f}, {280.0f, 200.0f},
                                  engine::TextAlignH::Right);

    // The continent blocks, side by side; blocks of continents not unlocked yet are hidden.
    engine::Image& continents = AddPanel(content, "Continents", {0.0f, -214.0f}, {kInnerWidth, 200.0f});
    engine::RectTransform& continentsRect = *continents.GetGameObject().GetComponent<engine::RectTransform>();
    continentsRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    continentsRect.pivot = {0.5f, 1.0f};
    const float columnWidth = kInnerWidth / 3.0f;
    for (int32_t c = 0; c < kContinentCount; ++c) {
        // Columns for three continents, centred at about -273, 0 and 273. Refresh spreads them
        // again over the continents that are shown.
        const float x = columnWidth * (static_cast<float>(c) - 1.0f);
        // Refresh finds the header and the block by these names, so the name patterns have to be
        // the same in both places.
        engine::Text& header = AddHeader(continents.GetGameObject(), fmt::format("Continent{}Header", c),
                                         kContinentHeaders[c], {x, 42.0f}, columnWidth - kHeaderMargin);
        // A rect around the lines, so that Refresh can place, size and hide the block as the
        // parent of its text.
        engine::RectTransform& block =
            DialogTemplates::AddRect(continents.GetGameObject(), fmt::format("Continent{}Block", c),
                                     {x, -36.0f}, {columnWidth, 100.0f});
        engine::Text& lines = AddLines(block.GetGameObject(), fmt::format("Continent{}Text", c), {0.0f, 0.0f},
                                       {columnWidth - 16.0f, 100.0f}, engine::TextAlignH::Center);
        lines.fontSize = 32.0f;
        lines.autoSize = true;
        lines.autoSizeMin = 20.0f;
        // Continent 0 is always shown, so its header needs no handle for hiding.
        switch (c) {
            case 0:
                dialog.continent0Text = &lines;
                break;
            case 1:
                dialog.continent1Header = &header;
                dialog.continent1Text = &lines;
                break;
            default:
                dialog.continent2Header = &header;
                dialog.continent2Text = &lines;
                break;
        }
    }

    // The mine rows in a scrolled list under the blocks.
    constexpr float kListTop = -428.0f;
    engine::RectTransform& viewport = DialogTemplates::AddRect(content, "MineView", {0.0f, kListTop},
                                                               {kInnerWidth + 20.0f, 0.0f}, {0.5f, 1.0f});
    // Stretched between the content's bottom and top, the view is as high as its parent plus
    // sizeDelta.y, here -438. Starting 428 below the top, it ends 10 above the bottom whatever the
    // window's height.
    viewport.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    viewport.pivot = {0.5f, 1.0f};
    viewport.sizeDelta = {kInnerWidth + 20.0f, kListTop - 10.0f};
    viewport.GetGameObject().AddComponent<engine::RectMask>();
    // The view catches drags anywhere over it, between the rows too.
    auto& catcher = viewport.GetGameObject().AddComponent<engine::Image>();
    catcher.color = engine::Color::Clear();
    auto& scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;

    engine::RectTransform& list = DialogTemplates::AddRect(viewport.GetGameObject(), "Mines", {0.0f, 0.0f},
                                                           {kInnerWidth, 0.0f}, {0.5f, 1.0f});
    // With the pivot at the top, the list grows downwards when Refresh changes its height.
    list.pivot = {0.5f, 1.0f};
    auto& layout = list.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = kRowSpacing;
    layout.padding = {0.0f, 0.0f, kListPadding, kListPadding};
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    scroll.content = &list;
    dialog.mineList = &list;

    // All rows are made once, here. Refresh fills as many as there are mines and hides the others;
    // it never adds one.
    for (int32_t i = 0; i < kMineRows; ++i) {
        engine::Image& row =
            AddPanel(list.GetGameObject(), fmt::format("Mine{}", i), {0.0f, 0.0f}, {kInnerWidth, kRowHeight});
        engine::GameObject& rowObject = row.GetGameObject();
        engine::Text& name = DialogTemplates::AddText(rowObject, "Name", {0.0f, kRowHeight / 2.0f - 36.0f},
                                                      {kInnerWidth - 40.0f, 56.0f}, 40.0f);
        name.bold = true;
        name.color = DialogTemplates::kInk;
        name.wrap = false;
        name.autoSize = true;
        name.autoSizeMin = 26.0f;
        engine::Text& captions =
            AddLines(rowObject, "Captions", {-150.0f, -34.0f}, {460.0f, 290.0f}, engine::TextAlignH::Left);
        captions.SetText(kMineCaptions);
        engine::Text& values =
            AddLines(rowObject, "Values", {200.0f, -34.0f}, {340.0f, 290.0f}, engine::TextAlignH::Right);
        // The three lists grow together, so index i means the same row in each of them.
        dialog.mineNameTexts.emplace_back(&name);
        dialog.mineCaptionTexts.emplace_back(&captions);
        dialog.mineValueTexts.emplace_back(&values);
    }
}

// ---- Figures ----

DialogStatistics::MineFigures DialogStatistics::CountMine(const MineSavegame& mine, const DataManager& hub) {
    // Adds up one mine from its savegame and the level tables. With elevator level 5, ground level
    // 3 and corridor levels 10, 2 and 0, levels come to 5 + 3 + 10 + 2 = 20 and open shafts to 2;
    // workers are the operator plus those in the warehouse row for level 3 and in the two corridor
    // rows.
    MineFigures figures;
    // The cast comes first, so the sum is made in 64 bits.
    figures.levels = static_cast<int64_t>(mine.ElevatorLevel) + mine.GroundLevel;
    figures.workers = 1;  // the elevator operator
    if (mine.GroundLevel >= 1) {
        if (const WarehouseEntity::Param* row = hub.FindWarehouse(mine.GroundLevel)) {
            figures.workers += row->workers;
        }
    }
    for (size_t k = 0; k < mine.CorridorLevel.size(); ++k) {
        const int32_t level = mine.CorridorLevel[k];
        // Shafts not opened yet count for nothing; a negative level can only come from a damaged save
        // and is treated the same rather than taken off the totals.
        if (level <= 0) {
            continue;
        }
        figures.levels += level;
        // Shafts are numbered from 1 in the table and from 0 in the savegame. If the table has no
        // row for a level, the shaft and its levels still count, only without workers.
        if (const CorridorEntity::Param* row = hub.FindCorridor(static_cast<int32_t>(k) + 1, level)) {
            figures.workers += row->workers;
        }
        ++figures.openShafts;
    }
    // Every entry in the three dictionaries counts as one manager.
    figures.managers =
        static_cast<int64_t>(mine.CorridorManagerDictionary.size() + mine.ElevatorManagerDictionary.size() +
                             mine.GroundManagerDictionary.size());
    return figures;
}

std::string DialogStatistics::ContinentLines(int32_t continent, const DataManager& hub) {
    const Continent which = static_cast<Continent>(continent);
    const std::string& tag = CashTag(continent);
    // Two lines, each led by the continent's cash tag: the net worth, then the idle income per
    // second.
    return tag + " " + BigNumberFormatter::FormatNumber(hub.GetNetworth(which)) + "\n" + tag + " " +
           BigNumberFormatter::FormatNumber(hub.ContinentIdleCash(which)) + "/s";
}

// ---- Dialog ----

void DialogStatistics::Start() {
    DialogBase::Start();
    if (DialogFrame* frame = GetFrame()) {
        frame->SetTitle(kTitle);
    }
}

void DialogStatistics::Update() {
    DialogBase::Update();
    // The figures are recomputed on each update, so the dialog needs no listener and follows the
    // savegame while it is open.
    Refresh();
}

// Accepts null, so callers can pass on a missing object unchecked. It compares first because
// Refresh calls it on every update, and most of those calls change nothing.
void DialogStatistics::SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

void DialogStatistics::Refresh() {
    const DataManager& hub = DataManager::Instance();
    const SavegameData& save = hub.savegame;

    // Continent blocks: the header and the block around the lines.
    auto blockOf = [](const engine::Handle<engine::Text>& text) -> engine::GameObject* {
        engine::Text* lines = text.Get();
        return lines != nullptr ? lines->GetGameObject().Parent() : nullptr;
    };
    // A value of 0 shows the first continent only, 1 adds the second, and 2 or more adds the
    // third.
    const bool second = save.continentUnlocked > 0;
    const bool third = save.continentUnlocked > 1;
    SetShown(continent1Header ? &continent1Header->GetGameObject() : nullptr, second);
    SetShown(blockOf(continent1Text), second);
    SetShown(continent2Header ? &continent2Header->GetGameObject() : nullptr, third);
    SetShown(blockOf(continent2Text), third);
    // The shown continents share the panel's width evenly.
    const int shownCount = 1 + (second ? 1 : 0) + (third ? 1 : 0);
    engine::GameObject* block0 = blockOf(continent0Text);
    engine::GameObject* panel = block0 != nullptr ? block0->Parent() : nullptr;
    // With two continents shown, each gets 820 / 2 = 410, with centres at 820 * (0.25 - 0.5) =
    // -205 and at 205; the headers are 44 narrower, so 366. With one, it is centred at 0 over the
    // full 820. Without a panel the loop does not run.
    for (int32_t c = 0; panel != nullptr && c < shownCount; ++c) {
        const float x =
            kInnerWidth * ((static_cast<float>(c) + 0.5f) / static_cast<float>(shownCount) - 0.5f);
        const float width = kInnerWidth / static_cast<float>(shownCount);
        const std::array<std::pair<std::string, float>, 2> parts{
            std::pair{fmt::format("Continent{}Header", c), width - kHeaderMargin},
            std::pair{fmt::format("Continent{}Block", c), width}};
        for (const auto& [name, partWidth] : parts) {
            engine::GameObject* part = panel->FindChild(name);
            auto* rect = part != nullptr ? part->GetComponent<engine::RectTransform>() : nullptr;
            // Exact comparison works here: the same count gives the same floats, so the rect is
            // written only after the number of shown continents changes.
            if (rect != nullptr && (rect->anchoredPosition.x != x || rect->sizeDelta.x != partWidth)) {
                rect->anchoredPosition.x = x;
                rect->sizeDelta.x = partWidth;
            }
        }
    }

    const std::array<engine::Text*, kContinentCount> continentTexts{
        continent0Text.Get(), continent1Text.Get(), continent2Text.Get()};
    // The texts of hidden continents are written as well, so a block is already filled when it
    // appears.
    for (int32_t c = 0; c < kContinentCount; ++c) {
        if (continentTexts[c] != nullptr) {
            continentTexts[c]->SetText(ContinentLines(c, hub));
        }
    }

    // The shortest list sets the limit, so that index i is valid in all three.
    const size_t rowCount = std::min({mineNameTexts.size(), mineCaptionTexts.size(), mineValueTexts.size()});
    MineFigures totals;
    size_t shownRows = 0;
    for (size_t i = 0; i < save.mines.size(); ++i) {
        const MineSavegame& mine = save.mines[i];
        const MineFigures figures = CountMine(mine, hub);
        totals.levels += figures.levels;
        totals.workers += figures.workers;
        totals.managers += figures.managers;
        totals.openShafts += figures.openShafts;
        // A save holding more mines than there are rows still counts them all in the totals.
        if (i >= rowCount) {
            continue;
        }
        // Counts the row even if one of its texts is missing, because the list height below
        // depends on the number of rows.
        ++shownRows;
        engine::Text* name = mineNameTexts[i].Get();
        engine::Text* captions = mineCaptionTexts[i].Get();
        engine::Text* values = mineValueTexts[i].Get();
        if (name != nullptr) {
            SetShown(&name->GetGameObject(), true);
            name->SetText(GameTexts::RegionName(mine.ContinentIndex, mine.MineIndex) + " Mine " +
                          SpriteTags::MineralTag(mine.ContinentIndex, mine.MineIndex));
        }
        if (captions != nullptr) {
            SetShown(&captions->GetGameObject(), true);
        }
        if (values != nullptr) {
            SetShown(&values->GetGameObject(), true);
            const double multiplier = PrestigeIncomeFactor(static_cast<int32_t>(i), -1);
            // Eight values on six lines, in the order of kMineCaptions: the first two lines take a
            // tag and a number each, the other four a single count.
            values->SetText(fmt::format("{} {}/s\n{}{}x\n{}\n{}\n{}\n{}", CashTag(mine.ContinentIndex),
                                        BigNumberFormatter::FormatNumber(mine.IdleCash),
                                        SpriteTags::MultiplierTag(),
                                        BigNumberFormatter::FormatDecimal(multiplier), figures.levels,
                                        figures.workers, figures.managers, figures.openShafts));
        }
        // The row's panel is the parent of its texts.
        if (name != nullptr) {
            SetShown(name->GetGameObject().Parent(), true);
        }
    }
    // Rows past the last mine are switched off on every pass, so a row that was filled earlier
    // disappears when the savegame holds fewer mines. The panel is reached through the name text,
    // as above.
    for (size_t i = shownRows; i < rowCount; ++i) {
        for (const auto* texts : {&mineNameTexts, &mineCaptionTexts, &mineValueTexts}) {
            if (engine::Text* text = (*texts)[i].Get()) {
                SetShown(&text->GetGameObject(), false);
            }
        }
        if (engine::Text* name = mineNameTexts[i].Get()) {
            SetShown(name->GetGameObject().Parent(), false);
        }
    }
    if (engine::RectTransform* list = mineList.Get()) {
        const float rows = static_cast<float>(shownRows);
        // Three rows need 3 * 370 + 2 * 14 + 2 * 12 = 1162. The max keeps the gap count from going
        // to -1 when there are no rows, which leaves just the padding of 24.
        list->sizeDelta.y =
            rows * kRowHeight + std::max(0.0f, rows - 1.0f) * kRowSpacing + 2.0f * kListPadding;
    }

    if (engine::Text* text = totalsText.Get()) {
        // Same order as the lines of kTotalsCaptions.
        text->SetText(
            fmt::format("{}\n{}\n{}\n{}", totals.levels, totals.workers, totals.managers, totals.openShafts));
    }
}

}  // namespace deadrock
