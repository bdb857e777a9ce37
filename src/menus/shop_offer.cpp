/*
 * Turns one stock entry into the texts and picture that present it. describe_offer builds the
 * price first, then fills the rest from the item or hero definition that the entry's kind and id
 * select. Long texts go through the two wrapping helpers, which break at different widths and by
 * different rules.
 */
#include "menus/shop_offer.h"

#include "engine/numbers.h"
#include "engine/text.h"
#include "gamedata/items.h"
#include "gamedata/record_text.h"
#include "rules/experience.h"
#include "rules/party.h"

namespace {

// At the last blank in the second half of the line, or else in its middle. The character there
// goes.
TwoLines wrap_price(const std::string& text) {
    constexpr std::size_t width = 38;
    if (text.size() <= width)
        return {text};
    // Searching back from index 37 keeps the first line to 37 characters or fewer. A blank at
    // index 18 or earlier is refused, and the cut then falls at index 18.
    std::size_t gap = text.rfind(' ', width - 1);
    if (gap == std::string::npos || gap < width / 2)
        gap = width / 2 - 1;
    return {text.substr(0, gap), text.substr(gap + 1)};
}

// After the last blank or punctuation mark that fits. Without one, the rest is not shown.
TwoLines wrap_description(const std::string& text) {
    constexpr std::size_t width = 18;
    TwoLines lines{text.substr(0, width)};
    const std::size_t mark = lines.first.find_last_of(" -,.");
    // With the mark at index 12, the first line takes 13 characters and the second starts at index
    // 13. A hyphen or comma stays at the line's end, while a blank is removed below.
    if (text.size() >= width && mark != std::string::npos && mark > 0)
        lines = {text.substr(0, mark + 1), text.substr(mark + 1)};
    if (lines.first.ends_with(' '))
        lines.first.pop_back();
    return lines;
}

std::string price_text(const ShopCounter& counter, const ShopStockEntry& entry,
                       const GlobalText& trade_opening) {
    const int price = entry[stock_word::price];
    std::string text = price > 0 ? money_text(counter, price) : "";
    for (const TradeIn& tradein : stock_tradein_list(entry))
        if (tradein.item >= 0)
            append_traded_item(text, trade_opening, tradein.item, tradein.count);
    return text;
}

void describe_item(Offer& offer, const ItemDef& item, const StatNames& names) {
    offer.description = wrap_description(item_description(item));

    // The slot is stored one higher, so 0 becomes -1, fails the index check and leaves the detail
    // empty.
    const int slot = item[item_word::equip_slot] - 1;
    if (is_index(slot, equipment_slot_count))
        offer.detail =
            concat(globaltext(text_id::equips_as), ' ', equipment_slot_name(slot, names));
}

// The HP shown are those of the hero's own level, whatever level the shop hires it out at.
void describe_hero(Offer& offer, const HeroDef& hero, const StatNames& names) {
    // A negative default level stands for the party's average level.
    const int level = hero.default_level < 0 ? average_party_level() : hero.default_level;
    const int hp =
        stat_at_level(level, hero.stats_at_0[stat_id::hp], hero.stats_at_99[stat_id::hp]);
    const int bonus = item_def(hero.default_weapon)[item_word::stat_bonuses + stat_id::hp];
    offer.detail = concat(hp + bonus, ' ', names[stat_name::hp]);
    offer.picture = load_battle_picture(hero.battle_picture, hero.battle_palette);
    // The entry is still described when the party is full; the notice takes the description's
    // first line, which nothing else fills for a hero.
    if (active_hero_count() == active_party_size)
        offer.description.first = globaltext(text_id::no_room_in_party);
}

} // namespace

std::string stock_entry_name(const ShopStockEntry& entry) {
    return readwordtext(entry, stock_word::name, stock_name_length);
}

Offer describe_offer(const ShopCounter& counter, const ShopStockEntry& entry,
                     const GlobalText& trade_opening) {
    Offer offer{.price = wrap_price(price_text(counter, entry, trade_opening))};
    if (entry[stock_word::kind] == stock_kind::item)
        describe_item(offer, item_def(entry[stock_word::id]), counter.names);
    else if (entry[stock_word::kind] == stock_kind::hero)
        describe_hero(offer, hero_def(entry[stock_word::id]), counter.names);
    return offer;
}
