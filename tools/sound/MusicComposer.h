#pragma once

#include <cstdint>
#include <vector>

#include "EffectRecipes.h"
#include "Signal.h"

namespace deadrock::sound {

// A calm music loop: a chord progression played as a soft pad, a bass on the half bars and a plucked
// melody over it, with an optional quiet arpeggio.
struct MusicTrack {
    int root = 60;  // MIDI note of the key's tonic
    bool minor = false;
    double tempo = 80.0;      // beats per minute, four beats a bar
    std::vector<int> chords;  // scale degree (0-6) of each bar's chord
    uint32_t seed = 1;        // picks the melody
    bool arpeggio = false;
    Wave melodyWave = Wave::Bell;
};

// Renders music loops whose end runs straight into their start: every tail that rings past the end is
// mixed into the beginning, so the looped signal has no seam.
class MusicComposer {
public:
    static constexpr int kSampleRate = 22050;

    static Signal Compose(const MusicTrack& track);
    static std::vector<MusicTrack> Tracks();
    static std::vector<NamedSound> All();
};

}  // namespace deadrock::sound
