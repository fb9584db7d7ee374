/*
 * Polls the income boost service and lays its state out as text. Each frame BuildColumns produces
 * three strings, and Update writes them to the three labels that Build placed side by side. The
 * labels know nothing of each other, so rows line up only while each boost adds one line break to
 * all three strings.
 */
#include "rewards/boosts/DialogBoostOverview.h"

#include "core/controller/GameController.h"
#include "core/data/assets/SpriteTags.h"
#include "core/data/format/BigNumberFormatter.h"
#include "engine/time/Clock.h"
#include "rewards/boosts/BoostLedger.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogTemplates.h"

namespace deadrock {

namespace {

// Whole seconds, rounded down. Trailing blanks are cut because the times column is right-aligned
// and they could push the digits out of line.
std::string Duration(int64_t ticks) {
    std::string text = BigNumberFormatter::FormatDuration(ticks / engine::kTicksPerSecond);
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

void SetColumn(const engine::Handle<engine::Text>& column, const std::string& text) {
    if (engine::Text* label = column.Get()) {
        label->SetText(text);
    }
}

}  // namespace

DialogBoostOverview::Columns DialogBoostOverview::BuildColumns() {
    Columns columns;
    GameController* controller = Controller();
    const IIncomeBoostService* boosts = controller != nullptr ? controller->IncomeBoostManager() : nullptr;
    // Three empty strings clear the labels once no boost is left.
    if (boosts == nullptr || !boosts->IsIncomeBoosted()) {
        return columns;
    }
    const auto& items = boosts->ShopBoostRemaining();
    const bool permanent = boosts->GetPermanentIncomeFactor() > 1.0;
    const int64_t video = boosts->AdBoostRemainingTicks();
    // Number of boost rows, without the blank and total rows. It decides whether operators and a
    // total are needed.
    const size_t n = items.size() + (permanent ? 1 : 0) + (video > 0 ? 1 : 0);
    for (const auto& [factor, remaining] : items) {
        columns.names += BigNumberFormatter::FormatDecimal(factor) + "x Income Boost\n";
        columns.times += Duration(remaining) + "\n";
        // With two or more item boosts each gets a plus, the first included. A single one keeps an
        // empty operator but still needs its line break.
        columns.operators += std::string(items.size() >= 2 ? "+" : "") + "\n";
    }
    // A blank row sets the summed item boosts apart from the multiplying ones below.
    if (items.size() >= 2) {
        columns.names += "\n";
        columns.times += "\n";
        columns.operators += "\n";
    }
    if (permanent) {
        columns.names += "2x Infinity Boost\n";
        columns.times += SpriteTags::InfinityTag() + "\n";
        columns.operators += std::string(n > 1 ? "x" : "") + "\n";
    }
    if (video > 0) {
        columns.names +=
            BigNumberFormatter::FormatDecimal(BoostLedger::AdBoostMultiplier({})) + "x Ad Watched\n";
        columns.times += Duration(video) + "\n";
        columns.operators += std::string(n > 1 ? "x" : "") + "\n";
    }
    // A single boost is its own total. With two item boosts and a video, the operators read +, +,
    // blank, x, =, and the total stands beside the equals sign; the times column has no entry
    // there.
    if (n >= 2) {
        columns.operators += "=\n";
        columns.names += BigNumberFormatter::FormatDecimal(boosts->IncomeMultiplier()) + "x Income";
    }
    return columns;
}

void DialogBoostOverview::Start() {
    DialogBase::Start();
    if (DialogFrame* frame = GetFrame()) {
        frame->SetTitle(std::string(kTitle));
    }
}

// Rebuilding each frame makes the times count down and lets ended boosts disappear while the
// dialog is open.
void DialogBoostOverview::Update() {
    DialogBase::Update();
    const Columns columns = BuildColumns();
    SetColumn(operatorColumn, columns.operators);
    SetColumn(nameColumn, columns.names);
    SetColumn(timeColumn, columns.times);
}

void DialogBoostOverview::Build(engine::GameObject& root) {
    DialogTemplates::Frame frame = DialogTemplates::BuildFrame(root);
    engine::GameObject& content = *frame.content;
    auto column = [&content](const char* name, float x, float width,
                             engine::TextAlignH align) -> engine::Text& {
        // Position, height, font size and top alignment must stay the same for the three labels,
        // otherwise their rows drift apart.
        engine::Text& text = DialogTemplates::AddText(content, name, {x, 0.0f}, {width, 800.0f}, 48.0f);
        text.alignH = align;
        text.alignV = engine::TextAlignV::Top;
        return text;
    };
    auto& dialog = root.AddComponent<DialogBoostOverview>();
    dialog.operatorColumn = column("Operators", -390.0f, 60.0f, engine::TextAlignH::Center);
    dialog.nameColumn = column("Names", -60.0f, 560.0f, engine::TextAlignH::Left);
    dialog.timeColumn = column("Times", 320.0f, 220.0f, engine::TextAlignH::Right);
}

}  // namespace deadrock
