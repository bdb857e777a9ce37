/*
 * Prices an attack: first whether its user can afford it, then the taking of MP, HP, gold, items
 * and level MP. The check and the payment share one reading of the attack's item costs and one
 * focus discount, so both work from the same figures. Payment works on the running action in the
 * battle state and clears each debt as it settles it, which lets it be called again for later
 * targets without charging twice.
 */
#include "battle/attack_costs.h"

#include "battle/harm.h"
#include "engine/text.h"
#include "rules/inventory.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int item_cost_count = 3;

struct ItemCost {
    int item_plus_one;
    int count; // negative: gained
};

// An item word of 0 or less marks an empty place, so its count is ignored.
std::vector<ItemCost> item_costs_of(const AttackDef& attack) {
    std::vector<ItemCost> costs;
    for (int i = 0; i < item_cost_count; ++i) {
        const int at = attack_word::item_costs + 2 * i;
        if (attack[at] > 0)
            costs.push_back({attack[at], attack[at + 1]});
    }
    return costs;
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
        // A negative cost is a gain: -50 adds 50 gold.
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
    // The charge is the spell level plus one: 3 takes a point from index 2, and 0 means none is
    // owed.
    if (attacker.level_mp_charge > 0)
        --level_mp[battle.action.attacker][attacker.level_mp_charge - 1];
    if (attacker.battle_item_slot != no_slot && consume_item_in_slot(attacker.battle_item_slot))
        battle.menu.usable_items[attacker.battle_item_slot] = false;
    attacker.level_mp_charge = 0;
    attacker.battle_item_slot = no_slot;
}

} // namespace

bool attack_is_usable(const BattleState& battle, const AttackDef& attack, int user,
                      SpellListType list_type, int spell_level) {
    const auto& stats = battle.stats[user].current;
    if (attack_has_more(attack, attack_more_bit::mutable_spell) &&
        stats[stat_id::mute] < battle.stats[user].maximum[stat_id::mute])
        return false;
    if (stats[stat_id::mp] <
        mp_cost_after_focus(attack[attack_word::mp_cost], stats[stat_id::focus]))
        return false;
    // For an enemy, level MP and items are not checked.
    if (!is_hero_slot(user))
        return true;
    if (list_type == SpellListType::level_mp && level_mp[user][spell_level] < 1)
        return false;

    const std::vector<ItemCost> costs = item_costs_of(attack);
    return std::all_of(costs.begin(), costs.end(), [](const ItemCost& cost) {
        // An item to be gained has a negative count, which holding none already meets: 0 >= -2.
        return count_item(cost.item_plus_one) >= cost.count;
    });
}

void pay_for_action(BattleState& battle) {
    if (std::exchange(battle.action.cost_due, false))
        pay_attack_costs(battle);
    pay_for_menu_choice(battle);
}
