/*
 * Handles the party's flight from the first key press to the end of the battle. try_run_away
 * counts presses in flee_counter, and past the deciding press it rolls each tick for an escape. A
 * successful roll, or force_escape, sets escape_counter, and from then on run_off_screen moves the
 * heroes and counts the ticks until the battle ends.
 */
#include "battle/running_away.h"

#include "battle/deaths.h"
#include "battle/enemies.h"
#include "engine/controls.h"
#include "engine/random.h"
#include "gamedata/general.h"

namespace {

// At this press the enemies may forbid it; from the next on the party tries.
constexpr int deciding_press = 4;
constexpr int least_escape_odds = 400;
constexpr int refusal_ticks = 10;

void refuse_escape(BattleState& battle) {
    battle.alert_text = globaltext(text_id::cannot_run);
    battle.alert_ticks = refusal_ticks;
}

void give_up(BattleState& battle) {
    battle.flee_counter = 0;
    for (int hero = 0; hero < active_party_size; ++hero) {
        battle.sprites[hero].mirrored = false;
        battle.heroes[hero].turned = false;
    }
}

// Runs on each tick of the attempt, so trying to flee costs the heroes their queued attacks and
// twice their speed from the ready meter every time. Heroes at zero HP aren't mirrored.
void turn_backs(BattleState& battle) {
    for (int slot = 0; slot < active_party_size; ++slot) {
        if (hp_of(battle, slot) != 0)
            battle.sprites[slot].mirrored = true;
        battle.heroes[slot].turned = true;
        Combatant& hero = battle.combatants[slot];
        hero.queued_attack = 0;
        hero.ready = false;
        hero.ready_meter =
            maxvalue(hero.ready_meter - 2 * battle.stats[slot].current[stat_id::speed], 0);
    }
}

// Even the dead enemies' speed counts against the party.
void roll_for_escape(BattleState& battle) {
    int odds = least_escape_odds;
    for (int slot = first_enemy_slot; slot < combatant_count; ++slot)
        odds += battle.stats[slot].current[stat_id::speed];
    // The chance is flee_counter out of odds: with enemy speeds adding up to 100 and a counter of
    // 5, it is 5 in 500, or 1% a tick, and further presses raise it. After give_up the counter is
    // 0 and the roll can't succeed.
    if (random_fraction() * maxvalue(odds, 0) >= battle.flee_counter)
        return;

    battle.escape_counter = 1;
    // Back below the deciding press, so the next tick doesn't turn backs and roll again.
    battle.flee_counter = 2;
    for (int hero = 0; hero < active_party_size; ++hero)
        end_turn(battle.combatants[hero]);
}

} // namespace

void try_run_away(BattleState& battle) {
    // A won battle stays won, although the same key may still be held from the fight, and it
    // hurries through the victory screens. A flight already under way goes on.
    if (battle_won(battle)) {
        if (battle.flee_counter > 0)
            give_up(battle);
        return;
    }
    if (control_pressed(control::cancel) && !game_option(Option::no_running_away))
        ++battle.flee_counter;
    const bool holding = control_held(control::menu);

    if (battle.flee_counter > deciding_press) {
        turn_backs(battle);
        // Letting go of the menu control ends the attempt, and the roll that follows then fails
        // because the counter is 0.
        if (!holding)
            give_up(battle);
        roll_for_escape(battle);
    } else if (battle.flee_counter == deciding_press) {
        // Asked while the counter stands at exactly 4, before any back is turned. A refusal starts
        // the count again from 0.
        if (unescapable_enemy_alive(battle)) {
            battle.flee_counter = 0;
            refuse_escape(battle);
        }
    } else if (battle.flee_counter > 0 && !holding) {
        give_up(battle);
    }
}

void force_escape(BattleState& battle, bool forbidden) {
    if (battle_won(battle))
        return;
    if (forbidden)
        refuse_escape(battle);
    else
        battle.escape_counter = 1;
}

bool run_off_screen(BattleState& battle) {
    if (battle.escape_counter == 0)
        return false;
    for (int hero = 0; hero < active_party_size; ++hero) {
        BattleSprite& sprite = battle.sprites[hero];
        if (hp_of(battle, hero) > 0 && sprite.visible) {
            // The motion is set anew at every call, so it lasts for as long as the flight does.
            sprite.x_motion = {.ticks = escape_ticks, .step = 6};
            sprite.mirrored = true;
            battle.heroes[hero].turned = true;
        }
    }
    // escape_counter starts at 1, so nine calls bring it to 10 and the tenth, at 11, ends the
    // battle.
    if (++battle.escape_counter <= escape_ticks)
        return false;
    battle.result = false;
    return true;
}
