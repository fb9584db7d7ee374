#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The audio backend over SDL_mixer. Opening the device may fail (no sound card, a dummy or unknown
// driver): the backend then stays silent and every call is a harmless no-op. Effects are decoded on
// their first play and kept for the run; pitched copies are made by resampling and kept per clip and
// pitch (in hundredths) up to a small cap, the least recently used going first.
class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int kMixChannels = 16;
    static constexpr size_t kMaxPitchedCopies = 48;

    // What the backend holds, for diagnostics and tests.
    struct Stats {
        size_t clipsFound = 0;
        size_t clipsMissing = 0;
        size_t effectsDecoded = 0;
        size_t pitchedCopies = 0;
        size_t musicsDecoded = 0;
    };

    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    bool IsAvailable() const override;
    bool LoadClip(std::string_view path) override;
    void PlayEffect(std::string_view path, float pitch, float volume) override;
    bool PlayMusic(std::string_view path, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;

    // Channels playing an effect right now.
    int PlayingEffects() const;
    Stats GetStats() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
