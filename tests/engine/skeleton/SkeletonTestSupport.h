/*
 * Loads the shared skeleton fixture and records log output for tests. Fixture paths start from a
 * directory macro that the build has to define, and a failed load is reported with the loader's
 * own error text.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "engine/skeleton/SkeletonJson.h"

namespace skeletontest {

inline std::string FixturePath(std::string_view name) {
    return std::string(DEADROCK_TEST_DATA_DIR) + "/" + std::string(name);
}

// The three-bone chain used by most tests (tests/data/skeleton_chain.json).
inline std::shared_ptr<const engine::SkeletonData> LoadChain() {
    std::string error;
    auto data = engine::SkeletonJson::LoadFile(FixturePath("skeleton_chain.json"), &error);
    // This check does not stop the test: after a failure the null pointer is still returned, so
    // callers must test it before use.
    EXPECT_NE(data, nullptr) << error;
    return data;
}

// Collects warning and error lines while alive.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) {
                lines.emplace_back(line);
            }
        });
    }
    // Nested captures must end in reverse order, or an outer one would be cut off while still
    // alive.
    ~LogCapture() { engine::SetLogSink(previous_); }
    // The installed sink holds this object's address, so a copy would collect nothing and would
    // restore the old sink a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view text) const {
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> lines;

private:
    engine::LogSink previous_;
};

}  // namespace skeletontest
