#pragma once

#include <cstdint>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class GameObject;
class Time;
class Transform;
class World;

// Base of every behaviour attached to a GameObject. Override the lifecycle steps you need:
//   Awake      once, when added, even to an inactive object (within a scene or template builder: once
//              the whole build is done)
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first Update, in the first frame after it first became active and enabled
//   Update     every frame while active and enabled
//   LateUpdate every frame after all Updates and the frame's routines
//   OnDisable  each time it stops being active and enabled (also before OnDestroy)
//   OnDestroy  once, when it or its object is destroyed (at the end of the frame of Destroy)
// Routines started here end when the component is destroyed or its object becomes inactive; disabling the
// component alone does not stop them. Include GameObject.h to use the templates below.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    const Time& GetTime() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake, on an object active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const { return live_; }
    bool HasStarted() const { return started_; }
    bool IsDestroyPending() const { return destroyPending_; }

    template <class T>
    T* GetComponent() const;

    // Runs the routine at once up to its first wait; returns its id, or 0 (and a log line) when the
    // object is inactive or the component is being destroyed.
    uint64_t StartRoutine(Routine routine);
    bool StopRoutine(uint64_t id);
    void StopAllRoutines();

    // Removes this component at the end of the frame.
    void Destroy();

    uint64_t RoutineOwnerKey() const { return HandleId().Packed(); }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyPending_ = false;
    bool destroying_ = false;
    bool destroyNotified_ = false;
};

}  // namespace engine
