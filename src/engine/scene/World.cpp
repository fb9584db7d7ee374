/*
 * Drives one frame at a time over the scene trees: Tick runs hooks, queued Starts, updates and
 * routines in a fixed order, then frees what was destroyed and does pending scene work. Component
 * callbacks go out inside a DispatchScope, whose depth count keeps scene work from starting under
 * running game code. A new component passes through AwakeComponent and RefreshLive into the start
 * queue, which RunStarts empties in the next frame. Destroy only marks and queues; FlushDestroys
 * later runs the last callbacks and releases the memory.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/io/Log.h"

namespace engine {

// Outside a frame the outermost scope runs the waiting scene work as it closes; inside one, Tick
// does that after the updates.
World::DispatchScope::~DispatchScope() {
    if (--world_.dispatchDepth_ == 0 && !world_.inFrame_ && !world_.tearingDown_) {
        world_.scenes_->RunPending(false);
    }
}

// Nested builds share one drain: at depth 2 the inner scope leaves 1 and does nothing, then the
// outer one reaches 0 and wakes the whole batch.
World::ConstructionScope::~ConstructionScope() {
    if (--world_.constructionDepth_ == 0) {
        world_.DrainAwakes();
    }
}

World::World() : scenes_(std::make_unique<SceneManager>(*this)) {
    current_ = this;
}

World::~World() {
    tearingDown_ = true;
    ++dispatchDepth_;  // nothing may start scene work from here on
    // Done in the body, while the hooks, queues and systems are still alive, so callbacks set off
    // by the teardown can still reach them.
    scenes_->DestroyEverything();
    routines_.StopEverything();
    pendingStarts_.clear();
    pendingAwakes_.clear();
    pendingDestroys_.clear();
    // A world created or ticked later may have taken the pointer and must keep it.
    if (current_ == this) {
        current_ = nullptr;
    }
}

void World::Tick(double unscaledDeltaSeconds) {
    // A nested Tick would run updates and free objects that the outer frame is still using.
    if (inFrame_ || tearingDown_) {
        LogWarning("World::Tick called from inside a frame; ignored");
        return;
    }
    current_ = this;
    inFrame_ = true;
    time_.Advance(unscaledDeltaSeconds);
    RunHooks(FramePhase::FrameStart);
    RunStarts();
    RunHooks(FramePhase::BeforeUpdate);
    RunUpdates(false);
    RunHooks(FramePhase::AfterUpdate);
    {
        DispatchScope scope(*this);
        routines_.RunFramePass();
    }
    RunUpdates(true);
    RunHooks(FramePhase::AfterLateUpdate);
    {
        DispatchScope scope(*this);
        routines_.RunEndOfFramePass();
    }
    // Destroys first, then scene work; builders and OnDestroy may ask for more of either, so repeat
    // a few rounds (anything left waits for the next frame).
    for (int round = 0; round < 8; ++round) {
        // Destroys queued by an OnDestroy are handled within the same FlushDestroys call; a
        // further round is for those that scene work queues.
        const bool destroyed = FlushDestroys();
        const bool sceneWork = scenes_->RunPending(true);
        if (!destroyed && !sceneWork) {
            break;
        }
    }
    // inFrame_ is still set here, so scene work these hooks ask for does not run as their scope
    // closes, and destroys they queue wait for the next Tick.
    RunHooks(FramePhase::FrameEnd);
    inFrame_ = false;
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    if (parent) {
        return parent->CreateChild(std::move(name));
    }
    return scenes_->EnsureActiveScene().CreateObject(std::move(name));
}

// Only the top object is marked, not its children. UpdateObject turns back at the mark, which
// keeps the whole tree from updating.
void World::Destroy(GameObject* object) {
    if (!object || object->destroyPending_ || object->destroying_) {
        return;
    }
    object->destroyPending_ = true;
    pendingDestroys_.push_back(PendingDestroy{Handle<Object>(object), true});
    // Like Update, the routines of a tree on its way out stop at once.
    auto stop = [this](GameObject& node) {
        for (size_t i = 0; i < node.components_.size(); ++i) {
            routines_.StopAll(node.components_[i]->RoutineOwnerKey());
        }
    };
    ForEachInTree(*object, stop);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyPending_ || component->destroying_) {
        return;
    }
    component->destroyPending_ = true;
    pendingDestroys_.push_back(PendingDestroy{Handle<Object>(component), false});
    routines_.StopAll(component->RoutineOwnerKey());
}

// Scenes own root objects only, so a child takes its whole tree along. Moving the unique_ptr
// changes the owner but not the object's address, so pointers to it stay good.
void World::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_) {
        root = root->parent_;
    }
    Scene& persistent = scenes_->PersistentScene();
    Scene* from = root->scene_;
    if (from == &persistent || from == nullptr) {
        return;
    }
    auto found = std::find_if(from->roots_.begin(), from->roots_.end(),
                              [root](const auto& entry) { return entry.get() == root; });
    if (found == from->roots_.end()) {
        return;
    }
    std::unique_ptr<GameObject> moved = std::move(*found);
    from->roots_.erase(found);
    persistent.roots_.push_back(std::move(moved));
    root->SetSceneRecursive(&persistent);
}

// The views point at the map's own keys, which do not move when other templates are registered.
std::vector<std::string_view> World::TemplatePaths() const {
    std::vector<std::string_view> paths;
    paths.reserve(templates_.size());
    for (const auto& [path, builder] : templates_) {
        paths.push_back(path);
    }
    return paths;
}

// Registering a path again replaces its builder.
void World::RegisterTemplate(std::string path, TemplateBuilder builder) {
    templates_[std::move(path)] = std::make_shared<TemplateBuilder>(std::move(builder));
}

bool World::HasTemplate(std::string_view path) const {
    return templates_.find(path) != templates_.end();
}

Handle<GameObject> World::InstantiateTemplate(std::string_view path, GameObject* parent) {
    auto found = templates_.find(path);
    // An entry holding an empty function counts as unknown, since calling it would throw.
    if (found == templates_.end() || !*found->second) {
        LogWarning("Unknown template \"{}\"", path);
        return {};
    }
    // Held by value: the builder may register more templates while it runs.
    const std::shared_ptr<TemplateBuilder> builder = found->second;
    // "ui/menu/Button" gives "Button"; a path without a slash is used whole.
    const size_t slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    // Opened before the object exists and closed after the builder returns, so Awake sees
    // everything the builder set up. Called from within another build or a running drain, this
    // function returns before the new components have been woken.
    ConstructionScope construction(*this);
    GameObject& object = CreateObject(std::move(name), parent);
    Handle<GameObject> handle(object);
    {
        DispatchScope scope(*this);
        (*builder)(object);
    }
    return handle;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* result = nullptr;
    VisitObjects(false, [&](GameObject& object) {
        if (object.CompareTag(tag)) {
            result = &object;
            return false;
        }
        return true;
    });
    return result;
}

std::vector<GameObject*> World::FindObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> result;
    // The visitor keeps returning true so that the walk goes on past a match; the single-result
    // searches return false to end it.
    VisitObjects(false, [&](GameObject& object) {
        if (object.CompareTag(tag)) {
            result.push_back(&object);
        }
        return true;
    });
    return result;
}

GameObject* World::FindObjectByName(std::string_view name, bool includeInactive) const {
    GameObject* result = nullptr;
    VisitObjects(includeInactive, [&](GameObject& object) {
        if (object.Name() == name) {
            result = &object;
            return false;
        }
        return true;
    });
    return result;
}

CallbackToken World::AddFrameHook(FramePhase phase, FrameHook hook, int order) {
    if (!hook) {
        return {};
    }
    const size_t index = static_cast<size_t>(phase);
    auto entry = std::make_unique<Hook>();
    entry->id = nextHookId_++;
    entry->order = order;
    entry->callback = std::move(hook);
    const CallbackToken token{entry->id};
    // An insert during the walk in RunHooks would shift the entries and could run one twice, so
    // the hook is parked until the phase is over.
    if (hooksRunning_[index]) {
        hooksToAdd_[index].push_back(std::move(entry));
        return token;
    }
    auto& list = hooks_[index];
    // upper_bound puts the hook behind those of equal order: adding order 0 to orders 0, 0, 5
    // makes it third.
    auto at = std::upper_bound(list.begin(), list.end(), order,
                               [](int value, const auto& existing) { return value < existing->order; });
    list.insert(at, std::move(entry));
    return token;
}

// Parked hooks are searched too, so a hook can be added and removed within the same phase. An
// unknown or already removed token gives false.
bool World::RemoveFrameHook(CallbackToken token) {
    for (size_t phase = 0; phase < kPhaseCount; ++phase) {
        for (auto* list : {&hooks_[phase], &hooksToAdd_[phase]}) {
            for (auto it = list->begin(); it != list->end(); ++it) {
                if ((*it)->id != token.id || (*it)->removed) {
                    continue;
                }
                // A hook may remove itself, and erasing it here would destroy the function being
                // executed, so it is only marked.
                if (hooksRunning_[phase]) {
                    (*it)->removed = true;
                } else {
                    list->erase(it);
                }
                return true;
            }
        }
    }
    return false;
}

void World::RunHooks(FramePhase phase) {
    const size_t index = static_cast<size_t>(phase);
    auto& list = hooks_[index];
    if (list.empty() && hooksToAdd_[index].empty()) {
        return;
    }
    {
        DispatchScope scope(*this);
        hooksRunning_[index] = true;
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i]->removed) {
                list[i]->callback();
            }
        }
        hooksRunning_[index] = false;
    }
    // No callback of this phase is running any more, so marked hooks can be freed and parked ones
    // sorted in.
    std::erase_if(list, [](const auto& hook) { return hook->removed; });
    auto added = std::move(hooksToAdd_[index]);
    hooksToAdd_[index].clear();
    for (auto& hook : added) {
        if (hook->removed) {
            continue;
        }
        auto at = std::upper_bound(list.begin(), list.end(), hook->order,
                                   [](int value, const auto& existing) { return value < existing->order; });
        list.insert(at, std::move(hook));
    }
}

// Outside a build, Awake runs at once, within the call that adds the component.
void World::OnComponentAdded(Component& component) {
    if (constructionDepth_ > 0) {
        pendingAwakes_.emplace_back(component);
        return;
    }
    AwakeComponent(component);
}

void World::AwakeComponent(Component& component) {
    if (component.awoken_ || component.destroying_) {
        return;
    }
    // Set before the call so that nothing Awake sets off can wake the component twice. RefreshLive
    // needs it as well, since only an awoken component can go live.
    component.awoken_ = true;
    {
        DispatchScope scope(*this);
        component.Awake();
    }
    RefreshLive(component);
}

// An Awake may build more objects, whose scope calls in here again. That call returns at once, and
// the loop below takes their components in its next batch.
void World::DrainAwakes() {
    if (drainingAwakes_) {
        return;
    }
    drainingAwakes_ = true;
    while (!pendingAwakes_.empty()) {
        // Taken out of the member first, because an Awake can append to pendingAwakes_ while the
        // batch is being walked.
        std::vector<Handle<Component>> batch = std::move(pendingAwakes_);
        pendingAwakes_.clear();
        for (const Handle<Component>& handle : batch) {
            if (Component* component = handle.Get()) {
                AwakeComponent(*component);
            }
        }
    }
    drainingAwakes_ = false;
}

// Compares the wanted state with live_, so OnEnable and OnDisable alternate whichever flag has
// changed. A component that was never live gets no OnDisable.
void World::RefreshLive(Component& component) {
    const bool desired = component.awoken_ && component.enabled_ && !component.destroying_ &&
                         component.gameObject_->activeInHierarchy_;
    if (desired == component.live_) {
        return;
    }
    // Written before the callback, so a change made inside OnEnable or OnDisable is judged against
    // the new state.
    component.live_ = desired;
    DispatchScope scope(*this);
    if (desired) {
        // Switching a component off and on again before RunStarts leaves a single queue entry.
        if (!component.started_ && !component.startQueued_) {
            component.startQueued_ = true;
            pendingStarts_.emplace_back(component);
        }
        component.OnEnable();
    } else {
        component.OnDisable();
    }
}

void World::RefreshActivity(GameObject& object) {
    const bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : true;
    const bool desired = object.activeSelf_ && parentActive;
    // With the result unchanged, nothing below can change either, so the walk ends here. Switching
    // on a child of an inactive parent has no effect until the parent comes on.
    if (desired == object.activeInHierarchy_) {
        return;
    }
    // Written before the loops below, because RefreshLive and the children's own refresh read it.
    object.activeInHierarchy_ = desired;
    if (!desired) {
        // Routines end when their object goes inactive.
        for (size_t i = 0; i < object.components_.size(); ++i) {
            routines_.StopAll(object.components_[i]->RoutineOwnerKey());
        }
    }
    for (size_t i = 0; i < object.components_.size(); ++i) {
        RefreshLive(*object.components_[i]);
    }
    for (size_t i = 0; i < object.children_.size(); ++i) {
        RefreshActivity(*object.children_[i]);
    }
}

uint64_t World::StartRoutine(Routine routine, uint64_t ownerKey) {
    DispatchScope scope(*this);
    return routines_.Start(std::move(routine), ownerKey);
}

void World::RunStarts() {
    if (pendingStarts_.empty()) {
        return;
    }
    DispatchScope scope(*this);
    // The queue may grow during the loop: a component that goes live in another's Start gets its
    // own Start in the same pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* component = pendingStarts_[i].Get();
        if (!component) {
            continue;
        }
        // Cleared even when Start is skipped below, so that a component disabled before its first
        // Start can be queued again when it next goes live.
        component->startQueued_ = false;
        if (component->started_ || !component->live_ || component->destroyPending_ ||
            IsInDestroyedTree(*component->gameObject_)) {
            continue;
        }
        component->started_ = true;
        component->Start();
    }
    pendingStarts_.clear();
}

// Persistent objects update before those of the loaded scenes. The sizes are read again on each
// turn because an update may add roots.
void World::RunUpdates(bool late) {
    DispatchScope scope(*this);
    Scene& persistent = scenes_->PersistentScene();
    for (size_t i = 0; i < persistent.roots_.size(); ++i) {
        UpdateObject(*persistent.roots_[i], late);
    }
    for (size_t s = 0; s < scenes_->scenes_.size(); ++s) {
        Scene& scene = *scenes_->scenes_[s];
        for (size_t i = 0; i < scene.roots_.size(); ++i) {
            UpdateObject(*scene.roots_[i], late);
        }
    }
}

void World::UpdateObject(GameObject& object, bool late) {
    // Objects are never freed inside a frame, so `object` outlives the calls below; the index loops
    // tolerate components and children added meanwhile.
    if (!object.activeInHierarchy_ || object.destroyPending_) {
        return;
    }
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        // A component added during this pass has not had its Start, so its first Update comes in
        // the next frame.
        if (component.live_ && component.started_ && !component.destroyPending_) {
            if (late) {
                component.LateUpdate();
            } else {
                component.Update();
            }
        }
    }
    for (size_t i = 0; i < object.children_.size(); ++i) {
        UpdateObject(*object.children_[i], late);
    }
}

// The result is true even when the queued targets were all gone already, which costs Tick one more
// round.
bool World::FlushDestroys() {
    if (pendingDestroys_.empty()) {
        return false;
    }
    DispatchScope scope(*this);
    for (size_t i = 0; i < pendingDestroys_.size(); ++i) {
        // Copied, since an OnDestroy can queue more destroys and reallocate the vector.
        const PendingDestroy item = pendingDestroys_[i];
        Object* target = item.target.Get();
        // A child queued after its parent is already gone once the parent's tree has been freed.
        if (!target) {
            continue;
        }
        if (item.isObject) {
            DestroyObjectNow(*static_cast<GameObject*>(target));
        } else {
            DestroyComponentNow(*static_cast<Component*>(target));
        }
    }
    pendingDestroys_.clear();
    return true;
}

void World::DestroyObjectNow(GameObject& object) {
    if (object.destroying_) {
        return;
    }
    DispatchScope scope(*this);
    // First every component of the tree is disabled, then each gets OnDestroy; routines end on the way.
    auto disable = [this](GameObject& node) {
        node.destroying_ = true;
        for (size_t i = 0; i < node.components_.size(); ++i) {
            Component& component = *node.components_[i];
            component.destroying_ = true;
            routines_.StopAll(component.RoutineOwnerKey());
            RefreshLive(component);
        }
        return true;
    };
    // Marks and disables once more, to catch whatever an OnDisable of the first pass added to the
    // tree. A component that never woke gets no OnDestroy.
    auto notify = [this](GameObject& node) {
        node.destroying_ = true;
        for (size_t i = 0; i < node.components_.size(); ++i) {
            Component& component = *node.components_[i];
            component.destroying_ = true;
            RefreshLive(component);
            if (component.awoken_ && !component.destroyNotified_) {
                component.destroyNotified_ = true;
                component.OnDestroy();
            }
            // OnDestroy may have started routines, which must not outlive their owner.
            routines_.StopAll(component.RoutineOwnerKey());
        }
        return true;
    };
    ForEachInTree(object, disable);
    ForEachInTree(object, notify);

    auto& owner = object.OwnerList();
    auto found =
        std::find_if(owner.begin(), owner.end(), [&](const auto& entry) { return entry.get() == &object; });
    if (found == owner.end()) {
        LogError("Destroyed object \"{}\" was not found under its owner", object.Name());
        return;
    }
    // Taken out of the owner's list before it is freed, so that nothing run by the destructors
    // finds a half-destroyed object there.
    std::unique_ptr<GameObject> doomed = std::move(*found);
    owner.erase(found);
    doomed.reset();
}

void World::DestroyComponentNow(Component& component) {
    if (component.destroying_) {
        return;
    }
    DispatchScope scope(*this);
    component.destroying_ = true;
    routines_.StopAll(component.RoutineOwnerKey());
    RefreshLive(component);
    if (component.awoken_ && !component.destroyNotified_) {
        component.destroyNotified_ = true;
        component.OnDestroy();
    }
    routines_.StopAll(component.RoutineOwnerKey());
    // Freed on return before the scope closes, as locals go in reverse order, so scene work
    // started by the scope no longer meets the component.
    std::unique_ptr<Component> doomed = component.gameObject_->DetachComponent(component);
}

// A child of a destroyed object may carry no mark of its own, so the check climbs to the root.
bool World::IsInDestroyedTree(const GameObject& object) {
    for (const GameObject* node = &object; node != nullptr; node = node->parent_) {
        if (node->destroyPending_ || node->destroying_) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
