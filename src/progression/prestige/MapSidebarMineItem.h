#pragma once

#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "ui/widgets/GameButton.h"
#include "ui/worldmap/WorldMapBehaviour.h"

namespace deadrock {

// One row of the prestige panel: the mine's icon, idle income, prestige count and income multiplier; a
// tap opens the prestige dialog of that mine.
class MapSidebarMineItem : public WorldMapBehaviour {
public:
    static constexpr const char* kTemplate = "Prefabs/Map/SidebarPrestigeContent";

    engine::Handle<engine::Text> multiplierLabel;
    engine::Handle<engine::Text> idleRateLabel;
    engine::Handle<engine::Text> idleCaptionLabel;
    engine::Handle<engine::Text> mineIconLabel;
    engine::Handle<engine::Text> prestigeCountLabel;
    engine::Handle<engine::GameObject> separator;
    engine::Handle<GameButton> button;
    int32_t continent = 0;
    int32_t mine = 0;

    static void BuildTemplate(engine::GameObject& root);
    void Set(int32_t continentIndex, int32_t mineIndex);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace deadrock
