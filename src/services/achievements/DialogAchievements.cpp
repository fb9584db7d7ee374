/*
 * Builds and runs the dialog that lists achievements with the player's percentages. Open finds or
 * creates the dialog and passes it to ShowList, which starts two loads under one request number.
 * Their answers may come in either order; FillWhenComplete waits for both and then shows either
 * the rows or a failure text. Raising request_ makes older answers void, both on a new request and
 * on closing. The caller's closed_ callback is run when the dialog closes or when another request
 * takes it over.
 */
#include "services/achievements/DialogAchievements.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "core/controller/GameController.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakCallback.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/settings/DialogSetting.h"

namespace deadrock {

namespace {

constexpr const char* kPanelSprite = "Images/UI/Common/panel";
constexpr engine::SpriteBorder kPanelBorder{28.0f, 28.0f, 28.0f, 28.0f};
// Rows are centred on x = 0, so their contents are placed between -410 and 410.
constexpr float kInnerWidth = 820.0f;
constexpr float kRowHeight = 104.0f;
constexpr float kRowSpacing = 12.0f;
constexpr float kTrophySize = 76.0f;
constexpr float kNameFont = 36.0f;
constexpr float kPercentFont = 40.0f;
constexpr float kPercentWidth = 150.0f;

}  // namespace

// ---- Template ----

void DialogAchievements::BuildTemplate(engine::GameObject& root) {
    auto& dialog = root.AddComponent<DialogAchievements>();
    DialogTemplates::FrameStyle style;
    style.windowSize = {960.0f, 1480.0f};
    const DialogTemplates::Frame frame = DialogTemplates::BuildFrame(root, style);
    engine::GameObject& content = *frame.content;

    engine::RectTransform& viewport = DialogTemplates::AddRect(content, "ListView", {0.0f, -20.0f},
                                                               {kInnerWidth + 20.0f, 0.0f}, {0.5f, 1.0f});
    viewport.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    viewport.pivot = {0.5f, 1.0f};
    // The vertical anchors span the content, so a height of -40 means 40 less than the content's.
    // With the top pivot and the offset of -20, that leaves 20 free above and below.
    viewport.sizeDelta = {kInnerWidth + 20.0f, -40.0f};
    viewport.GetGameObject().AddComponent<engine::RectMask>();
    // The view catches drags anywhere over it, between the lines too.
    viewport.GetGameObject().AddComponent<engine::Image>().color = engine::Color::Clear();
    auto& scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;

    engine::RectTransform& lines = DialogTemplates::AddRect(viewport.GetGameObject(), "Lines", {0.0f, 0.0f},
                                                            {kInnerWidth, 0.0f}, {0.5f, 1.0f});
    // Pinned at the top, the list grows downwards as the size fitter follows the height of its
    // rows.
    lines.pivot = {0.5f, 1.0f};
    auto& layout = lines.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = kRowSpacing;
    layout.padding = {0.0f, 0.0f, 10.0f, 10.0f};
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    lines.GetGameObject().AddComponent<engine::ContentSizeFitter>().verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = &lines;
    dialog.list = &lines;

    // One text serves for loading and for failure; Fill hides it once there are rows to show.
    engine::Text& status = DialogTemplates::AddText(content, "Status", {0.0f, 0.0f}, {kInnerWidth, 120.0f});
    status.SetText(kLoadingText);
    dialog.statusText = &status;
}

// Appends one line to the list, and does nothing if the list object is gone. The object is named
// after the current row count, so numbering starts again at Line0 after ClearRows.
void DialogAchievements::AddRow(const std::string& name, double percent) {
    engine::RectTransform* parent = list.Get();
    if (parent == nullptr) {
        return;
    }
    engine::Image& panel =
        DialogTemplates::AddImage(parent->GetGameObject(), fmt::format("Line{}", rows.size()), kPanelSprite,
                                  {0.0f, 0.0f}, {kInnerWidth, kRowHeight});
    panel.type = engine::Image::Type::Sliced;
    panel.SetBorder(kPanelBorder);
    engine::GameObject& row = panel.GetGameObject();
    // The layout group and the size fitter work from preferred sizes, so the row states its own
    // here.
    auto& element = row.AddComponent<engine::LayoutElement>();
    element.preferredWidth = kInnerWidth;
    element.preferredHeight = kRowHeight;

    engine::Image& trophy = DialogTemplates::AddImage(
        row, "Trophy", kTrophySprite, {-kInnerWidth / 2.0f + 24.0f + kTrophySize / 2.0f, 0.0f},
        {kTrophySize, kTrophySize});
    // Unfinished achievements show a faded trophy.
    if (percent < 100.0) {
        trophy.color = engine::Color{1.0f, 1.0f, 1.0f, 0.45f};
    }
    // The name fills what the trophy and the percentage leave: its left edge is -410 + 24 + 76 +
    // 20 = -290 and its width 820 - 120 - 150 - 30 = 520. It therefore ends at 230, exactly where
    // the percentage column begins.
    const float nameLeft = -kInnerWidth / 2.0f + 24.0f + kTrophySize + 20.0f;
    const float nameWidth = kInnerWidth - (nameLeft + kInnerWidth / 2.0f) - kPercentWidth - 30.0f;
    engine::Text& nameText = DialogTemplates::AddText(row, "Name", {nameLeft + nameWidth / 2.0f, 0.0f},
                                                      {nameWidth, kRowHeight}, kNameFont);
    nameText.alignH = engine::TextAlignH::Left;
    nameText.color = DialogTemplates::kInk;
    // A long name stays on one line and shrinks, down to size 24, instead of wrapping out of the
    // row.
    nameText.wrap = false;
    nameText.autoSize = true;
    nameText.autoSizeMin = 24.0f;
    nameText.SetText(name);
    engine::Text& percentText =
        DialogTemplates::AddText(row, "Percent", {kInnerWidth / 2.0f - 30.0f - kPercentWidth / 2.0f, 0.0f},
                                 {kPercentWidth, kRowHeight}, kPercentFont);
    percentText.alignH = engine::TextAlignH::Right;
    percentText.bold = true;
    // The colour follows the exact value, as the trophy does: 99.9 is still drawn as unfinished.
    percentText.color = percent >= 100.0 ? engine::Color::FromBytes(0x2e, 0x8b, 0x2e) : DialogTemplates::kInk;
    percentText.SetText(PercentText(percent));
    rows.emplace_back(&row);
}

// ---- Dialog ----

void DialogAchievements::Start() {
    DialogBase::Start();
    if (DialogFrame* frame = GetFrame()) {
        frame->SetTitle(kTitle);
    }
}

// Shows the list in the dialog already made, or in a new one if the registry holds none. When
// there is no registry, no game services or no dialog, the callback gets a reason at once; an
// ordinary close passes an empty text instead.
void DialogAchievements::Open(Closed closed) {
    GameController* game = GameController::Instance();
    auto* registry = game != nullptr ? dynamic_cast<DialogController*>(game->DialogController()) : nullptr;
    std::shared_ptr<engine::GameServices> services = DialogSetting::CurrentGameServices();
    if (registry == nullptr || services == nullptr) {
        if (closed) {
            closed("no achievements list available");
        }
        return;
    }
    DialogAchievements* dialog = nullptr;
    for (const engine::Handle<DialogBase>& made : registry->Dialogs()) {
        if (auto* found = dynamic_cast<DialogAchievements*>(made.Get())) {
            dialog = found;
            break;
        }
    }
    if (dialog == nullptr) {
        dialog = dynamic_cast<DialogAchievements*>(registry->CreateDialog(kTemplatePath));
    }
    if (dialog == nullptr) {
        if (closed) {
            closed("no achievements list available");
        }
        return;
    }
    dialog->ShowList(*services, std::move(closed));
}

void DialogAchievements::ShowList(engine::GameServices& services, Closed closed) {
    // A list still open from an earlier request is closed for it first.
    if (closed_) {
        // The callback is moved out and the member emptied before the call, so it cannot be run a
        // second time if it leads back into this dialog.
        Closed previous = std::move(closed_);
        closed_ = nullptr;
        previous("");
    }
    closed_ = std::move(closed);
    Show();
    ClearRows();
    // Everything left from the last request is reset before the loads start, so an answer that
    // comes at once is not wiped and old data cannot pass for a new answer.
    failed_ = false;
    descriptions_.reset();
    achievements_.reset();
    if (engine::Text* status = statusText.Get()) {
        status->GetGameObject().SetActive(true);
        status->SetText(kLoadingText);
    }
    // Both loads carry this number, and an answer whose number no longer matches request_ is
    // dropped.
    const uint64_t request = ++request_;
    services.LoadAchievementDescriptions(engine::WeakCallback(
        *this,
        [request](DialogAchievements& self, std::optional<std::vector<engine::AchievementDescription>> list,
                  const std::string& error) { self.OnDescriptions(request, std::move(list), error); }));
    services.LoadAchievements(engine::WeakCallback(
        *this,
        [request](DialogAchievements& self, std::optional<std::vector<engine::AchievementProgress>> list,
                  const std::string& error) { self.OnAchievements(request, std::move(list), error); }));
}

void DialogAchievements::OnDescriptions(uint64_t request,
                                        std::optional<std::vector<engine::AchievementDescription>> loaded,
                                        const std::string& error) {
    if (request != request_) {
        return;
    }
    if (!loaded) {
        engine::LogInfo("achievement descriptions did not load: {}", error);
        failed_ = true;
    }
    // A failed load is stored as an empty list, not left unset, because FillWhenComplete reads a
    // set value as "answered". failed_ remembers the difference between a failure and a list that
    // is really empty.
    descriptions_ = loaded ? std::move(*loaded) : std::vector<engine::AchievementDescription>{};
    FillWhenComplete();
}

void DialogAchievements::OnAchievements(uint64_t request,
                                        std::optional<std::vector<engine::AchievementProgress>> loaded,
                                        const std::string& error) {
    if (request != request_) {
        return;
    }
    if (!loaded) {
        engine::LogInfo("achievements did not load: {}", error);
        failed_ = true;
    }
    // Stored even on failure, for the same reason as the descriptions.
    achievements_ = loaded ? std::move(*loaded) : std::vector<engine::AchievementProgress>{};
    FillWhenComplete();
}

// Called after each answer; the first call returns here and the second one decides what is shown.
void DialogAchievements::FillWhenComplete() {
    if (!descriptions_ || !achievements_) {
        return;
    }
    // One failed load is enough to show the failure text, even if the other list arrived.
    if (failed_) {
        ClearRows();
        if (engine::Text* status = statusText.Get()) {
            status->GetGameObject().SetActive(true);
            status->SetText(kFailedText);
        }
        return;
    }
    Fill(*descriptions_, *achievements_);
}

// Lists the catalogue first, in its own order, and then the records that no description names, so
// progress with an unknown id still appears.
void DialogAchievements::Fill(const std::vector<engine::AchievementDescription>& descriptions,
                              const std::vector<engine::AchievementProgress>& achievements) {
    ClearRows();
    if (engine::Text* status = statusText.Get()) {
        status->GetGameObject().SetActive(false);
    }
    // Takes the highest finite percentage recorded for an id: entries of 40 and 70 give 70. An id
    // without a record gives 0, which is how achievements not yet started get their row.
    auto percentOf = [&achievements](const std::string& id) {
        double best = 0.0;
        for (const engine::AchievementProgress& entry : achievements) {
            if (entry.id == id && std::isfinite(entry.percent)) {
                best = std::max(best, entry.percent);
            }
        }
        return best;
    };
    for (const engine::AchievementDescription& description : descriptions) {
        // A description without a title is listed under its id.
        AddRow(description.title.empty() ? description.id : description.title, percentOf(description.id));
    }
    for (const engine::AchievementProgress& entry : achievements) {
        const bool named =
            std::any_of(descriptions.begin(), descriptions.end(),
                        [&entry](const engine::AchievementDescription& d) { return d.id == entry.id; });
        if (!named) {
            AddRow(entry.id, percentOf(entry.id));
        }
    }
}

void DialogAchievements::ClearRows() {
    // A row's object may already be gone, so each handle is resolved before use.
    for (engine::Handle<engine::GameObject>& row : rows) {
        if (engine::GameObject* object = row.Get()) {
            // Out of the layout at once; gone at the end of the frame.
            object->SetActive(false);
            object->Destroy();
        }
    }
    rows.clear();
}

void DialogAchievements::Close() {
    DialogBase::Close();
    // Answers still on their way are for a list no one looks at.
    ++request_;
    if (closed_) {
        // Taken out before the call, so closing again from inside the callback does not run it
        // twice.
        Closed closed = std::move(closed_);
        closed_ = nullptr;
        closed("");
    }
}

// Rounds down, so "100%" appears only for a finished achievement: 99.9 gives "99%". Values outside
// the range are clamped, 130 to "100%", and a value that is not finite counts as 0 because it
// could not be converted to an int.
std::string DialogAchievements::PercentText(double percent) {
    if (!std::isfinite(percent)) {
        percent = 0.0;
    }
    return fmt::format("{}%", static_cast<int>(std::floor(std::clamp(percent, 0.0, 100.0))));
}

// Finds the text by the child name AddRow gives it, so the two must change together. A row without
// that child or its text gives an empty string.
std::string DialogAchievements::NameOf(const engine::GameObject& row) {
    const engine::GameObject* name = row.FindChild("Name");
    const engine::Text* text = name != nullptr ? name->GetComponent<engine::Text>() : nullptr;
    return text != nullptr ? text->GetText() : std::string();
}

// Depends in the same way on the "Percent" child, and returns the text as shown, with its percent
// sign.
std::string DialogAchievements::PercentOf(const engine::GameObject& row) {
    const engine::GameObject* percent = row.FindChild("Percent");
    const engine::Text* text = percent != nullptr ? percent->GetComponent<engine::Text>() : nullptr;
    return text != nullptr ? text->GetText() : std::string();
}

}  // namespace deadrock
