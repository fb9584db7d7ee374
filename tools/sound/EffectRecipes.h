#pragma once

#include <string>
#include <vector>

#include "Signal.h"

namespace deadrock::sound {

struct NamedSound {
    std::string path;  // resource path without extension, e.g. "Audios/Effect/click"
    Signal signal;
};

// The game's one-shot sound effects: short, soft-edged, never harsh.
class EffectRecipes {
public:
    static constexpr int kSampleRate = 22050;

    static std::vector<NamedSound> All();
};

}  // namespace deadrock::sound
