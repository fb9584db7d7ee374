#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/CallbackList.h"
#include "engine/scene/Scene.h"

namespace engine {

class World;

enum class LoadSceneMode { Single, Additive };

// Scene builders by name, the loaded scenes, the active scene and the load/unload events. Outside a frame
// an immediate load or unload happens at once; inside a frame (or from inside game code such as a
// component callback) it is carried out at the end of the current frame, so no object is destroyed under
// the code that asked. An asynchronous load always completes at the end of a later frame.
class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    explicit SceneManager(World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;

    // False (and a log line, nothing changed) for an unknown name.
    bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads the first loaded scene of that name. Refused (false, logged) when it is not loaded or is
    // the only loaded scene.
    bool UnloadScene(const std::string& name);

    Scene* ActiveScene() const { return active_; }
    bool SetActiveScene(Scene& scene);
    Scene* GetSceneByName(std::string_view name) const;
    size_t SceneCount() const { return scenes_.size(); }
    Scene* GetSceneAt(size_t index) const { return index < scenes_.size() ? scenes_[index].get() : nullptr; }
    // Holds the objects kept across loads; not counted among the loaded scenes.
    Scene& PersistentScene() { return *persistent_; }

    // Loads and unloads that are still waiting (asynchronous ones, or ones asked for inside a frame).
    size_t PendingCount() const { return pending_.size(); }

    CallbackList<Scene&, LoadSceneMode> sceneLoaded;
    CallbackList<Scene&> sceneUnloaded;

private:
    friend class World;

    struct PendingOp {
        bool unload = false;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<AsyncOperation> operation;  // set for asynchronous loads
        int64_t requestFrame = 0;
    };

    bool CanRunNow() const;
    void Enqueue(PendingOp op);
    // Carries out the waiting work that may run now; returns whether anything ran.
    bool RunPending(bool endOfFrame);
    void Execute(PendingOp& op);
    void ExecuteLoad(PendingOp& op);
    void UnloadNow(Scene& scene);
    Scene& EnsureActiveScene();
    void DestroyEverything();

    World& world_;
    std::map<std::string, std::shared_ptr<SceneBuilder>, std::less<>> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::vector<PendingOp> pending_;
    bool running_ = false;
};

}  // namespace engine
