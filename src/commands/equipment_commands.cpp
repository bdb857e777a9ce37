// Commands for what heroes wear.
#include "commands/argument_checks.h"
#include "commands/families.h"
#include "gamedata/items.h"
#include "rules/equipment.h"
#include "rules/tags.h"

namespace {

// Scripts count equipment slots from 1.
using EquipmentNumber = Clamped<1, equipment_slot_count>;

void take_off_equipment(Slot slot, EquipmentNumber number) {
    unequip_slot(slot, number - 1, default_weapon_of(slot), true);
    update_item_tags();
}

void force_equip(int slot, EquipmentNumber number, int item) {
    constexpr std::string_view name = "force equip";
    if (!check_hero_slot(slot, name) || !check_item_id(item, name))
        return;
    unequip_slot(slot, number - 1, default_weapon_of(slot), false);
    equip_item_on_hero(item + 1, slot, number - 1, default_weapon_of(slot));
    update_item_tags();
}

void set_default_weapon(int slot, int item) {
    constexpr std::string_view name = "set default weapon";
    if (!check_hero_slot(slot, name) || !check_item_id(item, name))
        return;
    const int old_default = default_weapon_of(slot);
    const int new_default = item + 1;
    const int worn = hero_equipment[slot][weapon_slot];
    hero_stats[slot].current[in_current::default_weapon] = new_default;
    unequip_slot(slot, weapon_slot, old_default, false);
    // A weapon other than the old default went back to the inventory, so it is taken out again.
    if (worn == old_default)
        equip_item_on_hero(new_default, slot, weapon_slot, new_default);
    else
        equip_item_on_hero(worn, slot, weapon_slot, old_default);
}

int equip_where(int slot, int item) {
    constexpr std::string_view name = "equip where";
    if (!check_item_id(item, name) || !check_hero_slot(slot, name) || !slot_occupied(slot))
        return 0;
    const ItemDef definition = item_def(item);
    const bool fits = item_fits_hero(definition, party_heroes[slot] - 1);
    return fits ? definition[item_word::equip_slot] : 0;
}

int equipped_item(Slot slot, EquipmentNumber number) {
    return hero_equipment[slot][number - 1] - 1;
}

} // namespace

const CommandFamily equipment_commands{
    {Command::take_off_equipment, take_off_equipment},
    {Command::force_equip, force_equip},
    {Command::default_weapon, [](Slot slot) { return default_weapon_of(slot) - 1; }},
    {Command::set_default_weapon, set_default_weapon},
    {Command::equip_where, equip_where},
    {Command::equipped_item, equipped_item},
};
