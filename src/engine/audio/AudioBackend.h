#pragma once

#include <string_view>

namespace engine {

// What the game asks of the sound hardware: one-shot effects and one music stream, both addressed by
// extension-less resource paths ("Audios/Effect/click", "Audios/Music/0"). Implementations never throw
// and never fail loudly: a missing device or clip is silence.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // True when sound reaches a device. False means every play call is silent.
    virtual bool IsAvailable() const = 0;

    // True when the path names a clip (it is then remembered for the run). A missing clip is logged once.
    virtual bool LoadClip(std::string_view path) = 0;

    // Plays a clip once, mixed over whatever plays. Pitch 1 is the clip as recorded (2 is an octave up,
    // and twice as short); volume runs from 0 to 1.
    virtual void PlayEffect(std::string_view path, float pitch, float volume) = 0;

    // Makes the clip the music and starts it from its beginning, replacing the current music, even when
    // it is the same clip. False when the clip is missing (the current music then plays on).
    virtual bool PlayMusic(std::string_view path, bool loop) = 0;

    virtual void StopMusic() = 0;

    // Volume of the music stream, 0 to 1.
    virtual void SetMusicVolume(float volume) = 0;

    virtual bool IsMusicPlaying() const = 0;
};

}  // namespace engine
