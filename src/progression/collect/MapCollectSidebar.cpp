/*
 * Shows the idle cash waiting in the owned mines and pays it out or boosts it per continent. Open
 * binds pooled rows to the savegame, sets what is visible and then stacks it; Update recomputes
 * the amounts each frame from the rows that are showing. The button actions set in Awake work on
 * the savegame directly, so a payout doesn't depend on the displayed totals. Rows find their mine
 * by global index, which needs save.mines ordered by continent and then by mine, five to a
 * continent.
 */
#include "progression/collect/MapCollectSidebar.h"

#include <algorithm>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/format/BigNumberFormatter.h"
#include "core/data/tables/ItemsEntity.h"
#include "engine/time/Clock.h"
#include "progression/worldmap/WorldMapLayout.h"

namespace deadrock {

namespace {

// Heights that Layout hands to Stack; mine rows use the height from WorldMapLayout instead.
constexpr float kTotalHeight = 80.0f;
constexpr float kButtonHeight = 130.0f;
constexpr float kHeaderHeight = 90.0f;

// Accepts null, so callers can pass the result of ObjectOf without checking whether the widget
// exists.
void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

// Turns an empty handle into a null object, which SetShown and Layout both skip.
template <class T>
engine::GameObject* ObjectOf(const engine::Handle<T>& handle) {
    T* target = handle.Get();
    return target != nullptr ? &target->GetGameObject() : nullptr;
}

}  // namespace

// Open instantiates its rows from this template, so it has to be registered before an Open that
// needs a new row.
void MapCollectSidebar::BuildRowTemplateOnce(engine::World& world) {
    if (!world.HasTemplate(MineListRow::kTemplate)) {
        world.RegisterTemplate(MineListRow::kTemplate, &MineListRow::BuildTemplate);
    }
}

double MapCollectSidebar::IdleCashVideoMultiplier() {
    GameController* controller = Controller();
    IResearchEffects* research = controller != nullptr ? controller->ResearchSkillEffects() : nullptr;
    return research != nullptr ? research->GetIdleCashAdMultiplier() : kDefaultVideoMultiplier;
}

double MapCollectSidebar::BoostVideoMultiplier() {
    GameController* controller = Controller();
    IResearchEffects* research = controller != nullptr ? controller->ResearchSkillEffects() : nullptr;
    return research != nullptr ? research->GetAdBoostMultiplier() : kDefaultVideoMultiplier;
}

void MapCollectSidebar::Awake() {
    MapSidebar::Awake();
    // The actions hold a handle rather than a raw this, so a tap that outlives the panel does
    // nothing. The continent number is captured by value, giving each button its own.
    engine::Handle<MapCollectSidebar> self(this);
    for (int32_t c = 0; c < kContinentCount; ++c) {
        if (GameButton* collect = collectButtons[static_cast<size_t>(c)].Get()) {
            collect->clickAction = [self, c] {
                if (MapCollectSidebar* panel = self.Get()) {
                    panel->CollectContinent(c);
                }
            };
        }
        if (GameButton* boost = boostButtons[static_cast<size_t>(c)].Get()) {
            boost->clickAction = [self, c] {
                if (MapCollectSidebar* panel = self.Get()) {
                    panel->BoostContinent(c);
                }
            };
        }
    }
}

void MapCollectSidebar::Open() {
    const SavegameData& save = DataManager::Instance().savegame;
    GameController* controller = Controller();
    const bool boosts = controller != nullptr && controller->IncomeBoostManager() != nullptr;
    for (int32_t c = 0; c < kContinentCount; ++c) {
        const size_t i = static_cast<size_t>(c);
        // continentUnlocked is the highest open continent: with a value of 1, continents 0 and 1
        // are shown and 2 stays hidden.
        const bool unlocked = save.continentUnlocked >= c;
        // These totals come from the last Update; before the first one they are 0, so the labels
        // start hidden and Update brings them in.
        SetShown(ObjectOf(totalLabels[i]), unlocked && continentTotals[i] > 0.0);
        SetShown(ObjectOf(collectButtons[i]), unlocked);
        // Without the boost service there is nothing a boost button could do.
        SetShown(ObjectOf(boostButtons[i]), unlocked && boosts);
        SetShown(continentHeaders[i].Get(), c > 0 && unlocked);
        // The label is rebuilt on each Open, so a multiplier changed by research since the last
        // visit shows up here.
        if (engine::GameObject* collect = ObjectOf(collectButtons[i])) {
            if (auto* gate = collect->GetComponent<VideoGate>()) {
                gate->SetVideoLabel("Collect x" +
                                    BigNumberFormatter::FormatDecimal(IdleCashVideoMultiplier()));
            }
        }
        if (engine::GameObject* boost = ObjectOf(boostButtons[i])) {
            if (auto* gate = boost->GetComponent<VideoGate>()) {
                gate->SetVideoLabel("Boost All x" +
                                    BigNumberFormatter::FormatDecimal(BoostVideoMultiplier()));
            }
        }
    }
    engine::GameObject* container = rowContainer.Get();
    const size_t owned = save.mines.size();
    for (size_t i = 0; i < owned && container != nullptr; ++i) {
        // Rows are reused between openings and added only when the list is too short: with 5 rows
        // and 7 owned mines, two more are created.
        if (rows.size() <= i) {
            auto* row = GetWorld().InstantiateTemplate<MineListRow>(MineListRow::kTemplate, container);
            rows.emplace_back(row);
        }
        MineListRow* row = rows[i].Get();
        if (row == nullptr) {
            continue;
        }
        row->Set(save.mines[i].ContinentIndex, save.mines[i].MineIndex);
        row->GetGameObject().SetActive(true);
        // No line under the last owned row or under the fifth mine of a continent. With 7 mines,
        // the rows at index 4 and 6 go without one.
        SetShown(row->separator.Get(), i + 1 != owned && i % 5 != 4);
    }
    // Rows beyond the owned mines are hidden, not destroyed. Update and Layout skip inactive rows,
    // so their old mine numbers do no harm.
    for (size_t i = owned; i < rows.size(); ++i) {
        SetShown(ObjectOf(rows[i]), false);
    }
    // Has to follow the loops above, because stacking reads each row's continent and the active
    // state of rows, headers and buttons.
    Layout();
    MapSidebar::Open();
}

// Rows of continent 0, its total, collect and boost buttons, the header of continent 1, its rows, and so on.
void MapCollectSidebar::Layout() {
    // Running offset from the top: each Stack call takes it and returns the place for the next
    // part.
    float top = 0.0f;
    for (int32_t c = 0; c < kContinentCount; ++c) {
        const size_t ci = static_cast<size_t>(c);
        if (engine::GameObject* header = continentHeaders[ci].Get();
            header != nullptr && header->ActiveSelf()) {
            top = Stack(*header, top, kHeaderHeight);
        }
        for (const auto& handle : rows) {
            MineListRow* row = handle.Get();
            if (row != nullptr && row->GetGameObject().ActiveSelf() && row->continent == c) {
                top = Stack(row->GetGameObject(), top, WorldMapLayout::kRowHeight);
            }
        }
        // Below the rows of an unlocked continent, a total and two visible buttons ask for 80 +
        // 130 + 130 = 340. If the boost button is hidden, that becomes 210.
        for (engine::GameObject* part :
             {ObjectOf(totalLabels[ci]), ObjectOf(collectButtons[ci]), ObjectOf(boostButtons[ci])}) {
            // The total keeps its place while it comes and goes; hidden buttons take none.
            const bool isTotal = part == ObjectOf(totalLabels[ci]);
            // The unlock test is needed for the total, which is stacked even while inactive;
            // without it a locked continent would leave an empty gap.
            if (part != nullptr && DataManager::Instance().savegame.continentUnlocked >= c &&
                (isTotal || part->ActiveSelf())) {
                top = Stack(*part, top, isTotal ? kTotalHeight : kButtonHeight);
            }
        }
    }
    // The final offset is the height of the whole stack, including the places kept for hidden
    // totals.
    FitRows(top);
}

void MapCollectSidebar::Update() {
    MapSidebar::Update();
    const SavegameData& save = DataManager::Instance().savegame;
    const int64_t now = engine::Clock::Current().NowTicks();
    // Summed afresh each frame; without the reset the amounts would pile up from frame to frame.
    continentTotals = {0.0, 0.0, 0.0};
    for (const auto& handle : rows) {
        MineListRow* row = handle.Get();
        if (row == nullptr || !row->GetGameObject().ActiveSelf()) {
            continue;
        }
        const size_t g = static_cast<size_t>(row->GlobalIndex());
        // A negative index turns into a huge size_t and fails the size test. The continent needs
        // its own test because it indexes continentTotals: continent -1 with mine 7 would give the
        // valid index 2.
        if (g >= save.mines.size() || row->continent < 0 || row->continent >= kContinentCount) {
            continue;
        }
        const MineSavegame& mine = save.mines[g];
        // The current mine keeps the text written by MineListRow::Set and adds nothing to the
        // total, matching EmptyContinentMines, which leaves it out too.
        if (!row->isCurrent) {
            const double waiting = mine.CurrentIdleCashAt(now, save.isHavex2Income);
            if (engine::Text* idle = row->idleCashLabel.Get()) {
                idle->SetText(CashIcon(static_cast<Continent>(row->continent)) + " " +
                              BigNumberFormatter::FormatNumber(waiting));
            }
            continentTotals[static_cast<size_t>(row->continent)] += waiting;
        }
        // At the exact end tick the boost counts as over, so the remaining time formatted below is
        // above zero.
        row->isBoosted = now < mine.MineBoostx2EndTime;
        if (engine::Text* boost = row->boostLabel.Get()) {
            boost->SetText(row->isBoosted
                               ? "Boost: " + BigNumberFormatter::FormatDuration(
                                                 (mine.MineBoostx2EndTime - now) / engine::kTicksPerSecond)
                               : std::string("Not Boosted"));
        }
    }
    for (int32_t c = 0; c < kContinentCount; ++c) {
        const size_t i = static_cast<size_t>(c);
        if (engine::Text* total = totalLabels[i].Get()) {
            // Toggling the label needs no new Layout, since its place is reserved while the
            // continent is unlocked.
            total->GetGameObject().SetActive(continentTotals[i] > 0.0 && save.continentUnlocked >= c);
            total->SetText("<size=60><color=\"yellow\">=</color></size>" +
                           CashIcon(static_cast<Continent>(c)) + " " +
                           BigNumberFormatter::FormatNumber(continentTotals[i]));
        }
    }
}

double MapCollectSidebar::EmptyContinentMines(SavegameData& save, int32_t continent, int64_t nowTicks) {
    double total = 0.0;
    for (size_t i = 0; i < save.mines.size(); ++i) {
        MineSavegame& mine = save.mines[i];
        // currentMine is compared with the position in save.mines, not with the mine's number
        // inside its continent.
        if (mine.ContinentIndex != continent || static_cast<int32_t>(i) == save.currentMine) {
            continue;
        }
        // The amount is read before the bonus and the visit stamp change; reading it afterwards
        // would measure a mine that was just emptied.
        total += mine.CurrentIdleCashAt(nowTicks, save.isHavex2Income);
        mine.IdleBonusCashGain = 0.0;
        // With nowTicks at 500, a stamp of 300 moves to 500 while a stamp of 800 stays. Moving it
        // back would let the same span be earned again.
        mine.MineLastTimeVisit = std::max(mine.MineLastTimeVisit, nowTicks);
    }
    return total;
}

void MapCollectSidebar::CollectContinent(int32_t continent) {
    if (continent < 0 || continent >= kContinentCount) {
        return;
    }
    SavegameData& save = DataManager::Instance().savegame;
    // What is paid is what the mines emptied at this tap held, not a figure of an earlier frame.
    const double waiting = EmptyContinentMines(save, continent, engine::Clock::Current().NowTicks());
    // The multiplier applies once to the whole sum: 300 waiting at a multiplier of 2 pays 600.
    const double reward = waiting * IdleCashVideoMultiplier();
    AddCash(reward, static_cast<Continent>(continent));
    // Clears the figure until the next Update computes it from the emptied mines.
    continentTotals[static_cast<size_t>(continent)] = 0.0;
    ItemsEntity::Param row;
    row.type = ItemsEntity::kFixedCash;
    // The popup gets the amount already multiplied, the same one that was added to the wallet
    // above.
    row.instantCashGainAmount = reward;
    ShowReceivePopup("Idle Cash Gain", row, static_cast<Continent>(continent));
}

void MapCollectSidebar::BoostContinent(int32_t continent) {
    GameController* controller = Controller();
    IIncomeBoostService* boosts = controller != nullptr ? controller->IncomeBoostManager() : nullptr;
    if (boosts == nullptr) {
        return;
    }
    const SavegameData& save = DataManager::Instance().savegame;
    for (size_t i = 0; i < save.mines.size(); ++i) {
        // Unlike collecting, boosting includes the current mine. The service is given the position
        // in save.mines, not the number within the continent.
        if (save.mines[i].ContinentIndex == continent) {
            boosts->AddAdBoost(static_cast<int32_t>(i));
        }
    }
}

}  // namespace deadrock
