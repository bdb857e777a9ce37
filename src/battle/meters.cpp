/*
 * Moves the fight on by a tick: action delays shrink, poison and regeneration strike, ready meters
 * fill, and about once a second stun and mute wear off by a step. Poison and regeneration go by
 * ticks and speed, while stun and mute go by the platform's clock. An open menu can hold up the
 * whole tick, depending on the game's options.
 */
#include "battle/meters.h"

#include "battle/deaths.h"
#include "battle/enemies.h"
#include "battle/harm.h"
#include "battle/hero_menus.h"
#include "engine/random.h"
#include "gamedata/general.h"
#include "platform/clock.h"

namespace {

constexpr int accumulator_threshold = 1500;
// Speeds below 7 count as 7, so even a combatant with no speed feels its status, at the latest
// after 215 ticks.
constexpr int least_accumulator_gain = 7;
constexpr int status_spread_percent = 20;
constexpr double status_step_seconds = 1.0;

bool waiting_for_player(const BattleState& battle) {
    // With no enemy left to target the battle doesn't wait, even if a menu is still open.
    if (battle.menu.hero == no_slot || count_targetable_enemies(battle) == 0)
        return false;
    return game_option(Option::battle_waits_in_all_menus) ||
           (game_option(Option::battle_waits_in_submenus) &&
            battle.menu.mode != BattleMenuMode::commands);
}

// Poison and regeneration never wear off. Their strength is how far the counter is below its
// maximum, and faster combatants feel them more often.
void tick_hp_status(BattleState& battle, int slot, int status, int& accumulator) {
    const CombatantStats& stats = battle.stats[slot];
    if (!has_status(stats, status))
        return;
    accumulator += maxvalue(stats.current[stat_id::speed], least_accumulator_gain);
    if (accumulator < accumulator_threshold)
        return;
    // What goes beyond the threshold is dropped. At speed 40 the status strikes every 38 ticks,
    // when the sum reaches 1520.
    accumulator = 0;

    const int strength = stats.maximum[status] - stats.current[status];
    // Regeneration is harm below zero: a counter at 990 of 1000 gives -10 before the random
    // spread.
    const int harm = status == stat_id::poison ? strength : -strength;
    apply_harm(battle, random_within_percent(harm, status_spread_percent), slot);
    start_dying(battle, slot);
    boss_death_rule(battle);
    check_battle_outcome(battle);
}

void fill_meter(BattleState& battle, int slot) {
    Combatant& combatant = battle.combatants[slot];
    const CombatantStats& stats = battle.stats[slot];
    if (combatant.queued_attack != 0 || combatant.ready || battle.sprites[slot].dissolve != 0 ||
        has_status(stats, stat_id::stun))
        return;
    combatant.ready_meter +=
        minvalue(stats.current[stat_id::speed], full_meter - combatant.ready_meter);
    // A meter that fills while command_wait runs stays full and gains 0 a tick, and this test is
    // made again until the wait is over.
    combatant.ready = combatant.ready_meter == full_meter && battle.action.command_wait == 0;
}

void wear_off_stun_and_mute(BattleState& battle) {
    for (int slot = 0; slot < combatant_count; ++slot) {
        CombatantStats& stats = battle.stats[slot];
        for (const int status : {stat_id::mute, stat_id::stun})
            stats.current[status] = minvalue(stats.current[status] + 1, stats.maximum[status]);
        // Tested after the step above, so a stun that ends with this step no longer interrupts.
        if (has_status(stats, stat_id::stun))
            interrupt_turn(battle, slot);
    }
}

} // namespace

void tick_ready_meters(BattleState& battle) {
    if (waiting_for_player(battle))
        return;

    for (int slot = 0; slot < combatant_count; ++slot) {
        Combatant& combatant = battle.combatants[slot];
        // The hero whose menu is open keeps its delay until the menu closes.
        if (slot != battle.menu.hero)
            combatant.action_delay = maxvalue(combatant.action_delay - 1, 0);
        tick_hp_status(battle, slot, stat_id::poison, combatant.poison_acc);
        tick_hp_status(battle, slot, stat_id::regeneration, combatant.regen_acc);
        fill_meter(battle, slot);
    }

    const double now = platform::timer_seconds();
    if (now > battle.status_clock + status_step_seconds) {
        wear_off_stun_and_mute(battle);
        // The clock restarts from now, so a long wait in a menu costs one step, not one for each
        // second that passed.
        battle.status_clock = now;
    }
}
