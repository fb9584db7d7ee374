#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace deadrock::sound {

enum class Wave {
    Sine,
    Triangle,
    Warm,  // a sine with a little of its second and third harmonics: rounder than a triangle
    Bell,  // a sine with a few bright partials that fade faster than the fundamental
};

// One enveloped tone. The envelope rises over `attack` (a smooth S-curve), decays exponentially at
// `decay` per second while the note is held, then fades to zero over `release` after `duration`.
struct Note {
    double start = 0.0;  // seconds
    double duration = 0.1;
    double frequency = 440.0;
    double endFrequency = 0.0;  // a glide target over the duration; 0 keeps the frequency
    Wave wave = Wave::Sine;
    double amplitude = 0.5;
    double attack = 0.005;
    double decay = 0.0;
    double release = 0.05;
};

// Noise through a one-pole low-pass, enveloped like a note: the soft rush of digging and crumbling.
struct NoiseBurst {
    double start = 0.0;
    double duration = 0.1;
    double cutoff = 1500.0;  // Hz at the start
    double endCutoff = 0.0;  // Hz at the end; 0 keeps the cutoff
    double amplitude = 0.3;
    double attack = 0.005;
    double decay = 0.0;
    double release = 0.05;
    uint32_t seed = 1;
};

struct Levels {
    double peak = 0.0;  // of |sample|, full scale is 1
    double rms = 0.0;
};

// A mono buffer of float samples that notes and noise are mixed into. With `wrap` on, whatever runs
// past the end continues at the start, so a loop made of it joins seamlessly.
class Signal {
public:
    Signal(int sampleRate, size_t frames, bool wrap = false);

    int SampleRate() const { return sampleRate_; }
    size_t Size() const { return samples_.size(); }
    const std::vector<float>& Samples() const { return samples_; }

    void Add(const Note& note);
    void Add(const NoiseBurst& burst);

    // Scales so that the loudest sample is `peak`.
    void Normalize(double peak);
    // Short raised-cosine fades at both ends so that a one-shot starts and ends at silence.
    void FadeEdges(double inSeconds, double outSeconds);

    Levels Measure() const;

private:
    void Mix(size_t index, double value);

    int sampleRate_;
    bool wrap_;
    std::vector<float> samples_;
};

}  // namespace deadrock::sound
