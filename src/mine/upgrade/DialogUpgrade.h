#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/data/Enums.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/dialogs/DialogController.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace deadrock {

class CurrencyLabel;
class GameButton;
class UpgradeStatRow;

// How many levels one press buys; also the index of its button.
enum class UpgradeAmountChoice : int32_t {
    One = 0,
    Ten = 1,
    Fifty = 2,
    Max = 3,
};

// The upgrade dialog of one area of the current mine: title and level, a row per statistic with the gain
// of the chosen levels, the way to the next milestone and its gems, the amount selector, the summed cost
// and the upgrade button. The shaft instance serves every shaft; its opener names the shaft. Every frame
// it follows the wallet; labels change only when their figures do.
class DialogUpgrade : public DialogBase, public DialogController::AreaDialog {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Dialog/DialogUpgrade";
    static constexpr const char* kLevelUpSound = "Audios/Effect/levelup";
    // The amount buttons' pitch in the highlight's parent's units.
    static constexpr float kAmountPitch = 83.0f;
    static constexpr int32_t kRateLevelStep = 200;

    engine::Handle<engine::GameObject> iconHolder;
    engine::Handle<engine::Image> areaIcon;
    engine::Handle<engine::GameObject> purchaseGroup;
    engine::Handle<engine::Text> milestoneRewardText;
    engine::Handle<engine::Text> milestoneText;
    engine::Handle<engine::Image> amountHighlight;
    std::array<engine::Handle<GameButton>, 4> amountButtons;
    engine::Handle<engine::RectTransform> rowsContainer;
    engine::Handle<engine::Image> milestoneProgress;
    engine::Handle<GameButton> upgradeButton;
    engine::Handle<CurrencyLabel> costLabel;
    engine::Handle<engine::Text> levelUpText;
    engine::Handle<engine::Text> upgradeButtonLabel;

    AreaKind areaKind = AreaKind::MineShaft;
    UpgradeAmountChoice amountChoice = UpgradeAmountChoice::One;
    int32_t shaftNumber = 1;
    bool tutorialActive = false;
    engine::Vector3 selectorOrigin{};
    std::vector<engine::Handle<UpgradeStatRow>> rows;

    static void BuildTemplate(engine::GameObject& root);

    void SetAreaKind(AreaKind kind) override { areaKind = kind; }
    void Show() override;
    void Close() override;

    void RefreshAll();
    void RefreshTitle();
    void RefreshMilestone();
    void RefreshStatRows();
    void RefreshAffordability();
    int32_t UpgradeAmount() const;
    double UpgradeCost() const;
    void BuyUpgrade();
    void SelectAmount(int32_t index);
    bool IsAtMaxLevel() const;
    int32_t LevelsLeft() const;
    bool IsAreaMissing() const;
    void OpenWorkshop();
    // How far the level has come from the previous milestone to the next, in [0, 1].
    static float MilestoneFill(int32_t level, int32_t previous, int32_t next);

protected:
    void Start() override;
    void Update() override;

private:
    void BuildStatRows();

    bool started_ = false;
    int32_t shownAmount_ = -1;
    double shownCost_ = -2.0;
};

}  // namespace deadrock
