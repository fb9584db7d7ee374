/*
 * Runs a manager seat: who sits there, the skill cycle of Ready, Active and Cooldown, and the taps
 * on it. The seat keeps only an order id and looks the record up through FindRecord, which each
 * area supplies. One saved tick, HireTime, drives both timed phases: SetSkillState stamps it on
 * activation and clears it on Ready, and Update measures from it each frame. RestoreFromSave sets
 * the key, then the row, then the occupancy, then the skill, and the later steps rely on the
 * earlier ones.
 */
#include "mine/managers/ManagerCharacter.h"

#include <cmath>
#include <string>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/format/BigNumberFormatter.h"
#include "engine/io/Log.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "mine/hooks/MineHooks.h"
#include "ui/style/IconCatalog.h"
#include "ui/style/SkeletonSkinNames.h"
#include "ui/widgets/UIHelpers.h"
#include "ui/widgets/WorldButton.h"

namespace deadrock {

namespace {

constexpr engine::Color kCooldownTint{0.6f, 0.6f, 0.6f, 1.0f};

IResearchEffects* Research() {
    GameController* controller = GameBehaviour::Controller();
    return controller != nullptr ? controller->ResearchSkillEffects() : nullptr;
}

void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace

void ManagerCharacter::Start() {
    AnimatedCharacter::Start();
    if (WorldButton* button = skillButton.Get()) {
        // The button lives under the seat, but the action stays safe should it outlive it.
        button->clickAction = [self = engine::Handle<ManagerCharacter>(this)] {
            if (ManagerCharacter* seat = self.Get()) {
                seat->OnActivatePressed();
            }
        };
    }
}

void ManagerCharacter::ShowSeat() {
    GetGameObject().SetActive(true);
}

// The record is searched anew on each call and is null when the seat has no key or the area no
// longer holds that order id, so callers check it each time.
ManagerSavegame* ManagerCharacter::Record() {
    return recordKey_ ? FindRecord(*recordKey_) : nullptr;
}

const ManagerSavegame* ManagerCharacter::Record() const {
    return recordKey_ ? FindRecord(*recordKey_) : nullptr;
}

// Seconds the skill stays active, from the table row and the area's research bonus. The bonus is
// fetched on each call, so a change in research also alters a phase that is already running.
double ManagerCharacter::ActiveDuration() const {
    if (!managerRow) {
        return 0.0;
    }
    const IResearchEffects* research = Research();
    const double bonus = research != nullptr ? research->ManagerDurationBonus(AreaKind()) : 0.0;
    return managerRow->activateTime * ManagerSkillClock::BonusFactor(bonus);
}

double ManagerCharacter::CooldownDuration() const {
    if (!managerRow) {
        return 0.0;
    }
    const IResearchEffects* research = Research();
    const double reduction = research != nullptr ? research->ManagerCooldownReduction(AreaKind()) : 0.0;
    return managerRow->cooldownTime * ManagerSkillClock::ReductionFactor(reduction);
}

ManagerSkillClock::Reading ManagerCharacter::ReadSkill() const {
    const ManagerSavegame* record = Record();
    if (record == nullptr) {
        return {};
    }
    return ManagerSkillClock::Read(record->HireTime, engine::Clock::Current().NowTicks(), ActiveDuration(),
                                   CooldownDuration());
}

// Fractions are cut off, so 59.9 shows as 59, and NaN, infinite or negative input shows as 0. The
// text is rebuilt only when the whole second changes, as Update calls this each frame.
void ManagerCharacter::ShowCountdown(double seconds) {
    const int32_t whole = std::isfinite(seconds) && seconds > 0.0 ? static_cast<int32_t>(seconds) : 0;
    if (whole == shownCountdown_) {
        return;
    }
    shownCountdown_ = whole;
    if (engine::Text* label = countdownLabel.Get()) {
        label->SetText(BigNumberFormatter::FormatDuration(whole));
    }
}

// Enters a state and sets up its visuals and its saved tick. A silent change stores the state and
// hides both button and countdown, but leaves animation, color and record as they are.
void ManagerCharacter::SetSkillState(ManagerSkillState state, bool silent) {
    skillState = state;
    const bool ready = state == ManagerSkillState::Ready;
    if (WorldButton* button = skillButton.Get()) {
        button->GetGameObject().SetActive(ready && !silent);
    }
    if (engine::Text* label = countdownLabel.Get()) {
        label->GetGameObject().SetActive(!ready && !silent);
    }
    if (silent) {
        return;
    }
    const int32_t rank = managerRow ? managerRow->rarity : 1;
    Play(state == ManagerSkillState::Active ? SkeletonSkinNames::AuraWave(rank) : std::string_view("idle"),
         true);
    if (engine::SkeletonAnimation* skeleton = GetSkeletonComponent()) {
        skeleton->SetColor(state == ManagerSkillState::Cooldown ? kCooldownTint : engine::Color::White());
    }
    ManagerSavegame* record = Record();
    // No whole second is ever -1, so the next ShowCountdown is sure to write its text, even if the
    // number equals the last one shown.
    shownCountdown_ = -1;
    if (state == ManagerSkillState::Active) {
        if (record != nullptr) {
            record->HireTime = engine::Clock::Current().NowTicks();
        }
        ShowCountdown(ActiveDuration());
    } else if (state == ManagerSkillState::Cooldown) {
        // The start tick is left alone here: Update counts the cooldown from the activation, with
        // the active time taken off.
        ShowCountdown(CooldownDuration());
    } else if (record != nullptr) {
        record->HireTime = 0;
    }
}

// Seating expects the key and the row to be set already, and it clears the record's start tick by
// entering Ready. Vacating drops both first, so the record itself is not changed.
void ManagerCharacter::SetVacant(bool vacant) {
    isVacant = vacant;
    Show(vacantMark.Get(), vacant);
    Show(occupiedMark.Get(), !vacant);
    // The old routine is stopped before a new one may start, so seating twice in a row does not
    // leave two of them waving.
    StopWave();
    if (vacant) {
        recordKey_.reset();
        managerRow.reset();
        SetSkillState(ManagerSkillState::Ready, true);
        return;
    }
    SetSkillState(ManagerSkillState::Ready, false);
    GetGameObject().SetActive(true);
    waveRoutine_ = StartRoutine(WaveRoutine());
}

void ManagerCharacter::AssignManager(const ManagerEntity::Param& row) {
    managerRow = row;
    if (ManagerSavegame* record = Record()) {
        record->ManagerId = row.id;
    }
    ApplySkin(SkeletonSkinNames::ManagerSkin(row.rarity));
    if (WorldButton* button = skillButton.Get()) {
        if (auto* sprite = button->GetGameObject().GetComponent<engine::SpriteRenderer>()) {
            sprite->SetSprite(IconCatalog::GetEffectIcon(row.effect, true));
        }
    }
}

// Seats the manager of a saved record and resumes its skill where the clock now puts it.
void ManagerCharacter::RestoreFromSave(const ManagerSavegame& saved) {
    recordKey_ = saved.OrderId;
    ManagerSavegame* record = Record();
    const ManagerEntity::Param* row = DataManager::Instance().FindManager(saved.ManagerId);
    if (record == nullptr || row == nullptr) {
        // Hiring only makes ids of the table; a damaged save may not: the seat stays vacant.
        engine::LogWarning("manager seat (area {}): record {} with manager id {} not seated", AreaKind(),
                           saved.OrderId, saved.ManagerId);
        SetVacant(true);
        return;
    }
    const int64_t now = engine::Clock::Current().NowTicks();
    // The start must be read before SetVacant(false) below, which sets the record's tick to 0.
    const int64_t start = ManagerSkillClock::SaneStart(record->HireTime, now);
    AssignManager(*row);
    SetVacant(false);
    if (start != 0) {
        const ManagerSkillClock::Reading reading =
            ManagerSkillClock::Read(start, now, ActiveDuration(), CooldownDuration());
        if (reading.state != ManagerSkillState::Ready) {
            SetSkillState(reading.state, false);
        }
        if (ManagerSavegame* again = Record()) {
            // A skill restored as active counts from its first start.
            again->HireTime = start;
        }
    }
}

bool ManagerCharacter::CanActivate() const {
    // Requiring Ready also turns down a second press, since the first has already moved the state
    // to Active.
    return !isVacant && managerRow.has_value() && Record() != nullptr &&
           skillState == ManagerSkillState::Ready;
}

bool ManagerCharacter::ActivateSkill() {
    if (!CanActivate()) {
        return false;
    }
    SetSkillState(ManagerSkillState::Active, false);
    RefreshCards();
    if (GameController* controller = Controller()) {
        controller->RaiseCashChanged();
    }
    return true;
}

// The sound plays for each press, even when ActivateSkill then refuses.
void ManagerCharacter::OnActivatePressed() {
    MineHooks::PlayEffect(kActivateSound);
    ActivateSkill();
}

void ManagerCharacter::RefreshCards() {
    // The cards refresh themselves from the seat each frame; nothing to push while they are not built.
}

void ManagerCharacter::Update() {
    AnimatedCharacter::Update();
    ManagerSavegame* record = Record();
    if (record == nullptr || record->HireTime == 0) {
        return;
    }
    const int64_t now = engine::Clock::Current().NowTicks();
    // A start later than the present, as after the clock was set back, would give a negative
    // elapsed time and a countdown longer than the phase. The phase is counted from now instead.
    if (record->HireTime > now) {
        record->HireTime = now;
    }
    // A restored skill whose phases have both run out still carries its old tick while Ready; it
    // is cleared here.
    if (skillState == ManagerSkillState::Ready) {
        record->HireTime = 0;
        return;
    }
    const double elapsed = engine::ElapsedSecondsSince(record->HireTime, now);
    const double active = ActiveDuration();
    double remaining = 0.0;
    ManagerSkillState next = ManagerSkillState::Ready;
    if (skillState == ManagerSkillState::Active) {
        remaining = active - elapsed;
        next = ManagerSkillState::Cooldown;
    } else {
        // Elapsed time includes the active phase. With 60 s active and 300 s cooldown, 100 s after
        // the start, 300 - (100 - 60) leaves 260 s.
        remaining = CooldownDuration() - (elapsed - active);
    }
    if (remaining >= 0.0) {
        ShowCountdown(remaining);
    } else {
        // One phase ends per frame at most. After a long gap an active skill first enters
        // Cooldown, and the next frame finds that over too and goes to Ready.
        SetSkillState(next, false);
    }
}

engine::Routine ManagerCharacter::WaveRoutine() {
    while (true) {
        co_await engine::WaitSeconds(static_cast<double>(engine::Random::Current().Range(3, 5)));
        // The seat may have been vacated during the wait, so this is checked before anything is
        // played.
        if (isVacant) {
            co_return;
        }
        const int32_t rank = managerRow ? managerRow->rarity : 1;
        // The state is read after each wait, so the wave fits the skill at that moment, and the
        // matching idle is queued behind it.
        if (skillState == ManagerSkillState::Active) {
            Play(SkeletonSkinNames::AuraWave(rank), false);
            Queue(SkeletonSkinNames::AuraIdle(rank), true);
        } else {
            Play("wave", false);
            Queue("idle", true);
        }
    }
}

void ManagerCharacter::StopWave() {
    if (waveRoutine_ != 0) {
        StopRoutine(waveRoutine_);
        waveRoutine_ = 0;
    }
}

void ManagerCharacter::OnPointerDown(engine::PointerEventData&) {
    pointerLeft_ = false;
}

void ManagerCharacter::OnPointerExit(engine::PointerEventData&) {
    pointerLeft_ = true;
}

void ManagerCharacter::OnPointerUp(engine::PointerEventData& event) {
    // The step is reported before the checks below, so it counts even when the release opens no
    // dialog.
    MineHooks::CompleteStep(kSeatTapStep);
    // A press that slid off the seat stays cancelled until the next press, even if the pointer
    // comes back. A release over UI is ignored as well.
    if (pointerLeft_ || UIHelpers::IsPointerOverUIAt(GetWorld(), event.position)) {
        return;
    }
    OpenManagersDialog();
}

}  // namespace deadrock
