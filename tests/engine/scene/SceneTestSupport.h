/*
 * Helpers for scene tests. One component turns each lifecycle call into a string in a list owned
 * by the test, so the order across several objects can be compared as plain text. A guard diverts
 * the log for its lifetime and keeps the lines from Warning up; lower ones are dropped.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace scenetest {

constexpr double kFrame = 1.0 / 60.0;

using EventLog = std::vector<std::string>;

// Writes "<label>:<step>" for every lifecycle step it receives.
class Recorder : public engine::Component {
public:
    Recorder(EventLog& log, std::string label) : log_(log), label_(std::move(label)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const char* step) { log_.push_back(label_ + ":" + step); }

private:
    // Held by reference: the list must outlive the component, because OnDestroy still writes to
    // it.
    EventLog& log_;
    std::string label_;
};

// Collects warning and error lines while alive.
class LogCapture {
public:
    LogCapture() {
        // The sink holds this object's address, so the capture must stay where it was built.
        previous_ = engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) {
                lines_.emplace_back(line);
            }
        });
    }
    ~LogCapture() { engine::SetLogSink(previous_); }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    engine::LogSink previous_;
    std::vector<std::string> lines_;
};

}  // namespace scenetest
