/*
 * Grows the mine downwards one shaft at a time and decides what follows each opening: another
 * shaft at once, or a barrier at the tier marker. Start adds the first shaft, and OnShaftOpened
 * carries on from there. The two reveals are routines that play an effect first and do the real
 * work, an unlock or a new shaft, after a wait. Until then pendingUnlock_ or pendingTierShaft_
 * records what is still owed, so FinishRunningReveal can settle it if another reveal cuts in.
 */
#include "mine/shafts/MineShaftColumn.h"

#include <algorithm>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/assets/ThemePaths.h"
#include "economy/MineModel.h"
#include "engine/io/Log.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "mine/background/MineTierBackground.h"
#include "mine/background/ShaftBuildEffects.h"
#include "mine/background/TierMarker.h"
#include "mine/hooks/MileStoneBarrier.h"
#include "mine/scene/BalanceTables.h"
#include "mine/scene/MineController.h"
#include "mine/shafts/CorridorController.h"

namespace deadrock {

void MineShaftColumn::Awake() {
    MineSceneBehaviour::Awake();
    instance_ = engine::Handle<MineShaftColumn>(this);
    const int32_t continent = static_cast<int32_t>(CurrentContinentOfSave());
    if (engine::SpriteRenderer* sprite = shaftDownSprite.Get()) {
        sprite->SetSprite(ThemePaths::ShaftDownSpritePath(continent));
    }
    if (engine::SpriteRenderer* sprite = shaftBottomSprite.Get()) {
        sprite->SetSprite(ThemePaths::ShaftDownEndSpritePath(continent));
    }
    if (engine::SpriteRenderer* sprite = firstLayerSprite.Get()) {
        sprite->SetSprite(ThemePaths::FirstLayerSpritePath(continent));
    }
}

void MineShaftColumn::Start() {
    MineSceneBehaviour::Start();
    // The elevator asks the column how many shafts are open; once the column is gone (or the model was
    // rebuilt for another scene) the answer falls back to the saved levels.
    if (MineController* controller = GetMineController()) {
        if (MineModel* model = controller->Model()) {
            engine::Handle<MineShaftColumn> self(this);
            // The mine's index is fixed now, because currentMine may name another mine by the time
            // the model calls the provider.
            const int32_t order = DataManager::Instance().savegame.currentMine;
            model->SetOpenShaftCountProvider([self, order] {
                if (MineShaftColumn* column = self.Get()) {
                    return column->CountOpenShafts();
                }
                GameController* game = GameBehaviour::Controller();
                MineModel* current = game != nullptr ? game->GetMineModel(order) : nullptr;
                return current != nullptr ? current->ShaftCount() : 0;
            });
        }
    }
    AddShaft();
}

// Appends a closed or restored shaft below the last one. At kMostShafts, or when the template
// yields no controller, it returns null and leaves both the list and the save untouched.
CorridorController* MineShaftColumn::AddShaft() {
    const int32_t k = static_cast<int32_t>(shafts.size());
    if (k >= kMostShafts) {
        return nullptr;
    }
    CorridorController* shaft =
        InstantiateTemplateComponent<CorridorController>(CorridorController::kTemplate);
    if (shaft == nullptr) {
        return nullptr;
    }
    engine::GameObject& object = shaft->GetGameObject();
    object.SetParent(&GetGameObject(), false);
    // Slot k lies k pitches below the first shaft: k = 0 sits at -kFirstShaftOffset, k = 2 two
    // pitches further down.
    object.GetTransform().SetLocalPosition(
        {0.0f, -kShaftPitch * static_cast<float>(k) - kFirstShaftOffset, 0.0f});
    if (auto* group = object.GetComponent<engine::SortingGroup>()) {
        group->SetSortingOrder(kSortingBase - k);
    }
    object.SetActive(true);
    // Shaft numbers start at 1, so list slot 0 is shaft 1.
    shaft->Bind(k + 1, *this);
    shafts.emplace_back(shaft);
    if (MineSavegame* mine = DataManager::Instance().CurrentMine()) {
        // Saved levels are kept; only a shaft new to the save gets an entry. With five entries, k
        // = 2 adds nothing and k = 5 appends a sixth with level 0.
        if (mine->CorridorLevel.size() < static_cast<size_t>(k + 1)) {
            mine->CorridorLevel.push_back(0);
        }
    }
    return shaft;
}

// Expects the opened shaft to be the last in the list, as c, the number of shafts built, stands
// for its number in the choices below.
void MineShaftColumn::OnShaftOpened() {
    const int32_t c = static_cast<int32_t>(shafts.size());
    if (engine::SpriteRenderer* bottom = shaftBottomSprite.Get()) {
        engine::Vector3 position = bottom->GetTransform().LocalPosition();
        // The bottom piece moves one pitch per opening, so this must run once for each opened
        // shaft.
        position.y -= kShaftPitch;
        bottom->GetTransform().SetLocalPosition(position);
    }
    const MineSavegame* mine = DataManager::Instance().CurrentMine();
    const int32_t saved = mine != nullptr ? static_cast<int32_t>(mine->CorridorLevel.size()) : 0;
    if (c == 1 && saved > c) {
        // A saved mine with more shafts: the next one comes now, not only through the first shaft's
        // second-area reveal (which a second mine or a sold manager can skip).
        AddShaft();
    } else if (c >= 2 && c <= kMostShafts - 1) {
        // Less than one barrier hour after shaft c means there is no barrier to wait for.
        if (BalanceTables::BarrierHoursAt(c) < 1) {
            AddShaft();
        } else if (c < saved) {
            // The save already has an entry for the next shaft, for example c = 5 with six levels,
            // so the barrier was passed before and is skipped without an effect.
            RevealTierAndAddShaft();
        } else if (MineController* controller = GetMineController()) {
            if (MileStoneBarrier* barrier = controller->barrier.Get()) {
                // No shaft is added in this case; the barrier is set up and placed at the tier's
                // marker, and PlayTierReveal can add the shaft later.
                barrier->Configure(BalanceTables::BarrierHoursAt(c), BalanceTables::BarrierCostAt(c));
                MineTierBackground* background = controller->tierBackground.Get();
                if (TierMarker* marker =
                        background != nullptr ? background->Marker((c - 1) / kTierSize) : nullptr) {
                    barrier->GetTransform().SetPosition(marker->GetTransform().Position());
                }
            }
        }
    }
    if (MineController* controller = GetMineController()) {
        controller->RefreshHudButtons();
    }
}

void MineShaftColumn::RevealTierAndAddShaft() {
    // Taken before AddShaft, which raises the count and could move the integer division on to the
    // next tier. If kTierSize were 5, c = 5 would give marker 0 and c = 6 marker 1.
    const int32_t c = static_cast<int32_t>(shafts.size());
    if (MineController* controller = GetMineController()) {
        MineTierBackground* background = controller->tierBackground.Get();
        if (TierMarker* marker = background != nullptr ? background->Marker((c - 1) / kTierSize) : nullptr) {
            marker->GetGameObject().SetActive(false);
        }
    }
    AddShaft();
}

// Closed shafts are in the list but do not count: four shafts with the last one still closed give
// 3.
int32_t MineShaftColumn::CountOpenShafts() const {
    return static_cast<int32_t>(std::count_if(shafts.begin(), shafts.end(), [](const auto& handle) {
        return handle.Get() != nullptr && handle.Get()->IsOpen();
    }));
}

// Brings a reveal to its end state at once, so that starting another never loses a paid shaft or a
// passed barrier. With nothing running it merely hides the effects.
void MineShaftColumn::FinishRunningReveal() {
    if (revealRoutine_ != 0) {
        // Stopped first, or the routine could wake later and do the same work again. Stopped this
        // way it never reaches its own hiding of the effect, hence the calls below.
        StopRoutine(revealRoutine_);
        revealRoutine_ = 0;
    }
    MineController* controller = GetMineController();
    ShaftBuildEffects* effects = controller != nullptr ? controller->buildEffects.Get() : nullptr;
    if (effects != nullptr) {
        effects->HideShaftEffect();
        effects->HideTierEffect();
    }
    if (pendingTierShaft_) {
        // Cleared before the work, so a nested call finds nothing left to do; the unlock below
        // follows the same order.
        pendingTierShaft_ = false;
        RevealTierAndAddShaft();
    }
    if (CorridorController* paid = pendingUnlock_.Get()) {
        pendingUnlock_.Reset();
        paid->CompleteUnlock();
        if (controller != nullptr) {
            controller->OnShaftBought();
        }
    }
    // Also drops a handle whose shaft no longer exists.
    pendingUnlock_.Reset();
}

void MineShaftColumn::PlayTierReveal() {
    FinishRunningReveal();
    // Set after the old reveal is settled, as FinishRunningReveal would otherwise add this shaft
    // immediately and skip the effect.
    pendingTierShaft_ = true;
    revealRoutine_ = StartRoutine(TierReveal());
}

void MineShaftColumn::PlayLastShaftReveal() {
    FinishRunningReveal();
    if (shafts.empty()) {
        return;
    }
    // The last shaft is looked up only now, because finishing the previous reveal can append one.
    pendingUnlock_ = shafts.back();
    revealRoutine_ = StartRoutine(ShaftReveal(shafts.back()));
}

engine::Routine MineShaftColumn::TierReveal() {
    MineController* controller = GetMineController();
    ShaftBuildEffects* effects = controller != nullptr ? controller->buildEffects.Get() : nullptr;
    const int32_t c = static_cast<int32_t>(shafts.size());
    MineTierBackground* background = controller != nullptr ? controller->tierBackground.Get() : nullptr;
    TierMarker* marker = background != nullptr ? background->Marker((c - 1) / kTierSize) : nullptr;
    if (effects != nullptr) {
        if (engine::GameObject* effect = effects->tierEffect.Get(); effect != nullptr && marker != nullptr) {
            effect->GetTransform().SetPosition(marker->GetTransform().Position());
        }
        effects->PlayTierEffect();
    }
    co_await engine::WaitSeconds(kRevealSeconds);
    // From here on an interruption has only the effect left to hide; the shaft is no longer owed.
    pendingTierShaft_ = false;
    RevealTierAndAddShaft();
    co_await engine::WaitSeconds(kEffectSeconds);
    // Fetched again after the waits, since the pointers taken at the start may no longer be valid.
    if (MineController* now = GetMineController()) {
        if (ShaftBuildEffects* after = now->buildEffects.Get()) {
            after->HideTierEffect();
        }
    }
    // Zero means no routine is running, which is what FinishRunningReveal tests.
    revealRoutine_ = 0;
}

// Takes the handle by value, so the routine keeps its own copy across the waits and can check
// whether the shaft still exists.
engine::Routine MineShaftColumn::ShaftReveal(engine::Handle<CorridorController> shaft) {
    MineController* controller = GetMineController();
    ShaftBuildEffects* effects = controller != nullptr ? controller->buildEffects.Get() : nullptr;
    if (effects != nullptr) {
        if (engine::GameObject* effect = effects->shaftEffect.Get();
            effect != nullptr && shaft.Get() != nullptr) {
            effect->GetTransform().SetPosition(shaft.Get()->GetTransform().Position());
        }
        effects->PlayShaftEffect();
    }
    co_await engine::WaitSeconds(kRevealSeconds);
    // Reset before CompleteUnlock, so a reveal started from within that call does not complete the
    // same shaft twice.
    pendingUnlock_.Reset();
    if (CorridorController* bought = shaft.Get()) {
        bought->CompleteUnlock();
    }
    if (MineController* now = GetMineController()) {
        now->OnShaftBought();
    }
    co_await engine::WaitSeconds(kEffectSeconds);
    if (MineController* now = GetMineController()) {
        if (ShaftBuildEffects* after = now->buildEffects.Get()) {
            after->HideShaftEffect();
        }
    }
    revealRoutine_ = 0;
}

}  // namespace deadrock
