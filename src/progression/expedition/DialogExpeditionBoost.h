#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {

// Two free speed-ups of the running expedition (15 and 30 minutes) under a 4-hour cooldown; while it
// runs, the time left and a reminder for when the next speed-up is ready.
class DialogExpeditionBoost : public DialogBase {
public:
    static constexpr std::string_view kTemplatePath = "Prefabs/Dialog/DialogExpeditionBoost";
    static constexpr int64_t kShortSpeedUpTicks = 9'000'000'000;
    static constexpr int64_t kLongSpeedUpTicks = 18'000'000'000;

    engine::Handle<GameButton> minus15Button;
    engine::Handle<GameButton> minus30Button;
    engine::Handle<engine::Text> cooldownText;
    engine::Handle<engine::GameObject> cooldownHolder;

    static void BuildTemplate(engine::GameObject& root);
    void RefreshBoost();
    void SpeedUp(int64_t ticks);
    // How often the reminder was scheduled (once per cooldown).
    int32_t RemindersScheduled() const { return reminders_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    int64_t remindedFor_ = 0;
    int32_t reminders_ = 0;
};

}  // namespace deadrock
