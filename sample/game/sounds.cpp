// The sound effects, each a few sliding tones that die away.
#include "game/sample.h"

#include <cmath>
#include <numbers>
#include <random>

namespace sample {
namespace {

enum class Wave { sine, square, noise };

// The pitch slides evenly from the first frequency to the second. For noise it is the rate at
// which new random levels are drawn.
struct Tone {
    Wave wave;
    double from_hz, to_hz;
    int milliseconds;
    int loudness; // percent
};

// Appends to the samples, so tones added in turn are heard one after another.
void add_tone(std::vector<int>& samples, const Tone& tone) {
    constexpr double onset_samples = 40; // without it a tone starts with a click
    // Seeded alike for each tone, so the same tone gives the same samples every time.
    std::minstd_rand noise;
    const int count = wave_sample_rate * tone.milliseconds / 1000;
    // The phase counts in cycles, from 0 up to 1. Adding to it step by step keeps the wave
    // unbroken while the pitch slides. The level outlives a step because noise holds it until the
    // next cycle.
    double phase = 0, level = 0;
    for (int i = 0; i < count; ++i) {
        const double along = static_cast<double>(i) / count;
        phase += std::lerp(tone.from_hz, tone.to_hz, along) / wave_sample_rate;
        // Must be asked before the whole cycles are taken off in the next step.
        const bool new_cycle = phase >= 1;
        phase -= std::floor(phase);
        if (tone.wave == Wave::sine)
            level = std::sin(2 * std::numbers::pi * phase);
        else if (tone.wave == Wave::square)
            level = phase < 0.5 ? 0.5 : -0.5;
        else if (new_cycle)
            level = static_cast<double>(noise() % 201) / 100 - 1;
        // Rises over the first 40 samples, then falls in a straight line. Of 1000 samples, number
        // 20 gets 0.5 from the rise and number 500 gets 0.5 from the fall.
        const double envelope = std::min(i / onset_samples, 1 - along);
        // At 100 percent the peak is 32700, just inside 16 bits; 22 percent of a sine peaks at
        // 7194. A square wave reaches half of that, its level being 0.5.
        samples.push_back(round_even(level * envelope * tone.loudness * 327));
    }
}

void add_sound(int id, const std::string& name, std::initializer_list<Tone> tones) {
    std::vector<int> samples;
    for (const Tone& tone : tones)
        add_tone(samples, tone);
    game.sounds[id] = {name, ".wav", wave_file(samples)};
}

} // namespace

void add_sounds() {
    using enum Wave;
    add_sound(sound::accept, "accept", {{sine, 784, 784, 45, 22}, {sine, 1175, 1175, 90, 22}});
    add_sound(sound::cancel, "cancel", {{sine, 587, 587, 45, 22}, {sine, 392, 392, 90, 22}});
    add_sound(sound::cursor, "cursor", {{sine, 988, 988, 35, 16}});
    add_sound(sound::hit, "hit", {{noise, 5000, 1500, 40, 34}, {square, 170, 60, 100, 40}});
    add_sound(sound::fire, "fire", {{noise, 900, 3500, 120, 22}, {noise, 3500, 600, 350, 28}});
    add_sound(sound::water, "water",
              {{sine, 300, 900, 70, 30}, {sine, 420, 1300, 70, 26}, {noise, 9000, 5000, 220, 12}});
    add_sound(sound::heal, "heal",
              {{sine, 659, 659, 70, 22},
               {sine, 831, 831, 70, 22},
               {sine, 988, 988, 70, 22},
               {sine, 1319, 1319, 260, 22}});
    add_sound(sound::defeat, "defeat", {{square, 620, 90, 260, 22}});
    add_sound(sound::chime, "chime", {{sine, 1047, 1047, 90, 24}, {sine, 1568, 1568, 420, 24}});
    add_sound(sound::rumble, "rumble", {{noise, 260, 200, 250, 36}, {noise, 300, 120, 450, 40}});
    add_sound(sound::roar, "roar", {{square, 90, 190, 160, 34}, {square, 190, 60, 480, 38}});

    // These words hold the sound's number plus one, while game.sounds is indexed by the plain
    // number.
    put_words(game.general, {{gen_word::accept_sound, sound::accept + 1},
                             {gen_word::cancel_sound, sound::cancel + 1},
                             {gen_word::cursor_sound, sound::cursor + 1},
                             {gen_word::default_death_sound, sound::defeat + 1}});
}

} // namespace sample
