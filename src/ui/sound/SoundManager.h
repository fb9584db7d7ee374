#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "core/controller/GameBehaviour.h"
#include "core/services/ISoundService.h"
#include "engine/time/Routine.h"

namespace deadrock {

// Plays every sound of the game through the engine's audio backend: short effects named by resource
// path, and one looping music track. Effects honour the Sound setting each time they are asked for,
// the music follows the Music setting at once through the data hub's settings listeners. The click of
// buttons is debounced: a burst of clicks is heard once, kClickDelay after the last request, and a
// click right after another effect is swallowed, so that a button that opens a dialog does not sound
// twice. One service child of the GameController; it lives for the whole run.
class SoundManager : public GameBehaviour, public ISoundService {
public:
    static constexpr std::string_view kClickPath = "Audios/Effect/click";
    static constexpr std::string_view kMusicFolder = "Audios/Music/";
    static constexpr int kMusicTrackCount = 5;

    // The wait of the click debounce, in real seconds (so that a paused game time never holds a click).
    float clickDelay = 0.07f;

    // Plays the effect once, subject to the Sound setting and the click debounce. A path that names no
    // clip is ignored, and leaves a pending click alone.
    void PlayEffect(const std::string& path) override;
    // Makes the clip the looping music and starts it from its beginning when the Music setting is on;
    // otherwise the clip waits, silent, until Music is switched on. A missing clip changes nothing.
    void PlayMusic(const std::string& path) override;
    // True when the clip is cached or could be loaded (it is then cached); the cache only grows.
    bool LoadClip(const std::string& path);
    // The settings listener: starts or stops the music after the Music setting changed.
    void OnSettingsChanged();

    // The object's audio source: the music clip set last (empty before any), and the pitch every effect
    // plays at (RandomPitch varies it).
    const std::string& MusicClip() const { return musicClip_; }
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }

    bool MusicPlaying() const { return musicPlaying_; }
    bool EffectJustPlayed() const { return effectJustPlayed_; }
    bool IsClickPending() const { return clickPending_; }
    bool IsCached(std::string_view path) const { return clipCache_.contains(path); }

protected:
    void Start() override;

private:
    engine::Routine ClearEffectFlagLater();
    engine::Routine PlayClickLater(std::string path);
    // Stops the delayed click and the delayed flag reset (the component runs no other routines).
    void StopDelayedRoutines();

    std::set<std::string, std::less<>> clipCache_;
    std::string musicClip_;
    float pitch_ = 1.0f;
    bool musicPlaying_ = false;
    bool effectJustPlayed_ = false;
    bool clickPending_ = false;
    bool listening_ = false;
};

}  // namespace deadrock
