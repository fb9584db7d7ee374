/*
 * Runs one shaft of the mine, from the boarded-up tunnel to a crew of miners at work. Bind gives
 * the shaft its number and column and has to come before Start, because the model and the save
 * entry are looked up by that number. Cash and gem purchases meet in BeginUnlock and finish in
 * CompleteUnlock, which opens the shaft and sets level 1; a saved shaft takes the same OpenShaft
 * and SetLevel steps from Start. SetLevel carries a level to the model, the sign and the save and
 * tops up the crew. Miners report back through OnWorkerDelivered, which decides whether they go
 * out again.
 */
#include "mine/shafts/CorridorController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/assets/ThemePaths.h"
#include "core/data/format/DoubleChecks.h"
#include "economy/CorridorModel.h"
#include "economy/MineModel.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/time/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Text.h"
#include "mine/elevator/ElevatorController.h"
#include "mine/hooks/IManagerSeat.h"
#include "mine/hooks/MineHooks.h"
#include "mine/hud/WorldLabel.h"
#include "mine/managers/ManagerCharacter.h"
#include "mine/managers/ManagerSeatTemplate.h"
#include "mine/scene/BalanceTables.h"
#include "mine/scene/MineArt.h"
#include "mine/scene/MineController.h"
#include "mine/scene/MineLayoutConstants.h"
#include "mine/scene/MineSprites.h"
#include "mine/shafts/AreaLevelButton.h"
#include "mine/shafts/AreaLevels.h"
#include "mine/shafts/CorridorWorker.h"
#include "mine/shafts/MineShaftColumn.h"
#include "mine/shafts/NewShaftSign.h"
#include "mine/upgrade/DialogUpgrade.h"
#include "mine/warehouse/WarehouseController.h"
#include "ui/dialogs/DialogController.h"
#include "ui/effects/SpriteFlipbook.h"
#include "ui/style/SkeletonSkinNames.h"
#include "ui/widgets/CurrencyLabel.h"

namespace deadrock {

namespace {

using L = MineLayoutConstants;

constexpr int32_t kBuyShaftStep = 0;
constexpr int32_t kTapMinerStep = 1;
constexpr int32_t kFirstUpgradeStep = 4;
constexpr int32_t kHireShaftManagerStep = 7;
constexpr int32_t kSecondShaftStep = 13;
constexpr int32_t kSkillStep = 20;
// Levels at which the shaft's look steps up. LevelLookIndex counts how many are reached, so each
// entry added here asks for one more sign frame, box frame and rock skin.
constexpr std::array<int32_t, 5> kLookThresholds{25, 100, 300, 500, 700};
constexpr double kRockSpriteSeconds = 5.0;
constexpr float kTiltDegrees = 20.0f;
constexpr float kTiltSeconds = 0.2f;
constexpr int32_t kMaxMiners = 1000;
// Centre of the tunnel picture (and of the closed shaft's boards), shaft-local.
constexpr float kTunnelX = 1.3f;
// The rock face's place before the walk distance moves it (its dug left edge 2.5 left of it).
constexpr float kRockFaceBaseX = 2.3f;

// Passes over an object that is missing or already in the wanted state, so the refresh methods can
// call it on every change.
void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

// Switches the whole game object that carries the component, not just the component. An empty
// handle is passed over.
template <class T>
void Show(const engine::Handle<T>& component, bool shown) {
    if (T* target = component.Get()) {
        Show(&target->GetGameObject(), shown);
    }
}

// Both signs hang on the shaft's root and not under Content, because they are on offer while
// Content is hidden. Their click actions are set in Start, their prices there and in
// RefreshSuperCashOffer.
NewShaftSign& BuildSign(engine::GameObject& root, const char* name, const char* sprite, float x) {
    engine::GameObject& object = root.CreateChild(name);
    object.GetTransform().SetLocalPosition({x, L::kSignHeight, 0.0f});
    auto& board = object.AddComponent<engine::SpriteRenderer>(sprite);
    board.SetSortingLayerName(kLayerMine);
    board.SetSortingOrder(30);
    object.AddComponent<engine::BoxCollider2D>(engine::Vec2{2.2f, 1.4f});
    auto& sign = object.AddComponent<NewShaftSign>();
    engine::Text& title =
        WorldLabel::Create(object, std::string(name) + "Title", {0.0f, 0.3f, 0.0f}, {260.0f, 60.0f}, 40.0f);
    sign.titleText = engine::Handle<engine::Text>(&title);
    engine::Text& price =
        WorldLabel::Create(object, std::string(name) + "Price", {0.0f, -0.25f, 0.0f}, {300.0f, 60.0f}, 40.0f);
    sign.priceLabel = engine::Handle<CurrencyLabel>(&price.GetGameObject().AddComponent<CurrencyLabel>());
    return sign;
}

}  // namespace

// ---- Template ----

void CorridorController::BuildTemplate(engine::GameObject& root) {
    // Sprites made here with an empty path get their picture later: the shaft segment and the
    // tunnel in Awake, the rock face in RandomizeRockSprite, the pile in Start.
    root.AddComponent<engine::SortingGroup>(0).SetSortingLayerName(kLayerMine);
    auto& shaft = root.AddComponent<CorridorController>();

    // Content holds what belongs to an open shaft. IsOpen reads its active flag, so switching this
    // object on or off also changes whether the shaft counts as open.
    engine::GameObject& open = root.CreateChild("Content");
    shaft.content = engine::Handle<engine::GameObject>(&open);
    // Shaft-local, floor at y 0: the elevator shaft's segment of this row, the tunnel, the rock face
    // (its dug side on its left edge, which the miners reach after their walk distance).
    shaft.shaftDownSprite = engine::Handle<engine::SpriteRenderer>(
        &MineSprites::AddSprite(open, "ShaftDown", "", {L::kCabinX, 1.28f, 0.0f}, -20));
    shaft.rockLayerSprite = engine::Handle<engine::SpriteRenderer>(
        &MineSprites::AddSprite(open, "RockLayer", "", {kTunnelX, 1.0f, 0.0f}, -15));
    engine::SpriteRenderer& face =
        MineSprites::AddSprite(open, "RockFace", "", {kRockFaceBaseX, 1.05f, 0.0f}, 0);
    shaft.rockFace = engine::Handle<engine::SpriteRenderer>(&face);
    engine::GameObject& workers = open.CreateChild("Workers");
    workers.GetTransform().SetLocalPosition({L::kMinersX, 0.0f, 0.0f});
    shaft.workersRoot = engine::Handle<engine::GameObject>(&workers);

    engine::SpriteRenderer& box =
        MineSprites::AddSprite(open, "StockBox", ThemePaths::kMineLevelBox, {L::kStockBoxX, 0.6f, 0.0f}, 5);
    auto& boxFrames = box.GetGameObject().AddComponent<SpriteFlipbook>();
    boxFrames.spriteRenderer = &box;
    shaft.stockBoxFlipbook = engine::Handle<SpriteFlipbook>(&boxFrames);
    shaft.pileSprite = engine::Handle<engine::SpriteRenderer>(
        &MineSprites::AddSprite(open, "Pile", "", {L::kStockBoxX + 0.75f, 0.3f, 0.0f}, 6));
    engine::Text& stock =
        WorldLabel::Create(box.GetGameObject(), "Stock", {0.0f, -0.7f, 0.0f}, {300.0f, 60.0f}, 40.0f);
    auto& stockLabel = stock.GetGameObject().AddComponent<CurrencyLabel>();
    shaft.stockLabel = engine::Handle<CurrencyLabel>(&stockLabel);

    engine::GameObject& sign = open.CreateChild("LevelButton");
    sign.GetTransform().SetLocalPosition({L::kStockBoxX, 1.75f, 0.0f});
    auto& signSprite = sign.AddComponent<engine::SpriteRenderer>(ThemePaths::kMineLevelSign);
    signSprite.SetSortingLayerName(kLayerUi);
    signSprite.SetSortingOrder(20);
    sign.AddComponent<engine::BoxCollider2D>(engine::Vec2{1.3f, 1.0f});
    auto& signFrames = sign.AddComponent<SpriteFlipbook>();
    signFrames.spriteRenderer = &signSprite;
    shaft.levelSignFlipbook = engine::Handle<SpriteFlipbook>(&signFrames);
    auto& level = sign.AddComponent<AreaLevelButton>();
    engine::GameObject& arrows = sign.CreateChild("Arrows");
    arrows.GetTransform().SetLocalPosition({0.8f, 0.0f, 0.0f});
    // The arrows stand at -0.22, 0 and 0.22, from bottom to top. AreaLevelButton shows the last
    // children first, so a single arrow is the top one.
    for (int i = 0; i < 3; ++i) {
        MineSprites::AddSprite(arrows, "Arrow" + std::to_string(i), MineArt::kLevelArrow,
                               {0.0f, 0.22f * static_cast<float>(i) - 0.22f, 0.0f}, 21, kLayerUi);
    }
    level.arrowHolder = engine::Handle<engine::GameObject>(&arrows);
    level.levelText = engine::Handle<engine::Text>(
        &WorldLabel::Create(sign, "LevelText", {0.0f, 0.0f, 0.0f}, {160.0f, 90.0f}, 32.0f));
    shaft.levelButton = engine::Handle<AreaLevelButton>(&level);

    engine::GameObject& rockA = open.CreateChild("RockA");
    rockA.GetTransform().SetLocalPosition({2.6f, 0.0f, 0.0f});
    shaft.rockSkeletonA = engine::Handle<engine::SkeletonAnimation>(
        &MineSprites::AddSkeleton(rockA, "Skeletons/RockDecoration", 2, kLayerMine));
    engine::GameObject& rockB = open.CreateChild("RockB");
    rockB.GetTransform().SetLocalPosition({4.4f, 0.0f, 0.0f});
    shaft.rockSkeletonB = engine::Handle<engine::SkeletonAnimation>(
        &MineSprites::AddSkeleton(rockB, "Skeletons/RockDecoration", 2, kLayerMine));

    engine::GameObject& seat = open.CreateChild("ManagerSeat");
    seat.GetTransform().SetLocalPosition({-3.3f, 0.0f, 0.0f});
    shaft.manager = engine::Handle<engine::Component>(&ManagerSeatTemplate::BuildCorridorSeat(seat, shaft));
    // The seat starts hidden. Start shows it for every shaft but the first, whose seat waits until
    // SetLevel sees a level above 1.
    seat.SetActive(false);

    engine::GameObject& extra = root.CreateChild("ContentExtra");
    shaft.contentExtra = engine::Handle<engine::GameObject>(&extra);
    MineSprites::AddSprite(extra, "NumberPlate", MineArt::kShaftNumber, {-3.2f, 1.2f, 0.0f}, 35);
    shaft.shaftNumberLabel = engine::Handle<engine::Text>(
        &WorldLabel::Create(extra, "Number", {-3.2f, 1.2f, 0.0f}, {100.0f, 60.0f}, 44.0f));

    // The boards are drawn at order 25, below the signs at 30, so a sign that overlaps them stays
    // in front.
    engine::GameObject& cover = root.CreateChild("ClosedCover");
    cover.GetTransform().SetLocalPosition({kTunnelX, 1.0f, 0.0f});
    auto& boards = cover.AddComponent<engine::SpriteRenderer>(MineArt::kClosedCover);
    boards.SetSortingLayerName(kLayerMine);
    boards.SetSortingOrder(25);
    shaft.closedCover = engine::Handle<engine::GameObject>(&cover);
    shaft.cashSign =
        engine::Handle<NewShaftSign>(&BuildSign(root, "CashSign", MineArt::kNewShaftSign, L::kCashSignX));
    shaft.superCashSign = engine::Handle<NewShaftSign>(
        &BuildSign(root, "SuperCashSign", MineArt::kNewShaftSignGem, L::kSuperCashSignX));
}

// ---- Binding and entry ----

void CorridorController::Awake() {
    // The pictures set here depend only on the save's continent, not on the shaft's number, so
    // they do not need Bind.
    MineSceneBehaviour::Awake();
    const int32_t continent = static_cast<int32_t>(CurrentContinentOfSave());
    if (engine::SpriteRenderer* layer = rockLayerSprite.Get()) {
        layer->SetSprite(ThemePaths::LayerRockSpritePath(continent));
    }
    if (engine::SpriteRenderer* down = shaftDownSprite.Get()) {
        down->SetSprite(ThemePaths::ShaftDownSpritePath(continent));
    }
    RandomizeRockSprite();
}

// Ties the shaft to its row in the save and to its column. The number counts from 1; Model and
// SavedLevel treat anything lower as no shaft.
void CorridorController::Bind(int32_t shaftNumber, MineShaftColumn& column) {
    shaftNumber_ = shaftNumber;
    column_ = engine::Handle<MineShaftColumn>(&column);
    managerStartDelay = 0.0f;
    const MineSavegame* mine = DataManager::Instance().CurrentMine();
    // Only a bought shaft with a saved manager gets a delay, a whole number of units from 0 to 4.
    // ArrangeMiners adds it to each miner's own start delay, so it has to be known before the
    // first miner is spawned.
    if (SavedLevel() >= 1 && mine != nullptr && mine->GetCorridorManagerSavegame(shaftNumber) != nullptr) {
        managerStartDelay =
            MineLayoutConstants::kStartDelayUnit * static_cast<float>(engine::Random::Current().Range(0, 5));
    }
    // A bought shaft looks closed too until Start has read its level and called OpenShaft.
    ShowClosedLook();
}

void CorridorController::ShowClosedLook() {
    Show(closedCover.Get(), true);
    Show(content.Get(), false);
    Show(contentExtra.Get(), false);
}

// Looked up afresh on each call and null while the controller, its mine or the shaft's number is
// missing, so callers have to test the result.
CorridorModel* CorridorController::Model() {
    MineController* controller = GetMineController();
    MineModel* mine = controller != nullptr ? controller->Model() : nullptr;
    return mine != nullptr && shaftNumber_ > 0 ? mine->GetCorridor(shaftNumber_) : nullptr;
}

// The handle holds a plain component, so the seat's interface is reached by a cast, which gives
// null for an empty handle and for a component that is no seat.
IManagerSeat* CorridorController::Seat() const {
    return dynamic_cast<IManagerSeat*>(manager.Get());
}

bool CorridorController::IsManaged() const {
    IManagerSeat* seat = Seat();
    return seat != nullptr && !seat->IsVacant();
}

// Null for an empty handle, which Show accepts as nothing to do.
engine::GameObject* CorridorController::ObjectOf(const engine::Handle<engine::Component>& component) const {
    engine::Component* target = component.Get();
    return target != nullptr ? &target->GetGameObject() : nullptr;
}

// Shaft n is stored at index n - 1. A list too short for this shaft reads as 0, not bought. A
// negative entry is returned as it is, and Start relies on that to find and reset it.
int32_t CorridorController::SavedLevel() const {
    const MineSavegame* mine = DataManager::Instance().CurrentMine();
    if (mine == nullptr || shaftNumber_ < 1 ||
        static_cast<size_t>(shaftNumber_) > mine->CorridorLevel.size()) {
        return 0;
    }
    return mine->CorridorLevel[static_cast<size_t>(shaftNumber_ - 1)];
}

// Content's own flag decides, and opened_ stands in only when there is no Content. While a
// purchase is being revealed this is still false, which is why the unlock methods test unlocking_
// as well.
bool CorridorController::IsOpen() const {
    engine::GameObject* open = content.Get();
    return open != nullptr ? open->ActiveSelf() : opened_;
}

void CorridorController::Start() {
    MineSceneBehaviour::Start();
    // The click actions hold a handle and not a bare pointer, so a click that arrives after the
    // shaft is gone finds nothing and does nothing.
    engine::Handle<CorridorController> self(this);
    if (AreaLevelButton* level = levelButton.Get()) {
        level->clickAction = [self] {
            if (CorridorController* shaft = self.Get()) {
                shaft->OpenUpgradeDialog();
            }
        };
    }
    if (NewShaftSign* sign = cashSign.Get()) {
        sign->clickAction = [self] {
            if (CorridorController* shaft = self.Get()) {
                shaft->UnlockWithCash();
            }
        };
    }
    if (NewShaftSign* sign = superCashSign.Get()) {
        sign->clickAction = [self] {
            if (CorridorController* shaft = self.Get()) {
                shaft->UnlockWithSuperCash();
            }
        };
        if (CurrencyLabel* price = sign->priceLabel.Get()) {
            price->SetResourceType(ResourceType::SuperCash);
        }
    }
    if (CurrencyLabel* stock = stockLabel.Get()) {
        stock->SetResourceType(CurrentCashType());
    }
    if (NewShaftSign* sign = cashSign.Get(); sign != nullptr && sign->priceLabel.Get() != nullptr) {
        sign->priceLabel.Get()->SetResourceType(CurrentCashType());
    }
    miners.clear();
    // The price has to be on the sign before the refresh calls below: RefreshUpgradeState compares
    // cash with it and RefreshSuperCashOffer works the gem price out from it.
    if (CorridorModel* model = Model(); model != nullptr && cashSign.Get() != nullptr) {
        cashSign.Get()->SetPrice(model->UpgradeCostStat().Value(), true);
    }
    // The pile stays hidden until the first delivery shows it.
    Show(pileSprite, false);
    if (engine::Text* number = shaftNumberLabel.Get()) {
        number->SetText(std::to_string(shaftNumber_));
    }
    // The first shaft's seat is held back here and appears with level 2, in SetLevel.
    if (shaftNumber_ != 1) {
        Show(ObjectOf(manager), true);
    }
    // Both flipbooks need their frames before OpenShaft runs further down, because ApplyLevelLook
    // picks a frame from them.
    if (SpriteFlipbook* sign = levelSignFlipbook.Get()) {
        sign->LoadFrames(ThemePaths::kMineLevelSign);
    }
    if (SpriteFlipbook* box = stockBoxFlipbook.Get()) {
        box->LoadFrames(ThemePaths::kMineLevelBox);
    }
    MineController* controller = GetMineController();
    if (engine::SpriteRenderer* pile = pileSprite.Get(); pile != nullptr && controller != nullptr) {
        const std::vector<std::string> piles = ThemePaths::PileSprites(controller->MineralName());
        if (!piles.empty()) {
            pile->SetSprite(piles.front());
        }
    }
    if (GameController* game = Controller()) {
        game->CashChangedEarly.Add([this] { RefreshUpgradeState(); }, *this);
        // The gem offer listens to two sources: the gem balance decides whether it is affordable,
        // and the income, subscribed to below, decides its price.
        game->SuperCashChangedEarly.Add([this] { RefreshSuperCashOffer(); }, *this);
        game->CollectiblesChanged.Add([this] { ApplyWorkerSkins(); }, *this);
    }
    if (controller != nullptr) {
        controller->incomeChangedCallbacks.Add([this] { RefreshSuperCashOffer(); }, *this);
    }
    RefreshUpgradeState();
    RefreshSuperCashOffer();
    // One miner exists even in a closed shaft, so that OpenShaft has a miner to point its hint at.
    // UpdateRockFacePosition comes after the spawn and hands that miner the computed walking
    // distance.
    SpawnWorker();
    PlaceRockMaterials();
    UpdateRockFacePosition();

    const int32_t saved = SavedLevel();
    // SavedLevel gives 0 when the mine or the entry is missing, so a negative value means that
    // both exist and the entry can be written directly.
    if (saved < 0) {
        // A damaged entry: the shaft was not bought.
        DataManager::Instance().CurrentMine()->CorridorLevel[static_cast<size_t>(shaftNumber_ - 1)] = 0;
    }
    // The shaft is opened before its level is set, so that the refresh inside SetLevel takes the
    // branch for open shafts and updates the level button instead of the cash sign.
    if (saved > 0) {
        OpenShaft();
        SetLevel(saved);
        RestoreManager();
    }
    const MineSavegame* mine = DataManager::Instance().CurrentMine();
    // The hint to buy shows only on the first shaft while its saved level is 0. An entry reset
    // from a negative value just above counts as well.
    if (shaftNumber_ == 1 && mine != nullptr && !mine->CorridorLevel.empty() && mine->CorridorLevel[0] == 0) {
        MineHooks::ShowStep(kBuyShaftStep, cashSign.Get() ? &cashSign.Get()->GetGameObject() : nullptr, false,
                            1.0f, true, 1.2f);
    }
}

void CorridorController::Update() {
    MineSceneBehaviour::Update();
    const double now = GetTime().RealtimeSinceStartup();
    // The waiting time runs from the moment the flag was last raised, not from the last change of
    // picture. Raised at 10 s and used up at 12 s, it comes back on the first update after 15 s.
    if (!rockSpriteReady_ && now - rockSpriteReadySince_ > kRockSpriteSeconds) {
        rockSpriteReady_ = true;
        rockSpriteReadySince_ = now;
    }
}

// ---- Opening ----

void CorridorController::OpenShaft() {
    // Start and CompleteUnlock both lead here. The flag keeps the column from being told twice
    // about the same shaft.
    if (opened_) {
        return;
    }
    opened_ = true;
    Show(closedCover.Get(), false);
    Show(content.Get(), true);
    Show(contentExtra.Get(), true);
    Show(cashSign, false);
    Show(superCashSign, false);
    if (CorridorModel* model = Model()) {
        model->IsOpen = true;
    }
    if (MineShaftColumn* column = column_.Get()) {
        column->OnShaftOpened();
    }
    ApplyLevelLook();
    const MineSavegame* mine = DataManager::Instance().CurrentMine();
    // The hint to tap a miner is for a shaft that still needs tapping: no elevator level yet, no
    // current manager for this shaft, and a first miner that exists.
    if (mine != nullptr && mine->ElevatorLevel == 0 &&
        mine->CorridorCurrentManager.count(shaftNumber_) == 0 && !miners.empty() &&
        miners.front().Get() != nullptr) {
        MineHooks::ShowStep(kTapMinerStep, &miners.front().Get()->GetGameObject(), false, 1.7f, true, 1.3f,
                            {0.0f, 80.0f, 0.0f});
    }
}

void CorridorController::UnlockWithCash() {
    // One purchase per shaft: a tap while the reveal runs (or on an open shaft) pays nothing.
    if (IsOpen() || unlocking_) {
        return;
    }
    CorridorModel* model = Model();
    if (model == nullptr) {
        return;
    }
    // The amount charged comes from the model at the moment of the tap, not from the text on the
    // sign.
    const double price = model->UpgradeCostStat().Value();
    // Both hints are completed before the payment is tried, so a tap without enough cash ends them
    // too.
    MineHooks::CompleteStep(kBuyShaftStep);
    MineHooks::CompleteStep(kSecondShaftStep);
    if (SpendCurrentCash(price)) {
        BeginUnlock();
    }
}

void CorridorController::UnlockWithSuperCash() {
    if (IsOpen() || unlocking_ || superCashSign.Get() == nullptr) {
        return;
    }
    engine::Handle<CorridorController> self(this);
    BuyWithSuperCash(superCashSign.Get()->GetPrice(), PurchaseMode::UnlockShaft, [self] {
        // The confirmation may come after the scene went; the shaft is reached by handle.
        if (CorridorController* shaft = self.Get()) {
            shaft->OnSuperCashUnlockPaid();
        }
    });
}

void CorridorController::OnSuperCashUnlockPaid() {
    // Checked again because time may pass between the tap and the payment, and the cash sign could
    // have started or finished the unlock meanwhile.
    if (IsOpen() || unlocking_) {
        return;
    }
    MineShaftColumn* column = column_.Get();
    const int32_t open = column != nullptr ? column->CountOpenShafts() : 0;
    // The two numbers are joined as text, not added: currentMine 2 with 3 open shafts ends in
    // 2003. The count is taken before BeginUnlock, while this shaft is still closed.
    MineHooks::LogAnalyticsEvent("use_super_cash_to_buy_shaft_tier_" +
                                 std::to_string(DataManager::Instance().savegame.currentMine * 100) +
                                 std::to_string(open));
    BeginUnlock();
}

// unlocking_ goes up before anything else and stays up until CompleteUnlock clears it, so further
// taps on either sign start no second purchase during the reveal. Without a column there is no
// reveal to wait for, and the unlock finishes at once.
void CorridorController::BeginUnlock() {
    unlocking_ = true;
    MineHooks::PlayEffect(kUnlockSound);
    Show(closedCover.Get(), false);
    Show(cashSign, false);
    Show(superCashSign, false);
    if (MineShaftColumn* column = column_.Get()) {
        column->PlayLastShaftReveal();
    } else {
        CompleteUnlock();
    }
}

// Ends the reveal. If the shaft was opened in the meantime, only the flag is cleared, because
// going on would set its level back to 1.
void CorridorController::CompleteUnlock() {
    if (opened_) {
        unlocking_ = false;
        return;
    }
    OpenShaft();
    // The level starts at 1 everywhere: model, level sign and save.
    SetLevel(1);
    RestoreManager();
    RefreshUpgradeState();
    RefreshSuperCashOffer();
    unlocking_ = false;
}

// SetLevel calls this each time the first shaft is set to a level above 9, so every step has to
// bear repetition.
void CorridorController::RevealSecondArea() {
    MineController* controller = GetMineController();
    if (controller != nullptr) {
        if (ElevatorController* elevator = controller->elevator.Get()) {
            elevator->ShowLevelButton();
        }
        if (WarehouseController* warehouse = controller->warehouse.Get()) {
            warehouse->ShowLevelButton();
        }
    }
    MineShaftColumn* column = column_.Get();
    // Only a column with at most one shaft gets another, so repeated calls stop at the second
    // shaft.
    if (column != nullptr && column->shafts.size() <= 1) {
        column->AddShaft();
    }
}

// ---- Offers and upgrades ----

void CorridorController::RefreshSuperCashOffer() {
    DataManager& hub = DataManager::Instance();
    NewShaftSign* sign = superCashSign.Get();
    if (sign == nullptr) {
        return;
    }
    const double continentIdle = hub.CurrentContinentIdleCash();
    // Without a cash sign there is no cash price to convert, and without positive idle income
    // there is nothing to divide by. In both cases the gem sign is hidden.
    const bool offered = !IsOpen() && !unlocking_ && DoubleChecks::IsPositive(hub.CurrentMineIdleCash()) &&
                         DoubleChecks::IsPositive(continentIdle) && cashSign.Get() != nullptr;
    if (!offered) {
        Show(&sign->GetGameObject(), false);
        return;
    }
    // The gem price grows more slowly than the cash price. A cash price of 10000 times the
    // continent's idle income gives 10000 to the power 0.79, about 1445, times 0.09 = 130.09, so
    // 130 gems before the lower limit is applied.
    const double gems = std::floor(std::pow(cashSign.Get()->GetPrice() / continentIdle, 0.79) * 0.09);
    // The order of the arguments matters: if gems is not a number, std::max returns its first
    // argument, so the bad value reaches the isfinite test below instead of turning into the
    // minimum price.
    const double price = std::max(gems, kMinGemPrice);
    if (!std::isfinite(price) || price >= kMaxGemPrice) {
        Show(&sign->GetGameObject(), false);
        return;
    }
    Show(&sign->GetGameObject(), true);
    sign->SetPrice(price, false);
    const bool affordable = HasEnoughSuperCash(price);
    sign->SetAffordable(affordable);
    if (affordable) {
        MineHooks::FlashSprite(sign->GetGameObject().GetComponent<engine::SpriteRenderer>());
    } else {
        MineHooks::StopSpriteFlash(sign->GetGameObject().GetComponent<engine::SpriteRenderer>());
    }
}

void CorridorController::RefreshUpgradeState() {
    DataManager& hub = DataManager::Instance();
    const SavegameData& save = hub.savegame;
    const double cash = hub.CurrentCash();
    CorridorModel* model = Model();
    // An open shaft updates its level button and the early hints; a closed one updates its cash
    // sign. Cash changes lead here, so both branches have to allow for being run again and again.
    if (IsOpen()) {
        const int32_t affordable = model != nullptr ? model->LevelsAffordable(cash) : 0;
        if (AreaLevelButton* level = levelButton.Get()) {
            level->SetAffordableLevels(affordable);
        }
        // The hints below are for the first shaft while mineUnlocked is still 0. The arrows above
        // have been updated by then for any open shaft.
        if (save.mineUnlocked != 0 || shaftNumber_ != 1 || model == nullptr) {
            return;
        }
        if (affordable > 0 && model->Level == 1) {
            MineHooks::ShowStep(kFirstUpgradeStep,
                                levelButton.Get() ? &levelButton.Get()->GetGameObject() : nullptr, false,
                                1.0f, true, 1.2f);
            MineHooks::FlashSprite(
                levelButton.Get() ? levelButton.Get()->GetGameObject().GetComponent<engine::SpriteRenderer>()
                                  : nullptr);
        }
        const MineSavegame* mine = hub.CurrentMine();
        // The hint to hire waits until no shaft manager has been hired, the shaft has left level 1
        // and the first hire price is covered.
        if (mine != nullptr && mine->CorridorManagerOrder == 0 && model->Level != 1 &&
            HasEnoughCurrentCash(BalanceTables::ShaftHirePrices[0])) {
            MineHooks::ShowStep(kHireShaftManagerStep, ObjectOf(manager), false, 1.8f, true, 1.3f,
                                {0.0f, 80.0f, 0.0f});
        }
        return;
    }
    NewShaftSign* sign = cashSign.Get();
    if (sign == nullptr) {
        return;
    }
    const bool affordable = cash >= sign->GetPrice();
    sign->SetAffordable(affordable);
    auto* sprite = sign->GetGameObject().GetComponent<engine::SpriteRenderer>();
    if (affordable) {
        MineHooks::FlashSprite(sprite);
    } else {
        MineHooks::StopSpriteFlash(sprite);
    }
    const MineSavegame* mine = hub.CurrentMine();
    // Shown once in this object's life, since cash changes would otherwise bring it back each
    // time. The size test comes before the read of entry 1, which a short save list may not have.
    if (affordable && !secondShaftTipShown_ && save.mineUnlocked == 0 && shaftNumber_ == 2 &&
        mine != nullptr && mine->CorridorLevel.size() > 1 && mine->CorridorLevel[1] == 0) {
        secondShaftTipShown_ = true;
        MineHooks::ShowStep(kSecondShaftStep, &sign->GetGameObject(), false, 1.0f, true, 1.2f);
    }
}

void CorridorController::SetLevel(int32_t level) {
    CorridorModel* model = Model();
    // Without a model there is no upper limit, and the level is only raised to at least 1. The
    // inner max keeps the limits in order for std::clamp, which needs the lower one not to exceed
    // the upper.
    const int32_t maxLevel = model != nullptr ? std::max(1, model->MaxLevel()) : std::max(1, level);
    // A saved level outside 1..max (a damaged save) is kept within the table and written back.
    const int32_t applied = std::clamp(level, 1, maxLevel);
    if (model != nullptr) {
        model->Level = applied;
    }
    if (AreaLevelButton* button = levelButton.Get()) {
        button->SetLevel(applied);
    }
    if (MineSavegame* mine = DataManager::Instance().CurrentMine(); mine != nullptr && shaftNumber_ > 0) {
        // Entries added to reach this shaft are 0, meaning not bought. Setting shaft 3 in a list
        // of one entry makes it three long and leaves shaft 2 closed.
        if (mine->CorridorLevel.size() < static_cast<size_t>(shaftNumber_)) {
            mine->CorridorLevel.resize(static_cast<size_t>(shaftNumber_), 0);
        }
        mine->CorridorLevel[static_cast<size_t>(shaftNumber_ - 1)] = applied;
    }
    // Income is refreshed after the model has its new level. The refresh of the button and hints
    // follows and reads the same level.
    if (MineController* controller = GetMineController()) {
        controller->RefreshIncome();
    }
    RefreshUpgradeState();
    // kMaxMiners caps what the worker stat may ask for. Miners are only added here, so a lower
    // level leaves the present crew as it is.
    const int32_t wanted = model != nullptr ? std::min(model->WorkerCountStat().Value(), kMaxMiners) : 1;
    while (static_cast<int32_t>(miners.size()) < wanted) {
        SpawnWorker();
    }
    // Level 2 of the first shaft brings out the manager seats of the shaft, the elevator and the
    // warehouse together. A saved level above 1 does the same on loading, because Start also goes
    // through SetLevel.
    if (shaftNumber_ == 1 && applied > 1) {
        if (IManagerSeat* seat = Seat()) {
            seat->ShowSeat();
        }
        if (MineController* controller = GetMineController()) {
            if (ElevatorController* elevator = controller->elevator.Get()) {
                elevator->ShowManagerSeat();
            }
            if (WarehouseController* warehouse = controller->warehouse.Get()) {
                warehouse->ShowManagerSeat();
            }
        }
    }
    if (shaftNumber_ == 1 && applied > 9) {
        RevealSecondArea();
    }
    // Comes after the spawning so that new miners get the walking distance of the new level along
    // with the old ones.
    UpdateRockFacePosition();
    ApplyLevelLook();
}

// arealevels::Buy returns the level to reach, or 0 when nothing can be bought, and in that case
// the level is left untouched. It does not set the level itself, and no cash is charged on this
// path.
void CorridorController::BuyLevels(int32_t n) {
    if (const int32_t level = arealevels::Buy(Model(), levelButton.Get(), n); level > 0) {
        SetLevel(level);
    }
}

void CorridorController::OpenUpgradeDialog() {
    MineHooks::CompleteStep(kFirstUpgradeStep);
    DialogController* dialogs = MineHooks::Dialogs();
    DialogBase* dialog = dialogs != nullptr ? dialogs->GetShaftUpgradeDialog() : nullptr;
    // The dialog is fetched without naming a shaft, so it has to be told the number before it is
    // shown.
    if (auto* upgrade = dynamic_cast<DialogUpgrade*>(dialog)) {
        upgrade->shaftNumber = shaftNumber_;
    }
    MineHooks::ShowDialog(dialog, "upgrade dialog of shaft " + std::to_string(shaftNumber_));
}

// Counts the thresholds reached: level 24 gives 0, level 120 gives 2 (25 and 100), and 700 or more
// gives 5. Without a model the level counts as 1.
int32_t CorridorController::LevelLookIndex() const {
    // The cast is needed because Model is not const: the lookup of the controller behind it fills
    // a cache.
    CorridorController* self = const_cast<CorridorController*>(this);
    CorridorModel* model = self->Model();
    const int32_t level = model != nullptr ? model->Level : 1;
    return static_cast<int32_t>(std::count_if(kLookThresholds.begin(), kLookThresholds.end(),
                                              [level](int32_t t) { return level >= t; }));
}

void CorridorController::ApplyLevelLook() {
    const int32_t k = LevelLookIndex();
    if (SpriteFlipbook* sign = levelSignFlipbook.Get()) {
        sign->ShowFrame(k);
    }
    if (SpriteFlipbook* box = stockBoxFlipbook.Get()) {
        box->ShowFrame(k);
    }
    // Frames count from 0 but skins are named from 1, so level 120 shows frame 2 and skin "3".
    const std::string skin = std::to_string(k + 1);
    for (const auto& rock : {rockSkeletonA, rockSkeletonB}) {
        if (engine::SkeletonAnimation* skeleton = rock.Get()) {
            skeleton->GetSkeleton().SetSkin(skin);
        }
    }
}

// ---- Miners ----

void CorridorController::SpawnWorker() {
    CorridorModel* model = Model();
    CorridorWorker* miner = InstantiateTemplateComponent<CorridorWorker>(CorridorWorker::kTemplate);
    if (miner == nullptr || model == nullptr) {
        return;
    }
    engine::GameObject& object = miner->GetGameObject();
    object.SetParent(workersRoot.Get() != nullptr ? workersRoot.Get() : &GetGameObject(), false);
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The miner is counted first, so the count minus one is its own index: the third miner gets 2.
    model->AddMiner();
    miner->Bind(*this, model->MinerCount() - 1);
    miner->walkDistance = walkDistance_;
    miners.emplace_back(miner);
    // The whole crew is arranged again, because each miner's offset and drawing order depend on
    // how many there are.
    ArrangeMiners();
    ApplyWorkerSkins();
}

void CorridorController::ArrangeMiners() {
    const int32_t m = static_cast<int32_t>(miners.size());
    for (int32_t i = 0; i < m; ++i) {
        CorridorWorker* miner = miners[static_cast<size_t>(i)].Get();
        if (miner == nullptr) {
            continue;
        }
        // Miners spread to alternate sides of the first one. With four miners q is 0, 1, 1, 2, and
        // the offsets come to 0, 0.1, -0.1 and 0.2; dividing by the crew size keeps a large crew
        // within about the same width.
        const int32_t q = (i + 1) / 2;
        miner->offsetX = static_cast<float>(q) * (i % 2 == 1 ? 0.4f : -0.4f) / static_cast<float>(m);
        // Each miner sets out half a second after the one before, on top of the shaft's own delay
        // from Bind.
        miner->startDelay = 0.5f * static_cast<float>(i) + managerStartDelay;
        // Earlier miners are drawn in front: four miners get orders 14, 13, 12 and 11. The first
        // also keeps its full colour while those behind it are dimmed.
        MineSprites::SetSkeletonOrder(miner->GetGameObject(), 10 + m - i);
        if (engine::SkeletonAnimation* skeleton = miner->GetSkeletonComponent()) {
            skeleton->SetColor(i == 0 ? engine::Color::White() : engine::Color(0.8f, 0.8f, 0.8f, 1.0f));
        }
    }
}

void CorridorController::UpdateRockFacePosition() {
    engine::SpriteRenderer* face = rockFace.Get();
    if (face == nullptr) {
        return;
    }
    engine::Transform& transform = face->GetTransform();
    // The face's own local x, remembered once (a flag, not a zero test: 0 is a position like any other).
    if (!rockFaceBaseSet_) {
        rockFaceBaseSet_ = true;
        rockFaceBaseX_ = transform.LocalPosition().x;
    }
    CorridorModel* model = Model();
    const float walk = model != nullptr ? static_cast<float>(model->WalkDistance()) : 0.0f;
    // One unit is the shortest walk and each step of the model's distance adds an eighth of a
    // unit, so a distance of 8 makes two units. The face and the miners share this value; changed
    // for only one of them, the miners would stop short of the rock or walk into it.
    const float d = walk * MineLayoutConstants::kRockFaceUnit * 0.125f + MineLayoutConstants::kRockFaceUnit;
    walkDistance_ = d;
    transform.SetLocalPosition({d + rockFaceBaseX_ - 1.0f, transform.LocalPosition().y, 0.0f});
    for (const auto& handle : miners) {
        if (CorridorWorker* miner = handle.Get()) {
            miner->walkDistance = d;
        }
    }
}

void CorridorController::ApplyWorkerSkins() {
    const int32_t index = SkinNames::WorkerSkinIndex(DataManager::Instance().savegame.currentCorridorCard);
    const std::string_view skin = SkinNames::WorkerSkins[static_cast<size_t>(index)];
    // The skin also decides the tool: indexes 0 to 3 smash, 4 to 6 dig, and 7 upwards drill.
    const char* dig = index < 4 ? "smash" : index < 7 ? "dig" : "drill";
    for (const auto& handle : miners) {
        CorridorWorker* miner = handle.Get();
        if (miner == nullptr) {
            continue;
        }
        miner->ApplySkin(skin);
        // Each spawn runs this over the whole crew, so miners whose tool stays the same must not
        // have their animation started again.
        if (miner->digAnimation == dig) {
            continue;
        }
        // A miner at the rock face goes on digging with the new tool; the trip's timing stays.
        miner->digAnimation = dig;
        if (miner->state == MinerState::Digging) {
            miner->Play(dig, true);
        }
    }
}

void CorridorController::StartMiners() {
    // The flag covers a whole round of work, so tapping again during it does nothing.
    // OnWorkerDelivered clears it.
    if (minersBusy) {
        return;
    }
    minersBusy = true;
    for (const auto& handle : miners) {
        if (CorridorWorker* miner = handle.Get(); miner != nullptr && !miner->isWorking) {
            miner->StartWork();
        }
    }
}

void CorridorController::OnWorkerDelivered(CorridorWorker& miner, double amount) {
    if (CurrencyLabel* stock = stockLabel.Get()) {
        // A negative amount counts as 0, so a delivery cannot lower the stock shown.
        stock->AddAmount(std::max(amount, 0.0));
    }
    Show(pileSprite, true);
    if (MineController* controller = GetMineController()) {
        if (ElevatorController* elevator = controller->elevator.Get()) {
            elevator->Unlock();
        }
    }
    if (IsManaged()) {
        miner.WalkToRockFace();
        // With a manager the first miner sets the pace: on its delivery the flag is dropped,
        // because StartMiners would otherwise return at once, and any miner standing idle, such as
        // one hired since, is sent out.
        if (!miners.empty() && miners.front().Get() == &miner) {
            minersBusy = false;
            StartMiners();
        }
        return;
    }
    // Without a manager the round ends with the last miner, and only then can a new one be
    // started. The delivering miner is tested too, so its own isWorking has to be down by now for
    // the round to end.
    const bool anyWorking = std::any_of(miners.begin(), miners.end(), [](const auto& handle) {
        return handle.Get() != nullptr && handle.Get()->isWorking;
    });
    if (!anyWorking) {
        minersBusy = false;
    }
}

void CorridorController::TiltStockBox(float duration) {
    SpriteFlipbook* box = stockBoxFlipbook.Get();
    if (box == nullptr) {
        return;
    }
    engine::Transform& transform = box->GetTransform();
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    // A tilt still running would turn the same transform at the same time, so it is stopped before
    // the new one begins.
    tweens.KillTweensOf(transform);
    engine::Sequence sequence = tweens.CreateSequence();
    sequence.Append(tweens.LocalRotate(transform, kTiltDegrees, kTiltSeconds));
    if (duration > kTiltSeconds) {
        sequence.AppendInterval(duration - kTiltSeconds);
    }
    sequence.Append(tweens.LocalRotate(transform, 0.0f, kTiltSeconds));
}

// ---- Manager ----

void CorridorController::RestoreManager() {
    // Does nothing when the save has no manager for this shaft, so a newly bought shaft can go
    // through it as well.
    MineSavegame* mine = DataManager::Instance().CurrentMine();
    const ManagerSavegame* saved = mine != nullptr ? mine->GetCorridorManagerSavegame(shaftNumber_) : nullptr;
    IManagerSeat* seat = Seat();
    if (saved != nullptr && seat != nullptr) {
        seat->RestoreFromSave(*saved);
    }
}

void CorridorController::ApplyManagerSkill() {
    MineHooks::CompleteStep(kSkillStep);
    // The cast goes to ManagerCharacter and not to the seat interface, because the manager's table
    // row is read from there. Without a row no bonus is set.
    const auto* seat = dynamic_cast<const ManagerCharacter*>(manager.Get());
    if (CorridorModel* model = Model(); model != nullptr && seat != nullptr && seat->managerRow) {
        model->SetEffectBonus(seat->managerRow->effect, seat->managerRow->id);
    }
}

void CorridorController::ClearManagerSkill() {
    if (CorridorModel* model = Model()) {
        model->ResetEffectBonus();
    }
}

// ---- Rock face ----

void CorridorController::RandomizeRockSprite() {
    // Changes the picture only while the flag is up, and uses the flag up even when the face is
    // missing or the continent has no pictures. Update raises it again.
    if (!rockSpriteReady_) {
        return;
    }
    rockSpriteReady_ = false;
    engine::SpriteRenderer* face = rockFace.Get();
    if (face == nullptr) {
        return;
    }
    const std::vector<std::string> bases =
        ThemePaths::ResourceBaseSprites(static_cast<int32_t>(CurrentContinentOfSave()));
    if (!bases.empty()) {
        // Range leaves out its upper bound for whole numbers, so the size can be passed as it is
        // and the last picture can still be drawn.
        face->SetSprite(
            bases[static_cast<size_t>(engine::Random::Current().Range(0, static_cast<int>(bases.size())))]);
    }
}

void CorridorController::PlaceRockMaterials() {
    engine::SpriteRenderer* face = rockFace.Get();
    MineController* controller = GetMineController();
    if (face == nullptr || controller == nullptr) {
        return;
    }
    const float s = static_cast<float>(shaftNumber_);
    // Deeper shafts have darker rock: shaft 10 gets 0.8, and from shaft 50 on the value stays at
    // 0.
    const float grey = std::max(0.0f, 1.0f - 0.02f * s);
    face->SetColor(engine::Color(grey, grey, grey, 1.0f));
    const float low = 0.1f + 0.001f * s;
    const float high = 0.15f + 0.001f * s;
    engine::Random& random = engine::Random::Current();
    for (int32_t r = 0; r < 3; ++r) {
        // Each of the three rows gets base + 3 or base + 4 pieces: 3 or 4 in shaft 1, 5 or 6 in
        // shaft 7, where base is 2.
        const int32_t base = shaftNumber_ / 3;
        const int32_t k = random.Range(base + 3, base + 5);
        for (int32_t i = 0; i < k; ++i) {
            engine::GameObject& material = controller->SpawnMineMaterial();
            material.SetParent(&face->GetGameObject(), false);
            if (auto* sprite = material.GetComponent<engine::SpriteRenderer>()) {
                sprite->SetSortingLayerName(kLayerMine);
                // Added to the order the piece already has, so that pieces made up with different
                // orders keep their sequence.
                sprite->SetSortingOrder(sprite->SortingOrder() + 40);
            }
            engine::Transform& transform = material.GetTransform();
            transform.SetLocalRotationZ(static_cast<float>(random.Range(0, 360)));
            const float scale = random.Range(low, high);
            transform.SetLocalScale({scale, scale, 1.0f});
            const float kf = static_cast<float>(k);
            // Pieces step evenly along the row with a random shift. In shaft 1 with four pieces
            // the steps are 1.0 wide from -1.899, each shifted by 0.5 to 1.2. With at least three
            // pieces, 2 / k is at most 0.67, so the lower limit stays below 1.2.
            const float x = (0.1f + 0.001f * s - 2.0f) + 4.0f * static_cast<float>(i) / kf +
                            random.Range(2.0f / kf, 1.2f);
            // The rows keep apart: the random drop of up to 0.22 is half the row spacing of 0.44,
            // giving bands from -0.55 to -0.33, -0.11 to 0.11 and 0.33 to 0.55.
            const float y = 0.44f * static_cast<float>(r) - 0.33f - random.Range(0.0f, 0.22f);
            transform.SetLocalPosition({x, y, 0.0f});
        }
    }
}

}  // namespace deadrock
