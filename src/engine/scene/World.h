#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/CallbackList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/WorldSystem.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

// Points of the frame where other systems plug in (see World::Tick).
enum class FramePhase {
    FrameStart,       // after time advanced, before Start: input polling
    BeforeUpdate,     // after Start, before Update: the event system
    AfterUpdate,      // after Update, before routines: tweens
    AfterLateUpdate,  // after LateUpdate, before end-of-frame routines: drawing
    FrameEnd,         // after destroys and scene loads
};

// One engine instance: scenes, objects, time, routines and the frame driver. The game makes one and
// ticks it once per frame; tests make their own. World::Current() is the most recently created or ticked
// world, for game code that needs a global (FindObjectOfType).
class World {
public:
    using TemplateBuilder = std::function<void(GameObject&)>;
    using FrameHook = std::function<void()>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current() { return current_; }
    void MakeCurrent() { current_ = this; }

    // Runs one frame of `unscaledDeltaSeconds` real time.
    void Tick(double unscaledDeltaSeconds);
    bool IsInFrame() const { return inFrame_; }

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    RoutineScheduler& Routines() { return routines_; }
    SceneManager& Scenes() { return *scenes_; }

    // A new root object in the active scene, or a child of `parent`.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the frame; null and repeated calls are ignored.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Moves the object's root into the persistent scene, which single loads leave alone.
    void DontDestroyOnLoad(GameObject& object);

    void RegisterTemplate(std::string path, TemplateBuilder builder);
    bool HasTemplate(std::string_view path) const;
    // Every registered template path, in order.
    std::vector<std::string_view> TemplatePaths() const;
    // Builds a new object (named after the last part of the path) under `parent`, or as a root of the
    // active scene. An unknown path is logged and gives an empty handle.
    Handle<GameObject> InstantiateTemplate(std::string_view path, GameObject* parent = nullptr);
    template <class T>
    T* InstantiateTemplate(std::string_view path, GameObject* parent = nullptr) {
        GameObject* object = InstantiateTemplate(path, parent).Get();
        return object ? object->GetComponent<T>() : nullptr;
    }

    // Searches the persistent scene, then the loaded scenes in load order, depth-first. Objects waiting
    // to be destroyed are skipped.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;
    GameObject* FindObjectByName(std::string_view name, bool includeInactive = false) const;

    // The world's system of type T (its tweener, interface, render and event systems): made on first use
    // as T(World&), owned by the world and destroyed after every object. The one way to reach them:
    //     world.System<engine::Tweener>().Scale(...);
    template <class T>
    T& System();
    // The world's T if one was made; never makes one (safe while the world is torn down).
    template <class T>
    T* FindSystem() const;

    // Hooks of one phase run by `order` (lower first), then in the order they were added. A hook added
    // while its phase runs first runs in the next frame.
    CallbackToken AddFrameHook(FramePhase phase, FrameHook hook, int order = 0);
    bool RemoveFrameHook(CallbackToken token);

    // Calls `visit` for each object (active ones unless asked) until it returns false.
    template <class Visit>
    void VisitObjects(bool includeInactive, Visit&& visit) const;

private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;

    // Marks a stretch of game code being run: scene work asked for meanwhile waits until it returns.
    class DispatchScope {
    public:
        explicit DispatchScope(World& world) : world_(world) { ++world_.dispatchDepth_; }
        ~DispatchScope();
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        World& world_;
    };
    // Objects built within it get Awake/OnEnable when the outermost one ends.
    class ConstructionScope {
    public:
        explicit ConstructionScope(World& world) : world_(world) { ++world_.constructionDepth_; }
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        World& world_;
    };

    struct Hook {
        uint64_t id = 0;
        int order = 0;
        FrameHook callback;
        bool removed = false;
    };
    struct PendingDestroy {
        Handle<Object> target;
        bool isObject = false;
    };
    static constexpr size_t kPhaseCount = 5;

    void OnComponentAdded(Component& component);
    void AwakeComponent(Component& component);
    void DrainAwakes();
    void RefreshLive(Component& component);
    void RefreshActivity(GameObject& object);
    uint64_t StartRoutine(Routine routine, uint64_t ownerKey);

    void RunHooks(FramePhase phase);
    void RunStarts();
    void RunUpdates(bool late);
    void UpdateObject(GameObject& object, bool late);
    bool FlushDestroys();
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    static bool IsInDestroyedTree(const GameObject& object);

    template <class Visit>
    static bool VisitTree(GameObject& object, bool includeInactive, Visit& visit);
    // Every object of the tree, whatever its state; tolerates children added during the walk.
    template <class Visit>
    static void ForEachInTree(GameObject& object, Visit& visit);

    struct SystemEntry {
        const void* key = nullptr;
        std::unique_ptr<WorldSystem> system;
    };
    template <class T>
    static const void* SystemKey() {
        static const char key = 0;
        return &key;
    }

    inline static World* current_ = nullptr;

    // First member, so the systems are destroyed last, after the scenes and the hooks that use them.
    std::vector<SystemEntry> systems_;
    Time time_;
    RoutineScheduler routines_{time_};
    std::unique_ptr<SceneManager> scenes_;
    std::map<std::string, std::shared_ptr<TemplateBuilder>, std::less<>> templates_;
    std::array<std::vector<std::unique_ptr<Hook>>, kPhaseCount> hooks_;
    std::array<std::vector<std::unique_ptr<Hook>>, kPhaseCount> hooksToAdd_;
    std::array<bool, kPhaseCount> hooksRunning_{};
    uint64_t nextHookId_ = 1;
    std::vector<Handle<Component>> pendingStarts_;
    std::vector<Handle<Component>> pendingAwakes_;
    std::vector<PendingDestroy> pendingDestroys_;
    int dispatchDepth_ = 0;
    int constructionDepth_ = 0;
    bool drainingAwakes_ = false;
    bool inFrame_ = false;
    bool tearingDown_ = false;
};

template <class T>
T& World::System() {
    static_assert(std::is_base_of_v<WorldSystem, T>, "a world system derives from engine::WorldSystem");
    if (T* found = FindSystem<T>()) {
        return *found;
    }
    auto made = std::make_unique<T>(*this);
    T& system = *made;
    systems_.push_back(SystemEntry{SystemKey<T>(), std::move(made)});
    return system;
}

template <class T>
T* World::FindSystem() const {
    for (const SystemEntry& entry : systems_) {
        if (entry.key == SystemKey<T>()) {
            return static_cast<T*>(entry.system.get());
        }
    }
    return nullptr;
}

template <class Visit>
bool World::VisitTree(GameObject& object, bool includeInactive, Visit& visit) {
    if ((!includeInactive && !object.ActiveInHierarchy()) || object.IsDestroyPending()) {
        return true;
    }
    if (!visit(object)) {
        return false;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (!VisitTree(*object.GetChild(i), includeInactive, visit)) {
            return false;
        }
    }
    return true;
}

template <class Visit>
void World::ForEachInTree(GameObject& object, Visit& visit) {
    visit(object);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        ForEachInTree(*object.GetChild(i), visit);
    }
}

template <class Visit>
void World::VisitObjects(bool includeInactive, Visit&& visit) const {
    auto visitScene = [&](const Scene& scene) {
        for (size_t i = 0; i < scene.RootCount(); ++i) {
            if (!VisitTree(*scene.GetRoot(i), includeInactive, visit)) {
                return false;
            }
        }
        return true;
    };
    if (!visitScene(scenes_->PersistentScene())) {
        return;
    }
    for (size_t i = 0; i < scenes_->SceneCount(); ++i) {
        if (!visitScene(*scenes_->GetSceneAt(i))) {
            return;
        }
    }
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    T* result = nullptr;
    VisitObjects(includeInactive, [&result](GameObject& object) {
        result = object.GetComponent<T>();
        return result == nullptr;
    });
    return result;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> result;
    VisitObjects(includeInactive, [&result](GameObject& object) {
        for (T* found : object.GetComponents<T>()) {
            result.push_back(found);
        }
        return true;
    });
    return result;
}

// The same searches on the current world (nullptr / empty when there is none).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    World* world = World::Current();
    return world ? world->FindObjectOfType<T>(includeInactive) : nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    World* world = World::Current();
    return world ? world->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace engine
