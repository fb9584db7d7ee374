/*
 * Creates a scene's root objects, owns them through roots_, and destroys them together with the
 * scene.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace engine {

Scene::Scene(World& world, std::string name, bool persistent)
    : world_(world), name_(std::move(name)), persistent_(persistent) {}

Scene::~Scene() {
    roots_.clear();
}

GameObject& Scene::CreateObject(std::string name) {
    roots_.push_back(std::unique_ptr<GameObject>(new GameObject(world_, this, nullptr, std::move(name))));
    return *roots_.back();
}

// Returns a snapshot, so a caller can walk it while roots_ changes; the pointers do not own the
// objects.
std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) {
        roots.push_back(root.get());
    }
    return roots;
}

}  // namespace engine
