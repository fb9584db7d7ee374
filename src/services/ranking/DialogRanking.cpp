/*
 * Builds the ranking dialog's scrolling list and fills it with one row per entry. BuildTemplate
 * nests the rows under a masked viewport and leaves handles to the scroll view and the row
 * container in the dialog. Fill then replaces the old rows, and AddRow instantiates each new one
 * under that container. Ranks come from the position in the list, so the entity must arrive
 * already sorted.
 */
#include "services/ranking/DialogRanking.h"

#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogTemplates.h"

namespace deadrock {

namespace {

constexpr float kRowSpacing = 14.0f;

}  // namespace

void DialogRanking::BuildTemplate(engine::GameObject& root) {
    auto& dialog = root.AddComponent<DialogRanking>();
    DialogTemplates::FrameStyle style;
    style.windowSize = {960.0f, 1480.0f};
    const DialogTemplates::Frame frame = DialogTemplates::BuildFrame(root, style);
    engine::GameObject& content = *frame.content;

    engine::RectTransform& viewport = DialogTemplates::AddRect(
        content, "RankingView", {0.0f, -20.0f}, {FriendScoreItem::kWidth + 20.0f, 0.0f}, {0.5f, 1.0f});
    // The anchors now span the parent's height, so the y of sizeDelta counts relative to it:
    // content 1000 high gives a viewport of 960. The x anchors coincide, which keeps the width
    // fixed.
    viewport.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    viewport.pivot = {0.5f, 1.0f};
    viewport.sizeDelta = {FriendScoreItem::kWidth + 20.0f, -40.0f};
    viewport.GetGameObject().AddComponent<engine::RectMask>();
    viewport.GetGameObject().AddComponent<engine::Image>().color = engine::Color::Clear();
    auto& scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    dialog.scrollView = &scroll;

    engine::RectTransform& rows = DialogTemplates::AddRect(viewport.GetGameObject(), "Rows", {0.0f, 0.0f},
                                                           {FriendScoreItem::kWidth, 0.0f}, {0.5f, 1.0f});
    // With the pivot at the top edge, the list grows downwards as rows are added.
    rows.pivot = {0.5f, 1.0f};
    auto& layout = rows.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = kRowSpacing;
    layout.padding = {0.0f, 0.0f, 10.0f, 10.0f};
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    // The container starts with height 0 and takes its height from the layout. Three rows need
    // three row heights plus two gaps of 14 and 20 of padding, 48 in all beyond the rows
    // themselves.
    rows.GetGameObject().AddComponent<engine::ContentSizeFitter>().verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = &rows;
    dialog.rowContainer = &rows;
}

void DialogRanking::Start() {
    DialogBase::Start();
    if (DialogFrame* frame = GetFrame()) {
        frame->SetTitle(kTitle);
    }
}

void DialogRanking::Fill(const UserInfoEntity& entity) {
    for (engine::Handle<FriendScoreItem>& row : rows) {
        // A handle whose row is already gone yields null and is skipped.
        if (FriendScoreItem* item = row.Get()) {
            // Out of the layout at once; gone (with its picture request) at the end of the frame.
            item->GetGameObject().SetActive(false);
            item->GetGameObject().Destroy();
        }
    }
    // The old objects last until the end of the frame, but their handles go now, so `rows` holds
    // just the new lines.
    rows.clear();
    rows.reserve(entity.Params.size());
    for (size_t i = 0; i < entity.Params.size(); ++i) {
        // A copy, because the entity is const and the rank is overwritten: index 0 becomes rank 1,
        // whatever the entry carried.
        UserInfoEntity::Param param = entity.Params[i];
        param.Rank = static_cast<int32_t>(i) + 1;
        AddRow(param);
    }
}

void DialogRanking::AddRow(const UserInfoEntity::Param& param) {
    engine::RectTransform* container = rowContainer.Get();
    if (container == nullptr) {
        return;
    }
    FriendScoreItem* item = GetWorld().InstantiateTemplate<FriendScoreItem>(FriendScoreItem::kTemplatePath,
                                                                            &container->GetGameObject());
    // A row that cannot be created is left out, so `rows` can be shorter than the entity's list.
    if (item == nullptr) {
        engine::LogWarning("no ranking row template");
        return;
    }
    // The layout group and the fitter work from these preferred sizes.
    auto& element = item->GetGameObject().AddComponent<engine::LayoutElement>();
    element.preferredWidth = FriendScoreItem::kWidth;
    element.preferredHeight = FriendScoreItem::kHeight;
    item->Set(param);
    rows.emplace_back(item);
}

}  // namespace deadrock
