// Battle formations (".for") and the formation sets (".efs") that random battles pick from.
#pragma once

#include <array>

using Formation = std::array<int, 40>;

constexpr int formation_entry_count = 8;

namespace formation_word {
// enemy + 1; 0: the entry is empty
constexpr int enemy(int entry) {
    return 4 * entry;
}

constexpr int x(int entry) {
    return enemy(entry) + 1;
}

constexpr int y(int entry) {
    return enemy(entry) + 2;
}

constexpr int backdrop = 32;
constexpr int music = 33;           // song + 1; 0: silence; negative: the song goes on
constexpr int extra_backdrops = 34; // further backdrops to cycle through
constexpr int backdrop_delay = 35;  // ticks between them, less one
} // namespace formation_word

// Both work on the working copy. A formation that cannot be read is all zeros.
Formation load_formation(int id);
void save_formation(const Formation& formation, int id);

constexpr int formation_set_count = 255; // numbered from 1; 0 means no random battles

struct FormationSet {
    int rate = 0;                     // by how much a step lowers the battle countdown
    std::array<int, 20> formations{}; // formation + 1; 0: empty
};

FormationSet load_formation_set(int set);
