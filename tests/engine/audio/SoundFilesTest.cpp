/*
 * Checks the game's sound files on disk against the limits its mixer needs. ReadWav parses a file
 * into a WavFile, or leaves a reason in its problem field, and Measure turns the samples into
 * loudness and roughness figures. Both tests walk kSounds, whose music flag picks between the
 * limits for looping tracks and those for short effects. The figures mean something only for a
 * file that parsed, so each test asserts an empty problem before it measures.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A 16-bit PCM WAV file as a player reads it: chunks walked by their sizes, not assumed at offsets.
struct WavFile {
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint32_t byteRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
    std::vector<int16_t> samples;
    std::string problem;  // empty when the file is well formed

    // Counts one sample per moment, which is right for the mono files the first test insists on. A
    // rate of zero gives 0 rather than a division by zero.
    double Seconds() const { return rate == 0 ? 0.0 : static_cast<double>(samples.size()) / rate; }
};

// Assembles a little-endian number by starting at the highest byte and shifting down to the
// lowest: the bytes 22 56 00 00 (hex) give 0x5622, which is 22050. The caller must have checked
// that the bytes exist, as there is no bounds check here.
uint32_t ReadLe(const std::vector<uint8_t>& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + static_cast<size_t>(i)];
    }
    return value;
}

WavFile ReadWav(const fs::path& file) {
    WavFile wav;
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        wav.problem = "not a RIFF WAVE file";
        return wav;
    }
    // The RIFF size leaves out its own 8-byte chunk header, so a file of 1044 bytes must say 1036.
    // A truncated file fails here before its chunks are walked.
    if (ReadLe(bytes, 4, 4) != bytes.size() - 8) {
        wav.problem = "RIFF size does not match the file";
        return wav;
    }
    bool haveFormat = false;
    bool haveData = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint32_t size = ReadLe(bytes, at + 4, 4);
        const size_t body = at + 8;
        // Tested before the body is read, so the reads below stay inside the buffer.
        if (body + size > bytes.size()) {
            wav.problem = "a chunk runs past the end";
            return wav;
        }
        // The fields below take up the first 16 bytes of the body. A shorter fmt chunk is passed
        // over, and the file then ends up reported as missing its format.
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16) {
            wav.format = static_cast<uint16_t>(ReadLe(bytes, body, 2));
            wav.channels = static_cast<uint16_t>(ReadLe(bytes, body + 2, 2));
            wav.rate = ReadLe(bytes, body + 4, 4);
            wav.byteRate = ReadLe(bytes, body + 8, 4);
            wav.blockAlign = static_cast<uint16_t>(ReadLe(bytes, body + 12, 2));
            wav.bits = static_cast<uint16_t>(ReadLe(bytes, body + 14, 2));
            haveFormat = true;
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            if (size % 2 != 0) {
                wav.problem = "odd data size";
                return wav;
            }
            for (size_t i = 0; i < size; i += 2) {
                // The cast restores the sign: the unsigned value 65534 becomes -2.
                wav.samples.push_back(static_cast<int16_t>(ReadLe(bytes, body + i, 2)));
            }
            haveData = true;
        }
        // Chunks start on even offsets, so an odd-sized body is followed by a pad byte that its
        // size does not count. With a body at 20 and a size of 5, the next chunk starts at 26.
        at = body + size + (size % 2);
    }
    if (!haveFormat || !haveData) {
        wav.problem = "missing fmt or data chunk";
    }
    return wav;
}

struct Levels {
    double peak = 0;  // fraction of full scale
    double rms = 0;
    double meanStep = 0;  // mean |difference| of neighbouring samples, in sample units
};

// Needs at least two samples, because the averages divide by the count and by the count less one.
// For the samples 0, 300, 100 the steps are 300 and 200, so meanStep is 250.
Levels Measure(const std::vector<int16_t>& samples) {
    Levels levels;
    double sum = 0;
    double steps = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double x = samples[i] / 32768.0;
        levels.peak = std::max(levels.peak, std::abs(x));
        sum += x * x;
        if (i > 0) {
            steps += std::abs(samples[i] - samples[i - 1]);
        }
    }
    levels.rms = std::sqrt(sum / static_cast<double>(samples.size()));
    levels.meanStep = steps / static_cast<double>(samples.size() - 1);
    return levels;
}

// Full scale is 0 dB, and a level of 0.1 is -20 dB. Pure silence gives minus infinity, which fails
// the lower loudness limit.
double Decibels(double level) {
    return 20.0 * std::log10(level);
}

struct SoundFile {
    const char* path;
    bool music;
};

// Every sound the game plays.
const SoundFile kSounds[] = {
    {"Audios/Effect/click", false},   {"Audios/Effect/xuathienpopup", false},
    {"Audios/Effect/alert", false},   {"Audios/Effect/tienbay", false},
    {"Audios/Effect/levelup", false}, {"Audios/Effect/activeskill", false},
    {"Audios/Effect/mohammo", false}, {"Audios/Effect/thuequanlythanhcong", false},
    {"Audios/Effect/phada", false},   {"Audios/Music/0", true},
    {"Audios/Music/1", true},         {"Audios/Music/2", true},
    {"Audios/Music/3", true},         {"Audios/Music/4", true},
};

TEST(SoundFilesTest, EverySoundIsAWellFormedQuietEnoughWave) {
    for (const SoundFile& sound : kSounds) {
        SCOPED_TRACE(sound.path);
        const fs::path file = fs::path(DEADROCK_RESOURCE_DIR) / (std::string(sound.path) + ".wav");
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
        const WavFile wav = ReadWav(file);
        ASSERT_EQ(wav.problem, "");
        EXPECT_EQ(wav.format, 1);  // PCM
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.bits, 16);
        EXPECT_EQ(wav.blockAlign, 2);
        // Two bytes per mono sample: 22050 samples a second make 44100 bytes.
        EXPECT_EQ(wav.byteRate, wav.rate * 2);
        EXPECT_EQ(wav.rate, 22050u);

        const Levels levels = Measure(wav.samples);
        // Headroom under full scale: nothing clips, even with a few effects mixed over the music.
        EXPECT_LT(levels.peak, 0.9);
        EXPECT_GT(levels.peak, 0.2);
        EXPECT_GT(Decibels(levels.rms), -30.0);
        if (sound.music) {
            EXPECT_GE(wav.Seconds(), 16.0);
            EXPECT_LE(wav.Seconds(), 32.0);
            EXPECT_LT(Decibels(levels.rms), -16.0);  // a background bed, under the effects
        } else {
            EXPECT_GE(wav.Seconds(), 0.05);
            EXPECT_LE(wav.Seconds(), 1.5);
        }
    }
}

// A step in the waveform much larger than its usual sample-to-sample movement is heard as a click.
TEST(SoundFilesTest, EffectsStartAndEndInSilenceAndLoopsJoinWithoutAStep) {
    for (const SoundFile& sound : kSounds) {
        SCOPED_TRACE(sound.path);
        const WavFile wav = ReadWav(fs::path(DEADROCK_RESOURCE_DIR) / (std::string(sound.path) + ".wav"));
        ASSERT_EQ(wav.problem, "");
        ASSERT_GT(wav.samples.size(), 100u);
        const Levels levels = Measure(wav.samples);
        if (sound.music) {
            // The jump a listener gets when the loop wraps from the last sample to the first. It
            // is judged against the track's own mean step, so a lively track may have a larger one
            // than a smooth track.
            const double join = std::abs(wav.samples.back() - wav.samples.front());
            EXPECT_LE(join, 3.0 * levels.meanStep) << "mean step " << levels.meanStep;
            // No fade at either end: that would be heard as a dip at every turn of the loop.
            const size_t tenth = wav.rate / 10;
            const std::vector<int16_t> head(wav.samples.begin(), wav.samples.begin() + tenth);
            const std::vector<int16_t> tail(wav.samples.end() - tenth, wav.samples.end());
            // A quarter of the track's overall level is about 12 dB below it, enough room for a
            // soft passage but not for a fade to silence.
            EXPECT_GT(Measure(head).rms, 0.25 * levels.rms);
            EXPECT_GT(Measure(tail).rms, 0.25 * levels.rms);
        } else {
            // 100 of 32768 is about 0.3 percent of full scale, roughly -50 dB.
            EXPECT_LE(std::abs(wav.samples.front()), 100);
            EXPECT_LE(std::abs(wav.samples.back()), 100);
        }
    }
}

}  // namespace
