/*
 * Fills a window with rows for the open mine shafts and keeps their incomes, shares and activate
 * buttons current. Show rebuilds the rows from the shaft column, Update refreshes the figures as
 * long as there are rows, and Close destroys them. The rows map is keyed by the 1-based shaft
 * number, and that number leads through ShaftAt and SeatAt to the live shaft and its manager seat.
 * A press on a row and a press on the common button both end in ActivateSkill, which leaves the
 * decision to the seat.
 */
#include "mine/overview/DialogMineShaftOverview.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/data/format/BigNumberFormatter.h"
#include "core/data/format/DoubleChecks.h"
#include "economy/CorridorModel.h"
#include "economy/MineModel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "mine/hooks/MineHooks.h"
#include "mine/managers/DialogManagerItem.h"
#include "mine/managers/ManagerCharacter.h"
#include "mine/scene/MineController.h"
#include "mine/shafts/CorridorController.h"
#include "mine/shafts/MineShaftColumn.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/widgets/CurrencyLabel.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {

namespace {

constexpr engine::Color kIdleButtonTint{0.75f, 0.75f, 0.75f, 1.0f};
constexpr double kMinShare = 0.01;
constexpr double kMaxShare = 99.9;

// Turns the 1-based shaft number into a list index, so shaft 1 is entry 0. Gives null without a
// controller or column, for a number out of range and for a shaft that no longer exists, so
// callers must check.
CorridorController* ShaftAt(int32_t n) {
    MineController* controller = MineController::Instance();
    MineShaftColumn* column = controller != nullptr ? controller->shaftColumn.Get() : nullptr;
    if (column == nullptr || n < 1 || static_cast<size_t>(n) > column->shafts.size()) {
        return nullptr;
    }
    return column->shafts[static_cast<size_t>(n - 1)].Get();
}

ManagerCharacter* SeatAt(int32_t n) {
    CorridorController* shaft = ShaftAt(n);
    return shaft != nullptr ? dynamic_cast<ManagerCharacter*>(shaft->manager.Get()) : nullptr;
}

// A visible activate button is this dialog's test for a ready skill. A button under a hidden
// parent counts as not shown.
bool ButtonShown(const DialogManagerItem& row) {
    const GameButton* button = row.activateButton.Get();
    return button != nullptr && button->GetGameObject().ActiveInHierarchy();
}

}  // namespace

void DialogMineShaftOverview::BuildTemplate(engine::GameObject& root) {
    auto& dialog = root.AddComponent<DialogMineShaftOverview>();
    DialogTemplates::FrameStyle style;
    style.windowSize = {960.0f, 1620.0f};
    const DialogTemplates::Frame frame = DialogTemplates::BuildFrame(root, style);
    engine::GameObject& content = *frame.content;

    engine::RectTransform& viewport = DialogTemplates::AddRect(
        content, "Rows", {0.0f, -30.0f}, {DialogManagerItem::kWidth + 20.0f, 0.0f}, {0.5f, 1.0f});
    viewport.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    viewport.pivot = {0.5f, 1.0f};
    viewport.anchoredPosition = {0.0f, -30.0f};
    // The anchors stretch the viewport over the content's height, so the negative height is what
    // is left free: 30 at the top and 300 at the bottom, where the total and the common button
    // stand 230 and 110 above the lower edge.
    viewport.sizeDelta = {DialogManagerItem::kWidth + 20.0f, -30.0f - 300.0f};
    viewport.GetGameObject().AddComponent<engine::RectMask>();
    viewport.GetGameObject().AddComponent<engine::Image>().color = engine::Color::Clear();
    auto& scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    engine::RectTransform& list = DialogTemplates::AddRect(viewport.GetGameObject(), "List", {0.0f, 0.0f},
                                                           {DialogManagerItem::kWidth, 0.0f}, {0.5f, 1.0f});
    // With the pivot at the top, the list's upper edge stays in place when its height changes.
    list.pivot = {0.5f, 1.0f};
    auto& layout = list.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 16.0f;
    layout.padding = {0.0f, 0.0f, 8.0f, 8.0f};
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    scroll.content = &list;
    dialog.rowsContainer = &list;

    engine::Text& total = DialogTemplates::AddText(content, "Total", {0.0f, 230.0f}, {700.0f, 70.0f}, 48.0f);
    total.GetGameObject().GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    total.bold = true;
    dialog.totalLabel = &total.GetGameObject().AddComponent<CurrencyLabel>();
    GameButton& activate =
        DialogTemplates::AddButton(content, "ActivateButton", DialogTemplates::kGreenButtonSprite, "Activate",
                                   {0.0f, 110.0f}, {420.0f, 130.0f});
    activate.GetGameObject().GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    dialog.activateButton = &activate;
}

// An amount of 25 in a total of 200 gives 12.5. A total of 0 or a quotient that is not finite
// gives the smallest share, 0.01, and smaller shares are raised to it.
std::string DialogMineShaftOverview::ShareText(double amount, double total) {
    double share = total > 0.0 && std::isfinite(amount / total) ? amount / total * 100.0 : kMinShare;
    share = std::clamp(share, kMinShare, kMaxShare);
    // Shares of 99.9 and above all arrive here as 99.9 after the clamp, so a lone producing shaft
    // with 100 percent reads "99.99%". The tolerance avoids an exact comparison of doubles.
    if (std::fabs(share - kMaxShare) < 1e-9) {
        return "99.99%";
    }
    return BigNumberFormatter::FormatNumber(share) + "%";
}

void DialogMineShaftOverview::Start() {
    DialogBase::Start();
    if (DialogFrame* frame = GetFrame()) {
        frame->SetTitle(kTitle);
    }
    if (GameButton* button = activateButton.Get()) {
        button->SetLabel("Activate");
        // The action holds a handle instead of a bare pointer, so a press after the dialog is
        // destroyed does nothing.
        button->clickAction = [self = engine::Handle<DialogMineShaftOverview>(this)] {
            if (DialogMineShaftOverview* dialog = self.Get()) {
                dialog->ActivateAll();
            }
        };
    }
}

void DialogMineShaftOverview::Show() {
    DialogBase::Show();
    if (CurrencyLabel* total = totalLabel.Get()) {
        total->SetResourceType(CurrentCashType());
    }
    // The rows must exist before the refresh, which returns at once when there are none; this way
    // the figures are filled in as soon as the dialog opens.
    BuildRows();
    RefreshIncome();
}

void DialogMineShaftOverview::Close() {
    DialogBase::Close();
    // Without rows, later updates of the closed dialog have nothing to do, and the next Show
    // builds fresh ones.
    ClearRows();
}

void DialogMineShaftOverview::ClearRows() {
    for (const auto& [n, row] : rows) {
        if (DialogManagerItem* item = row.Get()) {
            item->GetGameObject().Destroy();
        }
    }
    rows.clear();
}

void DialogMineShaftOverview::BuildRows() {
    // Old rows go first, even if no column is found below, so a rebuild cannot leave rows of an
    // earlier state behind.
    ClearRows();
    MineController* controller = MineController::Instance();
    MineShaftColumn* column = controller != nullptr ? controller->shaftColumn.Get() : nullptr;
    engine::RectTransform* container = rowsContainer.Get();
    if (column == nullptr) {
        return;
    }
    for (int32_t n = 1; n <= static_cast<int32_t>(column->shafts.size()); ++n) {
        CorridorController* shaft = ShaftAt(n);
        // Closed shafts are skipped but the numbering goes on, so with shafts 1 and 3 open the map
        // has the keys 1 and 3.
        if (shaft == nullptr || !shaft->IsOpen()) {
            continue;
        }
        auto* row = GetWorld().InstantiateTemplate<DialogManagerItem>(
            DialogManagerItem::kTemplatePath, container != nullptr ? &container->GetGameObject() : nullptr);
        if (row == nullptr) {
            continue;
        }
        ManagerCharacter* seat = SeatAt(n);
        const ManagerSavegame* record = seat != nullptr ? seat->Record() : nullptr;
        row->rowKey = n;
        // The row is bound as empty without a seat, with a vacant seat, or when an occupied seat's
        // record can no longer be found.
        row->BindManager(record, AreaKind::MineShaft,
                         seat == nullptr || seat->IsVacant() || record == nullptr);
        row->ShowAsOverviewRow();
        // The title is set after the binding, so the shaft's number and level are what the name
        // label ends up showing.
        if (engine::Text* name = row->nameLabel.Get()) {
            const CorridorModel* model = shaft->Model();
            name->SetText(fmt::format("Mine Shaft {0} Level {1}", n, model != nullptr ? model->Level : 0));
        }
        // The sound belongs to the press and is played here, not in ActivateSkill, so that
        // ActivateAll can start many skills with a single sound. The shaft number is captured by
        // value, since the loop variable is gone by then.
        row->onActivate = [self = engine::Handle<DialogMineShaftOverview>(this), n] {
            if (DialogMineShaftOverview* dialog = self.Get()) {
                MineHooks::PlayEffect(kActivateSound);
                dialog->ActivateSkill(n);
            }
        };
        // Has to be set on every rebuild, because the row the seat referred to before was
        // destroyed by ClearRows.
        if (seat != nullptr) {
            seat->overviewCard = engine::Handle<engine::Component>(row);
        }
        rows[n] = row;
    }
}

void DialogMineShaftOverview::ActivateSkill(int32_t shaftNumber) {
    // Only an occupied seat whose skill is ready switches on; an empty row never reaches a vacant seat.
    if (ManagerCharacter* seat = SeatAt(shaftNumber); seat != nullptr && seat->ActivateSkill()) {
        // Uses find, because rows[shaftNumber] would add an empty entry for a shaft without a row.
        auto found = rows.find(shaftNumber);
        if (found != rows.end() && found->second.Get() != nullptr) {
            found->second.Get()->RefreshSkillState();
        }
    }
}

bool DialogMineShaftOverview::AnyReady() const {
    return std::any_of(rows.begin(), rows.end(), [](const auto& entry) {
        const DialogManagerItem* row = entry.second.Get();
        return row != nullptr && ButtonShown(*row);
    });
}

void DialogMineShaftOverview::ActivateAll() {
    if (rows.empty()) {
        return;
    }
    MineHooks::PlayEffect(kActivateSound);
    // The ready shafts are collected before the first one is started, because ActivateSkill
    // refreshes rows and so can change the very buttons tested here. With shafts 1 and 3 ready and
    // 2 cooling down, the list is 1, 3.
    std::vector<int32_t> ready;
    for (const auto& [n, row] : rows) {
        if (row.Get() != nullptr && ButtonShown(*row.Get())) {
            ready.push_back(n);
        }
    }
    for (int32_t n : ready) {
        ActivateSkill(n);
    }
}

void DialogMineShaftOverview::Update() {
    DialogBase::Update();
    RefreshIncome();
}

// Runs in two passes, because a share needs the finished total: rates of 30 and 90 add up to 120
// first, and then become 25 and 75 percent. The first pass also sets the colours.
void DialogMineShaftOverview::RefreshIncome() {
    if (rows.empty()) {
        return;
    }
    MineController* controller = MineController::Instance();
    const MineModel* mine = controller != nullptr ? controller->Model() : nullptr;
    double total = 0.0;
    bool anyRaised = false;
    std::map<int32_t, double> amounts;
    for (const auto& [n, handle] : rows) {
        DialogManagerItem* row = handle.Get();
        CorridorController* shaft = ShaftAt(n);
        const CorridorModel* model = shaft != nullptr ? shaft->Model() : nullptr;
        // A row without a live shaft or model adds nothing to the total and gets no entry in
        // amounts, so the second pass leaves its text as it was.
        if (row == nullptr || model == nullptr) {
            continue;
        }
        const double p = model->ProductionStat().Value();
        total += p;
        amounts[n] = p;
        // The rate from the production source is the yardstick for the highlight. Without a mine
        // model the base equals the current value, so nothing is highlighted.
        const double base = mine != nullptr ? mine->CorridorProductionSource().CorridorRate(n, 0) : p;
        // Tests for a difference in either direction, so a rate below the base is coloured as
        // well; a single such row also highlights the total.
        const bool raised = !DoubleChecks::IsZero(p - base);
        anyRaised = anyRaised || raised;
        if (engine::GameObject* holder = row->valueHolder.Get()) {
            if (auto* text = holder->GetComponentInChildren<engine::Text>(true)) {
                text->color = raised ? engine::Color{1.0f, 0.92f, 0.016f, 1.0f} : engine::Color::White();
            }
        }
    }
    if (CurrencyLabel* label = totalLabel.Get()) {
        label->SetAmount(total, true, true, "/s");
        label->SetHighlighted(anyRaised);
    }
    for (const auto& [n, handle] : rows) {
        DialogManagerItem* row = handle.Get();
        engine::GameObject* holder = row != nullptr ? row->valueHolder.Get() : nullptr;
        auto* text = holder != nullptr ? holder->GetComponentInChildren<engine::Text>(true) : nullptr;
        auto found = amounts.find(n);
        if (text != nullptr && found != amounts.end()) {
            text->SetText(BigNumberFormatter::FormatNumber(found->second) + "/s  " +
                          ShareText(found->second, total));
        }
    }
    // One visible row button is enough to enable the common button. The tint is set along with
    // interactable, so the button also looks idle when no skill is ready.
    const bool ready = AnyReady();
    if (GameButton* button = activateButton.Get()) {
        button->interactable = ready;
        if (auto* image = button->GetGameObject().GetComponent<engine::Image>()) {
            image->color = ready ? engine::Color::White() : kIdleButtonTint;
        }
    }
}

}  // namespace deadrock
