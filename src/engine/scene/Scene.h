#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class World;

// A loaded scene: a name and the root objects it owns. Scenes are made by the SceneManager from their
// registered builders; the persistent scene holds the objects kept across single loads.
class Scene : public Object {
public:
    ~Scene() override;

    const std::string& Name() const { return name_; }
    bool IsPersistent() const { return persistent_; }
    World& GetWorld() const { return world_; }

    GameObject& CreateObject(std::string name);
    size_t RootCount() const { return roots_.size(); }
    GameObject* GetRoot(size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }
    std::vector<GameObject*> RootObjects() const;

private:
    friend class World;
    friend class SceneManager;
    friend class GameObject;

    Scene(World& world, std::string name, bool persistent);

    World& world_;
    std::string name_;
    bool persistent_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
