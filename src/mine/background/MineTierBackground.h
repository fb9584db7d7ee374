#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "mine/scene/MineSceneBehaviour.h"

namespace deadrock {

class SpriteGroupSkin;
class TierMarker;

// The underground behind the shaft column: 31 background pieces 3.3 units apart, darker further down, a
// tier marker after every fifth shaft, and scattered rocks, boulders and sparkling stars. The pieces give
// the scene its vertical layout (camera limits, barrier and tier-effect places).
class MineTierBackground : public MineSceneBehaviour {
public:
    static constexpr const char* kPieceTemplate = "Prefabs/Mine/TierBackground";
    static constexpr int32_t kPieceCount = 31;
    static constexpr std::array<int32_t, 5> kMarkerPieces{5, 10, 15, 20, 25};

    engine::Handle<engine::GameObject> piecesParent;
    engine::Handle<engine::GameObject> rocksParent;
    engine::Handle<engine::GameObject> decorationsParent;
    engine::Handle<engine::GameObject> markersParent;
    // Index 0 for the markers at pieces 5, 10, 15; 1 for 20 and 25 (resource paths).
    std::array<std::string, 2> markerSprites;
    // Index 0 for pieces 0 to 20, 1 for 21 to 30.
    std::array<std::string, 2> pieceSprites;

    std::vector<engine::Handle<SpriteGroupSkin>> pieces;
    std::vector<engine::Handle<TierMarker>> tierMarkers;

    // Builds everything once (the controller asks for it before it reads the pieces; the start step
    // builds it otherwise).
    void Build();
    bool IsBuilt() const { return built_; }
    int32_t PieceCount() const { return static_cast<int32_t>(pieces.size()); }
    // The world height of a piece; 0 for an index outside the pieces.
    float PieceWorldY(int32_t index) const;
    // Null outside the markers.
    TierMarker* Marker(int32_t index) const;

    static void BuildPieceTemplate(engine::GameObject& root);

protected:
    void Start() override;

private:
    void AddSmallRocks(int32_t piece, float y);
    void AddBoulders();
    void AddDeepLayer(float y);
    engine::GameObject* Material(engine::GameObject* parent, float scale, float x, float y);

    bool built_ = false;
};

}  // namespace deadrock
