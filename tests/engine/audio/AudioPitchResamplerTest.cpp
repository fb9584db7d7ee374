/*
 * Checks the resampler that changes a clip's pitch by changing its number of frames. Generated
 * sines, ramps and constants go through Resample, and the output is compared in length, frequency,
 * level and channel order. The last test covers the rounded keys under which nearby pitches share
 * one copy.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/PitchResampler.h"

namespace {

using engine::PitchResampler;

// The peak of 10000 stays well inside the int16_t range, so the cast cannot overflow.
std::vector<int16_t> MonoSine(size_t frames, double cyclesPerFrame) {
    std::vector<int16_t> samples(frames);
    for (size_t i = 0; i < frames; ++i) {
        samples[i] = static_cast<int16_t>(std::lround(
            10000.0 * std::sin(2.0 * std::numbers::pi * cyclesPerFrame * static_cast<double>(i))));
    }
    return samples;
}

// A sine crosses zero twice per cycle, so 40 cycles give about 80 changes. Zero counts as
// positive, so a sample of exactly 0 does not add a second change.
int SignChanges(const std::vector<int16_t>& samples) {
    int changes = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        if ((samples[i - 1] < 0) != (samples[i] < 0)) {
            ++changes;
        }
    }
    return changes;
}

TEST(AudioPitchResamplerTest, FrameCountShrinksWithPitchWithinTheSupportedRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        size_t frames;
        int channels;
        float pitch;
        size_t expectedFrames;
    } cases[] = {
        {1000, 1, 2.0f, 500},                         // an octave up halves the clip
        {1000, 2, 0.5f, 2000},                        // an octave down doubles it, per frame not per sample
        {1000, 1, 1.0f, 1000},  {999, 1, 1.1f, 908},  // rounded to the nearest frame
        {1000, 1, 100.0f, 250},                       // clamped to 4
        {1000, 1, 0.01f, 4000},                       // clamped to 0.25
        {1000, 1, nan, 1000},                         // nonsense plays as recorded
        {1000, 1, -2.0f, 1000}, {1000, 1, 0.0f, 1000}, {1, 1, 3.0f, 1},  // never shrinks to nothing
        {0, 1, 2.0f, 0},
    };
    // Sizes are counted in samples and expectations in frames, hence the factor of channels. As an
    // example of the rounding, 999 / 1.1 = 908.18 gives 908.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames at pitch " << c.pitch);
        const std::vector<int16_t> input(c.frames * static_cast<size_t>(c.channels), 1000);
        const std::vector<int16_t> output = PitchResampler::Resample(input, c.channels, c.pitch);
        EXPECT_EQ(output.size(), c.expectedFrames * static_cast<size_t>(c.channels));
        EXPECT_EQ(PitchResampler::ResampledFrames(c.frames, c.pitch), c.expectedFrames);
    }
}

TEST(AudioPitchResamplerTest, PitchScalesTheFrequencyAndKeepsTheLevel) {
    const std::vector<int16_t> sine = MonoSine(4000, 0.01);  // 40 cycles
    EXPECT_EQ(PitchResampler::Resample(sine, 1, 1.0f), sine);

    const std::vector<int16_t> up = PitchResampler::Resample(sine, 1, 2.0f);
    const std::vector<int16_t> down = PitchResampler::Resample(sine, 1, 0.5f);
    // The same 40 cycles in half (double) the frames: the zero crossings stay 80, so per frame the
    // frequency doubled (halved).
    EXPECT_NEAR(SignChanges(up), SignChanges(sine), 1);
    EXPECT_NEAR(SignChanges(down), SignChanges(sine), 1);
    // At pitch 2 output frame i falls on input frame 2 * i, so nothing lies between two samples
    // and a tolerance of 1 is enough.
    for (size_t i = 0; i < up.size(); ++i) {
        ASSERT_NEAR(up[i], sine[2 * i], 1) << "frame " << i;
    }
    // Interpolated frames lie between their neighbours, so the peak level is kept.
    int16_t peak = 0;
    for (int16_t sample : down) {
        peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(sample)));
    }
    EXPECT_GE(peak, 9900);
    EXPECT_LE(peak, 10000);
}

TEST(AudioPitchResamplerTest, StereoChannelsStaySeparateAndAPartialFrameIsDropped) {
    std::vector<int16_t> stereo;
    for (int16_t i = 0; i < 100; ++i) {
        stereo.push_back(static_cast<int16_t>(i * 10));  // left: a ramp
        stereo.push_back(-500);                          // right: constant
    }
    stereo.push_back(1234);  // half a frame
    const std::vector<int16_t> out = PitchResampler::Resample(stereo, 2, 0.5f);
    ASSERT_EQ(out.size(), 400u);
    for (size_t frame = 0; frame < 200; ++frame) {
        EXPECT_EQ(out[frame * 2 + 1], -500) << "frame " << frame;
        // The ramp rises by 10 per input frame, so by 5 per output frame at half pitch. Frame 198
        // lands on the last input frame, 99, with 990; frame 199 would lie past the end and holds
        // that value.
        const int expectedLeft = static_cast<int>(std::min<size_t>(frame, 198)) * 5;
        EXPECT_EQ(out[frame * 2], expectedLeft) << "frame " << frame;
    }
    EXPECT_TRUE(PitchResampler::Resample(stereo, 0, 2.0f).empty());
}

TEST(AudioPitchResamplerTest, PitchKeysShareCopiesPerHundredth) {
    struct Case {
        float pitch;
        int key;
    } cases[] = {{1.0f, 100}, {1.004f, 100}, {0.996f, 100},
                 {1.1f, 110}, {0.906f, 91},  {std::numeric_limits<float>::infinity(), 100},
                 {9.0f, 400}, {0.1f, 25}};
    // A key is the pitch in hundredths, rounded after the same clamping as above: 0.906 gives 91,
    // 9.0 is held at 4 and gives 400, and infinity falls back to the recorded pitch, 100.
    for (const Case& c : cases) {
        EXPECT_EQ(PitchResampler::Key(c.pitch), c.key) << "pitch " << c.pitch;
    }
}

}  // namespace
