/*
 * Keeps the scene tree: an object is held by a unique_ptr in its parent's children or its scene's
 * roots, and OwnerList picks which. Reparenting and sibling order move that pointer between or
 * within these lists. Activity changes, added components and destroy requests go on to the world.
 * lookups_ caches component searches by type, so attaching or detaching a component empties it.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

// A new object is active itself, so its state in the hierarchy is simply its parent's; a root
// starts active.
GameObject::GameObject(World& world, Scene* scene, GameObject* parent, std::string name)
    : world_(world),
      scene_(scene),
      parent_(parent),
      name_(std::move(name)),
      activeInHierarchy_(parent ? parent->activeInHierarchy_ : true),
      transform_(*this) {}

GameObject::~GameObject() {
    lookups_.clear();
    children_.clear();
    components_.clear();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    world_.RefreshActivity(*this);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        const GameObject* next = nullptr;
        // Of several children with the same name the first wins, with no going back: for "A/B"
        // only the first A is searched.
        for (const auto& child : node->children_) {
            if (child->name_ == step) {
                next = child.get();
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node == this ? nullptr : const_cast<GameObject*>(node);
}

GameObject& GameObject::CreateChild(std::string name) {
    children_.push_back(std::unique_ptr<GameObject>(new GameObject(world_, scene_, this, std::move(name))));
    return *children_.back();
}

bool GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return true;
    }
    // The climb starts at parent itself, so making an object its own parent is refused too.
    for (const GameObject* node = parent; node != nullptr; node = node->parent_) {
        if (node == this) {
            LogWarning("\"{}\" cannot become a child of its own descendant \"{}\"", name_, parent->name_);
            return false;
        }
    }
    // Read before the move, since these values depend on the parent that is about to change.
    const Vector3 worldPosition = transform_.Position();
    const float worldRotation = transform_.WorldRotationZ();
    const Vector3 worldScale = transform_.LossyScale();

    auto& from = OwnerList();
    auto found =
        std::find_if(from.begin(), from.end(), [this](const auto& entry) { return entry.get() == this; });
    if (found == from.end()) {
        return false;
    }
    // The pointer is taken out first, because erasing it while it still owned this object would
    // destroy the object.
    std::unique_ptr<GameObject> self = std::move(*found);
    from.erase(found);
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(self));
        if (parent->scene_ != scene_) {
            SetSceneRecursive(parent->scene_);
        }
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    transform_.MarkWorldDirty();

    if (worldPositionStays) {
        const Vector3 parentScale = parent ? parent->transform_.LossyScale() : Vector3::One();
        const Vector3 local = transform_.LocalScale();
        // A world scale of 3 under a parent scale of 2 gives a local scale of 1.5; an axis the
        // parent scales by 0 cannot be divided, so it keeps its local value.
        auto keep = [](float world, float parentAxis, float current) {
            return parentAxis == 0.0f ? current : world / parentAxis;
        };
        transform_.SetLocalScale({keep(worldScale.x, parentScale.x, local.x),
                                  keep(worldScale.y, parentScale.y, local.y),
                                  keep(worldScale.z, parentScale.z, local.z)});
        transform_.SetWorldRotationZ(worldRotation);
        transform_.SetPosition(worldPosition);
    }
    // The move can change activeInHierarchy_ while activeSelf_ stays the same, as when an active
    // object goes under an inactive parent.
    world_.RefreshActivity(*this);
    return true;
}

size_t GameObject::SiblingIndex() const {
    const auto& list = OwnerList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
    auto& list = OwnerList();
    const size_t current = SiblingIndex();
    // Relies on the list holding this object; with an empty list size() - 1 would wrap around.
    const size_t target = std::min(index, list.size() - 1);
    if (target == current) {
        return;
    }
    auto begin = list.begin();
    if (target < current) {
        // Moving index 3 to 1 turns A B C D into A D B C; the others keep their order.
        std::rotate(begin + static_cast<std::ptrdiff_t>(target), begin + static_cast<std::ptrdiff_t>(current),
                    begin + static_cast<std::ptrdiff_t>(current) + 1);
    } else {
        // The other direction: moving index 0 to 2 turns A B C D into B C A D.
        std::rotate(begin + static_cast<std::ptrdiff_t>(current),
                    begin + static_cast<std::ptrdiff_t>(current) + 1,
                    begin + static_cast<std::ptrdiff_t>(target) + 1);
    }
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(OwnerList().size() - 1);
}

void GameObject::Destroy() {
    world_.Destroy(this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    lookups_.clear();
    // Told last, when the component is in the list and the cache is empty, so code run from there
    // can find it by type.
    world_.OnComponentAdded(added);
}

std::unique_ptr<Component> GameObject::DetachComponent(Component& component) {
    auto found = std::find_if(components_.begin(), components_.end(),
                              [&](const auto& entry) { return entry.get() == &component; });
    if (found == components_.end()) {
        return nullptr;
    }
    std::unique_ptr<Component> detached = std::move(*found);
    components_.erase(found);
    lookups_.clear();
    return detached;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

// Each object stores its own scene pointer, so the whole subtree is rewritten, not just its top.
void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) {
        child->SetSceneRecursive(scene);
    }
}

}  // namespace engine
