#pragma once

#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "ui/worldmap/WorldMapBehaviour.h"

namespace deadrock {

// One row of the collect panel: the mine's icon and name, its waiting idle cash (or "Current Mine") and
// its video boost.
class MineListRow : public WorldMapBehaviour {
public:
    static constexpr const char* kTemplate = "Prefabs/Map/SidebarCollectContent";

    engine::Handle<engine::Text> mineIconLabel;
    engine::Handle<engine::Text> captionLabel;
    engine::Handle<engine::Text> idleCashLabel;
    engine::Handle<engine::Text> boostLabel;
    engine::Handle<engine::GameObject> separator;
    int32_t continent = 0;
    int32_t mine = 0;
    bool isCurrent = false;
    bool isBoosted = false;

    static void BuildTemplate(engine::GameObject& root);
    void Set(int32_t continentIndex, int32_t mineIndex);
    int32_t GlobalIndex() const { return continent * 5 + mine; }
};

}  // namespace deadrock
