#pragma once

// Objects, components and the frame, in short.
//
// A component:
//
//     class Spinner : public engine::Component {
//     public:
//         explicit Spinner(float degreesPerSecond) : speed_(degreesPerSecond) {}
//     protected:
//         void Start() override { StartRoutine(Pulse()); }
//         void Update() override {
//             auto& t = GetTransform();
//             t.SetLocalRotationZ(t.LocalRotationZ() + speed_ * GetTime().DeltaTime());
//         }
//     private:
//         engine::Routine Pulse() {
//             for (;;) {
//                 co_await engine::WaitSeconds(1.0);   // game time; engine::WaitRealSeconds for real time
//                 GetTransform().SetLocalScale({1.1f, 1.1f, 1.0f});
//                 co_await engine::WaitNextFrame();
//                 GetTransform().SetLocalScale(engine::Vector3::One());
//             }
//         }
//         float speed_;
//     };
//
//     engine::GameObject& wheel = world.CreateObject("Wheel");     // in the active scene
//     wheel.AddComponent<Spinner>(90.0f);                          // Awake (and OnEnable) run here
//
// Lifecycle: see Component.h. Destroy() (object or component) takes effect at the end of the frame;
// hold other objects through engine::Handle<T>, which reads empty once its target is gone. AddComponent
// returns a reference owned by the object; never keep a raw pointer past the frame.
//
// Scenes: register a builder by name, then load it:
//
//     world.Scenes().RegisterScene("Mine", [](engine::Scene& scene) {
//         scene.CreateObject("Camera").AddComponent<MineCamera>();
//     });
//     world.Scenes().LoadScene("Mine");                                      // single: others unloaded
//     world.Scenes().LoadScene("Init", engine::LoadSceneMode::Additive);
//     auto op = world.Scenes().LoadSceneAsync("LoadMine");                   // done on a later frame
//     op->OnCompleted([](engine::AsyncOperation&) { ... });
//     world.Scenes().sceneLoaded.Add([](engine::Scene& s, engine::LoadSceneMode) { ... }, *this);
//
// Inside a frame a load is carried out at the end of that frame. world.DontDestroyOnLoad(object) keeps
// an object (its root) across single loads. Templates ("Prefabs/...") are builders registered with
// world.RegisterTemplate(path, builder) and made with world.InstantiateTemplate(path, parent). Within a
// scene or template builder, Awake/OnEnable wait until the builder returns, so components can find their
// siblings in Awake.
//
// Callback lists (CallbackList.h): list.Add(fn, *this) binds the subscription to this component, so it
// ends when the component is destroyed.
//
// The frame (World::Tick): time, FrameStart hooks, Starts, BeforeUpdate hooks (event system), Update,
// AfterUpdate hooks (tweens), routines, LateUpdate, AfterLateUpdate hooks (drawing), end-of-frame routines,
// deferred destroys, scene loads, FrameEnd hooks. Plug a system in with
//     world.AddFrameHook(engine::FramePhase::AfterUpdate, [&] { tweens.Step(world.GetTime()); });
// World::Current() is the world of the running game (tests make their own).

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;
class World;

// A node of the scene tree: a name, a tag, an active flag, a Transform, child objects and components.
// It is owned by its parent, or by its scene when it is a root.
class GameObject : public Object {
public:
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    World& GetWorld() const { return world_; }
    Scene* GetScene() const { return scene_; }

    GameObject* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    // A descendant by a path of child names ("Frame/Close"); nullptr when any step is missing.
    GameObject* FindChild(std::string_view path) const;
    GameObject& CreateChild(std::string name);

    // Moves this object under `parent` (nullptr: a root of its scene). With worldPositionStays the world
    // position, z rotation and scale are kept. Refused (false, logged) when it would make a cycle.
    bool SetParent(GameObject* parent, bool worldPositionStays = true);
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);  // clamped to the last place
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Calls f(T&) on each component of that type in order. A component f adds may or may not be seen.
    template <class T, class F>
    void ForEachComponent(F&& f) const;
    // Self first, then the descendants depth-first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then the parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    size_t ComponentCount() const { return components_.size(); }
    Component* GetComponentAt(size_t index) const {
        return index < components_.size() ? components_[index].get() : nullptr;
    }

    // Destroys this object and its descendants at the end of the frame.
    void Destroy();
    bool IsDestroyPending() const { return destroyPending_; }

private:
    friend class World;
    friend class Scene;
    friend class SceneManager;

    GameObject(World& world, Scene* scene, GameObject* parent, std::string name);
    void AttachComponent(std::unique_ptr<Component> component);
    // Takes the component out of the list; the caller lets it go.
    std::unique_ptr<Component> DetachComponent(Component& component);
    std::vector<std::unique_ptr<GameObject>>& OwnerList() const;
    void SetSceneRecursive(Scene* scene);

    template <class T, class Visit>
    static bool VisitComponentsInChildren(const GameObject& object, bool includeInactive, Visit& visit);

    // What a search by type found here. The UI walks ask every element for the same few types each frame,
    // and a dynamic_cast over all of its components was most of their cost. Forgotten whenever a
    // component is added or removed.
    struct TypeLookup {
        const void* type = nullptr;
        void* first = nullptr;  // the first match, as a T*
        size_t count = 0;       // matches in all
    };
    template <class T>
    struct TypeKey {
        static constexpr char id = 0;
    };
    template <class T>
    TypeLookup LookUp() const;

    World& world_;
    Scene* scene_;
    GameObject* parent_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool destroying_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    mutable std::vector<TypeLookup> lookups_;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AttachComponent(std::move(component));
    return added;
}

template <class T>
GameObject::TypeLookup GameObject::LookUp() const {
    const void* key = &TypeKey<std::remove_cv_t<T>>::id;
    for (const TypeLookup& entry : lookups_) {
        if (entry.type == key) {
            return entry;
        }
    }
    TypeLookup entry;
    entry.type = key;
    for (const auto& component : components_) {
        if (T* typed = dynamic_cast<T*>(component.get())) {
            if (entry.count++ == 0) {
                entry.first = const_cast<void*>(static_cast<const void*>(typed));
            }
        }
    }
    lookups_.push_back(entry);
    return entry;
}

template <class T>
T* GameObject::GetComponent() const {
    return static_cast<T*>(LookUp<T>().first);
}

template <class T, class F>
void GameObject::ForEachComponent(F&& f) const {
    const TypeLookup lookup = LookUp<T>();
    if (lookup.count == 1) {
        f(*static_cast<T*>(lookup.first));
        return;
    }
    if (lookup.count == 0) {
        return;
    }
    // By index: the list may grow while f runs.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (T* typed = dynamic_cast<T*>(components_[i].get())) {
            f(*typed);
        }
    }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    ForEachComponent<T>([&found](T& typed) { found.push_back(&typed); });
    return found;
}

template <class T, class Visit>
bool GameObject::VisitComponentsInChildren(const GameObject& object, bool includeInactive, Visit& visit) {
    if (!includeInactive && !object.activeInHierarchy_) {
        return true;
    }
    const TypeLookup lookup = object.LookUp<T>();
    if (lookup.count == 1) {
        if (!visit(static_cast<T*>(lookup.first))) {
            return false;
        }
    } else if (lookup.count > 1) {
        for (const auto& component : object.components_) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                if (!visit(typed)) {
                    return false;
                }
            }
        }
    }
    for (const auto& child : object.children_) {
        if (!VisitComponentsInChildren<T>(*child, includeInactive, visit)) {
            return false;
        }
    }
    return true;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* result = nullptr;
    auto visit = [&result](T* found) {
        result = found;
        return false;
    };
    VisitComponentsInChildren<T>(*this, includeInactive, visit);
    return result;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    auto visit = [&result](T* found) {
        result.push_back(found);
        return true;
    };
    VisitComponentsInChildren<T>(*this, includeInactive, visit);
    return result;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (!includeInactive && !object->activeInHierarchy_) {
            continue;
        }
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
