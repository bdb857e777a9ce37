// Records that work as they are, so that their user states only the words that matter:
//
//     make_item("Potion", {{item_word::value, 20}, {item_word::field_use, heal + 1}})
#pragma once

#include "builder/bytes.h"
#include "gamedata/attacks.h"
#include "gamedata/enemies.h"
#include "gamedata/formations.h"
#include "gamedata/heroes.h"
#include "gamedata/items.h"
#include "gamedata/menu_records.h"
#include "gamedata/shops.h"
#include "gamedata/textboxes.h"
#include "gamedata/vehicles.h"

#include <utility>
#include <vector>

namespace builder {

// Pairs of a word's number and its value.
using Words = std::initializer_list<std::pair<int, int>>;
using Bits = std::initializer_list<int>;

void put_words(std::span<int> record, Words words);

// Tag conditions.
constexpr int always = -1;
constexpr int never = 1;

// Level 0 with item 0 as the weapon. At every level: 100 HP, 20 MP, 10 attack, 100 aim, 10 magic,
// 20 speed, and whatever `stats` gives by stat_id.
HeroDef make_hero(std::string_view name, Words stats = {});

// 10 HP, 5 attack, 100 aim, 10 speed and no attacks. `bits` are element_bit and enemy_bit.
EnemyDef make_enemy(std::string_view name, Words words = {}, Bits bits = {});

// One hit on one opponent that never misses.
AttackDef make_attack(std::string_view name, Words words = {}, Bits bits = {}, Bits more_bits = {});
void set_caption(AttackDef& attack, std::string_view caption);
void set_description(AttackDef& attack, std::string_view description);

// When it has an equipment slot and no word of item_word::equippable_by is given, anyone may wear
// it.
ItemDef make_item(std::string_view name, Words words = {}, std::string_view description = "");

// The enemies, by number, stand in two columns.
Formation make_formation(const std::vector<int>& enemies, Words words = {});
FormationSet make_formation_set(int rate, const std::vector<int>& formations);

// Lines are separated by '\n'.
TextBox make_box(std::string_view text, const TextBoxConditions& conditions = {});
void add_choice(TextBox& box, std::string_view first, int first_tag, std::string_view second,
                int second_tag);

// Speed 4, and the rest by vehicle_word.
VehicleState make_vehicle(Words words = {});

// Items keep the order in which they are listed, unless they have sort keys.
Menu make_menu(const std::vector<MenuItem>& items);
MenuItem make_menu_item(std::string_view caption, MenuItemType type = MenuItemType::caption,
                        int sub_type = 0);
Menu make_main_menu();

struct Shop {
    std::string name;
    int service_bits = 0; // bits_of(ShopService::buy, ...)
    std::vector<ShopStockEntry> stock;
    int inn_price = 0;
    int inn_script = 0;
};

// Without limit, unless stock_word::initial_stock is given.
ShopStockEntry stock_item(std::string_view name, int item, int price, Words words = {});
// One of them, at the hero's own level.
ShopStockEntry stock_hero(std::string_view name, int hero, int price, Words words = {});

// The records as they lie in their lumps.
Bytes hero_record(const HeroDef& hero);
Bytes textbox_record(const TextBox& box);
Bytes menu_record(const Menu& menu);
Bytes menu_item_record(const MenuItem& item, int menu);
Bytes shop_record(const Shop& shop);
Bytes stock_record(const Shop& shop);
Bytes formation_set_record(const FormationSet& set);

} // namespace builder
