/*
 * Synthesizes the game's one-shot sounds from code, with no recorded samples. Each recipe
 * allocates a silent buffer with Blank, layers tones and filtered noise into it with Add, and
 * hands it to Finish for its final level and edges. All runs the recipes and pairs each result
 * with its resource path. The recipes share no state, so they can be changed or reordered
 * independently. Times are in seconds and pitches in hertz, with Midi converting note numbers
 * where a recipe is written as music.
 */
#include "EffectRecipes.h"

#include <cmath>
#include <utility>

namespace deadrock::sound {

namespace {

constexpr int kRate = EffectRecipes::kSampleRate;

// Equal temperament around note 69 at 440 Hz: 12 notes up doubles the frequency, so 81 gives 880
// Hz.
double Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// The cast rounds down to whole samples: 0.07 s at 22050 Hz is 1543.5, so the buffer gets 1543.
Signal Blank(double seconds) {
    return Signal(kRate, static_cast<size_t>(seconds * kRate));
}

// Every effect ends the same way: a set loudness, silence at both ends.
Signal Finish(Signal signal, double peak) {
    // The level is set here, so amplitudes in the recipes act as the balance between layers, not
    // as the final loudness. Fading comes last so that no later step works on the edges again.
    signal.Normalize(peak);
    signal.FadeEdges(0.002, 0.015);
    return signal;
}

// Button press: a short, rounded tick.
Signal Click() {
    // The buffer must outlast the longest layer: start, duration and release of the note add up to
    // 0.042 s here. Lengthening a note in any recipe means checking this sum against its Blank.
    Signal s = Blank(0.07);
    s.Add(Note{.duration = 0.012,
               .frequency = 1250,
               .endFrequency = 820,
               .wave = Wave::Sine,
               .amplitude = 0.6,
               .attack = 0.002,
               .decay = 60,
               .release = 0.03});
    s.Add(NoiseBurst{
        .duration = 0.006, .cutoff = 3000, .amplitude = 0.15, .attack = 0.001, .release = 0.01, .seed = 7});
    return Finish(std::move(s), 0.45);
}

// A dialog appears: a soft rising "pop".
Signal PopupShown() {
    Signal s = Blank(0.26);
    s.Add(Note{.duration = 0.09,
               .frequency = 420,
               .endFrequency = 840,
               .wave = Wave::Sine,
               .amplitude = 0.5,
               .attack = 0.006,
               .decay = 8,
               .release = 0.14});
    // Starts where the first sweep ends and covers the next octave, so both glide in parallel; at
    // 0.12 against 0.5 it colours the tone without being heard as a second voice.
    s.Add(Note{.duration = 0.09,
               .frequency = 840,
               .endFrequency = 1680,
               .wave = Wave::Triangle,
               .amplitude = 0.12,
               .attack = 0.008,
               .decay = 12,
               .release = 0.1});
    return Finish(std::move(s), 0.5);
}

// A toast message: two gentle chime notes, a fourth apart.
Signal Alert() {
    Signal s = Blank(0.5);
    s.Add(Note{.duration = 0.12,
               .frequency = Midi(76),
               .wave = Wave::Bell,
               .amplitude = 0.5,
               .attack = 0.004,
               .decay = 5,
               .release = 0.2});
    // Begins as the first note's 0.12 s are up, so that note's release rings on beneath this one.
    s.Add(Note{.start = 0.12,
               .duration = 0.15,
               .frequency = Midi(81),
               .wave = Wave::Bell,
               .amplitude = 0.5,
               .attack = 0.004,
               .decay = 5,
               .release = 0.2});
    return Finish(std::move(s), 0.5);
}

// Coins fly to the counter: a quick sparkle of high bell notes over a soft shimmer.
Signal CoinsFlying() {
    Signal s = Blank(0.65);
    // The loop below counts to a fixed six, so its bound must change along with this list. The
    // line climbs to 95, then repeats its last step.
    const double notes[] = {83, 88, 91, 95, 91, 95};
    for (int i = 0; i < 6; ++i) {
        // Starts are 55 ms apart, far less than the 0.2 s release, so the bells blur into one
        // sparkle. Amplitude falls from 0.35 to 0.20 at the sixth note.
        s.Add(Note{.start = 0.055 * i,
                   .duration = 0.05,
                   .frequency = Midi(notes[i]),
                   .wave = Wave::Bell,
                   .amplitude = 0.35 - 0.03 * i,
                   .attack = 0.002,
                   .decay = 10,
                   .release = 0.2});
    }
    s.Add(NoiseBurst{.duration = 0.3,
                     .cutoff = 5000,
                     .endCutoff = 2500,
                     .amplitude = 0.05,
                     .attack = 0.03,
                     .decay = 4,
                     .release = 0.15,
                     .seed = 11});
    return Finish(std::move(s), 0.55);
}

// Levels bought: a rising major arpeggio that rings out.
Signal LevelUp() {
    Signal s = Blank(0.85);
    const double notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        // Only the top note gets the long hold, slow decay and long release; the earlier ones stay
        // short to keep the run clear.
        const bool last = i == 3;
        s.Add(Note{.start = 0.07 * i,
                   .duration = last ? 0.2 : 0.07,
                   .frequency = Midi(notes[i]),
                   .wave = Wave::Warm,
                   .amplitude = 0.4,
                   .attack = 0.004,
                   .decay = last ? 3.0 : 6.0,
                   .release = last ? 0.35 : 0.12});
        // Doubles each note an octave up at a fifth of its amplitude, which brightens the start of
        // the note.
        s.Add(Note{.start = 0.07 * i,
                   .duration = 0.05,
                   .frequency = Midi(notes[i] + 12),
                   .wave = Wave::Sine,
                   .amplitude = 0.08,
                   .attack = 0.004,
                   .decay = 10,
                   .release = 0.1});
    }
    return Finish(std::move(s), 0.55);
}

// A manager's skill starts: a swelling rush with a rising tone, ending on a bright note.
Signal ActiveSkill() {
    Signal s = Blank(0.72);
    // An attack of 0.25 s within a 0.35 s burst makes the noise swell instead of hit, while the
    // rising cutoff opens it up.
    s.Add(NoiseBurst{.duration = 0.35,
                     .cutoff = 400,
                     .endCutoff = 3500,
                     .amplitude = 0.22,
                     .attack = 0.25,
                     .release = 0.2,
                     .seed = 23});
    s.Add(Note{.duration = 0.38,
               .frequency = 260,
               .endFrequency = 780,
               .wave = Wave::Triangle,
               .amplitude = 0.3,
               .attack = 0.15,
               .release = 0.1});
    // Enters at 0.36 s, just before the 0.38 s rise is over, so no gap opens between rush and
    // landing. The quieter bell below it is a fifth lower.
    s.Add(Note{.start = 0.36,
               .duration = 0.1,
               .frequency = Midi(86),
               .wave = Wave::Bell,
               .amplitude = 0.32,
               .attack = 0.003,
               .decay = 4,
               .release = 0.24});
    s.Add(Note{.start = 0.36,
               .duration = 0.1,
               .frequency = Midi(79),
               .wave = Wave::Bell,
               .amplitude = 0.22,
               .attack = 0.003,
               .decay = 4,
               .release = 0.24});
    return Finish(std::move(s), 0.55);
}

// A new shaft opens: three dull pick strikes into rock, each a low thud with a puff of grit, then a
// small "ta-da" of two notes.
Signal ShaftOpened() {
    Signal s = Blank(0.95);
    // Strikes fall at 0, 0.16 and 0.32 s. The last has died away by about 0.43 s, which leaves a
    // short breath before the notes at 0.5 s.
    for (int i = 0; i < 3; ++i) {
        const double at = 0.16 * i;
        s.Add(Note{.start = at,
                   .duration = 0.03,
                   .frequency = 150,
                   .endFrequency = 70,
                   .wave = Wave::Sine,
                   .amplitude = 0.55,
                   .attack = 0.003,
                   .decay = 18,
                   .release = 0.08});
        // Seeds 31 to 33 give each strike its own grit, so the three don't sound like one copied
        // hit.
        s.Add(NoiseBurst{.start = at,
                         .duration = 0.04,
                         .cutoff = 1800,
                         .endCutoff = 600,
                         .amplitude = 0.3,
                         .attack = 0.002,
                         .decay = 20,
                         .release = 0.06,
                         .seed = 31u + static_cast<uint32_t>(i)});
    }
    s.Add(Note{.start = 0.5,
               .duration = 0.08,
               .frequency = Midi(74),
               .wave = Wave::Warm,
               .amplitude = 0.3,
               .attack = 0.004,
               .decay = 5,
               .release = 0.1});
    s.Add(Note{.start = 0.6,
               .duration = 0.14,
               .frequency = Midi(79),
               .wave = Wave::Warm,
               .amplitude = 0.32,
               .attack = 0.004,
               .decay = 4,
               .release = 0.2});
    return Finish(std::move(s), 0.55);
}

// A manager is hired: a short two-chord fanfare.
Signal ManagerHired() {
    Signal s = Blank(1.0);
    // G major leading to C major, the classic dominant to tonic close, which makes the fanfare
    // sound finished.
    const double first[] = {67, 71, 74};
    const double second[] = {72, 76, 79, 84};
    for (double note : first) {
        s.Add(Note{.duration = 0.12,
                   .frequency = Midi(note),
                   .wave = Wave::Warm,
                   .amplitude = 0.22,
                   .attack = 0.006,
                   .decay = 4,
                   .release = 0.08});
    }
    for (double note : second) {
        // Starts before the first chord's release ends (0.12 + 0.08 = 0.2 s), so the chords join
        // without a hole.
        s.Add(Note{.start = 0.16,
                   .duration = 0.35,
                   .frequency = Midi(note),
                   .wave = Wave::Warm,
                   .amplitude = 0.2,
                   .attack = 0.006,
                   .decay = 2.5,
                   .release = 0.4});
    }
    // An octave above the chord's top note and much quieter, a glint on the arrival.
    s.Add(Note{.start = 0.16,
               .duration = 0.1,
               .frequency = Midi(96),
               .wave = Wave::Bell,
               .amplitude = 0.08,
               .attack = 0.003,
               .decay = 6,
               .release = 0.3});
    return Finish(std::move(s), 0.55);
}

// A rock barrier breaks: a heavy low thump, then crumbling grit and a few falling pebbles.
Signal RockBreaks() {
    Signal s = Blank(0.85);
    s.Add(Note{.duration = 0.05,
               .frequency = 110,
               .endFrequency = 45,
               .wave = Wave::Sine,
               .amplitude = 0.7,
               .attack = 0.003,
               .decay = 10,
               .release = 0.15});
    // Sounds together with the thump; its 0.3 s release is what carries the crumbling on after the
    // blow.
    s.Add(NoiseBurst{.duration = 0.08,
                     .cutoff = 2200,
                     .endCutoff = 500,
                     .amplitude = 0.45,
                     .attack = 0.002,
                     .decay = 8,
                     .release = 0.3,
                     .seed = 41});
    // Uneven gaps of 0.06 to 0.12 s keep the pebbles from sounding like a steady beat. Their
    // amplitude drops from 0.2 to 0.1.
    const double pebbles[] = {0.18, 0.27, 0.33, 0.45, 0.52};
    for (int i = 0; i < 5; ++i) {
        s.Add(NoiseBurst{.start = pebbles[i],
                         .duration = 0.015,
                         .cutoff = 2600,
                         .amplitude = 0.2 - 0.025 * i,
                         .attack = 0.002,
                         .decay = 30,
                         .release = 0.04,
                         .seed = 50u + static_cast<uint32_t>(i)});
    }
    return Finish(std::move(s), 0.6);
}

}  // namespace

// Renders all nine effects anew on each call; nothing is cached.
std::vector<NamedSound> EffectRecipes::All() {
    std::vector<NamedSound> sounds;
    sounds.push_back({"Audios/Effect/click", Click()});
    sounds.push_back({"Audios/Effect/xuathienpopup", PopupShown()});
    sounds.push_back({"Audios/Effect/alert", Alert()});
    sounds.push_back({"Audios/Effect/tienbay", CoinsFlying()});
    sounds.push_back({"Audios/Effect/levelup", LevelUp()});
    sounds.push_back({"Audios/Effect/activeskill", ActiveSkill()});
    sounds.push_back({"Audios/Effect/mohammo", ShaftOpened()});
    sounds.push_back({"Audios/Effect/thuequanlythanhcong", ManagerHired()});
    sounds.push_back({"Audios/Effect/phada", RockBreaks()});
    return sounds;
}

}  // namespace deadrock::sound
