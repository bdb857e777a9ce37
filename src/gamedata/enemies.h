// Enemy definitions: the 160-word records of ".dt1" and of its working copy.
#pragma once

#include <array>

using EnemyDef = std::array<int, 160>;

constexpr int enemy_record_bytes = 320;
constexpr int enemy_name_length = 16;

namespace enemy_word {
constexpr int name = 0;         // word text, 16 characters
constexpr int steal_limit = 17; // negative: nothing left; 0: once; positive: no limit
constexpr int steal_item = 18;
constexpr int steal_chance = 19;
constexpr int steal_rare_item = 20;
constexpr int steal_rare_chance = 21;
constexpr int dissolve_style = 22; // style + 1; 0: the game's
constexpr int dissolve_time = 23;  // 0: half the picture's width
constexpr int death_sound = 24;    // sound + 1; 0: the game's; negative: none
constexpr int picture = 53;
constexpr int palette = 54;
constexpr int picture_size = 55; // 0 small, 1 medium, 2 large
constexpr int gold = 56;
constexpr int experience = 57;
constexpr int item = 58;
constexpr int item_chance = 59;
constexpr int rare_item = 60;
constexpr int rare_item_chance = 61;
constexpr int stats = 62;
constexpr int bits = 74;                 // element_bit and enemy_bit
constexpr int spawn_on_death = 79;       // every spawn word is enemy + 1
constexpr int spawn_on_plain_death = 80; // by an attack without an element
constexpr int spawn_when_alone = 81;
constexpr int spawn_on_plain_hit = 82; // followed by one word an element
constexpr int spawn_count = 91;
constexpr int attacks = 92; // three lists (normal, desperate, alone) of attack + 1
} // namespace enemy_word

constexpr int enemy_attack_list_length = 5;

namespace enemy_bit {
constexpr int type = 24; // one bit for each of eight enemy types
constexpr int harmed_by_cure = 54;
constexpr int loses_turn_without_mp = 55;
constexpr int boss = 56;
constexpr int unescapable = 57;
constexpr int dies_without_boss = 58;
constexpr int runs_off = 59; // instead of fading when defeated
constexpr int no_enemy_target = 60;
constexpr int no_hero_target = 61;
} // namespace enemy_bit

// A record that is not wholly inside the lump leaves the words as they were.
void loadenemydef(EnemyDef& enemy, int id, bool working_copy);
void saveenemydef(const EnemyDef& enemy, int id, bool working_copy);
