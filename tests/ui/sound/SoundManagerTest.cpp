// The sound service: effects and music through the recording backend, the settings, the click debounce
// and the pitch variation.
#include "ui/sound/SoundManager.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/DataManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "ui/sound/RandomPitch.h"

namespace deadrock {
namespace {

using CallKind = engine::RecordingAudioBackend::CallKind;

constexpr const char* kClick = "Audios/Effect/click";
constexpr const char* kPopup = "Audios/Effect/xuathienpopup";
constexpr const char* kMissing = "Audios/Effect/nothing";
constexpr const char* kTrack0 = "Audios/Music/0";
constexpr const char* kTrack3 = "Audios/Music/3";
constexpr double kStep = 0.01;

struct Heard {
    std::string path;
    double at = 0.0;
};

class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousSink_ = engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        DataManager::Services services;
        services.preferences = &preferences_;
        services.resourceRoot = std::string(DEADROCK_TEST_DATA_DIR) + "/save_tables";
        DataManager::Install(DataManager::Create(services));
        backend = std::make_shared<engine::RecordingAudioBackend>();
        backend->missingClips.insert(kMissing);
        previousBackend_ = engine::Audio::SetBackend(backend);
        world = std::make_unique<engine::World>();
        world->MakeCurrent();
        sound = &world->CreateObject("Sound").AddComponent<SoundManager>();
        world->Tick(kStep);  // the component starts and subscribes to the settings
    }

    void TearDown() override {
        world.reset();
        engine::Audio::SetBackend(previousBackend_);
        DataManager::Install(nullptr);
        engine::SetLogSink(previousSink_);
    }

    SettingData& Settings() { return DataManager::Instance().settings; }

    void Advance(double seconds) {
        for (double left = seconds; left > kStep / 2; left -= kStep) {
            world->Tick(kStep);
        }
    }

    // Issues each request at its time (seconds from now) and lets `seconds` pass; returns the effects
    // heard meanwhile with the time each one started.
    std::vector<Heard> Run(const std::vector<std::pair<double, std::string>>& requests, double seconds) {
        backend->ClearCalls();
        std::vector<Heard> heard;
        size_t next = 0;
        size_t seen = 0;
        for (double now = 0.0; now < seconds; now += kStep) {
            while (next < requests.size() && requests[next].first <= now + 1e-9) {
                sound->PlayEffect(requests[next].second);
                ++next;
            }
            world->Tick(kStep);
            for (; seen < backend->calls.size(); ++seen) {
                const auto& call = backend->calls[seen];
                if (call.kind == CallKind::PlayEffect) {
                    heard.push_back({call.path, now + kStep});
                }
            }
        }
        return heard;
    }

    std::shared_ptr<engine::RecordingAudioBackend> backend;
    std::unique_ptr<engine::World> world;
    SoundManager* sound = nullptr;

private:
    engine::MemoryPreferenceStore preferences_;
    engine::LogSink previousSink_;
    std::shared_ptr<engine::AudioBackend> previousBackend_;
};

TEST_F(SoundFixture, ClickDebounce) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, std::string>> requests;
        std::vector<Heard> expected;
    };
    const std::vector<Case> cases = {
        {"two clicks 0.05 s apart sound once, after the second",
         {{0.0, kClick}, {0.05, kClick}},
         {{kClick, 0.12}}},
        {"two clicks 0.03 s apart sound once, after the second",
         {{0.0, kClick}, {0.03, kClick}},
         {{kClick, 0.10}}},
        {"two clicks 0.08 s apart sound twice",
         {{0.0, kClick}, {0.08, kClick}},
         {{kClick, 0.07}, {kClick, 0.15}}},
        {"a click 0.05 s after another effect is swallowed",
         {{0.0, kPopup}, {0.05, kClick}},
         {{kPopup, 0.01}}},
        {"a click 0.1 s after another effect is heard",
         {{0.0, kPopup}, {0.1, kClick}},
         {{kPopup, 0.01}, {kClick, 0.17}}},
        {"an effect cancels the pending click", {{0.0, kClick}, {0.03, kPopup}}, {{kPopup, 0.04}}},
        {"a missing effect leaves the pending click alone",
         {{0.0, kClick}, {0.03, kMissing}},
         {{kClick, 0.07}}},
        {"other effects are never held back",
         {{0.0, kPopup}, {0.02, kPopup}},
         {{kPopup, 0.01}, {kPopup, 0.03}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Advance(0.2);  // nothing left over from the previous case
        const std::vector<Heard> heard = Run(c.requests, 0.4);
        ASSERT_EQ(heard.size(), c.expected.size());
        for (size_t i = 0; i < heard.size(); ++i) {
            EXPECT_EQ(heard[i].path, c.expected[i].path);
            EXPECT_NEAR(heard[i].at, c.expected[i].at, 0.0151) << "effect " << i;
        }
    }
}

TEST_F(SoundFixture, TheClickWaitsInRealTime) {
    // A paused game (time scale 0 while an overlay shows) must not hold the click back forever.
    world->GetTime().SetTimeScale(0.0f);
    const std::vector<Heard> heard = Run({{0.0, kClick}}, 0.2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].at, 0.07, 0.0151);
}

TEST_F(SoundFixture, SoundSettingGatesEffectsAndClicks) {
    Settings().SetSound(false);
    EXPECT_TRUE(Run({{0.0, kPopup}, {0.2, kClick}}, 0.4).empty());
    // The clip was still looked up and stays cached for later.
    EXPECT_TRUE(sound->IsCached(kPopup));

    Settings().SetSound(true);
    const std::vector<Heard> heard = Run({{0.0, kPopup}, {0.2, kClick}}, 0.4);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].path, kPopup);
    EXPECT_EQ(heard[1].path, kClick);

    // The button that switches Sound off clicks first: that pending click is not heard either.
    backend->ClearCalls();
    sound->PlayEffect(kClick);
    Settings().SetSound(false);
    Advance(0.2);
    EXPECT_TRUE(backend->EffectsHeard().empty());
}

TEST_F(SoundFixture, EffectsPlayOnceAtTheSourcePitchAndFullVolume) {
    sound->SetPitch(1.25f);
    Run({{0.0, kPopup}}, 0.1);
    const auto played = backend->CallsOf(CallKind::PlayEffect);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_FLOAT_EQ(played[0].pitch, 1.25f);
    EXPECT_FLOAT_EQ(played[0].volume, 1.0f);
}

TEST_F(SoundFixture, ClipsAreLoadedOnceAndMissingOnesAreNotCached) {
    backend->ClearCalls();
    EXPECT_TRUE(sound->LoadClip(kPopup));
    EXPECT_TRUE(sound->LoadClip(kPopup));
    EXPECT_FALSE(sound->LoadClip(kMissing));
    EXPECT_FALSE(sound->LoadClip(""));
    EXPECT_EQ(backend->CallsOf(CallKind::LoadClip).size(), 3u);  // the cached clip is not asked again
    EXPECT_TRUE(sound->IsCached(kPopup));
    EXPECT_FALSE(sound->IsCached(kMissing));
    EXPECT_FALSE(sound->LoadClip(kMissing));  // asked again: it may exist by now
}

TEST_F(SoundFixture, MusicFollowsTheMusicSetting) {
    // Before any music was set, switching settings does nothing.
    Settings().SetMusic(false);
    Settings().SetMusic(true);
    EXPECT_FALSE(sound->MusicPlaying());
    EXPECT_TRUE(backend->CallsOf(CallKind::PlayMusic).empty());
    EXPECT_TRUE(backend->CallsOf(CallKind::StopMusic).empty());

    // Music on: the track loops from its beginning.
    sound->PlayMusic(kTrack0);
    EXPECT_TRUE(sound->MusicPlaying());
    EXPECT_TRUE(backend->musicPlaying);
    EXPECT_TRUE(backend->musicLooping);
    EXPECT_EQ(backend->music, kTrack0);

    // Sound alone changes nothing for the music.
    backend->ClearCalls();
    Settings().SetSound(false);
    EXPECT_TRUE(backend->calls.empty());
    EXPECT_TRUE(backend->musicPlaying);

    Settings().SetMusic(false);
    EXPECT_FALSE(backend->musicPlaying);
    EXPECT_FALSE(sound->MusicPlaying());

    // Music off: a new track is set but silent; switching Music on starts it from the beginning.
    backend->ClearCalls();
    sound->PlayMusic(kTrack3);
    EXPECT_EQ(sound->MusicClip(), kTrack3);
    EXPECT_FALSE(backend->musicPlaying);
    EXPECT_TRUE(backend->CallsOf(CallKind::PlayMusic).empty());
    Settings().SetMusic(true);
    EXPECT_TRUE(backend->musicPlaying);
    EXPECT_EQ(backend->music, kTrack3);
    EXPECT_TRUE(sound->MusicPlaying());

    // A set that changes nothing (Music on again) does not restart the track.
    backend->ClearCalls();
    Settings().SetMusic(true);
    EXPECT_TRUE(backend->CallsOf(CallKind::PlayMusic).empty());

    // The same track again restarts it; a missing one leaves the music as it was.
    sound->PlayMusic(kTrack3);
    EXPECT_EQ(backend->CallsOf(CallKind::PlayMusic).size(), 1u);
    sound->PlayMusic(kMissing);
    EXPECT_EQ(sound->MusicClip(), kTrack3);
    EXPECT_EQ(backend->music, kTrack3);
    EXPECT_TRUE(backend->musicPlaying);
}

TEST_F(SoundFixture, ASilentTrackReplacesThePlayingOne) {
    sound->PlayMusic(kTrack0);
    // The listener has not run yet (as when the music flag is read before the first save announced it).
    DataManager::Instance().settingsListeners.Clear();
    Settings().SetMusic(false);
    sound->PlayMusic(kTrack3);
    EXPECT_FALSE(backend->musicPlaying) << "the old track must not play on under the new clip";
    EXPECT_FALSE(sound->MusicPlaying());
    // ... and switching Music on later starts the new track.
    Settings().SetMusic(true);
    sound->OnSettingsChanged();
    EXPECT_TRUE(backend->musicPlaying);
    EXPECT_EQ(backend->music, kTrack3);
}

TEST_F(SoundFixture, TheSettingsListenerEndsWithTheComponent) {
    sound->PlayMusic(kTrack0);
    sound->GetGameObject().Destroy();
    world->Tick(kStep);
    backend->ClearCalls();
    Settings().SetMusic(false);  // would reach a destroyed component without the weak hold
    EXPECT_TRUE(backend->calls.empty());
}

// Real draws give the lower or the upper bound of the range.
class BoundRandom : public engine::Random {
public:
    explicit BoundRandom(bool upper) : upper_(upper) {}
    int Range(int minInclusive, int) override { return minInclusive; }
    float Range(float minInclusive, float maxInclusive) override {
        return upper_ ? maxInclusive : minInclusive;
    }

private:
    bool upper_;
};

TEST(RandomPitch, VariesWithinTheGivenPercentage) {
    struct Case {
        float variation;
        bool upper;
        float expected;
    };
    const Case cases[] = {
        {10.0f, false, 0.9f}, {10.0f, true, 1.1f},   {0.0f, false, 1.0f},    {0.0f, true, 1.0f},
        {25.0f, true, 1.25f}, {-10.0f, false, 0.9f}, {250.0f, false, 0.01f}, {NAN, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variation << (c.upper ? " upper" : " lower"));
        BoundRandom random(c.upper);
        EXPECT_NEAR(RandomPitch::Vary(1.0f, c.variation, random), c.expected, 1e-5f);
    }
    BoundRandom upper(true);
    EXPECT_NEAR(RandomPitch::Vary(2.0f, 10.0f, upper), 2.2f, 1e-5f);
}

TEST_F(SoundFixture, RandomPitchVariesItsObjectsSoundOnStart) {
    BoundRandom random(true);
    engine::Random::Install(&random);
    engine::GameObject& object = world->CreateObject("Pitched");
    SoundManager& pitched = object.AddComponent<SoundManager>();
    object.AddComponent<RandomPitch>();
    world->Tick(kStep);
    engine::Random::Install(nullptr);
    EXPECT_NEAR(pitched.Pitch(), 1.1f, 1e-5f);
    EXPECT_FLOAT_EQ(sound->Pitch(), 1.0f);  // another object's source is untouched
}

}  // namespace
}  // namespace deadrock
