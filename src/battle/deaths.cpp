#include "battle/deaths.h"

#include "battle/enemies.h"
#include "battle/field.h"
#include "battle/hero_menus.h"
#include "battle/targeting.h"
#include "battle/targets.h"
#include "battle/victory.h"
#include "engine/sound_effects.h"
#include "gamedata/general.h"

#include <utility>

namespace {

bool all_down(const BattleState& battle, int first, int end) {
    for (int slot = first; slot < end; ++slot) {
        if (hp_of(battle, slot) != 0)
            return false;
    }
    return true;
}

std::vector<int> enemies_with(const BattleState& battle, int bit) {
    std::vector<int> slots;
    for (int slot = first_enemy_slot; slot < combatant_count; ++slot) {
        if (combatant_has(battle, slot, bit))
            slots.push_back(slot);
    }
    return slots;
}

bool boss_alive(const BattleState& battle) {
    for (const int boss : enemies_with(battle, enemy_bit::boss)) {
        if (hp_of(battle, boss) > 0)
            return true;
    }
    return false;
}

void strike_down(BattleState& battle, int slot) {
    battle.stats[slot].current[stat_id::hp] = 0;
    start_dying(battle, slot);
}

void leave_the_fight(BattleState& battle, int slot) {
    BattleSprite& sprite = battle.sprites[slot];
    sprite.visible = false;
    sprite.mirrored = false;
    if (is_hero_slot(slot) && sprite.dissolve == 0) // killed by its own attack, so not yet fallen
        start_dying(battle, slot);

    battle.combatants[slot].queued_attack = 0;
    interrupt_turn(battle, slot);
    CombatantStats& stats = battle.stats[slot];
    for (int status = stat_id::poison; status <= stat_id::mute; ++status)
        stats.current[status] = stats.maximum[status];
}

// Those who were waiting to attack only this slot look for someone else.
void remove_from_targets(BattleState& battle, int dead) {
    if (battle.choice.revive_targeting)
        return;
    for (int slot = 0; slot < combatant_count; ++slot) {
        Combatant& combatant = battle.combatants[slot];
        if (combatant.revive_bits[dead] || std::erase(combatant.targets, dead) == 0)
            continue;
        if (combatant.targets.empty() && combatant.queued_attack > 0 &&
            slot != battle.action.attacker)
            aim_automatically(battle, slot, attack_def(combatant.queued_attack - 1));
    }
    withdraw_target(battle.choice, dead);
}

void play_death_sound(const BattleEnemyDef& enemy) {
    const int own = enemy[enemy_word::death_sound];
    const int sound_plus_one = own != 0 ? own : gen[gen_word::default_death_sound];
    if (sound_plus_one > 0)
        soundplay(sound_plus_one - 1, false);
}

int& formation_enemy(BattleState& battle, int slot) {
    return battle.formation[formation_word::enemy(formation_entry_of(slot))];
}

// The entry is freed last, so that no enemy it calls comes into its own slot.
int clear_away_enemy(BattleState& battle, int slot) {
    play_death_sound(enemy_in_slot(battle, slot));
    const int spawned = spawn_on_death(battle, slot);
    if (std::exchange(formation_enemy(battle, slot), 0) > 0)
        collect_rewards(battle.victory, enemy_in_slot(battle, slot));
    return spawned;
}

// Gives how many enemies came in its place. An enemy's death is settled once, a fallen hero's at
// every check.
int combatant_died(BattleState& battle, int slot) {
    if (is_enemy_slot(slot) && formation_enemy(battle, slot) == 0)
        return 0;
    leave_the_fight(battle, slot);
    const int spawned = is_enemy_slot(slot) ? clear_away_enemy(battle, slot) : 0;
    remove_from_targets(battle, slot);
    return spawned;
}

// An enemy that the heroes cannot target need not be beaten.
bool counts_as_beaten(int hp, const ElementBits& bits) {
    return hp == 0 || (hp > 0 && readbit(bits, 0, enemy_bit::no_hero_target));
}

void settle_enemy_deaths(BattleState& battle) {
    int dead = 0;
    for (int slot = first_enemy_slot; slot < combatant_count; ++slot) {
        const int hp = hp_of(battle, slot);
        if (counts_as_beaten(hp, battle.combatants[slot].bits))
            dead += hp == 0 ? 1 - combatant_died(battle, slot) : 1;
    }
    if (dead >= formation_entry_count)
        battle.outcome = BattleOutcome::won;
}

void settle_hero_deaths(BattleState& battle) {
    for (int slot = 0; slot < active_party_size; ++slot) {
        if (hp_of(battle, slot) == 0)
            combatant_died(battle, slot);
    }
    if (all_heroes_down(battle))
        battle.outcome = BattleOutcome::lost;
}

// The boss rule and the outcome check that end the action, worked out ahead in the check's own
// order on a copy of the formation, whose entries the deaths settled so far have freed. An enemy
// slot counts at most once as beaten, and a death counts one less for each enemy that it calls in,
// so the check is won only when every slot is beaten and no death calls in anyone.
bool next_check_wins(const BattleState& battle) {
    Formation formation = battle.formation;
    const bool boss_stands = boss_alive(battle);
    for (int slot = first_enemy_slot; slot < combatant_count; ++slot) {
        int hp = hp_of(battle, slot);
        if (hp > 0 && !boss_stands && combatant_has(battle, slot, enemy_bit::dies_without_boss))
            hp = 0;
        if (!counts_as_beaten(hp, battle.combatants[slot].bits))
            return false;
        if (hp == 0) {
            if (calls_on_death(battle, formation, slot))
                return false;
            formation[formation_word::enemy(formation_entry_of(slot))] = 0;
        }
    }
    return !all_heroes_down(battle);
}

} // namespace

void start_dying(BattleState& battle, int slot) {
    if (hp_of(battle, slot) != 0)
        return;
    BattleSprite& sprite = battle.sprites[slot];
    sprite.dissolve = dissolve_length(sprite);
    if (is_enemy_slot(slot) && combatant_has(battle, slot, enemy_bit::runs_off)) {
        sprite.runs_off = true;
        sprite.dissolve = round_even(static_cast<long double>(sprite.x + sprite.w) / run_off_speed);
    }
}

void boss_death_rule(BattleState& battle) {
    if (boss_alive(battle))
        return;
    for (const int slot : enemies_with(battle, enemy_bit::dies_without_boss)) {
        if (hp_of(battle, slot) > 0)
            strike_down(battle, slot);
    }
}

void check_battle_outcome(BattleState& battle) {
    battle.unjudged_blow = false;
    settle_enemy_deaths(battle);
    settle_hero_deaths(battle);
}

void check_opening_deaths(BattleState& battle) {
    if (!enemies_with(battle, enemy_bit::boss).empty())
        return;
    for (const int slot : enemies_with(battle, enemy_bit::dies_without_boss))
        strike_down(battle, slot);
    settle_enemy_deaths(battle);
}

bool all_heroes_down(const BattleState& battle) {
    return all_down(battle, 0, active_party_size);
}

bool all_enemies_down(const BattleState& battle) {
    return all_down(battle, first_enemy_slot, combatant_count);
}

bool battle_won(const BattleState& battle) {
    if (battle.outcome == BattleOutcome::won)
        return true;
    // With no blow to judge, nothing need ever call for a check, and the battle stands as it is.
    return battle.unjudged_blow && next_check_wins(battle);
}
