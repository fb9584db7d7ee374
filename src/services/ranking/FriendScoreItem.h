#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ranking/UserInfoEntity.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace deadrock {

// One row of the friends ranking: rank, avatar, name and score, and the highlight of the local player.
// The avatar is fetched by a routine of the row itself, so it ends with the row; a new Set replaces the
// request of the one before.
class FriendScoreItem : public engine::Component {
public:
    static constexpr std::string_view kTemplatePath = "Prefabs/Dialog/Component/FriendScoreItem";
    static constexpr const char* kNoAvatarSprite = "Images/UI/avatar/unavailable";
    static constexpr const char* kPanelSprite = "Images/UI/Common/panel";
    static constexpr const char* kHighlightSprite = "Images/UI/Common/icon_frame_gold";
    static constexpr float kWidth = 820.0f;
    static constexpr float kHeight = 140.0f;

    engine::Handle<engine::Image> avatarImage;
    engine::Handle<engine::Text> rankText;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> scoreText;
    engine::Handle<engine::Image> meHighlight;
    UserInfoEntity::Param user;

    static void BuildTemplate(engine::GameObject& root);

    void Set(const UserInfoEntity::Param& param);
    // True once the avatar picture of the current record is shown.
    bool HasAvatar() const { return hasAvatar_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartAvatar();
    engine::Routine LoadAvatar(std::string address);

    uint64_t avatarRoutine_ = 0;
    bool avatarWanted_ = false;
    bool hasAvatar_ = false;
};

}  // namespace deadrock
