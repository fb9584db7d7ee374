/*
 * Shows a fixed explanation of expeditions, written into the template by BuildTemplate, under a
 * title set in Start.
 */
#include "progression/expedition/DialogExpeditionInfo.h"

#include "engine/ui/Text.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogTemplates.h"

namespace deadrock {

void DialogExpeditionInfo::BuildTemplate(engine::GameObject& root) {
    root.AddComponent<DialogExpeditionInfo>();
    DialogTemplates::FrameStyle style;
    style.windowSize = {900.0f, 900.0f};
    const DialogTemplates::Frame frame = DialogTemplates::BuildFrame(root, style);
    engine::Text& text =
        DialogTemplates::AddText(*frame.content, "Text", {0.0f, 0.0f}, {780.0f, 640.0f}, 40.0f);
    // The 4 hours and the once a day are plain words here, not read from the rules, so a change to
    // the cooldown or the reroll limit must be repeated in this text.
    text.SetText(
        "Choose one of the offered expeditions and start it. When its time is up, claim the rewards: gems, "
        "boosts and cash. A speed-up shortens a running expedition, one every 4 hours. The offers can be "
        "rerolled once a day.");
}

void DialogExpeditionInfo::Start() {
    DialogBase::Start();
    if (DialogFrame* frame = GetFrame()) {
        frame->SetTitle("Expedition Information");
    }
}

}  // namespace deadrock
