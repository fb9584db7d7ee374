#pragma once

#include <string>
#include <vector>

#include "engine/device/AnalyticsLogger.h"

namespace engine {

// A recording analytics logger for tests.
class AnalyticsLoggerFake : public AnalyticsLogger {
public:
    std::vector<std::string> events;
    void LogEvent(const std::string& name) override { events.push_back(name); }
};

}  // namespace engine
