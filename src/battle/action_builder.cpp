/*
 * Prepares an action that is about to run: it looks up the attack, loads its pictures, sorts out
 * the targets and elements, and queues the commands on the value stack. An action without a usable
 * item or target is dropped by setting its attack to no_attack. The commands are queued in the
 * order in which they run and then reversed, since the runner takes them from the top of the
 * stack.
 */
#include "battle/action_builder.h"

#include "battle/action_commands.h"
#include "battle/caption.h"
#include "battle/effect_patterns.h"
#include "battle/targets.h"
#include "engine/random.h"
#include "engine/text.h"
#include "gamedata/game_paths.h"

namespace {

// Scripts can raise extra hits far beyond what a list of commands has memory for.
constexpr int max_hits = INT16_MAX;
// For a caption that stays until its action ends.
constexpr int open_ended_ticks = 16383;

void load_effect_sprites(BattleState& battle) {
    const int picture = battle.action.attack[attack_word::effect_picture];
    const int palette = battle.action.attack[attack_word::effect_palette];
    // One packed copy, kept with the first effect slot, is loaded for the attack; the loop below
    // then gives each effect slot up to the weapon its own pictures from it.
    load_packed_copy(battle.sprites[first_effect_slot], first_effect_slot, picture, palette);
    for (int slot = first_effect_slot; slot < weapon_sprite; ++slot) {
        BattleSprite& effect = battle.sprites[slot];
        effect.rest_pose = effect.z = effect.effect_frame_index = 0;
        load_battle_pictures(effect, slot, picture, palette,
                             concat("Failed to load attack sprites (#", slot, ")"));
    }
}

void load_weapon(BattleState& battle, int hero) {
    BattleSprite& weapon = battle.sprites[weapon_sprite];
    const int picture = hero_stats[hero].current[in_current::weapon_picture];
    const int palette = hero_stats[hero].maximum[in_maximum::weapon_palette];
    load_packed_copy(weapon, weapon_sprite, picture, palette);
    load_battle_pictures(
        weapon, weapon_sprite, picture, palette,
        concat("Could not load weapon sprite: ", game_base_path, ".pt5#", picture));
}

void drop_vanished_targets(BattleState& battle) {
    Combatant& attacker = battle.combatants[battle.action.attacker];
    attacker.revive_bits.reset();
    // Targets that have vanished since they were chosen are removed, unless the attack can be
    // aimed at the fallen. The count is taken afterwards, so it covers just those that remain.
    if (!admits_fallen(battle.action.attack))
        std::erase_if(attacker.targets, [&](int slot) { return !battle.sprites[slot].visible; });
    battle.action.target_count = static_cast<int>(attacker.targets.size());
}

void note_elements(BattleAction& action) {
    action.element_flags.reset();
    for (int element = 0; element < element_count; ++element)
        action.element_flags[1 + element] =
            attack_has(action.attack, attack_bit::element + element);
    // Flag 0 stands for an attack without an element, and element n has flag n + 1. Flag 0 is
    // still clear from the reset when none() looks at the flags, so an attack with element 2 alone
    // sets flag 3 and leaves flag 0 clear.
    action.element_flags[0] = action.element_flags.none();
}

int roll_hits(const BattleState& battle) {
    const BattleAction& action = battle.action;
    const int most_extra = battle.stats[action.attacker].current[stat_id::extra_hits];
    // With 2 extra hits the roll gives 0 to 2, so an attack of 1 hit strikes 1 to 3 times. The
    // roll is made even for an attack that ignores it, and the sum is capped again below.
    const int extra = random_below(minvalue(most_extra, max_hits) + 1);
    const bool exact = attack_has(action.attack, attack_bit::ignores_extra_hits);
    return minvalue(action.attack[attack_word::hits] + (exact ? 0 : extra), max_hits);
}

void show_attack_caption(const AttackDef& attack) {
    const int time = attack[attack_word::caption_time];
    const int delay = attack[attack_word::caption_delay];
    // A negative time shows no caption. A time of 0 keeps it up for 16383 ticks plus the delay,
    // and end_action() takes it away.
    if (time >= 0 && attack[attack_word::caption] != 0)
        set_battle_caption(attack_caption(attack), delay + (time > 0 ? time : open_ended_ticks),
                           delay);
}

} // namespace

void build_action_script(BattleState& battle) {
    BattleAction& action = battle.action;
    Combatant& attacker = battle.combatants[action.attacker];
    // The item may have been used up between the choice of the action and its start.
    if (attacker.battle_item_slot != no_slot && !inventory[attacker.battle_item_slot].used) {
        action.current_attack = no_attack;
        return;
    }

    action.attack = attack_def(action.current_attack);
    action.cost_due = true;
    load_effect_sprites(battle);
    drop_vanished_targets(battle);
    note_elements(action);
    // Has to follow drop_vanished_targets(), which sets the count.
    if (action.target_count == 0) {
        action.current_attack = no_attack;
        return;
    }

    attacker.targeted_bits.reset();
    if (is_hero_slot(action.attacker))
        load_weapon(battle, action.attacker);
    queue_effect_pattern(battle, roll_hits(battle));
    show_attack_caption(action.attack);
    reverse_action_script();
    action.phase = ActionPhase::running;
}
