/*
 * Appends each event to the log as one JSON line, opening and closing the file within the call.
 */
#include "engine/device/AnalyticsLoggerDesktop.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/io/Log.h"
#include "engine/time/Clock.h"

namespace engine {

void AnalyticsLoggerDesktop::LogEvent(const std::string& name) {
    // The ordered type keeps insertion order, so the time comes before the event name in every
    // line.
    nlohmann::ordered_json line;
    line["time"] = Clock::Current().NowTicks();
    line["event"] = name;
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    if (!out) {
        LogWarning("analytics: cannot open {}", path_.string());
        return;
    }
    out << line.dump() << '\n';
    if (!out) {
        LogWarning("analytics: cannot write {}", path_.string());
    }
}

}  // namespace engine
