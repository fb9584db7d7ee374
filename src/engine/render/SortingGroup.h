#pragma once

#include <cstdint>
#include <string>

#include "engine/render/SortKey.h"
#include "engine/scene/Component.h"

namespace engine {

// Makes an object's renderers and those of its descendants sort as one block: the block takes the
// group's sorting layer and order among everything else, and its members sort by their own layer and
// order inside it. A group inside another group sorts as one member of the outer block.
class SortingGroup : public Component {
public:
    SortingGroup();
    explicit SortingGroup(int sortingOrder);
    ~SortingGroup() override;

    const std::string& SortingLayerName() const { return layerName_; }
    void SetSortingLayerName(std::string name) { layerName_ = std::move(name); }
    int SortingLayerValue() const;
    int SortingOrder() const { return order_; }
    void SetSortingOrder(int order) { order_ = order; }

    // The group's block key; id 0 when all 65535 group ids are taken (the group then does not group).
    SortingGroupKey Key() const;
    uint16_t Id() const { return id_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string layerName_ = "Default";
    int order_ = 0;
    uint16_t id_ = 0;
    bool registered_ = false;
};

}  // namespace engine
