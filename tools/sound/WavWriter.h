#pragma once

#include <filesystem>

#include "Signal.h"

namespace deadrock::sound {

// Writes a signal as a mono 16-bit PCM WAV file, through a temporary file and a rename so that a build
// interrupted half-way leaves no torn file. Samples beyond full scale are clamped.
class WavWriter {
public:
    static bool Write(const std::filesystem::path& file, const Signal& signal);
};

}  // namespace deadrock::sound
