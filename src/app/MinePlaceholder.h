#pragma once

#include <string>

#include "core/controller/GameBehaviour.h"

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace deadrock {

// Stands where the playable mine will be: the night view of the hill, the game's name and the wallet of
// the current continent, so that a started game shows its state (and a restored save its cash). Like the
// mine it stands for, it starts one of the music tracks, drawn at random.
class MinePlaceholder : public GameBehaviour {
public:
    static MinePlaceholder& Create(engine::Scene& scene);

    engine::Text* cashText = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    double shownCash_ = -1.0;
};

}  // namespace deadrock
