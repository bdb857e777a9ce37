// The party: 41 slots in parallel arrays. Slots 0..3 are active, the rest are the reserve.
#pragma once

#include "gamedata/heroes.h"

#include <array>
#include <string>

constexpr int party_size = 41;
constexpr int active_party_size = 4;
constexpr int last_party_slot = party_size - 1;
constexpr int no_slot = -1;

template <typename T>
using PerSlot = std::array<T, party_size>;

inline PerSlot<int> party_heroes{}; // hero + 1; 0: empty. Never negative
inline PerSlot<std::string> hero_names;

inline bool slot_occupied(int slot) {
    return party_heroes[slot] > 0;
}

// After the twelve stats, each row holds five more values.
struct HeroStats {
    std::array<int, 17> current{};
    std::array<int, 17> maximum{};
};
inline PerSlot<HeroStats> hero_stats{};

namespace in_current {
constexpr int level = 12;
constexpr int weapon_picture = 13;
constexpr int battle_picture = 14;
constexpr int battle_palette = 15;
constexpr int default_weapon = 16; // item + 1
} // namespace in_current

namespace in_maximum {
constexpr int levels_gained = 12; // by the last award; negative when the level was lowered
constexpr int weapon_palette = 13;
constexpr int walkabout_picture = 14;
constexpr int walkabout_palette = 15;
} // namespace in_maximum

// Scripts, and the first record of a save slot, know this many values of a row.
constexpr int basic_hero_values = 14;

struct HeroExperience {
    int gathered = 0; // toward the next level
    int needed = 0;
};
inline PerSlot<HeroExperience> hero_exp{};

constexpr int equipment_slot_count = 5;
constexpr int weapon_slot = 0;
inline PerSlot<std::array<int, equipment_slot_count>> hero_equipment{}; // item + 1; 0: empty

using SpellList = std::array<int, spell_list_length>; // attack + 1; 0: empty
inline PerSlot<std::array<SpellList, spell_list_count>> hero_spells{};

constexpr int spell_level_count = 8;
inline PerSlot<std::array<int, spell_level_count>> level_mp{};

// An entry is attack + 1, one of the values below, or 0 for nothing.
using BattleMenu = std::array<int, 6>;
inline PerSlot<BattleMenu> hero_battle_menu{};

namespace battle_menu_entry {
constexpr int items = -10;

constexpr int for_spell_list(int list) {
    return -1 - list;
}

constexpr bool is_spell_list(int entry) {
    return entry < 0 && entry >= -spell_list_count;
}

constexpr int spell_list(int entry) {
    return -1 - entry;
}
} // namespace battle_menu_entry

inline PerSlot<ElementBits> hero_base_elements{};

// A bit a slot: its hero cannot be moved between the active party and the reserve.
inline std::array<int, 4> hero_lock_bits{};

constexpr int max_gold = 2'000'000'000;
inline int gold = 0;
