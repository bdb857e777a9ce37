// Attack definitions: words 0..39 from ".dt6", the rest from "attack.bin".
#pragma once

#include "engine/words.h"

#include <array>
#include <string>

using AttackDef = std::array<int, 102>;

constexpr int attack_base_words = 40; // those of ".dt6"
constexpr int attack_name_length = 10;

namespace attack_word {
constexpr int effect_picture = 0;
constexpr int effect_palette = 1;
constexpr int picture_cycle = 2;
constexpr int target_class = 3;
constexpr int target_setting = 4;
constexpr int damage_formula = 5;
constexpr int aim_formula = 6;
constexpr int base_stat = 7;
constexpr int mp_cost = 8; // before focus
constexpr int hp_cost = 9;
constexpr int money_cost = 10;
constexpr int extra_damage_percent = 11;
constexpr int chain_attack = 12; // attack + 1
constexpr int chain_chance = 13;
constexpr int attacker_animation = 14;
constexpr int effect_pattern = 15;
constexpr int delay = 16;
constexpr int hits = 17;
constexpr int target_stat = 18;
constexpr int target_preference = 19;
constexpr int bits = 20;         // attack_bit
constexpr int name = 24;         // word text, one word skipped, 10 characters
constexpr int caption_time = 36; // negative: no caption; 0: until the action ends
constexpr int caption = 37;      // packed text, 38 characters
constexpr int caption_delay = 57;
constexpr int defence_stat = 58;     // stat + 1; 0: the usual one
constexpr int tag_effects = 59;      // two of: tag to set or clear, when, condition
constexpr int more_bits = 65;        // attack_more_bit
constexpr int description = 73;      // packed text, 38 characters
constexpr int item_costs = 93;       // three of: item + 1, count (negative: gained)
constexpr int sound = 99;            // sound + 1
constexpr int preference_stat = 101; // stat + 1; 0: the target stat
} // namespace attack_word

namespace attack_bit {
constexpr int cures = 0;
constexpr int divided_among_targets = 1;
constexpr int drains = 2;
constexpr int effect_never_mirrored = 3;
constexpr int steals = 4;
constexpr int element = 5; // this and the next four are each followed by seven more
constexpr int bonus_against_type = 13;
constexpr int fails_against_strong = 21;
constexpr int fails_against_type = 29;
constexpr int spares_enemy_slot = 37;
constexpr int spares_hero_slot = 45; // four bits
constexpr int ignores_extra_hits = 49;
constexpr int erases_rewards = 50;
constexpr int only_shows_damage = 51;
constexpr int stores_target = 52;
constexpr int clears_stored_targets = 53;
constexpr int automatic_targets = 54;
constexpr int shows_name = 55;
constexpr int hides_number = 56;
constexpr int refills_stat_first = 57;
constexpr int may_exceed_maximum = 58;
constexpr int usable_outside_battle = 59;
constexpr int hits_mp_for_hp = 60;
constexpr int no_random_spread = 61;
constexpr int may_do_nothing = 62; // a result of 0 or less is not raised to 1
constexpr int makes_party_run = 63;
} // namespace attack_bit

namespace attack_more_bit {
constexpr int mutable_spell = 0;   // cannot be used while muted
constexpr int fails_on_status = 1; // four bits: poison, regeneration, stun, mute
constexpr int takes_percentage_away = 5;
constexpr int checks_costs_as_command = 6;
constexpr int chains_only_on_hit = 7;
constexpr int cures_status = 8; // four bits
constexpr int cancels_target_action = 12;
constexpr int cannot_be_cancelled = 13;
constexpr int triggers_no_spawn = 14;
} // namespace attack_more_bit

namespace target_class {
constexpr int opponents = 0;
constexpr int allies = 1;
constexpr int self = 2;
constexpr int everyone = 3;
constexpr int allies_fallen_too = 4;
constexpr int allies_but_self = 5;
constexpr int last_attacker = 6;
constexpr int all_attackers = 7;
constexpr int earlier_targets = 8;
constexpr int stored_targets = 9;
constexpr int fallen_allies = 10;
} // namespace target_class

namespace target_setting {
constexpr int one = 0;
constexpr int all = 1;
constexpr int one_or_all = 2;
constexpr int random = 3;
constexpr int first = 4;
} // namespace target_setting

// The first four weigh the attacker's base value against the target's defence.
namespace damage_formula {
constexpr int normal = 0;     // 1.0 and 0.5
constexpr int piercing = 1;   // 0.8 and 0.1
constexpr int heavy = 2;      // 1.3 and 1.0
constexpr int undefended = 3; // 1.0 and 0
constexpr int none = 4;
constexpr int percent_of_maximum = 5;
constexpr int percent_of_current = 6;
} // namespace damage_formula

// How much of the target's dodge stands against the attacker's aim.
namespace aim_formula {
constexpr int quarter_dodge = 0;
constexpr int half_dodge = 1;
constexpr int full_dodge = 2;
constexpr int never_misses = 3;
constexpr int magic = 4; // magic against magic defence
} // namespace aim_formula

namespace base_stat {
constexpr int attack = 0;
constexpr int magic = 1;
constexpr int hp = 2;
constexpr int lost_hp = 3;
constexpr int random = 4; // 0..998
constexpr int hundred = 5;
constexpr int first_stat = 6; // followed by the other eleven
constexpr int last_damage_dealt = 18;
constexpr int last_damage_taken = 19;
constexpr int last_damage_to_target = 20;
} // namespace base_stat

namespace target_preference {
constexpr int by_side = 0; // heroes take the first, enemies one at random
constexpr int first = 1;
constexpr int nearest = 2;
constexpr int farthest = 3;
constexpr int random = 4;
constexpr int weakest = 5;
constexpr int strongest = 6;
constexpr int lowest_percentage = 7;
constexpr int highest_percentage = 8;
} // namespace target_preference

namespace picture_cycle {
constexpr int forward = 0;
constexpr int backward = 1;
constexpr int forward_and_back = 2;
constexpr int random = 3;
} // namespace picture_cycle

namespace attacker_animation {
constexpr int swing = 0;
constexpr int cast = 1;
constexpr int charge = 2;
constexpr int spin = 3;
constexpr int leap = 4; // off the screen
constexpr int dive = 5; // back onto the target
constexpr int none = 6;
constexpr int cast_in_place = 7;
constexpr int blink = 8; // appears beside the target
} // namespace attacker_animation

namespace effect_pattern {
constexpr int on_target = 0;
constexpr int to_target = 1;
constexpr int from_target = 2;
constexpr int falling = 3;
constexpr int circling = 4;
constexpr int volley = 5;
constexpr int scattering = 6;
constexpr int target_to_target = 7;
constexpr int from_the_sky = 8;
constexpr int sweeping = 9;
constexpr int none = 10;
} // namespace effect_pattern

inline bool attack_has(const AttackDef& attack, int bit) {
    return readbit(attack, attack_word::bits, bit);
}

inline bool attack_has_more(const AttackDef& attack, int more_bit) {
    return readbit(attack, attack_word::more_bits, more_bit);
}

void loadattackrecord(AttackDef& attack, int id);
bool saveattackrecord(const AttackDef& attack, int id);

// loadattackrecord into a cleared record.
AttackDef attack_def(int id);

std::string attack_name(const AttackDef& attack);
std::string attack_caption(const AttackDef& attack);
std::string attack_description(const AttackDef& attack);
