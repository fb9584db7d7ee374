/*
 * Builds the whole WAV image in memory, a 44-byte header and then the samples, and puts it on disk
 * with one write and a rename. The number helpers append the least significant byte first,
 * whatever the machine's own byte order.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace deadrock::sound {

namespace {

void PutU16(std::vector<char>& out, uint32_t value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>((value >> 8) & 0xff));
}

void PutU32(std::vector<char>& out, uint32_t value) {
    PutU16(out, value & 0xffff);
    PutU16(out, value >> 16);
}

// Copies exactly four characters without the terminator, so shorter names need padding, as in "fmt
// ".
void PutTag(std::vector<char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

bool WavWriter::Write(const std::filesystem::path& file, const Signal& signal) {
    const uint32_t rate = static_cast<uint32_t>(signal.SampleRate());
    const uint32_t dataBytes = static_cast<uint32_t>(signal.Size() * 2);
    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // Counts everything after this field: 100 samples make 200 data bytes, 236 here and a file of
    // 244.
    PutU32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutU32(bytes, 16);        // format chunk size
    PutU16(bytes, 1);         // PCM
    PutU16(bytes, 1);         // mono
    PutU32(bytes, rate);      // frames per second
    PutU32(bytes, rate * 2);  // bytes per second
    PutU16(bytes, 2);         // bytes per frame
    PutU16(bytes, 16);        // bits per sample
    PutTag(bytes, "data");
    PutU32(bytes, dataBytes);
    for (float sample : signal.Samples()) {
        const double clamped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
        // Scaling by 32767 maps -1 and 1 to -32767 and 32767, both within int16_t; 0.5 becomes
        // 16384.
        const auto value = static_cast<int16_t>(std::lround(clamped * 32767.0));
        PutU16(bytes, static_cast<uint16_t>(value));
    }

    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings out a failed open or write before the rename, so an existing file is not
        // replaced by a bad one.
        if (!out.flush()) {
            return false;
        }
    }
    std::filesystem::rename(temporary, file, error);
    return !error;
}

}  // namespace deadrock::sound
