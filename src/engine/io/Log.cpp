#include "engine/io/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {

namespace {

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

// Empty means the default sink.
LogSink& InstalledSink() {
    static LogSink sink;
    return sink;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "log";
}

void WriteToStderr(LogLevel level, std::string_view message) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
    std::lock_guard lock(SinkMutex());
    return std::exchange(InstalledSink(), std::move(sink));
}

void LogLine(LogLevel level, std::string_view message) {
    // A copy is taken so that a sink may log or swap the sink itself without deadlocking.
    LogSink sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = InstalledSink();
    }
    if (sink) {
        sink(level, message);
    } else {
        WriteToStderr(level, message);
    }
}

}  // namespace engine
