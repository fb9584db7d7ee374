// Writes the game's sound effects and music loops as WAV files under a resources folder:
//   game_sounds <resources-dir>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "EffectRecipes.h"
#include "MusicComposer.h"
#include "WavWriter.h"

namespace {

// Zero has no logarithm, so silence prints as -999; a level of 0.5 gives about -6.0.
double Decibels(double level) {
    return level > 0.0 ? 20.0 * std::log10(level) : -999.0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace deadrock::sound;
    // Exit codes: 2 for wrong usage, 1 when at least one file could not be written, 0 otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources-dir>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const auto started = std::chrono::steady_clock::now();
    std::vector<NamedSound> sounds = EffectRecipes::All();
    for (NamedSound& music : MusicComposer::All()) {
        sounds.push_back(std::move(music));
    }
    int failures = 0;
    // A failed file is reported and counted, but the remaining sounds are still written.
    for (const NamedSound& sound : sounds) {
        const std::filesystem::path file = root / (sound.path + ".wav");
        if (!WavWriter::Write(file, sound.signal)) {
            std::fprintf(stderr, "could not write %s\n", file.string().c_str());
            ++failures;
            continue;
        }
        // Measures the float signal, not the clamped samples in the file, so a peak above 0 dBFS
        // shows that Write had to clamp.
        const Levels levels = sound.signal.Measure();
        std::printf("%-36s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS\n", sound.path.c_str(),
                    static_cast<double>(sound.signal.Size()) / sound.signal.SampleRate(),
                    Decibels(levels.peak), Decibels(levels.rms));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The total is the number of sounds rendered, including those whose file failed.
    std::printf("%zu sounds in %.2f s\n", sounds.size(), seconds);
    return failures == 0 ? 0 : 1;
}
