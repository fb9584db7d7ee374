#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/data/assets/ThemePaths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace deadrock {

class CurrencyLabel;
class DialogUpgrade;

// One statistic row of the upgrade dialog: icon, name, the value now and the gain after the chosen
// levels. The labels are rewritten only when what they show changed, so the per-frame refresh is cheap.
class UpgradeStatRow : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Dialog/Component/DialogUpgradeItem";

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> nameText;
    engine::Handle<CurrencyLabel> valueLabel;
    engine::Handle<engine::Text> afterText;
    engine::Handle<DialogUpgrade> dialog;
    UpgradeStatKind statKind = UpgradeStatKind::Load;

    static void BuildTemplate(engine::GameObject& root);
    static std::string_view IconPath(UpgradeStatKind kind);

    void SetStatKind(UpgradeStatKind kind);
    // The value now, the gain (shown only when `showGain`), the label's icon and suffix and the highlight.
    void Show(double value, double gain, bool integer, bool withIcon, bool perSecond, bool plusSign,
              bool showGain, bool bold, bool highlighted);

private:
    double shownValue_ = -1.0;
    double shownGain_ = -1.0;
    int32_t shownFlags_ = -1;
};

}  // namespace deadrock
