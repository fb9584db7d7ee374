#pragma once

#include <filesystem>
#include <string>

#include "engine/device/AnalyticsLogger.h"

namespace engine {

// Analytics on the desktop: every event is appended as one JSON line ({"time": ticks, "event": name}) to
// a local file, analytics.jsonl in the save folder.
class AnalyticsLoggerDesktop : public AnalyticsLogger {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit AnalyticsLoggerDesktop(std::filesystem::path folder) : path_(std::move(folder) / kFileName) {}

    // A write that fails is logged; the game goes on.
    void LogEvent(const std::string& name) override;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace engine
