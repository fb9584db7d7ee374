#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Pitch by resampling: the mixer plays every chunk at the device rate, so a clip sounds `pitch` times
// higher when it is squeezed into 1/pitch as many frames.
class PitchResampler {
public:
    static constexpr float kMinPitch = 0.25f;
    static constexpr float kMaxPitch = 4.0f;

    // The pitch actually used: clamped to [kMinPitch, kMaxPitch]; a non-finite or non-positive pitch
    // plays the clip as recorded.
    static float Sanitize(float pitch);

    // Pitch in hundredths, the key under which pitched copies are shared (1.004 and 0.996 are both 100).
    static int Key(float pitch);

    // The number of frames a clip of `frames` frames has at that pitch.
    static size_t ResampledFrames(size_t frames, float pitch);

    // Interleaved 16-bit frames of `channels` channels, resampled by linear interpolation. A trailing
    // partial frame is dropped.
    static std::vector<int16_t> Resample(std::span<const int16_t> samples, int channels, float pitch);
};

}  // namespace engine
