#pragma once

#include <string>

#include "engine/math/Vec2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace deadrock {

// A text of the 2D scene (a stock counter, a level sign, a price). Text draws on canvases only, so the
// label lives on the scene's label canvas and follows a scene object through the mine camera: it sits on
// the target's projection each frame, hides while the target is hidden and goes with it.
class WorldLabel : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;
    engine::Vector3 offset;  // world units from the target

    // The canvas the labels of the loaded mine scene go to (weak; the scene sets it).
    static void SetLabelCanvas(engine::GameObject* canvas);
    static engine::GameObject* LabelCanvas();

    // A label following `followed`: on the label canvas when there is one, else under `followed` itself
    // (where it keeps its text but draws nothing).
    static engine::Text& Create(engine::GameObject& followed, std::string name, engine::Vector3 offset,
                                engine::Vec2 size, float fontSize);

    // Moves the label onto its target's projection now.
    void Follow();

protected:
    void LateUpdate() override { Follow(); }

private:
    inline static engine::Handle<engine::GameObject> canvas_;
};

}  // namespace deadrock
