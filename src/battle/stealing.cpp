/*
 * Resolves a hero's attempt to steal from an enemy. steal_command checks the slots, the attack and
 * the enemy's steal limit, then steal_roll draws an item through roll_for_item and stores it, and
 * the caption reports the outcome. The limit sits in the target slot's own definition, which is
 * changed in place, so it carries over to later attempts on that enemy.
 */
#include "battle/stealing.h"

#include "battle/caption.h"
#include "battle/enemies.h"
#include "engine/random.h"
#include "gamedata/names.h"
#include "rules/inventory.h"

namespace {

constexpr int steal_caption_ticks = 40;

// Gives item + 1, already in the inventory, or 0.
int steal_roll(const BattleEnemyDef& enemy) {
    const std::optional<int> item =
        roll_for_item(enemy[enemy_word::steal_item], enemy[enemy_word::steal_chance],
                      enemy[enemy_word::steal_rare_item], enemy[enemy_word::steal_rare_chance]);
    if (!item)
        return 0;
    add_inventory_items(*item + 1, 1);
    return *item + 1;
}

void announce(const std::string& text) {
    set_battle_caption(text, steal_caption_ticks, 0);
}

} // namespace

std::optional<int> roll_for_item(int item, int chance, int rare_item, int rare_chance) {
    if (random_chance(chance))
        return item;
    if (random_chance(rare_chance))
        return rare_item;
    return std::nullopt;
}

bool steal_command(BattleState& battle, int attacker, int target, const AttackDef& attack) {
    if (!is_hero_slot(attacker) || !is_enemy_slot(target) ||
        !attack_has(attack, attack_bit::steals))
        return false;

    BattleEnemyDef& enemy = enemy_in_slot(battle, target);
    int& limit = enemy[enemy_word::steal_limit];
    if (limit < 0) {
        announce(globaltext(text_id::has_nothing));
        return false;
    }
    const int item_plus_one = steal_roll(enemy);
    if (item_plus_one == 0) {
        announce(globaltext(text_id::cannot_steal) + " ");
        return false;
    }
    // A limit of 0 allows one theft: success turns it into -1, which the check above refuses from
    // then on. A failed roll leaves it at 0, and a positive limit is not counted down.
    if (limit == 0)
        limit = -1;
    announce(globaltext(text_id::stole) + " " + itemname(item_plus_one - 1));
    return true;
}
