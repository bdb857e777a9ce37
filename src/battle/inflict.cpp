#include "battle/inflict.h"

#include "battle/attack_resolution.h"
#include "battle/deaths.h"
#include "battle/enemies.h"
#include "battle/harm.h"
#include "battle/hero_menus.h"
#include "battle/running_away.h"
#include "battle/stealing.h"
#include "battle/targets.h"
#include "engine/text.h"
#include "rules/inventory.h"
#include "rules/tags.h"

#include <cstdlib>

namespace {

// When an attack's tag effect applies.
enum class TagMoment { reached = 1, hit, missed, killed };

// Unlike elsewhere, tags 0 and 1 are not special here.
void apply_attack_tag(int when, TagMoment now, int tag, int condition) {
    if (when != static_cast<int>(now))
        return;
    if (condition == 0 || tag_is_set(std::abs(condition)) == (condition > 0))
        set_tag(std::abs(tag), tag >= 0);
}

void apply_attack_tags(const AttackDef& attack, TagMoment now) {
    for (const int at : {attack_word::tag_effects, attack_word::tag_effects + 3})
        apply_attack_tag(attack[at + 1], now, attack[at], attack[at + 2]);
}

void cancel_queued_attack(Combatant& target) {
    if (target.queued_attack > 0 && !attack_has_more(attack_def(target.queued_attack - 1),
                                                     attack_more_bit::cannot_be_cancelled))
        target.queued_attack = 0;
}

void erase_rewards(EnemyDef& enemy) {
    for (const int word : {enemy_word::gold, enemy_word::experience, enemy_word::item_chance,
                           enemy_word::rare_item_chance})
        enemy[word] = 0;
}

void apply_side_effects_of_hit(BattleState& battle, int target) {
    const AttackDef& attack = battle.action.attack;
    if (attack_has_more(attack, attack_more_bit::cancels_target_action))
        cancel_queued_attack(battle.combatants[target]);
    if (attack_has(attack, attack_bit::erases_rewards) && is_enemy_slot(target))
        erase_rewards(enemy_in_slot(battle, target));
    if (attack_has(attack, attack_bit::makes_party_run))
        force_escape(battle);
    apply_attack_tags(attack, TagMoment::hit);
    if (hp_of(battle, target) == 0)
        apply_attack_tags(attack, TagMoment::killed);
    if (steal_command(battle, battle.action.attacker, target, attack))
        refresh_usable_items(battle);
}

void fall_or_stand(BattleState& battle, int target) {
    start_dying(battle, target);
    if (hp_of(battle, target) > 0) {
        battle.sprites[target].visible = true;
        battle.sprites[target].dissolve = 0;
    }
}

void pay_attack_costs(BattleState& battle) {
    const AttackDef& attack = battle.action.attack;
    const int attacker = battle.action.attacker;
    auto& stats = battle.stats[attacker].current;

    if (const int cost = attack[attack_word::mp_cost]; cost > 0) {
        const int paid = mp_cost_after_focus(cost, stats[stat_id::focus]);
        stats[stat_id::mp] = maxvalue(stats[stat_id::mp] - paid, 0);
    }
    if (const int cost = attack[attack_word::hp_cost]; cost > 0) {
        stats[stat_id::hp] = maxvalue(stats[stat_id::hp] - cost, 0);
        show_harm_text(battle, attacker, concat(cost));
    }
    // Money and items are the party's, whoever attacks.
    if (const int cost = attack[attack_word::money_cost]; cost != 0) {
        add_gold(-cost);
        show_harm_text(battle, attacker, concat(cost, cost < 0 ? "$+" : "$"));
    }
    for (const ItemCost& cost : item_costs_of(attack)) {
        if (cost.count > 0)
            remove_items(cost.item_plus_one, cost.count);
        else if (cost.count < 0)
            add_inventory_items(cost.item_plus_one, -cost.count);
    }
}

// The level-MP point or the item that a hero's menu choice stands for.
void pay_for_menu_choice(BattleState& battle) {
    Combatant& attacker = battle.combatants[battle.action.attacker];
    if (attacker.level_mp_charge > 0)
        --level_mp[battle.action.attacker][attacker.level_mp_charge - 1];
    if (attacker.battle_item_slot != no_slot && consume_item_in_slot(attacker.battle_item_slot))
        battle.menu.usable_items[attacker.battle_item_slot] = false;
    attacker.level_mp_charge = 0;
    attacker.battle_item_slot = no_slot;
}

} // namespace

void inflict(BattleState& battle, int target) {
    BattleAction& action = battle.action;
    apply_attack_tags(action.attack, TagMoment::reached);
    if (resolve_attack(battle, action.attacker, target, action.attack, action.target_count))
        apply_side_effects_of_hit(battle, target);
    else
        apply_attack_tags(action.attack, TagMoment::missed);

    fall_or_stand(battle, target);
    if (is_enemy_slot(target) &&
        !attack_has_more(action.attack, attack_more_bit::triggers_no_spawn))
        spawn_on_element_hit(battle, target);

    if (action.cost_due)
        pay_attack_costs(battle);
    action.cost_due = false;
    pay_for_menu_choice(battle);

    // This action's remaining hits keep their targets; the new ones are for a chained attack.
    if (all_heroes_down(battle))
        action.current_attack = no_attack;
    else if (hp_of(battle, target) == 0 && !all_enemies_down(battle))
        aim_automatically(battle, action.attacker, action.attack);
}
