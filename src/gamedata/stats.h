// The stats of heroes and enemies.
#pragma once

#include <array>

namespace stat_id {
constexpr int hp = 0;
constexpr int mp = 1;
constexpr int attack = 2;
constexpr int aim = 3;
constexpr int defence = 4;
constexpr int dodge = 5;
constexpr int magic = 6;
constexpr int magic_defence = 7;
constexpr int speed = 8;
constexpr int counter = 9; // carried and shown; no rule reads it
constexpr int focus = 10;  // lowers MP costs
constexpr int extra_hits = 11;

// In battle only. A status is in force while its counter is off its maximum.
constexpr int poison = 12;
constexpr int regeneration = 13;
constexpr int stun = 14;
constexpr int mute = 15;
} // namespace stat_id

constexpr int stat_count = 12;
constexpr int status_count = 4;
constexpr int battle_stat_count = stat_count + status_count;

struct CombatantStats {
    std::array<int, battle_stat_count> current{};
    std::array<int, battle_stat_count> maximum{};
};

constexpr int element_count = 8;

// 80 bits that describe a combatant. The first 24 mean the same for heroes, items and enemies; the
// rest are hero_bit and enemy_bit.
using ElementBits = std::array<int, 5>;

namespace element_bit {
constexpr int weak_to = 0; // each is followed by one bit an element
constexpr int strong_to = 8;
constexpr int absorbs = 16;
} // namespace element_bit
