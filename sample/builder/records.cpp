/*
 * Makes game records that are complete from a few given values. Most makers start from a zeroed or
 * default record, put in their own defaults, and then lay the caller's words over them with
 * put_words, so the caller has the last say. The results are plain values that can be changed
 * further before the record functions turn them into bytes.
 */
#include "builder/records.h"

#include <algorithm>

namespace builder {

// Pairs are applied in order, so a later one wins over an earlier one for the same word. Word
// numbers are not checked and must lie within the record.
void put_words(std::span<int> record, Words words) {
    for (const auto& [word, value] : words)
        record[word] = value;
}

HeroDef make_hero(std::string_view name, Words stats) {
    HeroDef hero;
    hero.name = name;
    put_words(hero.stats_at_0, {{stat_id::hp, 100},
                                {stat_id::mp, 20},
                                {stat_id::attack, 10},
                                {stat_id::aim, 100},
                                {stat_id::magic, 10},
                                {stat_id::speed, 20}});
    put_words(hero.stats_at_0, stats);
    // Copied only after the caller's stats are in, so that the hero has the same stats at every
    // level. A later change to stats_at_0 alone makes them vary with the level.
    hero.stats_at_99 = hero.stats_at_0;
    return hero;
}

EnemyDef make_enemy(std::string_view name, Words words, Bits bits) {
    EnemyDef enemy{};
    put_word_text(enemy, enemy_word::name, name, 16);
    // The subspan lets stat_id count from the first stat. The caller's words below count from the
    // start of the record, so another HP is given as enemy_word::stats + stat_id::hp.
    put_words(std::span(enemy).subspan(enemy_word::stats),
              {{stat_id::hp, 10}, {stat_id::attack, 5}, {stat_id::aim, 100}, {stat_id::speed, 10}});
    put_words(enemy, words);
    put_bits(enemy, enemy_word::bits, bits);
    return enemy;
}

AttackDef make_attack(std::string_view name, Words words, Bits bits, Bits more_bits) {
    AttackDef attack{};
    put_word_text(attack, attack_word::name, name, 10, 1);
    // A zeroed record would have no hits, so one is set here. Both defaults come before the
    // caller's words and can be replaced by them.
    attack[attack_word::hits] = 1;
    attack[attack_word::aim_formula] = aim_formula::never_misses;
    put_words(attack, words);
    put_bits(attack, attack_word::bits, bits);
    put_bits(attack, attack_word::more_bits, more_bits);
    return attack;
}

void set_caption(AttackDef& attack, std::string_view caption) {
    put_packed_text(attack, attack_word::caption, caption, 38);
}

void set_description(AttackDef& attack, std::string_view description) {
    put_packed_text(attack, attack_word::description, description, 38);
}

ItemDef make_item(std::string_view name, Words words, std::string_view description) {
    ItemDef item{};
    put_word_text(item, item_word::name, name, 8);
    put_word_text(item, item_word::description, description, 35);
    put_words(item, words);
    const auto wearers = std::span(item).subspan(item_word::equippable_by, 4);
    // True when one of the four words from equippable_by on is named, whatever its value. Someone
    // who gives 0 there thus keeps an item that nobody was added to.
    const bool wearers_given = std::any_of(words.begin(), words.end(), [](const auto& word) {
        return is_index(word.first - item_word::equippable_by, 4);
    });
    // Read after put_words, since the slot usually comes from the caller. -1 has all bits set,
    // which lets every hero wear the item.
    if (item[item_word::equip_slot] > 0 && !wearers_given)
        std::fill(wearers.begin(), wearers.end(), -1);
    return item;
}

Formation make_formation(const std::vector<int>& enemies, Words words) {
    Formation formation{};
    int entry = 0;
    for (const int enemy : enemies) {
        // Enemy numbers are stored one higher, which keeps enemy 0 apart from the zeros of free
        // places.
        formation.at(formation_word::enemy(entry)) = enemy + 1;
        // Four enemies fill a column before the next one starts 50 pixels to the left. Entry 5 is
        // in column 1, row 1, at x = 30 and y = 66.
        formation[formation_word::x(entry)] = 80 - 50 * (entry / 4);
        formation[formation_word::y(entry)] = 30 + 36 * (entry % 4);
        ++entry;
    }
    // Comes after the placing, so the caller can move single enemies.
    put_words(formation, words);
    return formation;
}

FormationSet make_formation_set(int rate, const std::vector<int>& formations) {
    FormationSet set{.rate = rate};
    // Stored one higher, as in make_formation; at() throws when there are more formations than the
    // set can hold.
    for (std::size_t i = 0; i < formations.size(); ++i)
        set.formations.at(i) = formations[i] + 1;
    return set;
}

TextBox make_box(std::string_view text, const TextBoxConditions& conditions) {
    TextBox box{.conditions = conditions};
    int line = 0;
    for (const char character : text) {
        if (character == '\n')
            ++line;
        else
            box.lines.at(line) += character;
    }
    return box;
}

void add_choice(TextBox& box, std::string_view first, int first_tag, std::string_view second,
                int second_tag) {
    // Adds the flag to those already set, while the texts and tags replace any earlier ones.
    box.flags |= bits_of(textbox_flag::choice);
    box.choice_texts = {std::string(first), std::string(second)};
    box.choice_tags = {first_tag, second_tag};
}

VehicleState make_vehicle(Words words) {
    VehicleState vehicle{};
    vehicle[vehicle_word::speed] = 4;
    put_words(vehicle, words);
    return vehicle;
}

Menu make_menu(const std::vector<MenuItem>& items) {
    Menu menu;
    // A single sort key other than 0 is enough for all keys to be kept as given, zeros included.
    // Without any, each item gets its slot as its key: 0, 1, 2 and so on.
    const bool keyed = std::any_of(items.begin(), items.end(),
                                   [](const MenuItem& item) { return item.sort_key != 0; });
    int slot = 0;
    for (const MenuItem& item : items) {
        menu.items.at(slot) = item;
        // Set here, so that items not made by make_menu_item count as well.
        menu.items[slot].exists = true;
        if (!keyed)
            menu.items[slot].sort_key = slot;
        ++slot;
    }
    return menu;
}

MenuItem make_menu_item(std::string_view caption, MenuItemType type, int sub_type) {
    return {.exists = true, .caption = std::string(caption), .type = type, .sub_type = sub_type};
}

Menu make_main_menu() {
    std::vector<MenuItem> items;
    // None of these has a sort key, so make_menu numbers them 0 to 8 and this order is the one on
    // screen.
    for (const int screen :
         {special_screen::items, special_screen::spells, special_screen::status,
          special_screen::equip, special_screen::order_or_team, special_screen::map,
          special_screen::save, special_screen::quit, special_screen::volume}) {
        items.push_back(make_menu_item("", MenuItemType::special_screen, screen));
        // Only the map and save entries vanish when they can't be used; the others stay in the
        // list.
        items.back().hide_when_disabled =
            screen == special_screen::map || screen == special_screen::save;
    }
    Menu menu = make_menu(items);
    menu.flags.dithered = true;
    menu.layout.min_characters = 14;
    return menu;
}

ShopStockEntry stock_item(std::string_view name, int item, int price, Words words) {
    ShopStockEntry entry{};
    put_word_text(entry, stock_word::name, name, 16);
    // The selling price is half the price, rounded towards zero: 25 gives 12.
    put_words(entry, {{stock_word::id, item},
                      {stock_word::initial_stock, stock_left::unlimited},
                      {stock_word::price, price},
                      {stock_word::sell_price, price / 2}});
    put_words(entry, words);
    return entry;
}

ShopStockEntry stock_hero(std::string_view name, int hero, int price, Words words) {
    // Goes through stock_item for the name, id and price, and replaces what differs for a hero.
    // The caller's words are put in last, so that they win over both sets of defaults.
    ShopStockEntry entry = stock_item(name, hero, price,
                                      {{stock_word::kind, stock_kind::hero},
                                       {stock_word::initial_stock, 1},
                                       {stock_word::hire_level, -1},
                                       {stock_word::sell_price, 0}});
    put_words(entry, words);
    return entry;
}

} // namespace builder
