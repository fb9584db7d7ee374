/*
 * Builds the marker template: a child object carries the renderer on the background layer, and the
 * component keeps a handle to it so that the sprite can be set later.
 */
#include "mine/background/TierMarker.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "ui/style/SortingLayers.h"

namespace deadrock {

void TierMarker::BuildTemplate(engine::GameObject& root) {
    auto& marker = root.AddComponent<TierMarker>();
    engine::GameObject& sprite = root.CreateChild("Marker");
    auto& renderer = sprite.AddComponent<engine::SpriteRenderer>();
    renderer.SetSortingLayerName(kLayerBackground);
    renderer.SetSortingOrder(60);
    marker.markerSprite = engine::Handle<engine::SpriteRenderer>(&renderer);
}

}  // namespace deadrock
