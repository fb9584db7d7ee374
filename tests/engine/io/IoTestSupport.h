/*
 * Gives the tests a throwaway folder and a record of log lines, both bound to a scope: the
 * constructors set the state up and the destructors undo it. LogCapture replaces the current log
 * sink, so captures that overlap must end in reverse order, as local variables do.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

#include "engine/io/Log.h"

namespace engine::testing {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        // The process id keeps test programs running side by side apart, and the counter separates
        // folders within one process: the first in process 4711 ends in "4711-0".
        path_ = std::filesystem::temp_directory_path() /
                ("deadrock-io-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Clears what an earlier process with the same id may have left after ending early.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The error_code form does not throw on a file system error, which in a destructor would
        // end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        // The sink keeps this pointer, so the object must stay where it is; with copying deleted
        // there is no implicit move either.
        previous_ = SetLogSink([this](LogLevel level, std::string_view message) {
            // Copies the text, as a view need not outlive the call.
            lines_.emplace_back(level, std::string(message));
        });
    }
    ~LogCapture() { SetLogSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::pair<LogLevel, std::string>>& Lines() const { return lines_; }
    int Count(LogLevel level) const {
        int count = 0;
        for (const auto& line : lines_) {
            count += line.first == level ? 1 : 0;
        }
        return count;
    }
    bool Contains(std::string_view text) const {
        for (const auto& line : lines_) {
            if (line.second.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    LogSink previous_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace engine::testing
