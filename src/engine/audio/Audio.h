#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The audio backend the game plays through. Until one is set it is a silent one. The app sets the
// device backend after SDL starts and clears it before SDL shuts down; tests set a recording double.
class Audio {
public:
    static AudioBackend& Backend();

    // Replaces the backend (empty restores the silent one) and returns the previous one.
    static std::shared_ptr<AudioBackend> SetBackend(std::shared_ptr<AudioBackend> backend);
};

}  // namespace engine
