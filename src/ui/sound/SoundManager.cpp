#include "ui/sound/SoundManager.h"

#include "core/data/DataManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Handle.h"

namespace deadrock {

namespace {

// Effects play at the platform's volume; the game never sets one.
constexpr float kFullVolume = 1.0f;

const SettingData& Settings() {
    return DataManager::Instance().settings;
}

}  // namespace

void SoundManager::Start() {
    GameBehaviour::Start();
    if (listening_) {
        return;
    }
    listening_ = true;
    // Bound to this component: the subscription ends when it is destroyed.
    DataManager::Instance().settingsListeners.Add([this] { OnSettingsChanged(); }, *this);
}

bool SoundManager::LoadClip(const std::string& path) {
    if (clipCache_.contains(path)) {
        return true;
    }
    if (!engine::Audio::Backend().LoadClip(path)) {
        return false;
    }
    clipCache_.insert(path);
    return true;
}

void SoundManager::PlayEffect(const std::string& path) {
    if (!LoadClip(path) || !Settings().Sound()) {
        return;
    }
    if (path != kClickPath) {
        effectJustPlayed_ = true;
        engine::Audio::Backend().PlayEffect(path, pitch_, kFullVolume);
        // A pending click is dropped: the effect already answers the tap.
        StopDelayedRoutines();
        if (StartRoutine(ClearEffectFlagLater()) == 0) {
            effectJustPlayed_ = false;  // no routine would clear it: never swallow every later click
        }
        return;
    }
    if (effectJustPlayed_) {
        return;
    }
    StopDelayedRoutines();
    clickPending_ = StartRoutine(PlayClickLater(path)) != 0;
}

engine::Routine SoundManager::ClearEffectFlagLater() {
    co_await engine::WaitRealSeconds(clickDelay);
    effectJustPlayed_ = false;
}

engine::Routine SoundManager::PlayClickLater(std::string path) {
    effectJustPlayed_ = false;
    co_await engine::WaitRealSeconds(clickDelay);
    clickPending_ = false;
    // Sound may have been switched off meanwhile (by the very button that clicked).
    if (!effectJustPlayed_ && Settings().Sound()) {
        engine::Audio::Backend().PlayEffect(path, pitch_, kFullVolume);
    }
}

void SoundManager::StopDelayedRoutines() {
    StopAllRoutines();
    clickPending_ = false;
}

void SoundManager::PlayMusic(const std::string& path) {
    if (!LoadClip(path)) {
        return;
    }
    musicClip_ = path;
    engine::AudioBackend& backend = engine::Audio::Backend();
    if (Settings().Music()) {
        musicPlaying_ = true;
        backend.PlayMusic(musicClip_, true);
        return;
    }
    // A new clip replaces the old one even while silent: the old track must not play on.
    if (musicPlaying_ || backend.IsMusicPlaying()) {
        backend.StopMusic();
    }
    musicPlaying_ = false;
}

void SoundManager::OnSettingsChanged() {
    if (musicClip_.empty()) {
        return;
    }
    const bool musicOn = Settings().Music();
    if (musicPlaying_) {
        if (!musicOn) {
            engine::Audio::Backend().StopMusic();
        }
    } else if (musicOn) {
        engine::Audio::Backend().PlayMusic(musicClip_, true);
    }
    musicPlaying_ = musicOn;
}

}  // namespace deadrock
