// The file layouts of the records that are not plain word arrays in memory.
#include "builder/records.h"

namespace builder {
namespace {

// Takes room + 1 words however short the text is, so that the fields after it keep their places. A
// room of 16 takes 17 words.
void append_word_text(Bytes& bytes, std::string_view text, int room) {
    std::vector<int> words(room + 1);
    put_word_text(words, 0, text, room);
    append_words(bytes, words);
}

// The first flag becomes bit 0, so {false, true, true} gives 6. The order in which callers list
// the flags is therefore part of the file layout.
int flag_word(std::initializer_list<bool> flags) {
    int word = 0, bit = 0;
    for (const bool flag : flags)
        word = with_bit(word, bit++, flag);
    return word;
}

} // namespace

Bytes hero_record(const HeroDef& hero) {
    Bytes bytes;
    append_word_text(bytes, hero.name, 16);
    append_words(bytes, {hero.battle_picture, hero.battle_palette, hero.walkabout_picture,
                         hero.walkabout_palette, hero.default_level, hero.default_weapon});
    // The two levels alternate: the first stat at level 0, the same stat at level 99, then the
    // next stat.
    for (int stat = 0; stat < stat_count; ++stat)
        append_words(bytes, {hero.stats_at_0[stat], hero.stats_at_99[stat]});
    // Every entry of every list is written, used or not, which keeps the words behind the spells
    // in place.
    for (const auto& list : hero.spells)
        for (const SpellEntry& spell : list)
            append_words(bytes, {spell.attack, spell.learn_level});
    append_word(bytes, 0);
    append_words(bytes, hero.bits);
    for (const std::string& name : hero.list_names)
        append_word_text(bytes, name, 10);
    append_word(bytes, 0);
    for (const SpellListType type : hero.list_types)
        append_word(bytes, static_cast<int>(type));
    append_words(bytes, {hero.tags.owned, hero.tags.alive, hero.tags.leader, hero.tags.active,
                         hero.max_name_length});
    for (const HandPoint& point : hero.hand_points)
        append_words(bytes, {point.x, point.y});
    // Brings the record to its fixed size, with zeros for the words not set above. Anything added
    // above must fit within it, as the surplus would be cut off.
    bytes.resize(636);
    return bytes;
}

// Mixes single bytes with words, so a byte added or left out shifts every field behind it.
Bytes textbox_record(const TextBox& box) {
    Bytes bytes;
    // Empty lines are padded as well and take the same space as full ones.
    for (const std::string& line : box.lines)
        append_padded(bytes, line, textbox_line_length);
    bytes.push_back(0);
    const TextBoxConditions& c = box.conditions;
    // The order of this list is the file's order. Conditions mostly stand just before what they
    // lead to, but c.if_tags is followed by its two tags.
    append_words(bytes, {c.if_instead, c.instead,   c.if_tags,  c.tag1,      c.tag2, c.if_battle,
                         c.formation,  c.if_shop,   c.shop,     c.if_heroes, c.hero, c.if_after,
                         c.after,      c.if_money,  c.money,    c.if_door,   c.door, c.if_item,
                         c.item,       c.swap_hero, c.lock_hero});
    bytes.push_back(0);
    // Only the low 8 flags fit in this byte.
    bytes.push_back(static_cast<std::uint8_t>(box.flags));
    // Both choices are written even when the box has no choice flag; each is 15 characters, a tag
    // word and a zero byte.
    for (int choice = 0; choice < 2; ++choice) {
        append_padded(bytes, box.choice_texts[choice], 15);
        append_word(bytes, box.choice_tags[choice]);
        bytes.push_back(0);
    }
    bytes.push_back(0);
    const TextBoxExtras& e = box.extras;
    append_words(bytes, {e.position, e.shrink, e.text_colour, e.style, e.backdrop, e.music, 0});
    return bytes;
}

// Holds only the menu itself. Its items are written one by one by menu_item_record, which ties
// them to the menu by number.
Bytes menu_record(const Menu& menu) {
    Bytes bytes;
    append_counted(bytes, menu.name, 20);
    const MenuFlags& f = menu.flags;
    append_words(bytes,
                 {menu.box_style, menu.text_colour, menu.max_rows,
                  flag_word({f.dithered, f.no_scrollbar, f.allows_gameplay, f.suspends_player,
                             f.no_box, f.no_cancel, f.no_controls, f.blocks_main_menu})});
    const MenuLayout& l = menu.layout;
    append_words(bytes, {l.x_offset, l.y_offset, l.anchor_x, l.anchor_y, l.alignment,
                         l.min_characters, l.max_characters, l.border, 0});
    return bytes;
}

// item.exists is not stored, so the caller decides which items get a record.
Bytes menu_item_record(const MenuItem& item, int menu) {
    Bytes bytes;
    // The menu's number is stored one higher: menu 0 as 1.
    append_word(bytes, menu + 1);
    append_counted(bytes, item.caption, 38);
    append_words(bytes, {item.sort_key, static_cast<int>(item.type), item.sub_type, item.condition1,
                         item.condition2, item.set_tag, item.toggle_tag,
                         flag_word({item.hide_when_disabled, item.close_when_chosen})});
    append_words(bytes, item.extra);
    return bytes;
}

Bytes shop_record(const Shop& shop) {
    Bytes bytes;
    append_word_text(bytes, shop.name, 15);
    // The stock is given by the index of its last entry, not by its count: three entries give 2
    // and an empty shop gives -1. The entries themselves are in stock_record.
    append_words(bytes, {static_cast<int>(shop.stock.size()) - 1, shop.service_bits, shop.inn_price,
                         shop.inn_script});
    return bytes;
}

Bytes stock_record(const Shop& shop) {
    Bytes bytes;
    for (const ShopStockEntry& entry : shop.stock)
        append_words(bytes, entry);
    // Each shop's block has the same size, at 84 bytes an entry. Free entries are zeros, and
    // entries beyond stock_entry_count are cut off.
    bytes.resize(stock_entry_count * 84);
    return bytes;
}

Bytes formation_set_record(const FormationSet& set) {
    Bytes bytes;
    append_word(bytes, set.rate);
    // The numbers are written as they stand, since make_formation_set has already raised them by
    // one.
    append_words(bytes, set.formations);
    bytes.resize(50);
    return bytes;
}

} // namespace builder
