/*
 * Starts a coroutine that waits kTravelSeconds and then asks the scene manager for "Mine".
 */
#include "app/MineTravelScreen.h"

#include "engine/scene/World.h"

namespace deadrock {

void MineTravelScreen::Start() {
    StartRoutine(Travel());
}

engine::Routine MineTravelScreen::Travel() {
    co_await engine::WaitSeconds(kTravelSeconds);
    GetWorld().Scenes().LoadScene("Mine");
}

}  // namespace deadrock
