#include "rules/equipment.h"

#include "gamedata/general.h"
#include "gamedata/items.h"
#include "rules/inventory.h"

namespace {

// HP and MP are only cut to the new maximum; the other stats follow it.
void add_bonuses(HeroStats& stats, const ItemDef& item, int sign) {
    for (int stat = 0; stat < stat_count; ++stat) {
        stats.maximum[stat] += sign * item[item_word::stat_bonuses + stat];
        if (stat > stat_id::mp || stats.current[stat] > stats.maximum[stat])
            stats.current[stat] = stats.maximum[stat];
    }
}

// Wears the item, without taking it out of the inventory.
void put_on(int item_plus_one, int slot, int equipment_slot) {
    const ItemDef item = item_plus_one > 0 ? item_def(item_plus_one - 1) : ItemDef{};
    HeroStats& stats = hero_stats[slot];
    add_bonuses(stats, item, +1);
    // What a cap cuts off here is lost for good: taking the item off subtracts the whole bonus.
    for (int stat = 0; stat < stat_count; ++stat) {
        stats.current[stat] = capped_stat(stat, stats.current[stat]);
        stats.maximum[stat] = capped_stat(stat, stats.maximum[stat]);
    }

    if (equipment_slot == weapon_slot) {
        stats.current[in_current::weapon_picture] = item[item_word::weapon_picture];
        stats.maximum[in_maximum::weapon_palette] = item[item_word::weapon_palette];
        hero_battle_menu[slot].front() = maxvalue(item[item_word::weapon_attack], 1);
    }
    hero_equipment[slot][equipment_slot] = item_plus_one;
}

// The inventory slot from which one piece of the item can come out so that the other item finds
// room: a stack of one leaves its slot empty, and any stack of the same item makes room in itself.
int slot_making_room(int item_plus_one, int other_plus_one) {
    for (int slot = 0; slot < inventory_size; ++slot) {
        const InventorySlot& stack = inventory[slot];
        if (stack.used && stack.item + 1 == item_plus_one &&
            (stack.count == 1 || item_plus_one == other_plus_one))
            return slot;
    }
    return no_slot;
}

} // namespace

void equip_item_on_hero(int item_plus_one, int slot, int equipment_slot, int default_weapon) {
    put_on(item_plus_one, slot, equipment_slot);
    if (!is_default_weapon(equipment_slot, item_plus_one, default_weapon))
        remove_items(item_plus_one, 1);
}

int unequip_slot(int slot, int equipment_slot, int default_weapon, bool reequip_default) {
    const int worn = hero_equipment[slot][equipment_slot];
    if (worn <= 0)
        return 0;
    add_bonuses(hero_stats[slot], item_def(worn - 1), -1);
    int lost = 0;
    if (!is_default_weapon(equipment_slot, worn, default_weapon) &&
        add_inventory_items(worn, 1) > 0)
        lost = worn;
    hero_equipment[slot][equipment_slot] = 0;

    if (equipment_slot == weapon_slot && reequip_default)
        equip_item_on_hero(default_weapon, slot, weapon_slot, default_weapon);
    return lost;
}

bool exchange_equipment(int slot, int equipment_slot, int item_plus_one) {
    const int default_weapon = default_weapon_of(slot);
    const int worn = hero_equipment[slot][equipment_slot];
    if (worn <= 0 || is_default_weapon(equipment_slot, worn, default_weapon) ||
        inventory_has_room_for(worn)) {
        unequip_slot(slot, equipment_slot, default_weapon, false);
        equip_item_on_hero(item_plus_one, slot, equipment_slot, default_weapon);
        return true;
    }
    if (is_default_weapon(equipment_slot, item_plus_one, default_weapon))
        return false;
    const int source = slot_making_room(item_plus_one, worn);
    if (source == no_slot)
        return false;
    consume_item_in_slot(source);
    unequip_slot(slot, equipment_slot, default_weapon, false);
    put_on(item_plus_one, slot, equipment_slot);
    return true;
}

int capped_stat(int stat, int value) {
    const int cap = gen[gen_word::stat_caps + stat];
    return cap > 0 ? minvalue(value, cap) : value;
}

ElementBits combine_hero_element_bits(int slot) {
    ElementBits bits = hero_base_elements[slot];
    for (const int worn : hero_equipment[slot]) {
        if (worn <= 0)
            continue;
        const ItemDef item = item_def(worn - 1);
        for (int word = 0; word < std::ssize(bits); ++word)
            bits[word] |= item[item_word::element_bits + word];
    }
    return bits;
}
