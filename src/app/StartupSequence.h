#pragma once

namespace engine {
class CloudStore;
class PreferenceStore;
class Scene;
}  // namespace engine

namespace deadrock {

class LoadingScreen;

// What the first scene holds: the loading screen, which waits for the cloud copy of the savegame (and,
// on the very first run, the intro story) and then brings in "Init" and "Mine".
class StartupSequence {
public:
    static LoadingScreen& Build(engine::Scene& scene, engine::CloudStore* cloud,
                                engine::PreferenceStore* preferences);
};

}  // namespace deadrock
