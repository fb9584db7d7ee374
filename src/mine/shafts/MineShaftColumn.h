#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "mine/scene/MineSceneBehaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace deadrock {

class CorridorController;

// The column of up to 30 shafts of the current mine. It creates shaft 1; every shaft that opens (bought,
// or restored from its saved level) makes the column add the next one, reveal the next tier, or place the
// barrier at a tier boundary, so a saved mine unfolds shaft by shaft. It keeps the saved level list one
// entry ahead of the open shafts and counts the open shafts for the scene.
class MineShaftColumn : public MineSceneBehaviour {
public:
    static constexpr float kShaftPitch = 3.3f;
    static constexpr float kFirstShaftOffset = 0.89f;
    static constexpr int kSortingBase = 50;
    static constexpr int32_t kTierSize = 5;
    static constexpr int32_t kMostShafts = 30;
    static constexpr float kRevealSeconds = 0.5f;
    static constexpr float kEffectSeconds = 1.0f;

    std::vector<engine::Handle<CorridorController>> shafts;
    engine::Handle<engine::SpriteRenderer> firstLayerSprite;
    engine::Handle<engine::SpriteRenderer> shaftDownSprite;
    engine::Handle<engine::SpriteRenderer> shaftBottomSprite;

    static MineShaftColumn* Instance() { return instance_.Get(); }

    CorridorController* AddShaft();
    void OnShaftOpened();
    void RevealTierAndAddShaft();
    void PlayTierReveal();
    void PlayLastShaftReveal();
    int32_t CountOpenShafts() const;
    bool IsRevealing() const { return revealRoutine_ != 0; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine TierReveal();
    engine::Routine ShaftReveal(engine::Handle<CorridorController> shaft);
    // A new reveal cuts the running one short: both effects go, a paid shaft still opens, a tier still
    // gets its next shaft.
    void FinishRunningReveal();

    inline static engine::Handle<MineShaftColumn> instance_;
    uint64_t revealRoutine_ = 0;
    engine::Handle<CorridorController> pendingUnlock_;
    bool pendingTierShaft_ = false;
};

}  // namespace deadrock
