#include "app/StartupSequence.h"

#include "engine/io/CloudStore.h"
#include "engine/scene/World.h"

namespace deadrock {

void StartupSequence::Start() {
    if (cloud_ != nullptr) {
        cloud_->Initialise();
    }
    GetWorld().Scenes().LoadScene("Init", engine::LoadSceneMode::Additive);
    StartRoutine(EnterMine());
}

engine::Routine StartupSequence::EnterMine() {
    co_await engine::WaitSeconds(kMineDelaySeconds);
    GetWorld().Scenes().LoadScene("Mine");
}

}  // namespace deadrock
