#pragma once

#include <string>

namespace engine {

// The device's analytics: named events, one at a time. The game reaches the installed logger through
// Current(); without one, events are dropped.
class AnalyticsLogger {
public:
    virtual ~AnalyticsLogger() = default;
    virtual void LogEvent(const std::string& name) = 0;

    // The installed logger, or nullptr.
    static AnalyticsLogger* Current() { return current_; }
    // Not owned; nullptr uninstalls.
    static void Install(AnalyticsLogger* logger) { current_ = logger; }

private:
    inline static AnalyticsLogger* current_ = nullptr;
};

}  // namespace engine
