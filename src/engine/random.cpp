#include "engine/random.h"

#include "engine/numbers.h"
#include "platform/clock.h"

#include <random>

namespace {
std::mt19937 generator;
} // namespace

void random_seed(std::uint32_t seed) {
    generator.seed(seed);
}

void random_seed_from_timer() {
    random_seed(platform::timer_seed());
}

double random_fraction() {
    return static_cast<double>(generator()) / 4294967296.0;
}

int random_below(int count) {
    return round_down(random_fraction() * count);
}

bool random_chance(int percent) {
    return random_fraction() * 100 < percent;
}

// The hundredth is taken first, so a spread that is exactly half way may land beside the half;
// games are balanced on how these round.
int random_within_percent(int base, int percent) {
    const int spread = round_even(static_cast<long double>(base) / 100 * percent);
    return round_down(random_fraction() * 2 * spread) + base - spread;
}
