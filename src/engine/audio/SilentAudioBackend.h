#pragma once

#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipLocator.h"

namespace engine {

// The backend in force when no device is open: clips are still looked up, so the game's logic behaves
// the same, but nothing is heard.
class SilentAudioBackend final : public AudioBackend {
public:
    bool IsAvailable() const override { return false; }
    bool LoadClip(std::string_view path) override { return locator_.Find(path).has_value(); }
    void PlayEffect(std::string_view path, float, float) override { LoadClip(path); }
    bool PlayMusic(std::string_view path, bool) override { return LoadClip(path); }
    void StopMusic() override {}
    void SetMusicVolume(float) override {}
    bool IsMusicPlaying() const override { return false; }

private:
    ClipLocator locator_;
};

}  // namespace engine
