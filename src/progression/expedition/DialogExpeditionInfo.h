#pragma once

#include <string_view>

#include "ui/dialogs/DialogBase.h"

namespace deadrock {

// How expeditions work, in a few lines.
class DialogExpeditionInfo : public DialogBase {
public:
    static constexpr std::string_view kTemplatePath = "Prefabs/Dialog/DialogExpInfo";

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

}  // namespace deadrock
