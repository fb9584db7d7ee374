/*
 * Builds the row's objects for the template and then shows one ranking record at a time in it. Set
 * copies the record, writes the texts at once and asks for the picture, which a routine fetches
 * over later frames. Two fields carry that request: avatarWanted_ means a picture is due but not
 * started, and avatarRoutine_ holds the id of the running fetch, 0 for none. OnEnable and
 * OnDisable move the request between these states, so a row filled or hidden early still gets its
 * picture.
 */
#include "services/ranking/FriendScoreItem.h"

#include <utility>

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "services/ranking/AvatarDownload.h"
#include "ui/dialogs/DialogTemplates.h"

namespace deadrock {

namespace {

constexpr engine::SpriteBorder kPanelBorder{28.0f, 28.0f, 28.0f, 28.0f};
constexpr float kAvatarSize = 104.0f;
constexpr float kHighlightSize = 128.0f;
// Positions are measured from the row's centre. With a width of 820 the rank is centred at -410 +
// 70 = -340, the avatar at -215, and the name begins at -125.
constexpr float kRankX = -FriendScoreItem::kWidth / 2.0f + 70.0f;
constexpr float kAvatarX = kRankX + 125.0f;
constexpr float kNameX = kAvatarX + 90.0f;
constexpr float kScoreWidth = 200.0f;

}  // namespace

void FriendScoreItem::BuildTemplate(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {kWidth, kHeight};
    auto& row = root.AddComponent<FriendScoreItem>();
    auto& panel = root.AddComponent<engine::Image>();
    panel.SetSprite(kPanelSprite);
    panel.type = engine::Image::Type::Sliced;
    panel.SetBorder(kPanelBorder);

    engine::Text& rank = DialogTemplates::AddText(root, "Rank", {kRankX, 0.0f}, {110.0f, kHeight}, 46.0f);
    rank.bold = true;
    rank.color = DialogTemplates::kInk;
    rank.wrap = false;
    rank.autoSize = true;
    rank.autoSizeMin = 24.0f;
    row.rankText = &rank;

    // Shares the avatar's centre but is 128 wide against 104, so it reaches 12 units past the
    // picture on each side. It starts hidden, and Set shows it for the local player's record.
    engine::Image& highlight = DialogTemplates::AddImage(root, "MeHighlight", kHighlightSprite,
                                                         {kAvatarX, 0.0f}, {kHighlightSize, kHighlightSize});
    highlight.GetGameObject().SetActive(false);
    row.meHighlight = &highlight;
    engine::Image& avatar = DialogTemplates::AddImage(root, "Avatar", kNoAvatarSprite, {kAvatarX, 0.0f},
                                                      {kAvatarSize, kAvatarSize});
    row.avatarImage = &avatar;

    // The name takes what is left between its start and the score: 410 + 125 - 200 - 30 = 305
    // units, from -125 to 180, where the score's box begins. AddText is given the centre of the
    // box, hence the added half width.
    const float nameWidth = kWidth / 2.0f - kNameX - kScoreWidth - 30.0f;
    engine::Text& name = DialogTemplates::AddText(root, "Name", {kNameX + nameWidth / 2.0f, 0.0f},
                                                  {nameWidth, kHeight}, 40.0f);
    name.alignH = engine::TextAlignH::Left;
    name.color = DialogTemplates::kInk;
    name.wrap = false;
    name.autoSize = true;
    name.autoSizeMin = 24.0f;
    row.nameText = &name;

    engine::Text& score = DialogTemplates::AddText(
        root, "Score", {kWidth / 2.0f - 30.0f - kScoreWidth / 2.0f, 0.0f}, {kScoreWidth, kHeight}, 42.0f);
    score.alignH = engine::TextAlignH::Right;
    score.bold = true;
    score.color = DialogTemplates::kBodyTextColor;
    score.wrap = false;
    score.autoSize = true;
    score.autoSizeMin = 24.0f;
    row.scoreText = &score;
}

void FriendScoreItem::Set(const UserInfoEntity::Param& param) {
    // The copy is kept because the picture may be fetched long after this call, when the row is
    // next enabled.
    user = param;
    if (engine::Text* rank = rankText.Get()) {
        rank->SetText(fmt::format("{}.", user.Rank));
    }
    if (engine::Text* name = nameText.Get()) {
        name->SetText(user.Name);
    }
    if (engine::Text* score = scoreText.Get()) {
        score->SetText(fmt::format("{}", user.Score));
    }
    if (engine::Image* highlight = meHighlight.Get()) {
        highlight->GetGameObject().SetActive(user.IsMe);
    }
    // The picture of the record before is not shown for this one.
    if (avatarRoutine_ != 0) {
        // The old fetch must end before the new request; otherwise it could finish later and put
        // the former player's picture on this record.
        StopRoutine(avatarRoutine_);
        avatarRoutine_ = 0;
    }
    // The placeholder needs restoring only after a fetched picture has replaced it; until then the
    // template's own sprite is still in place.
    if (hasAvatar_) {
        if (engine::Image* avatar = avatarImage.Get()) {
            avatar->SetSprite(kNoAvatarSprite);
        }
        hasAvatar_ = false;
    }
    avatarWanted_ = true;
    if (IsActiveAndEnabled()) {
        StartAvatar();
    }
}

void FriendScoreItem::OnEnable() {
    // A row filled while its dialog was hidden fetches its picture once shown.
    if (avatarWanted_ && avatarRoutine_ == 0) {
        StartAvatar();
    }
}

// A finished fetch has already set its id to 0, so hiding the row then asks for nothing and the
// picture stays.
void FriendScoreItem::OnDisable() {
    // Hidden routines end; the fetch starts again when the row shows again.
    if (avatarRoutine_ != 0) {
        avatarRoutine_ = 0;
        avatarWanted_ = true;
    }
}

// Clears the request as it starts. A fetch that fails is therefore not repeated on the next
// enable; a new Set asks again.
void FriendScoreItem::StartAvatar() {
    avatarWanted_ = false;
    avatarRoutine_ = StartRoutine(LoadAvatar(user.UrlAvatar));
}

// The address is taken by value, so the routine's frame owns it while it waits, whatever happens
// to the user field.
engine::Routine FriendScoreItem::LoadAvatar(std::string address) {
    // Suspending first lets StartAvatar store the routine's id before this body can set it to 0.
    co_await engine::WaitNextFrame();
    std::shared_ptr<AvatarDownload::State> state = AvatarDownload::Start(address);
    if (state == nullptr) {
        avatarRoutine_ = 0;
        co_return;
    }
    // The frame keeps the state; the wait only looks at it. (A shared_ptr captured in a temporary of the
    // co_await expression is released twice by g++ 12.)
    const AvatarDownload::State* waiting = state.get();
    co_await engine::WaitUntil([waiting] { return waiting->done; });
    // Nothing below suspends, so from here the fetch counts as finished, even if no texture comes
    // out of it and the placeholder stays.
    avatarRoutine_ = 0;
    std::shared_ptr<engine::Texture> texture = AvatarDownload::ToTexture(GetWorld(), *state, address);
    engine::Image* avatar = avatarImage.Get();
    if (texture == nullptr || avatar == nullptr) {
        co_return;
    }
    engine::Sprite sprite(texture, address);
    sprite.SetPivot({0.0f, 0.0f});
    avatar->SetSprite(sprite);
    hasAvatar_ = true;
}

}  // namespace deadrock
