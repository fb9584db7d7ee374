/*
 * Composes resource paths from a folder and a file name. ThemeFolder and MineralFolder build the
 * folders, and InFolder and ListInFolder append the names. Nothing is cached and no path is
 * checked for existence, so a misspelt name only shows when the resource is loaded.
 */
#include "core/data/assets/ThemePaths.h"

namespace deadrock {

namespace {

// Adds no separator: the folder must already end in '/'.
std::string InFolder(const std::string& folder, std::string_view name) {
    std::string path = folder;
    path += name;
    return path;
}

// Keeps the order of the names, so callers can rely on positions in the result.
std::vector<std::string> ListInFolder(const std::string& folder,
                                      std::initializer_list<std::string_view> names) {
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (std::string_view name : names) {
        paths.push_back(InFolder(folder, name));
    }
    return paths;
}

}  // namespace

// Continent 1 gives "Images/Gameplay/Continent/Sand/"; 7 is out of range and gives the Grass
// folder.
std::string ThemePaths::ThemeFolder(int32_t continent) {
    const std::string_view theme = ThemeNames[IsContinent(continent) ? continent : 0];
    std::string folder = "Images/Gameplay/Continent/";
    folder += theme;
    folder += '/';
    return folder;
}

std::string ThemePaths::BackgroundSpritePath(int32_t continent) {
    return InFolder(ThemeFolder(continent), "asset_background");
}

std::string ThemePaths::WarehouseSpritePath(int32_t continent) {
    return InFolder(ThemeFolder(continent), "wareHouse");
}

std::string ThemePaths::ShaftDownSpritePath(int32_t continent) {
    return InFolder(ThemeFolder(continent), "down");
}

std::string ThemePaths::ShaftDownEndSpritePath(int32_t continent) {
    return InFolder(ThemeFolder(continent), "downEnd");
}

std::string ThemePaths::FirstLayerSpritePath(int32_t continent) {
    return InFolder(ThemeFolder(continent), "firstLayer");
}

std::string ThemePaths::LayerRockSpritePath(int32_t continent) {
    return InFolder(ThemeFolder(continent), "layerRock");
}

std::vector<std::string> ThemePaths::ResourceBaseSprites(int32_t continent) {
    return ListInFolder(ThemeFolder(continent), {"resourceBase", "resourceBase02", "resourceBase03"});
}

// The view points into the constant MineralNames table, so it never dangles. MineralName(1, 2) is
// "Platinum".
std::string_view ThemePaths::MineralName(int32_t continent, int32_t mineIndex) {
    if (!IsContinent(continent) || mineIndex < 0 || mineIndex >= kMinesPerContinent) {
        return {};
    }
    return MineralNames[continent][mineIndex];
}

// "Coal" gives "Images/Gameplay/Resource/CoalMine/". The name is used as it is, capital included,
// and an empty one from MineralName still yields a path, ending in "Resource/Mine/", so test for
// it before calling.
std::string ThemePaths::MineralFolder(std::string_view mineral) {
    std::string folder = "Images/Gameplay/Resource/";
    folder += mineral;
    folder += "Mine/";
    return folder;
}

std::string ThemePaths::MineralEffectPath(std::string_view mineral) {
    return InFolder(MineralFolder(mineral), "effects_da");
}

std::vector<std::string> ThemePaths::MineralResourceSprites(std::string_view mineral) {
    return ListInFolder(MineralFolder(mineral), {"resource_1", "resource_2", "resource_3"});
}

// The order is the fill level: position 0 is empty, 1 half full, 2 full.
std::vector<std::string> ThemePaths::PileSprites(std::string_view mineral) {
    return ListInFolder(MineralFolder(mineral), {"empty", "halffull", "full"});
}

// Takes the area as a plain number, so values outside AreaKind can arrive here.
std::string ThemePaths::WorkerAvatarPath(int32_t areaKind, std::string_view skinName) {
    std::string folder;
    switch (areaKind) {
        case static_cast<int32_t>(AreaKind::MineShaft):
            folder = "Images/UI/workshop/worker/mineshaft/";
            break;
        case static_cast<int32_t>(AreaKind::Warehouse):
            folder = "Images/UI/workshop/worker/warehouse/";
            break;
        case static_cast<int32_t>(AreaKind::Elevator):
            folder = "Images/UI/workshop/worker/elevator/";
            break;
        default:
            // Leaves before the join; otherwise an unknown area would return the bare skin name as
            // if it were a path.
            return {};
    }
    return InFolder(folder, skinName);
}

}  // namespace deadrock
