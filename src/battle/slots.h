// The battle's slots. 0..3 are the heroes of the active party and 4..11 the enemies of the
// formation's entries. Sprites have 13 more: an effect for each target, and the hero's weapon.
#pragma once

#include "engine/numbers.h"
#include "gamedata/formations.h"
#include "gamedata/party_state.h"

#include <bitset>

constexpr int first_enemy_slot = active_party_size;
constexpr int combatant_count = first_enemy_slot + formation_entry_count;
constexpr int first_effect_slot = combatant_count;
constexpr int effect_sprite_count = combatant_count;
constexpr int weapon_sprite = first_effect_slot + effect_sprite_count;
constexpr int battle_sprite_count = weapon_sprite + 1;

constexpr bool is_hero_slot(int slot) {
    return is_index(slot, active_party_size);
}

constexpr bool is_enemy_slot(int slot) {
    return in_range(slot, first_enemy_slot, combatant_count - 1);
}

constexpr bool is_attack_sprite_slot(int slot) {
    return in_range(slot, first_effect_slot, weapon_sprite - 1);
}

constexpr bool is_weapon_slot(int slot) {
    return slot == weapon_sprite;
}

constexpr int formation_entry_of(int enemy_slot) {
    return enemy_slot - first_enemy_slot;
}

// A flag for each combatant.
using SlotSet = std::bitset<combatant_count>;

inline int count_marked_targets(const SlotSet& slots) {
    return static_cast<int>(slots.count());
}

// The lowest slot of the set from `start` on, else no_slot.
inline int lowest_slot(const SlotSet& slots, int start = 0) {
    for (int slot = start; slot < combatant_count; ++slot) {
        if (slots[slot])
            return slot;
    }
    return no_slot;
}
