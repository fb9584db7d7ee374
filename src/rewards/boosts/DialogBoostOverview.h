#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogBase.h"

namespace deadrock {

// "Boost Overview": every running boost on its own line (item boosts, the permanent double income, the
// video boost) with its time left, and the resulting income multiplier below, as three columns side by
// side: operators, names, times. Rebuilt every frame while shown.
class DialogBoostOverview : public DialogBase {
public:
    static constexpr std::string_view kTemplatePath = "Prefabs/Dialog/DialogBoostOverview";
    static constexpr std::string_view kTitle = "Boost Overview";

    engine::Handle<engine::Text> operatorColumn;
    engine::Handle<engine::Text> nameColumn;
    engine::Handle<engine::Text> timeColumn;

    struct Columns {
        std::string operators;
        std::string names;
        std::string times;
    };
    // The three columns for the boosts running now.
    static Columns BuildColumns();

    static void Build(engine::GameObject& root);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace deadrock
