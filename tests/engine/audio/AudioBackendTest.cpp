/*
 * Drives the audio backends through their common calls and checks what they play, count and log.
 * The fixture swaps the resource root and the log sink for the length of a test, and a test picks
 * the SDL driver before it builds a mixer backend, so that the same calls run with and without a
 * working device. The last two tests use the recording backend, once installed behind
 * engine::Audio and once on its own.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace {

namespace fs = std::filesystem;
using engine::MixerAudioBackend;
using engine::RecordingAudioBackend;

// Two plays of this clip must still be sounding when PlayingEffects is read, so a very short clip
// would not do here.
constexpr const char* kLongEffect = "Audios/Effect/thuequanlythanhcong";
constexpr const char* kMissing = "Audios/Effect/no such sound";

// Points the resources at the build's packaged ones and picks the audio driver: "dummy" opens a
// device that plays into nothing, an unknown name makes opening fail as on a machine without sound.
class AudioBackendTest : public testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
        // The line is copied because a string_view need not outlive the call. The sink captures
        // this, so TearDown has to put the previous sink back before the fixture is destroyed.
        previousSink_ = engine::SetLogSink(
            [this](engine::LogLevel, std::string_view line) { logLines_.emplace_back(line); });
    }
    void TearDown() override {
        engine::SetLogSink(previousSink_);
        engine::Resources::SetRoot(previousRoot_);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }

    static void UseDriver(const char* driver) {
        // Whatever opened audio before (another test) is closed so that the driver choice counts.
        while (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
            // SDL counts how often a subsystem was initialised and one quit takes back one of
            // them, hence the loop until none is left.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        // SDL reads the hint when audio is initialised, so UseDriver must come before the backend
        // is constructed. Override priority lets the hint win over a driver named in the
        // environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    }

    int LinesMentioning(const std::string& text) const {
        int count = 0;
        for (const std::string& line : logLines_) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    std::vector<std::string> logLines_;

private:
    fs::path previousRoot_;
    engine::LogSink previousSink_;
};

TEST_F(AudioBackendTest, DummyDevicePlaysEffectsAndOneMusicStream) {
    UseDriver("dummy");
    MixerAudioBackend audio;
    ASSERT_TRUE(audio.IsAvailable());

    EXPECT_TRUE(audio.LoadClip(kLongEffect));
    audio.PlayEffect(kLongEffect, 1.0f, 1.0f);
    audio.PlayEffect(kLongEffect, 1.0f, 0.5f);
    EXPECT_EQ(audio.PlayingEffects(), 2);  // one-shots mix, they do not replace each other
    audio.PlayEffect(kLongEffect, 1.0f, 0.0f);
    EXPECT_EQ(audio.PlayingEffects(), 2);  // silent plays take no channel

    EXPECT_TRUE(audio.PlayMusic("Audios/Music/0", true));
    EXPECT_TRUE(audio.IsMusicPlaying());
    // A missing track leaves the current music playing.
    EXPECT_FALSE(audio.PlayMusic("Audios/Music/9", true));
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_TRUE(audio.PlayMusic("Audios/Music/3", true));
    audio.SetMusicVolume(0.3f);
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    // Tracks 0 and 3 were decoded. The missing track 9 does not count.
    EXPECT_EQ(audio.GetStats().musicsDecoded, 2u);
}

TEST_F(AudioBackendTest, PitchedCopiesAreSharedPerHundredthAndCapped) {
    UseDriver("dummy");
    MixerAudioBackend audio;
    ASSERT_TRUE(audio.IsAvailable());

    audio.PlayEffect("Audios/Effect/click", 1.0f, 1.0f);
    audio.PlayEffect("Audios/Effect/click", 1.003f, 1.0f);
    EXPECT_EQ(audio.GetStats().pitchedCopies, 0u);  // the recorded pitch needs no copy
    // 1.1 and 1.104 both round to 110 hundredths and share one copy. Click at 0.9 is the second
    // copy, and levelup at 0.9 the third, since copies belong to one clip. The two clips
    // themselves are decoded once each.
    audio.PlayEffect("Audios/Effect/click", 1.1f, 1.0f);
    audio.PlayEffect("Audios/Effect/click", 1.104f, 1.0f);
    audio.PlayEffect("Audios/Effect/click", 0.9f, 1.0f);
    audio.PlayEffect("Audios/Effect/levelup", 0.9f, 1.0f);
    EXPECT_EQ(audio.GetStats().pitchedCopies, 3u);
    EXPECT_EQ(audio.GetStats().effectsDecoded, 2u);

    // This asks for 150 pitches of one clip, of which 1.00 needs no copy. Without a cap that would
    // leave 149 copies of click besides the one of levelup.
    for (int hundredths = 50; hundredths < 200; ++hundredths) {
        audio.PlayEffect("Audios/Effect/click", static_cast<float>(hundredths) / 100.0f, 1.0f);
    }
    EXPECT_LE(audio.GetStats().pitchedCopies, MixerAudioBackend::kMaxPitchedCopies);
    EXPECT_GT(audio.PlayingEffects(), 0);
}

TEST_F(AudioBackendTest, WithoutADeviceEveryCallIsSilentButClipsAreStillFound) {
    UseDriver("no-such-audio-driver");
    MixerAudioBackend audio;
    EXPECT_FALSE(audio.IsAvailable());
    EXPECT_GE(LinesMentioning("silent"), 1);

    // LoadClip and PlayMusic answer whether the file exists, not whether it can be heard, so both
    // succeed without a device. The counters below show that no effect was decoded for it.
    EXPECT_TRUE(audio.LoadClip("Audios/Effect/click"));
    audio.PlayEffect("Audios/Effect/click", 1.5f, 1.0f);
    EXPECT_TRUE(audio.PlayMusic("Audios/Music/1", true));  // the track exists, it is just not heard
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.SetMusicVolume(0.5f);
    audio.StopMusic();
    EXPECT_EQ(audio.PlayingEffects(), 0);
    EXPECT_EQ(audio.GetStats().effectsDecoded, 0u);
    EXPECT_EQ(audio.GetStats().pitchedCopies, 0u);
}

TEST_F(AudioBackendTest, AMissingClipIsLoggedOnceAndStaysSilent) {
    for (const char* driver : {"dummy", "no-such-audio-driver"}) {
        SCOPED_TRACE(driver);
        UseDriver(driver);
        // The second driver gets a fresh backend that logs the missing clip again, so lines kept
        // from the first pass would make the count 2.
        logLines_.clear();
        MixerAudioBackend audio;
        EXPECT_FALSE(audio.LoadClip(kMissing));
        audio.PlayEffect(kMissing, 1.0f, 1.0f);
        audio.PlayEffect(kMissing, 1.2f, 1.0f);
        EXPECT_FALSE(audio.PlayMusic(kMissing, true));
        EXPECT_FALSE(audio.LoadClip(kMissing));
        // Five calls named the missing clip, but it is logged once and counted once, whether it
        // was asked for as an effect or as music.
        EXPECT_EQ(LinesMentioning(kMissing), 1);
        EXPECT_EQ(audio.PlayingEffects(), 0);
        EXPECT_FALSE(audio.IsMusicPlaying());
        EXPECT_EQ(audio.GetStats().clipsMissing, 1u);

        // A path that would leave the resources folder is refused the same way.
        EXPECT_FALSE(audio.LoadClip("../Audios/Effect/click"));
    }
}

TEST_F(AudioBackendTest, AnUndecodableFileIsLoggedOnceAndStaysSilent) {
    const fs::path root = fs::path(testing::TempDir()) / ("audio_broken_" + std::to_string(getpid()));
    fs::create_directories(root / "Audios/Effect");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // backend looks for it.
    std::ofstream(root / "Audios/Effect/broken.wav") << "RIFF, but not really a wave file";
    engine::Resources::SetRoot(root);
    UseDriver("dummy");
    {
        // The inner block destroys the backend before its resource folder is removed below.
        // TearDown then points the root back to the previous one.
        MixerAudioBackend audio;
        ASSERT_TRUE(audio.IsAvailable());
        // Loading succeeds although the content is no wave data. The failure shows up when the
        // clip is played, and the backend remembers it, so a second try logs nothing new.
        EXPECT_TRUE(audio.LoadClip("Audios/Effect/broken"));  // the file exists
        audio.PlayEffect("Audios/Effect/broken", 1.0f, 1.0f);
        audio.PlayEffect("Audios/Effect/broken", 2.0f, 1.0f);
        EXPECT_FALSE(audio.PlayMusic("Audios/Effect/broken", true));
        EXPECT_FALSE(audio.PlayMusic("Audios/Effect/broken", true));
        EXPECT_EQ(audio.PlayingEffects(), 0);
        EXPECT_EQ(LinesMentioning("could not be decoded"), 2);  // once as an effect, once as music
    }
    fs::remove_all(root);
}

TEST_F(AudioBackendTest, TheGameReachesTheBackendItWasGiven) {
    auto recording = std::make_shared<RecordingAudioBackend>();
    const auto previous = engine::Audio::SetBackend(recording);
    engine::Audio::Backend().PlayEffect("Audios/Effect/alert", 1.0f, 1.0f);
    EXPECT_EQ(recording->EffectsHeard(), std::vector<std::string>{"Audios/Effect/alert"});

    // SetBackend returns the backend it replaces. Passing null installs a silent one, so Backend()
    // can still be called.
    const auto restored = engine::Audio::SetBackend(nullptr);
    EXPECT_EQ(restored, recording);
    EXPECT_FALSE(engine::Audio::Backend().IsAvailable());
    EXPECT_TRUE(
        engine::Audio::Backend().LoadClip("Audios/Effect/alert"));  // the silent one still finds clips
    EXPECT_FALSE(engine::Audio::Backend().LoadClip(kMissing));
    // The backend is shared by the whole program, so the earlier one goes back for the tests that
    // follow.
    engine::Audio::SetBackend(previous);
}

TEST(AudioRecordingBackendTest, RecordsEveryCallInOrderAndFollowsTheMusic) {
    using Kind = RecordingAudioBackend::CallKind;
    RecordingAudioBackend audio;
    // The recorder takes a clip as missing when it is in this set, which lets the test run without
    // the fixture's resource folder.
    audio.missingClips.insert("Audios/Effect/gone");

    EXPECT_TRUE(audio.LoadClip("Audios/Effect/click"));
    EXPECT_FALSE(audio.LoadClip("Audios/Effect/gone"));
    audio.PlayEffect("Audios/Effect/click", 1.05f, 0.5f);
    audio.PlayEffect("Audios/Effect/gone", 1.0f, 1.0f);
    EXPECT_TRUE(audio.PlayMusic("Audios/Music/2", true));
    EXPECT_FALSE(audio.PlayMusic("Audios/Effect/gone", false));
    EXPECT_EQ(audio.music, "Audios/Music/2");  // a missing track changes nothing
    EXPECT_TRUE(audio.musicLooping);
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.SetMusicVolume(0.25f);
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());

    const std::vector<Kind> kinds = {Kind::LoadClip,  Kind::LoadClip,  Kind::PlayEffect,     Kind::PlayEffect,
                                     Kind::PlayMusic, Kind::PlayMusic, Kind::SetMusicVolume, Kind::StopMusic};
    // This has to stop the test on a mismatch, because the loop and the lines after it index into
    // calls.
    ASSERT_EQ(audio.calls.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(audio.calls[i].kind, kinds[i]) << "call " << i;
    }
    const RecordingAudioBackend::Call& effect = audio.calls[2];
    EXPECT_EQ(effect.path, "Audios/Effect/click");
    EXPECT_FLOAT_EQ(effect.pitch, 1.05f);
    EXPECT_FLOAT_EQ(effect.volume, 0.5f);
    EXPECT_TRUE(effect.found);
    // A play of a missing clip is still recorded, but with found unset, and EffectsHeard leaves it
    // out.
    EXPECT_FALSE(audio.calls[3].found);
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.25f);
    EXPECT_EQ(audio.EffectsHeard(), std::vector<std::string>{"Audios/Effect/click"});
    EXPECT_EQ(audio.CallsOf(Kind::PlayMusic).size(), 2u);

    audio.ClearCalls();
    EXPECT_TRUE(audio.calls.empty());
    // Clearing drops the recorded calls and keeps the state. The track name also outlasts
    // StopMusic, so IsMusicPlaying is what tells whether music runs.
    EXPECT_EQ(audio.music, "Audios/Music/2");
}

}  // namespace
