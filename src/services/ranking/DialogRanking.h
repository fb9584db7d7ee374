#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "services/ranking/FriendScoreItem.h"
#include "services/ranking/UserInfoEntity.h"
#include "ui/dialogs/DialogBase.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace deadrock {

// The friends ranking: one row per record in list order, ranked by position. The registry makes it while
// it preloads; a feeder of ranking records fills and shows it.
class DialogRanking : public DialogBase {
public:
    static constexpr std::string_view kTemplatePath = "Prefabs/Dialog/DialogRanking";
    static constexpr const char* kTitle = "Friends";

    engine::Handle<engine::ScrollRect> scrollView;
    engine::Handle<engine::RectTransform> rowContainer;
    std::vector<engine::Handle<FriendScoreItem>> rows;

    static void BuildTemplate(engine::GameObject& root);

    // Replaces the rows by one per record; record i gets rank i + 1, whatever rank it held.
    void Fill(const UserInfoEntity& entity);
    void AddRow(const UserInfoEntity::Param& param);

protected:
    void Start() override;
};

}  // namespace deadrock
