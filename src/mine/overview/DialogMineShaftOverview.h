#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/Handle.h"
#include "ui/dialogs/DialogBase.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace deadrock {

class CurrencyLabel;
class DialogManagerItem;
class GameButton;

// Every open shaft of the current mine in one row: its manager, its extraction per second and share of
// the mine's total, the manager's skill button; "Activate" switches on every ready skill at once. Rows
// exist only while the dialog is open.
class DialogMineShaftOverview : public DialogBase {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Dialog/DialogMineOverview";
    static constexpr const char* kTitle = "Mine Shaft Overview";
    static constexpr const char* kActivateSound = "Audios/Effect/activeskill";

    engine::Handle<engine::RectTransform> rowsContainer;
    engine::Handle<GameButton> activateButton;
    engine::Handle<CurrencyLabel> totalLabel;
    std::map<int32_t, engine::Handle<DialogManagerItem>> rows;

    static void BuildTemplate(engine::GameObject& root);
    // A row's share of the total in percent as shown: clamped to 0.01..99.9, the top written "99.99".
    static std::string ShareText(double amount, double total);

    void Show() override;
    void Close() override;
    void BuildRows();
    void ActivateSkill(int32_t shaftNumber);
    void ActivateAll();
    void RefreshIncome();
    bool AnyReady() const;

protected:
    void Start() override;
    void Update() override;

private:
    void ClearRows();
};

}  // namespace deadrock
