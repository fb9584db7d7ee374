#include "engine/device/SponsorBreakDevice.h"

#include <utility>

namespace engine {

bool SponsorBreakDevice::IsReady(std::string_view) const {
    return HasPresenter();
}

void SponsorBreakDevice::Show(std::string_view, ResultHandler done) {
    if (!presenter_) {
        // The card is the one that hands results over on a later frame; without it the failure goes
        // straight back, which the game's gateway defers to its next frame as well.
        if (done) {
            done(VideoResult::Failed);
        }
        return;
    }
    presenter_(std::move(done));
}

}  // namespace engine
