/*
 * Picks an action for the enemy in enemy_chooser by drawing at random from one of the attack lists
 * in its definition. Being alone or weak settles the list, and try_attack then either queues and
 * aims the drawn attack or refuses it, which leads to another draw. A lone enemy may first call in
 * others, and that does not cost it the turn.
 */
#include "battle/enemy_choice.h"

#include "battle/attack_costs.h"
#include "battle/enemies.h"
#include "battle/targets.h"
#include "engine/random.h"

#include <algorithm>
#include <span>
#include <utility>

namespace {

// Draws can repeat, so this limit is what ends the search when every attack is refused.
constexpr int choice_tries = 100;

enum class Mood { normal, desperate, alone };

std::span<const int> attack_list(const BattleEnemyDef& enemy, Mood mood) {
    // The lists lie one after another in the order of Mood, so its enumerators must keep their
    // order: desperate starts one list length after normal, alone two.
    const int start = enemy_word::attacks + enemy_attack_list_length * static_cast<int>(mood);
    return std::span(enemy).subspan(start, enemy_attack_list_length);
}

int count_enemy_attacks(const BattleEnemyDef& enemy, Mood mood) {
    const std::span<const int> list = attack_list(enemy, mood);
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](int attack) { return attack > 0; }));
}

// A mood without attacks gives way to the next milder one.
Mood mood_of(const BattleEnemyDef& enemy, bool alone, bool weak) {
    if (alone && count_enemy_attacks(enemy, Mood::alone) > 0)
        return Mood::alone;
    if (weak && count_enemy_attacks(enemy, Mood::desperate) > 0)
        return Mood::desperate;
    return Mood::normal;
}

// True when that was the enemy's turn.
bool try_attack(BattleState& battle, int slot, int attack_plus_one) {
    const AttackDef attack = attack_def(attack_plus_one - 1);
    if (!attack_is_usable(battle, attack, slot)) {
        // Focus does not count here.
        return battle.stats[slot].current[stat_id::mp] < attack[attack_word::mp_cost] &&
               combatant_has(battle, slot, enemy_bit::loses_turn_without_mp);
    }
    battle.combatants[slot].queued_attack = attack_plus_one;
    battle.combatants[slot].action_delay = attack[attack_word::delay];
    aim_automatically(battle, slot, attack);
    return true;
}

} // namespace

void choose_enemy_action(BattleState& battle) {
    // Given up at once, so an enemy that finds nothing does not hold the place. The value must be
    // an enemy's slot on entry.
    const int slot = std::exchange(battle.enemy_chooser, no_slot);
    const BattleEnemyDef& enemy = enemy_in_slot(battle, slot);
    // Settled before the spawn, so an enemy that has just called others in still chooses as one
    // alone.
    const bool alone = count_targetable_enemies(battle) == 1;
    if (alone && enemy[enemy_word::spawn_when_alone] != 0)
        spawn_enemies(battle, slot, enemy[enemy_word::spawn_when_alone],
                      SpawnOrder::lowest_entry_first);

    const Mood mood = mood_of(enemy, alone, is_weak(battle, slot));
    if (count_enemy_attacks(enemy, mood) == 0)
        return;
    std::bitset<enemy_attack_list_length> tried; // spares reading a refused attack again
    for (int tries = 0; tries < choice_tries; ++tries) {
        const int entry = random_below(enemy_attack_list_length);
        const int picked = attack_list(enemy, mood)[entry];
        // An empty entry uses up a try just as a refused attack does.
        if (picked > 0 && !tried[entry] && try_attack(battle, slot, picked))
            return end_turn(battle.combatants[slot]);
        tried[entry] = true;
    }
}
