// Commands for what heroes wear. Unlike the equip screen, which keeps an item on when the inventory
// has no room for it, these drop it, as scripts expect; the log names each item so lost.
#include "commands/argument_checks.h"
#include "commands/families.h"
#include "engine/debug_log.h"
#include "engine/text.h"
#include "gamedata/items.h"
#include "gamedata/names.h"
#include "rules/equipment.h"
#include "rules/inventory.h"
#include "rules/tags.h"

namespace {

// Scripts count equipment slots from 1.
using EquipmentNumber = Clamped<1, equipment_slot_count>;

void log_lost_item(std::string_view command, int slot, int lost) {
    if (lost > 0)
        debuglogwrite(concat(command, ": the inventory has no room for ", itemname(lost - 1),
                             " taken off ", hero_names[slot], ", so it is lost"));
}

// An item dropped and put straight back on stays on the hero, unless a piece of it is taken out of
// the inventory for that.
int lost_unless_worn_again(int dropped, int worn_again) {
    return dropped == worn_again && count_item(worn_again) == 0 ? 0 : dropped;
}

void take_off_equipment(Slot slot, EquipmentNumber number) {
    log_lost_item("take off equipment", slot,
                  unequip_slot(slot, number - 1, default_weapon_of(slot), true));
    update_item_tags();
}

void force_equip(int slot, EquipmentNumber number, int item) {
    constexpr std::string_view name = "force equip";
    if (!check_hero_slot(slot, name) || !check_item_id(item, name))
        return;
    const int dropped = unequip_slot(slot, number - 1, default_weapon_of(slot), false);
    const int lost = lost_unless_worn_again(dropped, item + 1);
    equip_item_on_hero(item + 1, slot, number - 1, default_weapon_of(slot));
    log_lost_item(name, slot, lost);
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
    const int dropped = unequip_slot(slot, weapon_slot, old_default, false);
    // A weapon other than the old default went back to the inventory, so it is taken out again.
    if (worn == old_default) {
        equip_item_on_hero(new_default, slot, weapon_slot, new_default);
    } else {
        const int lost = lost_unless_worn_again(dropped, worn);
        equip_item_on_hero(worn, slot, weapon_slot, old_default);
        log_lost_item(name, slot, lost);
    }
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
