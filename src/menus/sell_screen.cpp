// Selling from the inventory, one piece a press. The screen plays no sounds.
#include "engine/controls.h"
#include "engine/font.h"
#include "engine/numbers.h"
#include "gamedata/items.h"
#include "gamedata/party_state.h"
#include "menus/inventory_grid.h"
#include "menus/screen_loop.h"
#include "menus/shop_counter.h"
#include "rules/inventory.h"
#include "rules/tags.h"

#include <cstdlib>
#include <vector>

namespace {

struct Appraisal {
    int worth = 0;
    // This alone blocks a sale; a piece worth 0 can still be sold.
    bool refused = false;
};

struct SellScreen {
    // Its member left is a reference, so sales change the shop's counts even through this const
    // counter.
    const ShopCounter& counter;
    InventoryGrid grid;
    std::array<Appraisal, inventory_size> appraisals;
    std::string information;
    TimedMessage message;
};

// Lists every item entry with this number, since duplicates each bring their own tag, reward and
// restocking to a sale. Hero entries are passed over, as an equal id there is no match.
std::vector<int> entries_for_item(const ShopCounter& counter, int item) {
    std::vector<int> found;
    for (int index = 0; index < counter.entry_count; ++index) {
        const ShopStockEntry& entry = counter.stock[index];
        if (entry[stock_word::kind] == stock_kind::item && entry[stock_word::id] == item)
            found.push_back(index);
    }
    return found;
}

// Starts from half the item's own value, so 25 gives 12, and from a refusal for items kept for
// good. The shop's entries then adjust this: the last matching item entry sets the price, while
// refusals add up and a later entry cannot lift one.
Appraisal appraise(const ShopCounter& counter, int item) {
    const ItemDef def = item_def(item);
    Appraisal appraisal{floor_divide(def[item_word::value], 2),
                        def[item_word::consumption] == item_consumption::kept_for_good};
    // A sell_condition of n asks for tag n to be set, and -n for it to be clear: with -5, the sale
    // is refused while tag 5 is set.
    for (int index = 0; index < counter.entry_count; ++index) {
        const ShopStockEntry& entry = counter.stock[index];
        if (entry[stock_word::id] != item)
            continue;
        // The condition counts even in a hero's entry that happens to have the item's number.
        if (const int tag = entry[stock_word::sell_condition]; tag != 0)
            appraisal.refused |= tag_is_set(std::abs(tag)) != (tag > 0);
        if (entry[stock_word::kind] == stock_kind::item) {
            appraisal.worth = entry[stock_word::sell_price];
            appraisal.refused |= entry[stock_word::sell_rule] == sell_rule::refused;
        }
    }
    return appraisal;
}

// Reads the stored appraisals, so they must be up to date before this is called.
std::string describe_deal(const SellScreen& screen, int slot) {
    const Appraisal& appraisal = screen.appraisals[slot];
    if (!inventory[slot].used)
        return {};
    if (appraisal.refused)
        return globaltext(text_id::cannot_sell);

    std::string line;
    if (appraisal.worth > 0)
        line = concat(globaltext(text_id::worth), ' ', money_text(screen.counter, appraisal.worth));
    for (const int index : entries_for_item(screen.counter, inventory[slot].item)) {
        const ShopStockEntry& entry = screen.counter.stock[index];
        // The count word holds one less than the number given, so 0 means one piece.
        if (entry[stock_word::sell_reward_item] > 0)
            append_traded_item(line, text_id::sell_trade_for,
                               entry[stock_word::sell_reward_item] - 1,
                               entry[stock_word::sell_reward_count] + 1);
    }
    return line.empty() ? globaltext(text_id::worth_nothing) : line;
}

void appraise_inventory(SellScreen& screen) {
    for (int slot = 0; slot < inventory_size; ++slot)
        screen.appraisals[slot] =
            inventory[slot].used ? appraise(screen.counter, inventory[slot].item) : Appraisal{};
    screen.information = describe_deal(screen, screen.grid.cursor);
}

void settle_sale(const ShopStockEntry& entry, int& left) {
    apply_stock_tag(entry[stock_word::sold_tag]);
    if (entry[stock_word::sell_reward_item] > 0)
        add_inventory_items(entry[stock_word::sell_reward_item],
                            entry[stock_word::sell_reward_count] + 1);
    // A restocking entry gains one only from sold_out upward; a count below that is left as it is.
    if (entry[stock_word::sell_rule] == sell_rule::becomes_unlimited)
        left = stock_left::unlimited;
    else if (entry[stock_word::sell_rule] == sell_rule::restocks && left >= stock_left::sold_out)
        ++left;
}

// The slot's text and item number are read before consume_item_in_slot, which may leave it empty.
// Rewards arrive while the sold piece still holds its slot. The whole inventory is appraised again
// at the end, because the deal's tags can change which other items are refused and rewards can
// fill other slots.
void sell(SellScreen& screen, int slot) {
    screen.message = {
        concat(globaltext(text_id::sold), ' ', inventory[slot].text.substr(0, item_name_length))};
    add_gold(screen.appraisals[slot].worth);
    for (const int index : entries_for_item(screen.counter, inventory[slot].item))
        settle_sale(screen.counter.stock[index], screen.counter.left[index]);
    consume_item_in_slot(slot);
    update_item_tags();
    appraise_inventory(screen);
}

// Sells before the grid moves the cursor, so the piece sold is the one that was drawn as selected.
// Cancel is read last, and a sale made in the same frame stands.
Next sell_input(SellScreen& screen) {
    const int slot = screen.grid.cursor;
    if (control_pressed(control::use) && inventory[slot].used && !screen.appraisals[slot].refused)
        sell(screen, slot);
    if (grid_input(screen.grid))
        screen.information = describe_deal(screen, screen.grid.cursor);
    return control_pressed(control::cancel) ? Next::leave : Next::stay;
}

GridCell cell_at(const SellScreen& screen, int slot) {
    const bool refused = screen.appraisals[slot].refused;
    if (slot != screen.grid.cursor)
        return {inventory[slot].text, ui_colors[refused ? ui::unavailable : ui::normal]};
    // Under the cursor, a refused piece shows a steady colour instead of the flash.
    return {inventory[slot].text, refused ? ui_colors[ui::money] : flashing(ui::selected),
            ui_colors[ui::highlight_alternate]};
}

void draw_wares(SellScreen& screen) {
    const auto cell = [&](int slot) { return cell_at(screen, slot); };
    draw_grid(screen.grid, cell, screen.information);
    textendingat(money_text(screen.counter, gold), 310, 1, ui_colors[ui::money], draw_page);
    draw_and_age_message(screen.message);
}

} // namespace

void shop_sell_screen(const ShopCounter& counter) {
    SellScreen screen{.counter = counter};
    appraise_inventory(screen);
    run_screen({.input = [&] { return sell_input(screen); }, .draw = [&] { draw_wares(screen); }});
}
