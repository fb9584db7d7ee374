#pragma once

// A data hub over the small test tables and an in-memory preferences store, a fake clock, and a world
// with one scene the services' components live in.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/data/DataManager.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"

namespace deadrock::servicestest {

class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        logSink_ =
            engine::SetLogSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        clock.SetNow(engine::TicksFromUtc(2030, 3, 10, 12, 0, 0));
        engine::Clock::Install(&clock);
        ReloadHub();
        world = std::make_unique<engine::World>();
        world->MakeCurrent();
        world->Scenes().RegisterScene("Fixture", [](engine::Scene&) {});
        world->Scenes().LoadScene("Fixture");
    }

    void TearDown() override {
        world.reset();
        DataManager::Install(nullptr);
        engine::Clock::Install(nullptr);
        engine::SetLogSink(logSink_);
    }

    // A new hub over the same preferences, as after a restart of the game.
    void ReloadHub() {
        DataManager::Services services;
        services.preferences = &preferences;
        services.resourceRoot = std::string(DEADROCK_TEST_DATA_DIR) + "/save_tables";
        DataManager::Install(DataManager::Create(services));
    }

    SavegameData& Save() { return DataManager::Instance().savegame; }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world->Tick(1.0 / 60.0);
        }
    }

    bool Logged(std::string_view text) const {
        for (const std::string& line : log) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    engine::FakeClock clock;
    engine::MemoryPreferenceStore preferences;
    std::unique_ptr<engine::World> world;
    std::vector<std::string> log;

private:
    engine::LogSink logSink_;
};

}  // namespace deadrock::servicestest
