/*
 * Keeps the scene builders and the loaded scenes, and turns load and unload requests into queued
 * operations. Synchronous requests run at once when CanRunNow allows it; otherwise they wait in
 * pending_ for RunPending. That passes ready operations to Execute, which leads to ExecuteLoad or
 * UnloadNow, while running_ stops requests made by builders and listeners from nesting. The
 * persistent scene lives outside scenes_, so lookups by name and single loads leave it alone.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

SceneManager::SceneManager(World& world)
    : world_(world), persistent_(new Scene(world, "DontDestroyOnLoad", true)) {}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder, and loads still waiting use the new one
    // because they look it up when they run.
    builders_[std::move(name)] = std::make_shared<SceneBuilder>(std::move(builder));
}

bool SceneManager::HasScene(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        LogWarning("Unknown scene \"{}\"", name);
        return false;
    }
    Enqueue(PendingOp{false, name, mode, nullptr, world_.GetTime().FrameCount()});
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>(name);
    if (!HasScene(name)) {
        LogWarning("Unknown scene \"{}\"", name);
        operation->Complete(false);
        return operation;
    }
    // Pushed directly rather than through Enqueue, so it waits for a frame end even when a
    // synchronous load could run at once.
    pending_.push_back(PendingOp{false, name, mode, operation, world_.GetTime().FrameCount()});
    return operation;
}

bool SceneManager::UnloadScene(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        LogWarning("Cannot unload scene \"{}\": it is not loaded", name);
        return false;
    }
    if (scenes_.size() == 1) {
        LogWarning("Cannot unload scene \"{}\": it is the only loaded scene", name);
        return false;
    }
    Enqueue(PendingOp{true, name, LoadSceneMode::Additive, nullptr, world_.GetTime().FrameCount()});
    return true;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    // Matches by address within scenes_, so the persistent scene is refused.
    for (const auto& loaded : scenes_) {
        if (loaded.get() == &scene) {
            active_ = &scene;
            return true;
        }
    }
    return false;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->Name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

bool SceneManager::CanRunNow() const {
    return !world_.inFrame_ && world_.dispatchDepth_ == 0 && !running_ && !world_.tearingDown_;
}

void SceneManager::Enqueue(PendingOp op) {
    pending_.push_back(std::move(op));
    if (CanRunNow()) {
        RunPending(false);
    }
}

bool SceneManager::RunPending(bool endOfFrame) {
    if (running_ || pending_.empty()) {
        return false;
    }
    running_ = true;
    bool ranAny = false;
    const int64_t frame = world_.GetTime().FrameCount();
    size_t i = 0;
    while (i < pending_.size()) {
        const PendingOp& candidate = pending_[i];
        // An asynchronous load completes at the end of a frame after the one that asked for it.
        const bool ready = !candidate.operation || (endOfFrame && candidate.requestFrame < frame);
        // A load requested at frame count 10 is held while the count is 10 and runs in an
        // end-of-frame call once it is 11 or more. Entries behind it may go first.
        if (!ready) {
            ++i;
            continue;
        }
        // Taken out before it runs, because builders and listeners may append to pending_ and
        // reallocate it. The index stays put since the next entry has moved into its place.
        PendingOp op = std::move(pending_[i]);
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        Execute(op);
        ranAny = true;
    }
    running_ = false;
    return ranAny;
}

void SceneManager::Execute(PendingOp& op) {
    if (!op.unload) {
        ExecuteLoad(op);
        return;
    }
    if (Scene* scene = GetSceneByName(op.name)) {
        // Checked again at run time: with two scenes loaded, two unloads can both be accepted and
        // queued, but the first leaves one scene and the second then does nothing.
        if (scenes_.size() > 1) {
            UnloadNow(*scene);
        }
    }
}

void SceneManager::ExecuteLoad(PendingOp& op) {
    auto found = builders_.find(op.name);
    if (found == builders_.end()) {
        if (op.operation) {
            op.operation->Complete(false);
        }
        return;
    }
    // This copy keeps the builder alive if it registers its own name again while running.
    const std::shared_ptr<SceneBuilder> builder = found->second;
    World::DispatchScope dispatch(world_);
    if (op.mode == LoadSceneMode::Single) {
        // Every scene but the persistent one goes, in load order.
        std::vector<Handle<Scene>> old;
        // Collected first because UnloadNow erases from scenes_, which would invalidate a loop
        // over it.
        for (const auto& scene : scenes_) {
            old.emplace_back(scene.get());
        }
        for (const Handle<Scene>& handle : old) {
            if (Scene* scene = handle.Get()) {
                UnloadNow(*scene);
            }
        }
    }
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(world_, op.name, false)));
    Scene& scene = *scenes_.back();
    Handle<Scene> handle(scene);
    if (op.mode == LoadSceneMode::Single || active_ == nullptr) {
        active_ = &scene;
    }
    {
        World::ConstructionScope construction(world_);
        if (*builder) {
            (*builder)(scene);
        }
    }
    // The handle is read again after the builder has run, so listeners are not given a destroyed
    // scene.
    if (handle.Get()) {
        sceneLoaded.Invoke(scene, op.mode);
    }
    if (op.operation) {
        op.operation->Complete(handle.Get() != nullptr);
    }
}

void SceneManager::UnloadNow(Scene& scene) {
    World::DispatchScope dispatch(world_);
    // Starts from the front each time instead of iterating, since destroying a root changes
    // roots_.
    while (!scene.roots_.empty()) {
        GameObject& root = *scene.roots_.front();
        if (root.destroying_) {
            break;  // already on its way out further up the stack
        }
        world_.DestroyObjectNow(root);
    }
    auto found =
        std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    if (found == scenes_.end()) {
        return;
    }
    // Moved out before the erase, so listeners receive a live Scene that scenes_ no longer lists.
    std::unique_ptr<Scene> removed = std::move(*found);
    scenes_.erase(found);
    if (active_ == &scene) {
        active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    }
    sceneUnloaded.Invoke(*removed);
    // Objects created in the scene by its unload listeners go with it.
    while (!removed->roots_.empty() && !removed->roots_.front()->destroying_) {
        world_.DestroyObjectNow(*removed->roots_.front());
    }
}

// The fallback scene has no builder and does not fire sceneLoaded.
Scene& SceneManager::EnsureActiveScene() {
    if (!active_) {
        scenes_.push_back(std::unique_ptr<Scene>(new Scene(world_, "Untitled", false)));
        active_ = scenes_.back().get();
    }
    return *active_;
}

void SceneManager::DestroyEverything() {
    pending_.clear();
    // The size is read on each pass, so scenes appended during destruction are covered too.
    for (size_t i = 0; i < scenes_.size(); ++i) {
        Scene& scene = *scenes_[i];
        while (!scene.roots_.empty() && !scene.roots_.front()->destroying_) {
            world_.DestroyObjectNow(*scene.roots_.front());
        }
    }
    while (!persistent_->roots_.empty() && !persistent_->roots_.front()->destroying_) {
        world_.DestroyObjectNow(*persistent_->roots_.front());
    }
    scenes_.clear();
    active_ = nullptr;
}

}  // namespace engine
