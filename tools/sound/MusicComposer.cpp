#include "MusicComposer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace deadrock::sound {

namespace {

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};

double Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Semitones above the tonic of a scale degree; degrees past 6 climb into the next octaves.
int DegreeToSemitones(const MusicTrack& track, int degree) {
    const auto& scale = track.minor ? kMinor : kMajor;
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int step = degree - octave * 7;
    return octave * 12 + scale[static_cast<size_t>(step)];
}

// A small deterministic generator so that every build writes the same music.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed == 0 ? 1u : seed) {}
    uint32_t Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

private:
    uint32_t state_;
};

// Bar rhythms in beats; each fills four beats.
const std::vector<std::vector<double>> kRhythms = {
    {1, 1, 2}, {2, 1, 1}, {1.5, 0.5, 2}, {1, 1, 1, 1}, {3, 1}, {2, 2}, {0.5, 0.5, 1, 2},
};

}  // namespace

Signal MusicComposer::Compose(const MusicTrack& track) {
    const double beat = 60.0 / track.tempo;
    const double bar = 4.0 * beat;
    const size_t bars = track.chords.size();
    const size_t frames = static_cast<size_t>(std::lround(bar * static_cast<double>(bars) * kSampleRate));
    Signal s(kSampleRate, frames, true);
    Dice dice(track.seed);

    int melodyDegree = 7;  // the melody lives an octave above the pad, around the tonic
    for (size_t b = 0; b < bars; ++b) {
        const double at = bar * static_cast<double>(b);
        const int chord = track.chords[b];
        const int chordTones[] = {chord, chord + 2, chord + 4};

        // Pad: the triad held through the bar, slow in and slow out, overlapping the next one.
        for (int tone : chordTones) {
            const double note = track.root - 12 + DegreeToSemitones(track, tone);
            s.Add(Note{.start = at,
                       .duration = bar,
                       .frequency = Midi(note),
                       .wave = Wave::Triangle,
                       .amplitude = 0.07,
                       .attack = 0.35 * bar,
                       .decay = 0.15,
                       .release = 0.4 * bar});
        }
        // Bass: the chord's root on beats one and three.
        const double bassNote = track.root - 24 + DegreeToSemitones(track, chord % 7);
        for (int half = 0; half < 2; ++half) {
            s.Add(Note{.start = at + 2.0 * beat * half,
                       .duration = 1.6 * beat,
                       .frequency = Midi(bassNote),
                       .wave = Wave::Warm,
                       .amplitude = half == 0 ? 0.26 : 0.2,
                       .attack = 0.012,
                       .decay = 1.2,
                       .release = 0.25 * beat});
        }
        // Arpeggio: the chord tones in quiet eighth notes.
        if (track.arpeggio) {
            const int pattern[] = {0, 1, 2, 1, 0, 1, 2, 1};
            for (int i = 0; i < 8; ++i) {
                const double note = track.root + DegreeToSemitones(track, chordTones[pattern[i]]);
                s.Add(Note{.start = at + 0.5 * beat * i,
                           .duration = 0.3 * beat,
                           .frequency = Midi(note),
                           .wave = Wave::Sine,
                           .amplitude = 0.045,
                           .attack = 0.01,
                           .decay = 3,
                           .release = 0.3 * beat});
            }
        }
        // Melody: strong beats land on chord tones, the rest step through the scale.
        const std::vector<double>& rhythm =
            kRhythms[static_cast<size_t>(dice.Below(static_cast<int>(kRhythms.size())))];
        double offset = 0.0;
        for (size_t n = 0; n < rhythm.size(); ++n) {
            const double length = rhythm[n];
            const bool strong = std::fmod(offset, 2.0) == 0.0;
            const bool lastNote = b + 1 == bars && n + 1 == rhythm.size();
            if (lastNote) {
                // Leads back to the first bar: a tone of the opening chord.
                melodyDegree = 7 + track.chords.front();
            } else if (strong) {
                int best = melodyDegree;
                int bestDistance = 99;
                for (int tone : chordTones) {
                    for (int octave = 0; octave <= 14; octave += 7) {
                        const int candidate = tone + octave;
                        const int distance = std::abs(candidate - melodyDegree) + dice.Below(2);
                        if (candidate >= 4 && candidate <= 13 && distance < bestDistance) {
                            best = candidate;
                            bestDistance = distance;
                        }
                    }
                }
                melodyDegree = best;
            } else {
                const int steps[] = {-2, -1, -1, 1, 1, 2};
                melodyDegree = std::clamp(melodyDegree + steps[dice.Below(6)], 4, 13);
            }
            const bool rest = n > 0 && !lastNote && dice.Below(7) == 0;
            if (!rest) {
                const double note = track.root + DegreeToSemitones(track, melodyDegree);
                s.Add(Note{.start = at + offset * beat,
                           .duration = 0.85 * length * beat,
                           .frequency = Midi(note),
                           .wave = track.melodyWave,
                           .amplitude = 0.17,
                           .attack = 0.01,
                           .decay = 1.6,
                           .release = 0.35 * beat});
            }
            offset += length;
        }
    }
    // Under the effects: music is a background bed.
    s.Normalize(0.42);
    return s;
}

std::vector<MusicTrack> MusicComposer::Tracks() {
    return {
        // C major, unhurried: I V vi IV.
        {.root = 60, .minor = false, .tempo = 80, .chords = {0, 4, 5, 3, 0, 4, 5, 3}, .seed = 3},
        // A minor, a little livelier: i VI III VII.
        {.root = 57,
         .minor = true,
         .tempo = 92,
         .chords = {0, 5, 2, 6, 0, 5, 2, 6},
         .seed = 17,
         .arpeggio = true},
        // F major, slow: I vi IV V.
        {.root = 65,
         .minor = false,
         .tempo = 72,
         .chords = {0, 5, 3, 4, 0, 5, 3, 4},
         .seed = 29,
         .melodyWave = Wave::Warm},
        // D minor: i iv VII III.
        {.root = 62,
         .minor = true,
         .tempo = 100,
         .chords = {0, 3, 6, 2, 0, 3, 6, 4},
         .seed = 41,
         .arpeggio = true,
         .melodyWave = Wave::Sine},
        // G major: I IV ii V.
        {.root = 67, .minor = false, .tempo = 86, .chords = {0, 3, 1, 4, 0, 3, 1, 4}, .seed = 53},
    };
}

std::vector<NamedSound> MusicComposer::All() {
    std::vector<NamedSound> sounds;
    const std::vector<MusicTrack> tracks = Tracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        sounds.push_back({"Audios/Music/" + std::to_string(i), Compose(tracks[i])});
    }
    return sounds;
}

}  // namespace deadrock::sound
