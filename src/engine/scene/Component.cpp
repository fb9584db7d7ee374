/*
 * Passes a component's requests on to its object and world, which holds the routines and carries
 * out destruction. gameObject_ is set only on attaching, so a component's constructor must not use
 * these calls.
 */
#include "engine/scene/Component.h"

#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

Transform& Component::GetTransform() const {
    return gameObject_->GetTransform();
}

World& Component::GetWorld() const {
    return gameObject_->GetWorld();
}

const Time& Component::GetTime() const {
    return gameObject_->GetWorld().GetTime();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    GetWorld().RefreshLive(*this);
}

uint64_t Component::StartRoutine(Routine routine) {
    // An empty routine gives 0 without a log line, unlike the refusal below.
    if (!routine.Valid()) {
        return 0;
    }
    if (!gameObject_->ActiveInHierarchy() || destroying_) {
        LogWarning("A routine cannot start on \"{}\": the object is inactive or being destroyed",
                   gameObject_->Name());
        return 0;
    }
    // The owner key is what lets StopAllRoutines end just this component's routines.
    return GetWorld().StartRoutine(std::move(routine), RoutineOwnerKey());
}

bool Component::StopRoutine(uint64_t id) {
    return GetWorld().Routines().Stop(id);
}

void Component::StopAllRoutines() {
    GetWorld().Routines().StopAll(RoutineOwnerKey());
}

void Component::Destroy() {
    GetWorld().Destroy(this);
}

}  // namespace engine
