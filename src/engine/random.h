// The one random generator of the program.
#pragma once

#include <cstdint>

void random_seed(std::uint32_t seed);
void random_seed_from_timer();

// Each of the following makes exactly one draw.

double random_fraction();        // 0 <= r < 1
int random_below(int count);     // floor(r * count)
bool random_chance(int percent); // r * 100 < percent

// With c that percentage of the base: base - c .. base + c - 1.
int random_within_percent(int base, int percent);
