// Item definitions: the 100-word records of ".itm".
#pragma once

#include <array>
#include <string>

using ItemDef = std::array<int, 100>;

constexpr int item_name_length = 8;

namespace item_word {
constexpr int name = 0;        // word text, 8 characters
constexpr int description = 9; // word text, 35 characters
constexpr int value = 46;
constexpr int battle_attack = 47; // attack + 1; 0: no use in battle
constexpr int weapon_attack = 48; // attack + 1
constexpr int equip_slot = 49;    // slot + 1; 0: cannot be equipped
constexpr int teaches_spell = 50; // attack + 1
constexpr int field_use = 51;     // outside battle: attack + 1, or minus a text box
constexpr int weapon_picture = 52;
constexpr int weapon_palette = 53;
constexpr int stat_bonuses = 54;
constexpr int equippable_by = 66; // a bit for each hero definition
constexpr int element_bits = 70;  // five words, added to the wearer's
constexpr int consumption = 73;   // lies within the element bits
constexpr int owned_tag = 74;     // so does this
constexpr int in_inventory_tag = 75;
constexpr int equipped_tag = 76;
constexpr int equipped_by_active_tag = 77;
constexpr int handle_points = 78; // x, y, x, y
} // namespace item_word

namespace item_consumption {
constexpr int used_up = 1;
constexpr int kept_for_good = 2; // can be neither sold nor thrown away
} // namespace item_consumption

// An item that cannot be read is logged and all zeros.
void loaditemdata(ItemDef& item, int id);
ItemDef item_def(int id);

std::string item_description(const ItemDef& item);
bool item_fits_hero(const ItemDef& item, int hero_id);
