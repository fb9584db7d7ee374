/*
 * Plays effects and music through SDL_mixer and stays silent when no device opens. An effect goes
 * from its path to a decoded chunk, for a changed pitch on to a resampled copy, and then to a
 * mixer channel; music has its own cache and the mixer's single music stream. The caches own the
 * memory the mixer reads while playing, so playback is halted before they are cleared, and a
 * pitched copy is evicted only when no channel plays it.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/ClipLocator.h"
#include "engine/audio/PitchResampler.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {

// The mixer frees its own chunks, so the caches holding them are emptied before it is closed.
struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

// A decoded effect; empty when decoding failed (remembered so the failure is logged once).
struct Effect {
    ChunkPtr chunk;
};

// A resampled copy. The chunk points into `samples`, so it is declared after them and freed first.
struct PitchedCopy {
    std::vector<int16_t> samples;
    ChunkPtr chunk;
    // A play counter and not a time; the smallest value marks the copy unused for longest.
    uint64_t lastUse = 0;
};

// A volume that is not a number plays at full volume, as an unset one would.
int MixVolume(float volume) {
    if (!std::isfinite(volume)) {
        return MIX_MAX_VOLUME;
    }
    // Rounds onto the mixer's range of 0 to 128: 0.5 gives 64, 1.7 is clamped to 128, and 0.003
    // rounds to 0, which PlayEffect treats as mute.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

struct MixerAudioBackend::State {
    bool open = false;
    // Set only when this object started SDL's audio subsystem and so has to stop it.
    bool ownsSubsystem = false;
    int channels = 0;
    bool canPitch = false;  // the device takes 16-bit samples, which the resampler works on
    ClipLocator locator;
    std::map<std::string, Effect, std::less<>> effects;
    // Keyed by path and pitch in hundredths, so pitches with the same key share one copy.
    std::map<std::pair<std::string, int>, PitchedCopy> pitched;
    std::map<std::string, MusicPtr, std::less<>> musics;
    uint64_t useCounter = 0;
    std::filesystem::path root;

    void FollowRoot();
    Mix_Chunk* EffectChunk(std::string_view path);
    Mix_Chunk* PitchedChunk(std::string_view path, Mix_Chunk* original, int key);
    bool EvictOnePitchedCopy();
};

// Decoded sounds belong to the resources folder they came from; another folder (tests) starts afresh.
void MixerAudioBackend::State::FollowRoot() {
    if (root == Resources::Root()) {
        return;
    }
    root = Resources::Root();
    // Playback has to end before the buffers it reads are freed below.
    if (open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    pitched.clear();
    effects.clear();
    musics.clear();
}

Mix_Chunk* MixerAudioBackend::State::EffectChunk(std::string_view path) {
    // This may empty the caches, so chunk pointers obtained earlier are not valid after it.
    FollowRoot();
    if (const auto known = effects.find(path); known != effects.end()) {
        return known->second.chunk.get();
    }
    const std::optional<std::filesystem::path> file = locator.Find(path);
    // Nothing is stored for a missing file, because the locator remembers that answer itself.
    if (!file) {
        return nullptr;
    }
    ChunkPtr chunk(Mix_LoadWAV(file->string().c_str()));
    if (!chunk) {
        LogWarning("sound '{}' could not be decoded, it stays silent: {}", path, Mix_GetError());
    }
    Mix_Chunk* raw = chunk.get();
    effects.emplace(std::string(path), Effect{std::move(chunk)});
    return raw;
}

// Frees the least recently used copy that is not sounding. With lastUse 3, 5 and 8 and the first
// still playing, the one with 5 goes.
bool MixerAudioBackend::State::EvictOnePitchedCopy() {
    auto isPlaying = [](const Mix_Chunk* chunk) {
        for (int channel = 0; channel < kMixChannels; ++channel) {
            // A channel still reports its last chunk after the sound has ended, so Mix_Playing has
            // to confirm it.
            if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk) {
                return true;
            }
        }
        return false;
    };
    auto victim = pitched.end();
    for (auto it = pitched.begin(); it != pitched.end(); ++it) {
        if (!isPlaying(it->second.chunk.get()) &&
            (victim == pitched.end() || it->second.lastUse < victim->second.lastUse)) {
            victim = it;
        }
    }
    if (victim == pitched.end()) {
        return false;
    }
    pitched.erase(victim);
    return true;
}

// Returns the copy for this path and key, made on first use. Where none can be made the original
// comes back, so the effect is still heard.
Mix_Chunk* MixerAudioBackend::State::PitchedChunk(std::string_view path, Mix_Chunk* original, int key) {
    auto id = std::make_pair(std::string(path), key);
    if (auto known = pitched.find(id); known != pitched.end()) {
        known->second.lastUse = ++useCounter;
        return known->second.chunk.get();
    }
    if (pitched.size() >= kMaxPitchedCopies && !EvictOnePitchedCopy()) {
        return original;  // every copy is sounding; this play keeps the recorded pitch
    }
    // alen counts bytes, so 4000 bytes become 2000 samples, with all channels interleaved.
    std::vector<int16_t> source(original->alen / sizeof(int16_t));
    std::memcpy(source.data(), original->abuf, source.size() * sizeof(int16_t));
    PitchedCopy copy;
    copy.samples = PitchResampler::Resample(source, channels, static_cast<float>(key) / 100.0f);
    if (copy.samples.empty()) {
        return original;
    }
    copy.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(copy.samples.data()),
                                       static_cast<Uint32>(copy.samples.size() * sizeof(int16_t))));
    if (!copy.chunk) {
        return original;
    }
    copy.lastUse = ++useCounter;
    Mix_Chunk* raw = copy.chunk.get();
    // Moving the vector keeps its buffer at the same address, so the chunk's pointer stays valid
    // inside the map.
    pitched.emplace(std::move(id), std::move(copy));
    return raw;
}

MixerAudioBackend::MixerAudioBackend() : state_(std::make_unique<State>()) {
    // If SDL audio is already running, it is neither started nor stopped here.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            LogWarning("no audio device, the game runs silent: {}", SDL_GetError());
            return;
        }
        state_->ownsSubsystem = true;
    }
    // 16-bit samples are kept (SDL converts for the hardware); rate and channel count may follow the
    // device, which is what phones prefer.
    if (Mix_OpenAudioDevice(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        LogWarning("the audio device could not be opened, the game runs silent: {}", Mix_GetError());
        if (state_->ownsSubsystem) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            state_->ownsSubsystem = false;
        }
        return;
    }
    state_->open = true;
    int frequency = 0;
    Uint16 format = 0;
    // The device may differ from what was requested, and the resampler needs the real channel
    // count.
    Mix_QuerySpec(&frequency, &format, &state_->channels);
    state_->canPitch = format == AUDIO_S16SYS && state_->channels > 0;
    if (!state_->canPitch) {
        LogInfo("audio device format {:#x}: effects play at their recorded pitch", format);
    }
    // EvictOnePitchedCopy scans the same number of channels; with more channels here it could free
    // a copy that is still playing.
    Mix_AllocateChannels(kMixChannels);
}

MixerAudioBackend::~MixerAudioBackend() {
    if (state_->open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    // Sounds are freed while the mixer is open, and the mixer closes before the subsystem beneath
    // it stops.
    state_->pitched.clear();
    state_->effects.clear();
    state_->musics.clear();
    if (state_->open) {
        Mix_CloseAudio();
    }
    if (state_->ownsSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool MixerAudioBackend::IsAvailable() const {
    return state_->open;
}

// Only locates the file. Decoding waits for the first play, so a clip reported as present can
// still turn out undecodable.
bool MixerAudioBackend::LoadClip(std::string_view path) {
    return state_->locator.Find(path).has_value();
}

void MixerAudioBackend::PlayEffect(std::string_view path, float pitch, float volume) {
    if (!state_->open) {
        // The lookup still runs without a device, so a missing clip is logged and counted.
        LoadClip(path);
        return;
    }
    Mix_Chunk* chunk = state_->EffectChunk(path);
    const int mixVolume = MixVolume(volume);
    // A muted play has decoded its clip by now, but it takes no channel from a sounding effect.
    if (chunk == nullptr || mixVolume == 0) {
        return;
    }
    // Key 100 is the recorded pitch and needs no copy.
    const int key = PitchResampler::Key(pitch);
    if (key != 100 && state_->canPitch) {
        chunk = state_->PitchedChunk(path, chunk, key);
    }
    // A free channel, else the one playing longest; its volume is set before the sound starts.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        channel = Mix_GroupOldest(-1);
    }
    if (channel < 0) {
        return;
    }
    // Halting first keeps the new volume from being heard on the rest of the old sound.
    Mix_HaltChannel(channel);
    Mix_Volume(channel, mixVolume);
    if (Mix_PlayChannel(channel, chunk, 0) < 0) {
        LogDebug("sound '{}' could not be played: {}", path, Mix_GetError());
    }
}

bool MixerAudioBackend::PlayMusic(std::string_view path, bool loop) {
    if (!LoadClip(path)) {
        return false;
    }
    if (!state_->open) {
        // On a silent device a clip that exists counts as success.
        return true;
    }
    state_->FollowRoot();
    auto known = state_->musics.find(path);
    if (known == state_->musics.end()) {
        // LoadClip has found this path above, so the locator answers from memory and the optional
        // is filled.
        const std::optional<std::filesystem::path> file = state_->locator.Find(path);
        MusicPtr music(Mix_LoadMUS(file->string().c_str()));
        if (!music) {
            LogWarning("music '{}' could not be decoded, it stays silent: {}", path, Mix_GetError());
        }
        known = state_->musics.emplace(std::string(path), std::move(music)).first;
    }
    // Leaving before the halt lets the current music play on.
    if (!known->second) {
        return false;
    }
    // Halting first: starting over a fading track would block until the fade ends.
    Mix_HaltMusic();
    // For music -1 repeats endlessly and 1 plays once, unlike Mix_PlayChannel, where 0 means a
    // single play.
    if (Mix_PlayMusic(known->second.get(), loop ? -1 : 1) != 0) {
        LogWarning("music '{}' could not be played: {}", path, Mix_GetError());
        return false;
    }
    return true;
}

void MixerAudioBackend::StopMusic() {
    if (state_->open) {
        Mix_HaltMusic();
    }
}

void MixerAudioBackend::SetMusicVolume(float volume) {
    if (state_->open) {
        Mix_VolumeMusic(MixVolume(volume));
    }
}

bool MixerAudioBackend::IsMusicPlaying() const {
    return state_->open && Mix_PlayingMusic() != 0;
}

int MixerAudioBackend::PlayingEffects() const {
    // With -1 the mixer returns the number of playing channels instead of the state of one.
    return state_->open ? Mix_Playing(-1) : 0;
}

MixerAudioBackend::Stats MixerAudioBackend::GetStats() const {
    Stats stats;
    stats.clipsFound = state_->locator.FoundCount();
    stats.clipsMissing = state_->locator.MissingCount();
    // Failed decodes stay in the map as empty entries, so its size would count too many.
    stats.effectsDecoded =
        static_cast<size_t>(std::count_if(state_->effects.begin(), state_->effects.end(),
                                          [](const auto& entry) { return entry.second.chunk != nullptr; }));
    stats.pitchedCopies = state_->pitched.size();
    stats.musicsDecoded =
        static_cast<size_t>(std::count_if(state_->musics.begin(), state_->musics.end(),
                                          [](const auto& entry) { return entry.second != nullptr; }));
    return stats;
}

}  // namespace engine
