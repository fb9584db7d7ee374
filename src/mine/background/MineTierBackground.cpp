/*
 * Builds the rock wall behind the mine once, at Start. Pieces are stacked downwards one pitch
 * apart, and on the way each gets small rocks or, further down, a dense layer with sparkles. Tier
 * markers follow, and boulders come last because they are placed by the heights of finished
 * pieces. Rocks of all sizes go through Material, which takes them from the mine controller.
 * Positions, scales and counts of the rocks are random, so the wall differs from run to run.
 */
#include "mine/background/MineTierBackground.h"

#include "core/data/ScreenMetrics.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Random.h"
#include "mine/background/BackgroundSparkle.h"
#include "mine/background/TierMarker.h"
#include "mine/scene/MineController.h"
#include "mine/scene/MineLayoutConstants.h"
#include "ui/effects/SpriteGroupSkin.h"
#include "ui/style/SortingLayers.h"

namespace deadrock {

namespace {

constexpr float kPitch = MineLayoutConstants::kShaftPitch;
constexpr float kFirstPiece = MineLayoutConstants::kFirstPieceY;
// Pieces have sorting orders from 30 downwards, so this base puts a rock with order 0 ten above
// the topmost piece.
constexpr int kRockOrder = 40;

}  // namespace

void MineTierBackground::BuildPieceTemplate(engine::GameObject& root) {
    root.AddComponent<engine::SortingGroup>(0).SetSortingLayerName(kLayerBackground);
    auto& skin = root.AddComponent<SpriteGroupSkin>();
    // One tile as wide as the world and one pitch high, its top at the piece's height.
    engine::GameObject& tile = root.CreateChild("Tile");
    tile.GetTransform().SetLocalPosition({0.0f, -kPitch * 0.5f, 0.0f});
    auto& renderer = tile.AddComponent<engine::SpriteRenderer>();
    // Counts within the piece's own sorting group; Build sets the order of the group as a whole.
    renderer.SetSortingOrder(-100);
    skin.renderers.push_back(&renderer);
}

void MineTierBackground::Start() {
    MineSceneBehaviour::Start();
    Build();
}

// Gives 0 for an index out of range or a piece that is gone, which a caller can't tell from a
// piece at height 0.
float MineTierBackground::PieceWorldY(int32_t index) const {
    if (index < 0 || index >= PieceCount()) {
        return 0.0f;
    }
    SpriteGroupSkin* piece = pieces[static_cast<size_t>(index)].Get();
    return piece != nullptr ? piece->GetTransform().Position().y : 0.0f;
}

// The index is the marker's place in the list, not the number of the piece it stands at.
TierMarker* MineTierBackground::Marker(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(tierMarkers.size())) {
        return nullptr;
    }
    return tierMarkers[static_cast<size_t>(index)].Get();
}

void MineTierBackground::Build() {
    // Makes a second call harmless; otherwise pieces, markers and rocks would be doubled.
    if (built_) {
        return;
    }
    built_ = true;
    engine::GameObject* parent = piecesParent.Get() != nullptr ? piecesParent.Get() : &GetGameObject();
    for (int32_t a = 0; a < kPieceCount; ++a) {
        SpriteGroupSkin* piece = InstantiateTemplateComponent<SpriteGroupSkin>(kPieceTemplate);
        if (piece == nullptr) {
            continue;
        }
        engine::GameObject& object = piece->GetGameObject();
        object.SetParent(parent, false);
        if (auto* group = object.GetComponent<engine::SortingGroup>()) {
            // Upper pieces are drawn over lower ones: piece 0 gets 30, piece 25 gets 5.
            group->SetSortingOrder(30 - a);
        }
        const float y = kFirstPiece - kPitch * static_cast<float>(a);
        object.GetTransform().SetLocalPosition({0.0f, y, 0.0f});
        const std::string& sprite = pieceSprites[a <= 20 ? 0 : 1];
        // The first picture darkens to 0.9 from piece 11. The second starts at piece 21 in full
        // brightness and drops to 0.7 from piece 26, where the deep layer begins.
        const float shade = a <= 10 ? 1.0f : a <= 20 ? 0.9f : a <= 25 ? 1.0f : 0.7f;
        for (const engine::Handle<engine::SpriteRenderer>& handle : piece->renderers) {
            if (engine::SpriteRenderer* renderer = handle.Get()) {
                renderer->SetSprite(sprite);
                renderer->SetColor(engine::Color(shade, shade, shade, 1.0f));
            }
        }
        pieces.emplace_back(piece);
        if (a <= 25) {
            AddSmallRocks(a, y);
        } else {
            AddDeepLayer(y);
        }
    }
    engine::GameObject* markers = markersParent.Get() != nullptr ? markersParent.Get() : &GetGameObject();
    for (const int32_t i : kMarkerPieces) {
        TierMarker* marker = InstantiateTemplateComponent<TierMarker>(TierMarker::kTemplate);
        if (marker == nullptr) {
            continue;
        }
        engine::GameObject& object = marker->GetGameObject();
        object.SetActive(true);
        object.SetParent(markers, false);
        // A marker hangs 0.7 below the top of its piece, at the height that the loop above gave
        // piece i.
        object.GetTransform().SetLocalPosition(
            {0.0f, kFirstPiece - kPitch * static_cast<float>(i) - 0.7f, 0.0f});
        if (engine::SpriteRenderer* sprite = marker->markerSprite.Get()) {
            // Markers at piece 20 and below take the second picture.
            sprite->SetSprite(markerSprites[i > 19 ? 1 : 0]);
        }
        tierMarkers.emplace_back(marker);
    }
    // Must stay after the piece loop: PieceWorldY answers 0 for pieces that don't exist yet.
    AddBoulders();
}

// Spawns one rock at a local position under `parent`, or under this object when that is null,
// turned by a random whole number of degrees. Without a mine controller it makes nothing and
// returns null, which leaves the wall bare but whole.
engine::GameObject* MineTierBackground::Material(engine::GameObject* parent, float scale, float x, float y) {
    MineController* controller = GetMineController();
    if (controller == nullptr) {
        return nullptr;
    }
    engine::GameObject& object = controller->SpawnMineMaterial();
    object.SetParent(parent != nullptr ? parent : &GetGameObject(), false);
    engine::Transform& transform = object.GetTransform();
    transform.SetLocalRotationZ(static_cast<float>(engine::Random::Current().Range(0, 360)));
    transform.SetLocalScale({scale, scale, 1.0f});
    transform.SetLocalPosition({x, y, 0.0f});
    // Over the pieces, under the markers and the landscape picture.
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
        sprite->SetSortingLayerName(kLayerBackground);
        // Added to the sprite's own order, so differences in order between materials survive.
        sprite->SetSortingOrder(kRockOrder + sprite->SortingOrder());
    }
    return &object;
}

void MineTierBackground::AddSmallRocks(int32_t piece, float y) {
    engine::Random& random = engine::Random::Current();
    const float width = ScreenMetrics::WorldWidth;
    const int32_t tier = piece / 5;
    // Rocks get denser with the square of the tier. Pieces 0 to 4 have k = 1 and a range of 3 to 5
    // rocks; piece 12 is in tier 2, so k = 5 and the range is 15 to 25.
    const int32_t k = tier * tier + 1;
    const int32_t count = random.Range(3 * k, 5 * k);
    if (count <= 0) {
        return;
    }
    const float spacing = width / static_cast<float>(count);
    for (int32_t i = 0; i < count; ++i) {
        const float scale = random.Range(0.1f, 0.2f);
        // Spreads the rocks evenly from the left edge. With width 10 and 20 rocks the spacing is
        // 0.5, and x runs from -4.9 to 4.6.
        const float x = spacing * static_cast<float>(i) + 0.1f - width / 2.0f;
        Material(rocksParent.Get(), scale, x, y + random.Range(0.0f, kPitch));
    }
}

// Scatters big rocks in three bands starting at pieces 10, 15 and 20. Lower bands have more rows
// and larger rocks: n = 2 gives scales from 0.7 to 0.9, n = 4 from 0.9 to 1.3.
void MineTierBackground::AddBoulders() {
    engine::Random& random = engine::Random::Current();
    const float width = ScreenMetrics::WorldWidth;
    const std::array<int32_t, 3> rows{2, 3, 4};
    const std::array<int32_t, 3> atPiece{10, 15, 20};
    for (size_t r = 0; r < rows.size(); ++r) {
        const int32_t n = rows[r];
        // Material works with local positions, so this object's own height is taken off the
        // piece's world height.
        const float y = PieceWorldY(atPiece[r]) - GetTransform().Position().y;
        const float low = 0.1f * static_cast<float>(n) + 0.5f;
        const float high = 0.2f * static_cast<float>(n) + 0.5f;
        // A band is 16.5 high however many rows it has: two rows are 8.25 apart, four rows 4.125.
        const float rowHeight = 16.5f / static_cast<float>(n);
        for (int32_t g = 0; g < n; ++g) {
            const int32_t count = random.Range(n - 2, 5);
            // With n = 2 the range starts at 0, so a row may be empty; this also keeps the
            // division below from dividing by zero.
            if (count <= 0) {
                continue;
            }
            const float spacing = width / static_cast<float>(count);
            for (int32_t i = 0; i < count; ++i) {
                const float scale = random.Range(low, high);
                const float x =
                    spacing * static_cast<float>(i) + low - width / 2.0f + random.Range(0.0f, spacing / 2.0f);
                // The random drop is at most half a row, so rows stay apart. For n = 3, row 1 lies
                // between 5.5 and 8.25 below the band's start.
                const float by = y - rowHeight * static_cast<float>(g) - random.Range(0.0f, rowHeight / 2.0f);
                Material(decorationsParent.Get(), scale, x, by);
            }
        }
    }
}

// Fills one deep piece with two passes over the same columns: small rocks under rocksParent, then
// larger ones under decorationsParent, with sparkles among them.
void MineTierBackground::AddDeepLayer(float y) {
    engine::Random& random = engine::Random::Current();
    const float width = ScreenMetrics::WorldWidth;
    const int32_t count = random.Range(20, 25);
    // The division by 3 is a whole-number one: 20 rocks give 6 steps. Rocks advance a third of a
    // step each, so about three share a step.
    const float step = width / static_cast<float>(std::max(1, count / 3));
    const float low = -step / 5.0f;
    for (int32_t i = 0; i < count; ++i) {
        // Alternates between 1 and 2, so odd rocks are twice the size: here 0.1 to 0.2, then 0.2
        // to 0.4.
        const float m = static_cast<float>(i % 2 + 1);
        const float scale = random.Range(0.1f * m, 0.2f * m);
        // The offset reaches a fifth of a step to the left and half a step to the right, which
        // breaks up the even columns.
        const float x = step * static_cast<float>(i) / 3.0f + random.Range(low, step / 2.0f) - width / 2.0f;
        Material(rocksParent.Get(), scale, x, y + random.Range(0.0f, 2.475f));
    }
    for (int32_t i = 0; i < count; ++i) {
        const float m = static_cast<float>(i % 2 + 1);
        const float scale = random.Range(0.4f * m, 0.5f * m);
        const float x = step * static_cast<float>(i) / 3.0f + random.Range(low, step / 2.0f) - width / 2.0f;
        Material(decorationsParent.Get(), scale, x, y + random.Range(0.0f, 2.475f));
        // Three rocks make one step, so there is one sparkle per step.
        if (i % 3 == 0) {
            BackgroundSparkle* star =
                InstantiateTemplateComponent<BackgroundSparkle>(BackgroundSparkle::kTemplate);
            if (star == nullptr) {
                continue;
            }
            engine::GameObject* parent =
                decorationsParent.Get() != nullptr ? decorationsParent.Get() : &GetGameObject();
            star->GetGameObject().SetParent(parent, false);
            // The rectangles lie side by side, one step wide and one pitch high. With width 12 and
            // a step of 2, i = 3 starts at x = -4 and ends at -2, where i = 6 begins.
            star->Play({step * static_cast<float>(i) / 3.0f - width / 2.0f, y}, {step, kPitch});
        }
    }
}

}  // namespace deadrock
