/*
 * Runs the target choice of the hero in battle.menu.hero, one tick per call, with battle.choice
 * holding the state between ticks. The first tick collects the candidates and places the cursor;
 * an automatic attack is then aimed and the turn ended in that same tick. Otherwise the attack's
 * setting decides how the cursor moves until the player confirms or cancels. Confirming copies the
 * marked slots into the hero's targets and ends the turn, while cancelling takes the queued attack
 * back.
 */
#include "battle/targeting.h"

#include "battle/targets.h"
#include "engine/controls.h"
#include "engine/random.h"

namespace {

// The cursor does not jump this many pixels or more.
constexpr int cursor_reach = 999;

// queued_attack holds the attack's number plus one, and cancelling sets it to 0, so this must be
// called only while an attack is queued.
AttackDef chosen_attack(const BattleState& battle) {
    return attack_def(battle.combatants[battle.menu.hero].queued_attack - 1);
}

void prepare_targeting(BattleState& battle) {
    const int hero = battle.menu.hero;
    const AttackDef attack = chosen_attack(battle);
    battle.combatants[hero].targets.clear();
    battle.combatants[hero].revive_bits.reset();

    TargetChoice& choice = battle.choice;
    // Clears the marks, cursor and spread mode of the previous choice. With no candidate the
    // function returns on these defaults, before a cursor is picked.
    choice = {};
    choice.valid_targets = candidate_targets(battle, hero, attack);
    choice.revive_targeting = hero_target_class_living(hero, attack);
    if (count_marked_targets(choice.valid_targets) == 0)
        return;
    if (attack_has(attack, attack_bit::automatic_targets)) {
        choice.targeting = Targeting::automatic;
        return;
    }

    choice.targeting = Targeting::by_player;
    choice.setting = attack[attack_word::target_setting];
    // Marking everything now is enough for an attack on all: confirming adds the cursor's slot,
    // which is one of these already.
    if (choice.setting == target_setting::all)
        choice.marked_targets = choice.valid_targets;
    if (choice.setting == target_setting::one_or_all)
        choice.spread_mode = SpreadMode::may_widen;
    choice.target_cursor = pick_target_by_preference(battle, choice.valid_targets, hero, attack);
}

// Takes back all that the command had set aside on the hero: the attack, its MP charge and the
// item slot. The menu keeps its hero, so the same hero can choose again.
void cancel_targeting(BattleState& battle) {
    Combatant& hero = battle.combatants[battle.menu.hero];
    hero.queued_attack = 0;
    hero.level_mp_charge = 0;
    hero.battle_item_slot = no_slot;
    battle.choice.targeting = Targeting::none;
    controlsclear();
}

void finish_hero_turn(BattleState& battle) {
    // The turn must end before the menu lets go of the hero, because the slot number is read from
    // there.
    end_turn(battle.combatants[battle.menu.hero]);
    battle.menu.hero = no_slot;
    battle.choice.targeting = Targeting::none;
}

void confirm_targets(BattleState& battle) {
    TargetChoice& choice = battle.choice;
    Combatant& hero = battle.combatants[battle.menu.hero];
    // The cursor's slot is added to the marks. For a single target it is the only one, since the
    // marks are empty until the attack is spread.
    choice.marked_targets[choice.target_cursor] = true;
    hero.targets = slots_in(choice.marked_targets);
    if (choice.revive_targeting)
        hero.revive_bits = choice.marked_targets;
    choice.revive_targeting = false;
    finish_hero_turn(battle);
}

// One or two valid slots on, every tick, until the player stops it.
void spin_target_cursor(TargetChoice& choice) {
    // A search that finds nothing above the cursor starts again from the lowest valid slot. With
    // slots 4, 6 and 7 valid and the cursor on 6, two jumps go to 7 and then to 4.
    for (int jumps = random_below(2) + 1; jumps > 0; --jumps) {
        const int next = lowest_slot(choice.valid_targets, choice.target_cursor + 1);
        choice.target_cursor = next != no_slot ? next : lowest_slot(choice.valid_targets);
    }
}

// How far the slot lies beyond the cursor; `direction` is 1 for right or down, else -1.
int distance_past_cursor(const BattleState& battle, int slot, int direction, bool vertical) {
    const BattleSprite& from = battle.sprites[battle.choice.target_cursor];
    const BattleSprite& to = battle.sprites[slot];
    // With the cursor at x 140, a slot at x 100 and direction -1, this gives (100 - 140) * -1 =
    // 40, so the slot lies ahead. A negative result means behind.
    return (vertical ? to.y - from.y : to.x - from.x) * direction;
}

// Slots level with the cursor on this axis are left out, and so is the cursor's own slot, since
// their distance is 0.
SlotSet mark_targets_in_direction(const BattleState& battle, int direction, bool vertical) {
    SlotSet marks;
    for (const int slot : slots_in(battle.choice.valid_targets))
        marks[slot] = distance_past_cursor(battle, slot, direction, vertical) > 0;
    return marks;
}

// Going sideways past the last target takes them all, if the attack allows it.
void move_target_cursor(BattleState& battle, int direction, bool vertical) {
    TargetChoice& choice = battle.choice;
    const SlotSet ahead = mark_targets_in_direction(battle, direction, vertical);
    if (ahead.none() && !vertical && choice.spread_mode == SpreadMode::may_widen) {
        choice.marked_targets = choice.valid_targets;
        choice.spread_mode = SpreadMode::widened;
    }

    // Starting from the cursor's own slot keeps it in place when nothing lies ahead. Only the
    // distance along the pressed axis counts, and a tie goes to the lowest slot.
    int nearest = choice.target_cursor;
    int least = cursor_reach;
    for (const int slot : slots_in(ahead)) {
        const int distance = distance_past_cursor(battle, slot, direction, vertical);
        if (distance < least) {
            least = distance;
            nearest = slot;
        }
    }
    choice.target_cursor = nearest;
}

void steer_target_cursor(BattleState& battle) {
    TargetChoice& choice = battle.choice;
    // While all targets are taken, left or right only drops the marks and returns to the single
    // cursor, which has not moved. Clearing the controls keeps that same press from widening the
    // choice again.
    if (choice.spread_mode == SpreadMode::widened) {
        if (control_pressed(control::left) || control_pressed(control::right)) {
            choice.marked_targets.reset();
            choice.spread_mode = SpreadMode::may_widen;
            controlsclear();
        }
        return;
    }
    if (control_pressed(control::up))
        move_target_cursor(battle, -1, true);
    if (control_pressed(control::down))
        move_target_cursor(battle, 1, true);
    if (control_pressed(control::left))
        move_target_cursor(battle, -1, false);
    if (control_pressed(control::right))
        move_target_cursor(battle, 1, false);
}

} // namespace

void battle_choose_targets(BattleState& battle) {
    TargetChoice& choice = battle.choice;
    // Cancel comes first, so it works even on a tick that would otherwise prepare the targets or
    // end the turn.
    if (control_pressed(control::cancel))
        return cancel_targeting(battle);
    if (choice.targeting == Targeting::to_prepare)
        prepare_targeting(battle);
    if (choice.targeting == Targeting::automatic) {
        aim_automatically(battle, battle.menu.hero, chosen_attack(battle));
        return finish_hero_turn(battle);
    }
    if (choice.valid_targets.none())
        return;

    if (choice.setting == target_setting::random)
        spin_target_cursor(choice);
    else if (choice.setting == target_setting::first)
        choice.target_cursor = lowest_slot(choice.valid_targets);
    else if (choice.setting == target_setting::one || choice.setting == target_setting::one_or_all)
        steer_target_cursor(battle);
    // Read after the cursor has moved, so a confirmation takes the slot the cursor has reached in
    // this tick.
    if (control_pressed(control::use))
        confirm_targets(battle);
}

void withdraw_target(TargetChoice& choice, int slot) {
    // The mark goes as well, wherever the cursor is, because confirming copies marked_targets
    // without checking them against the valid ones.
    choice.valid_targets[slot] = false;
    choice.marked_targets[slot] = false;
    if (slot != choice.target_cursor)
        return;
    const int next = lowest_slot(choice.valid_targets, slot);
    if (next != no_slot)
        choice.target_cursor = next;
    else
        choice.targeting = Targeting::none; // back to the command menu
}
