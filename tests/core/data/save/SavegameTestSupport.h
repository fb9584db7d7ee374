/*
 * Gives the savegame tests a DataManager built over in-memory stores, and a record of what gets
 * logged meanwhile. The order of declaration matters: with a LogCapture first, then HubStores,
 * then the hub from Build, destruction runs backwards. The hub then goes before the stores it
 * holds pointers to, and the previous log sink comes back last.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/DataManager.h"
#include "engine/device/FakeCloudStore.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"

namespace deadrock::testing {

// The small design tables the savegame tests load.
inline std::string TestTablesRoot() {
    return std::string(DEADROCK_TEST_DATA_DIR) + "/save_tables";
}

// Collects the warnings and errors of a test; nothing is printed meanwhile.
class LogCapture {
public:
    LogCapture() {
        // The sink captures this, so the object must stay at one address while installed. Lines of
        // other levels are dropped here, not passed on to the previous sink.
        previous_ = engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning || level == engine::LogLevel::Error) {
                lines_.emplace_back(line);
            }
        });
    }
    ~LogCapture() { engine::SetLogSink(previous_); }
    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view part) const {
        for (const std::string& line : lines_) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    engine::LogSink previous_;
    std::vector<std::string> lines_;
};

// Stores and a hub built over them.
struct HubStores {
    engine::MemoryPreferenceStore preferences;
    engine::FakeCloudStore cloud;

    DataManager::Services Services(bool withCloud = true) {
        DataManager::Services services;
        services.preferences = &preferences;
        // A null pointer is how a test runs the hub without a cloud store.
        services.cloud = withCloud ? &cloud : nullptr;
        services.resourceRoot = TestTablesRoot();
        return services;
    }
    std::unique_ptr<DataManager> Build(bool withCloud = true) {
        return DataManager::Create(Services(withCloud));
    }
};

}  // namespace deadrock::testing
