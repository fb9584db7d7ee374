/*
 * Renders tones and filtered noise into a float buffer, then levels, fades or measures the result.
 * Both Add overloads follow one path: they turn seconds into sample counts, step an
 * EnvelopeStepper in lockstep with their own oscillator or filter, and hand each product to Mix,
 * which alone decides what happens past the end. Sounds are summed without a limit, so Normalize
 * belongs after the last Add.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace deadrock::sound {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// Raised cosine from 0 to 1, flat at both ends so a fade has no corner: 0.25 gives about 0.146,
// 0.5 gives 0.5. The clamp holds the end values outside that range.
double SmoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

// The envelope of a sound, stepped one sample at a time (exp and cos only where the shape bends).
class EnvelopeStepper {
public:
    // The decay becomes a per-sample factor, so `rate` multiplications add up to exp(-decay) after
    // one second without calling exp again.
    EnvelopeStepper(double rate, double duration, double attack, double decay, double release)
        : rate_(rate),
          duration_(duration),
          attack_(attack),
          release_(release),
          decayStep_(std::exp(-decay / rate)) {}

    // Call exactly once per output sample, in order: the call count is the clock. An attack of 0
    // never reaches the division, because t is never below 0.
    double Next() {
        const double t = static_cast<double>(index_++) / rate_;
        double level = t < attack_ ? SmoothStep(t / attack_) : 1.0;
        level *= decayLevel_;
        if (t < duration_) {
            // The decay stops once the duration is over, so the release fades from the level
            // reached there and no step is heard. A release of 0 cuts straight to silence.
            decayLevel_ *= decayStep_;
        } else {
            level *= release_ > 0.0 ? 1.0 - SmoothStep((t - duration_) / release_) : 0.0;
        }
        return level;
    }

private:
    double rate_;
    double duration_;
    double attack_;
    double release_;
    double decayStep_;
    double decayLevel_ = 1.0;
    size_t index_ = 0;
};

// Bright partials of the bell that die away faster than its fundamental.
struct BellPartial {
    double ratio;
    double level;
    double decay;  // per second
};
constexpr BellPartial kBellPartials[] = {{2.0, 0.35, 6.0}, {3.01, 0.18, 9.0}, {4.2, 0.08, 14.0}};

}  // namespace

Signal::Signal(int sampleRate, size_t frames, bool wrap)
    : sampleRate_(sampleRate), wrap_(wrap), samples_(frames, 0.0f) {}

// The empty check also protects the modulo from a zero divisor. The modulo lets a tail go round
// more than once: with 100 frames, index 230 lands on 30. Without wrap, samples past the end are
// dropped.
void Signal::Mix(size_t index, double value) {
    if (samples_.empty()) {
        return;
    }
    if (wrap_) {
        index %= samples_.size();
    } else if (index >= samples_.size()) {
        return;
    }
    samples_[index] += static_cast<float>(value);
}

void Signal::Add(const Note& note) {
    const double rate = sampleRate_;
    const size_t first = static_cast<size_t>(std::lround(note.start * rate));
    const size_t count = static_cast<size_t>(std::ceil((note.duration + note.release) * rate));
    const double target = note.endFrequency > 0.0 ? note.endFrequency : note.frequency;
    const bool glides = target != note.frequency && note.duration > 0.0;
    // The glide spans only the held part; during the release the pitch stays at the target.
    const size_t glideSamples = glides ? static_cast<size_t>(note.duration * rate) : 0;
    // An exponential glide multiplies the phase step by the same factor every sample.
    const double glideFactor =
        glides ? std::pow(target / note.frequency, 1.0 / static_cast<double>(glideSamples)) : 1.0;
    // Phase advance in radians per sample: 440 Hz at a rate of 22050 gives about 0.125.
    double step = kTau * note.frequency / rate;
    EnvelopeStepper envelope(rate, note.duration, note.attack, note.decay, note.release);
    // Local copies, because the levels fade while the note sounds and the next note needs the full
    // ones. The size 3 here and in the loops must match kBellPartials.
    double bellLevels[3] = {kBellPartials[0].level, kBellPartials[1].level, kBellPartials[2].level};
    double bellSteps[3];
    // Partials are tested against the highest pitch of the glide, so none crosses the limit
    // midway. At 22050 the limit is 9922.5 Hz: a 4000 Hz note keeps the partial at 8000 Hz and
    // loses the one at 12040 Hz.
    const double highest = std::max(note.frequency, target);
    for (int p = 0; p < 3; ++p) {
        bellSteps[p] = std::exp(-kBellPartials[p].decay / rate);
        if (kBellPartials[p].ratio * highest > 0.45 * rate) {
            bellLevels[p] = 0.0;  // above what the rate can carry: it would fold back as a harsh tone
        }
    }
    const double warmThird = 3.0 * highest > 0.45 * rate ? 0.0 : 0.1;
    double phase = 0.0;  // never wrapped: the bell's partials are not whole multiples
    for (size_t i = 0; i < count; ++i) {
        double value = 0.0;
        switch (note.wave) {
            case Wave::Sine:
                value = std::sin(phase);
                break;
            case Wave::Triangle: {
                // Position within the cycle, 0 to 1. The triangle runs from -1 at 0 through 0 at
                // 0.25 to 1 at 0.5 and back.
                const double x = phase / kTau - std::floor(phase / kTau);
                value = 1.0 - 4.0 * std::abs(x - 0.5);
                break;
            }
            case Wave::Warm:
                value = (std::sin(phase) + 0.25 * std::sin(2.0 * phase) + warmThird * std::sin(3.0 * phase)) /
                        1.2;
                break;
            case Wave::Bell:
                value = std::sin(phase);
                for (int p = 0; p < 3; ++p) {
                    value += bellLevels[p] * std::sin(kBellPartials[p].ratio * phase);
                    bellLevels[p] *= bellSteps[p];
                }
                value /= 1.3;
                break;
        }
        Mix(first + i, note.amplitude * envelope.Next() * value);
        // Adding up steps, rather than computing frequency times time, keeps the waveform
        // continuous while the pitch glides.
        phase += step;
        if (i < glideSamples) {
            step *= glideFactor;
        }
    }
}

void Signal::Add(const NoiseBurst& burst) {
    const double rate = sampleRate_;
    const size_t first = static_cast<size_t>(std::lround(burst.start * rate));
    const size_t count = static_cast<size_t>(std::ceil((burst.duration + burst.release) * rate));
    const double endCutoff = burst.endCutoff > 0.0 ? burst.endCutoff : burst.cutoff;
    // The xorshift below would stay at 0 for ever from a zero state. Equal seeds give equal noise.
    uint32_t state = burst.seed == 0 ? 0x9e3779b9u : burst.seed;
    const size_t glideSamples = burst.duration > 0.0 ? static_cast<size_t>(burst.duration * rate) : 0;
    const double glideFactor =
        glideSamples > 0 ? std::pow(endCutoff / burst.cutoff, 1.0 / static_cast<double>(glideSamples)) : 1.0;
    double cutoff = burst.cutoff;
    EnvelopeStepper envelope(rate, burst.duration, burst.attack, burst.decay, burst.release);
    double low = 0.0;
    double lower = 0.0;
    for (size_t i = 0; i < count; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state to -1 up to just under 1; a state of 2^31 gives 0.
        const double white = static_cast<double>(state) / 2147483648.0 - 1.0;
        // Recomputed for every sample because the cutoff may glide; 1500 Hz at a rate of 22050
        // gives about 0.35.
        const double alpha = 1.0 - std::exp(-kTau * cutoff / rate);
        // Two poles: a gentler, less hissy slope than one.
        low += alpha * (white - low);
        lower += alpha * (low - lower);
        Mix(first + i, burst.amplitude * envelope.Next() * lower * 2.5);
        if (i < glideSamples) {
            cutoff *= glideFactor;
        }
    }
}

// Raises quiet signals as well as lowering loud ones: a peak of 0.4 with a target of 0.8 doubles
// every sample. Silence is left alone, as there is nothing to divide by.
void Signal::Normalize(double peak) {
    const double current = Measure().peak;
    if (current <= 0.0) {
        return;
    }
    const double gain = peak / current;
    for (float& sample : samples_) {
        sample = static_cast<float>(sample * gain);
    }
}

// Each fade is cut to the buffer length, and where the two overlap their gains multiply. A fade of
// zero samples skips its loop, and with it the division.
void Signal::FadeEdges(double inSeconds, double outSeconds) {
    const size_t n = samples_.size();
    const size_t in = std::min(n, static_cast<size_t>(inSeconds * sampleRate_));
    const size_t out = std::min(n, static_cast<size_t>(outSeconds * sampleRate_));
    for (size_t i = 0; i < in; ++i) {
        samples_[i] *= static_cast<float>(SmoothStep(static_cast<double>(i) / static_cast<double>(in)));
    }
    for (size_t i = 0; i < out; ++i) {
        samples_[n - 1 - i] *=
            static_cast<float>(SmoothStep(static_cast<double>(i) / static_cast<double>(out)));
    }
}

Levels Signal::Measure() const {
    Levels levels;
    double sum = 0.0;
    for (float sample : samples_) {
        levels.peak = std::max(levels.peak, static_cast<double>(std::abs(sample)));
        sum += static_cast<double>(sample) * sample;
    }
    levels.rms = samples_.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples_.size()));
    return levels;
}

}  // namespace deadrock::sound
