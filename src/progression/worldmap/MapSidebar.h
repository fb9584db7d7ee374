#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/GameButton.h"
#include "ui/worldmap/WorldMapBehaviour.h"

namespace deadrock {

// A panel that slides in from a side of the map (collect on the left, prestige on the right) and lists
// the owned mines in rows under its row container.
class MapSidebar : public WorldMapBehaviour {
public:
    engine::Handle<GameButton> closeButton;
    engine::Handle<engine::GameObject> rowContainer;

    bool IsOpen() const { return isOpen_; }
    virtual void Open();
    virtual void Close();
    // The panel's home x minus the x of its open marker.
    float SlideOffset();
    // The panel's x at rest, read on first use.
    float HomeX();

protected:
    // Which open marker of the map this panel slides to.
    virtual bool IsPrestigePanel() const = 0;
    void Awake() override;
    // Places one row-container child under the previous ones (from the container's top).
    static float Stack(engine::GameObject& child, float top, float height);
    // The row container's height, so that its scroll view knows how far the rows reach.
    void FitRows(float height);

private:
    void SlideTo(float x);

    bool isOpen_ = false;
    bool homeRead_ = false;
    float homeX_ = 0.0f;
    engine::Tween slide_;
};

}  // namespace deadrock
