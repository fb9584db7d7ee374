#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// A test double that writes down every call in order and plays nothing. Every clip exists unless it
// is listed in `missingClips`; the music state follows the calls so that tests can ask what would be
// heard now.
class RecordingAudioBackend final : public AudioBackend {
public:
    enum class CallKind { LoadClip, PlayEffect, PlayMusic, StopMusic, SetMusicVolume };

    struct Call {
        CallKind kind = CallKind::LoadClip;
        std::string path = {};
        float pitch = 1.0f;
        float volume = 1.0f;
        bool loop = false;
        bool found = false;  // the clip existed (LoadClip, PlayEffect, PlayMusic)
    };

    std::vector<Call> calls;
    std::set<std::string, std::less<>> missingClips;
    bool available = true;

    std::string music;  // the last music set, empty before any
    bool musicLooping = false;
    bool musicPlaying = false;
    float musicVolume = 1.0f;

    bool IsAvailable() const override { return available; }

    bool LoadClip(std::string_view path) override {
        calls.push_back(Call{.kind = CallKind::LoadClip, .path = std::string(path), .found = Exists(path)});
        return calls.back().found;
    }

    void PlayEffect(std::string_view path, float pitch, float volume) override {
        calls.push_back(Call{.kind = CallKind::PlayEffect,
                             .path = std::string(path),
                             .pitch = pitch,
                             .volume = volume,
                             .found = Exists(path)});
    }

    bool PlayMusic(std::string_view path, bool loop) override {
        const bool found = Exists(path);
        calls.push_back(
            Call{.kind = CallKind::PlayMusic, .path = std::string(path), .loop = loop, .found = found});
        if (found) {
            music = std::string(path);
            musicLooping = loop;
            musicPlaying = true;
        }
        return found;
    }

    void StopMusic() override {
        calls.push_back(Call{.kind = CallKind::StopMusic});
        musicPlaying = false;
    }

    void SetMusicVolume(float volume) override {
        calls.push_back(Call{.kind = CallKind::SetMusicVolume, .volume = volume});
        musicVolume = volume;
    }

    bool IsMusicPlaying() const override { return musicPlaying; }

    // The effects that would have been heard (existing clips only), in order.
    std::vector<std::string> EffectsHeard() const {
        std::vector<std::string> paths;
        for (const Call& call : calls) {
            if (call.kind == CallKind::PlayEffect && call.found) {
                paths.push_back(call.path);
            }
        }
        return paths;
    }

    // The recorded calls of one kind, in order.
    std::vector<Call> CallsOf(CallKind kind) const {
        std::vector<Call> found;
        for (const Call& call : calls) {
            if (call.kind == kind) {
                found.push_back(call);
            }
        }
        return found;
    }

    // Forgets the calls; the music state and the missing clips stay.
    void ClearCalls() { calls.clear(); }

private:
    bool Exists(std::string_view path) const { return !path.empty() && !missingClips.contains(path); }
};

}  // namespace engine
