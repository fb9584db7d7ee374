#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"
#include "mine/scene/MineSceneBehaviour.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace deadrock {

class AreaLevelButton;
class CorridorModel;
class CorridorWorker;
class CurrencyLabel;
class IManagerSeat;
class MineShaftColumn;
class NewShaftSign;
class SpriteFlipbook;

// One mine shaft of the column: closed with its two offers, or open with its miners, rock face, stock box
// and level button. It opens itself when bought (cash or gems) or restored from a saved level, applies
// levels and their gem rewards, keeps its miners, and takes their loads into its stock.
class CorridorController : public MineSceneBehaviour {
public:
    static constexpr const char* kTemplate = "Prefabs/Mine/CorridorLevel";
    static constexpr const char* kUnlockSound = "Audios/Effect/mohammo";
    static constexpr double kMaxGemPrice = 10000.0;
    static constexpr double kMinGemPrice = 10.0;

    // Template references.
    engine::Handle<engine::Component> manager;  // an IManagerSeat
    engine::Handle<CurrencyLabel> stockLabel;
    engine::Handle<AreaLevelButton> levelButton;
    engine::Handle<engine::GameObject> workersRoot;
    engine::Handle<SpriteFlipbook> levelSignFlipbook;
    engine::Handle<SpriteFlipbook> stockBoxFlipbook;
    engine::Handle<engine::SpriteRenderer> pileSprite;
    engine::Handle<engine::Text> shaftNumberLabel;
    engine::Handle<engine::SpriteRenderer> rockFace;
    engine::Handle<engine::SpriteRenderer> shaftDownSprite;
    engine::Handle<engine::SpriteRenderer> rockLayerSprite;
    engine::Handle<engine::GameObject> closedCover;
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::GameObject> contentExtra;
    engine::Handle<NewShaftSign> cashSign;
    engine::Handle<NewShaftSign> superCashSign;
    engine::Handle<engine::SkeletonAnimation> rockSkeletonA;
    engine::Handle<engine::SkeletonAnimation> rockSkeletonB;

    std::vector<engine::Handle<CorridorWorker>> miners;
    bool minersBusy = false;
    float managerStartDelay = 0.0f;

    static void BuildTemplate(engine::GameObject& root);

    void Bind(int32_t shaftNumber, MineShaftColumn& column);
    int32_t ShaftNumber() const { return shaftNumber_; }
    bool IsOpen() const;
    bool IsUnlocking() const { return unlocking_; }
    // The shaft's model in the controller's current mine model; null without one.
    CorridorModel* Model();
    IManagerSeat* Seat() const;
    bool IsManaged() const;
    // The saved level (0 when the list is missing or too short).
    int32_t SavedLevel() const;

    // Applies a level, kept within 1..the model's maximum; the saved entry follows.
    void SetLevel(int32_t level);
    // Applies n bought levels with their gem reward; stops at the maximum.
    void BuyLevels(int32_t n);
    void OpenUpgradeDialog();
    void UnlockWithCash();
    void UnlockWithSuperCash();
    void OnSuperCashUnlockPaid();
    void BeginUnlock();
    void CompleteUnlock();
    void OpenShaft();
    void RevealSecondArea();
    void RefreshUpgradeState();
    void RefreshSuperCashOffer();
    void ApplyLevelLook();
    int32_t LevelLookIndex() const;

    void SpawnWorker();
    void ArrangeMiners();
    void UpdateRockFacePosition();
    void ApplyWorkerSkins();
    void StartMiners();
    void OnWorkerDelivered(CorridorWorker& miner, double amount);
    void TiltStockBox(float duration);
    void RestoreManager();
    void ApplyManagerSkill();
    void ClearManagerSkill();
    void RandomizeRockSprite();
    void PlaceRockMaterials();
    float WalkDistance() const { return walkDistance_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowClosedLook();
    engine::GameObject* ObjectOf(const engine::Handle<engine::Component>& component) const;

    engine::Handle<MineShaftColumn> column_;
    int32_t shaftNumber_ = 0;
    bool unlocking_ = false;
    bool opened_ = false;
    bool secondShaftTipShown_ = false;
    bool rockSpriteReady_ = true;
    double rockSpriteReadySince_ = 0.0;
    bool rockFaceBaseSet_ = false;
    float rockFaceBaseX_ = 0.0f;
    float walkDistance_ = 0.0f;
};

}  // namespace deadrock
