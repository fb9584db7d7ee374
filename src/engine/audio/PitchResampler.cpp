/*
 * Turns a pitch into a resampled copy of a clip. Every entry point passes the pitch through
 * Sanitize first, so the key, the frame count and the step through the samples agree on one value.
 */
#include "engine/audio/PitchResampler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float PitchResampler::Sanitize(float pitch) {
    if (!std::isfinite(pitch) || pitch <= 0.0f) {
        return 1.0f;
    }
    return std::clamp(pitch, kMinPitch, kMaxPitch);
}

int PitchResampler::Key(float pitch) {
    return static_cast<int>(std::lround(Sanitize(pitch) * 100.0f));
}

size_t PitchResampler::ResampledFrames(size_t frames, float pitch) {
    if (frames == 0) {
        return 0;
    }
    // 100 frames at pitch 2 become 50. One frame at pitch 4 rounds to 0, which the next line
    // raises to 1.
    const double scaled = std::round(static_cast<double>(frames) / Sanitize(pitch));
    return std::max<size_t>(1, static_cast<size_t>(scaled));
}

std::vector<int16_t> PitchResampler::Resample(std::span<const int16_t> samples, int channels, float pitch) {
    if (channels <= 0) {
        return {};
    }
    const size_t width = static_cast<size_t>(channels);
    const size_t inFrames = samples.size() / width;
    const size_t outFrames = ResampledFrames(inFrames, pitch);
    const double step = Sanitize(pitch);
    std::vector<int16_t> out(outFrames * width);
    for (size_t frame = 0; frame < outFrames; ++frame) {
        // Stretching can step past the end: 3 frames at pitch 0.5 give 6, and the last position,
        // 2.5, is held at 2. With no input frames the loop never runs, so inFrames - 1 cannot
        // wrap.
        const double position =
            std::min(static_cast<double>(frame) * step, static_cast<double>(inFrames - 1));
        const size_t left = static_cast<size_t>(position);
        const size_t right = std::min(left + 1, inFrames - 1);
        const double t = position - static_cast<double>(left);
        for (size_t c = 0; c < width; ++c) {
            const double a = samples[left * width + c];
            const double b = samples[right * width + c];
            out[frame * width + c] = static_cast<int16_t>(std::lround(a + (b - a) * t));
        }
    }
    return out;
}

}  // namespace engine
