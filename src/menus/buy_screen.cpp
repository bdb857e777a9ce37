// Buying items and hiring heroes. The screen plays no sounds.
#include "engine/controls.h"
#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/numbers.h"
#include "menus/screen_loop.h"
#include "menus/shop_offer.h"
#include "rules/inventory.h"
#include "rules/party.h"
#include "rules/tags.h"
#include "rules/walkabouts.h"

#include <optional>

namespace {

constexpr int rows_in_view = 15;

// The frames of a hero's battle picture: it walks, then strikes.
constexpr std::array hero_animation{1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 2, 2, 3, 3, 0};

// The counter is a const reference, yet buy() lowers its left counts through it, so those counts
// belong to the caller and a purchase stays recorded after the screen closes.
struct BuyScreen {
    const ShopCounter& counter;
    bool hiring = false;
    // Both are indexed by stock entry and cover the whole stock. Entries from entry_count on are
    // never reviewed and stay false, so find_listed can scan to the end.
    std::array<bool, stock_entry_count> listed{}, buyable{};
    int cursor = 0, top = 0; // stock entries
    Offer offer;
    TimedMessage message;
    std::string in_stock = globaltext(text_id::in_stock);
};

void take_tradeins(const ShopStockEntry& entry) {
    for (const TradeIn& tradein : stock_tradein_list(entry))
        if (tradein.item >= 0)
            remove_items(tradein.item + 1, tradein.count);
}

// In a full inventory the trade-ins may make the room, which is found out by trying.
bool item_would_fit(const ShopStockEntry& entry) {
    // Stock entries number items from 0, while the inventory functions take that number plus one.
    const int item = entry[stock_word::id] + 1;
    if (inventory_has_room_for(item))
        return true;
    // The trial works on the real inventory, so all of it is copied first and put back whatever
    // the outcome.
    const auto before = inventory;
    take_tradeins(entry);
    const bool fits = inventory_has_room_for(item);
    inventory = before;
    return fits;
}

// Trade-ins must be known to be held before item_would_fit removes them on trial, so room is
// tested last. A negative trade-in item counts as none.
bool can_buy(const ShopStockEntry& entry) {
    if (entry[stock_word::price] > gold)
        return false;
    for (const TradeIn& tradein : stock_tradein_list(entry))
        if (tradein.item >= 0 && count_item(tradein.item + 1) < tradein.count)
            return false;
    if (entry[stock_word::kind] == stock_kind::hero)
        return active_hero_count() < active_party_size;
    return entry[stock_word::kind] != stock_kind::item || item_would_fit(entry);
}

void review_stock(BuyScreen& screen) {
    // Entries are shut out by the opposite kind, so one that is neither item nor hero is listed in
    // both modes.
    const int other_kind = screen.hiring ? stock_kind::item : stock_kind::hero;
    for (int index = 0; index < screen.counter.entry_count; ++index) {
        const ShopStockEntry& entry = screen.counter.stock[index];
        screen.listed[index] = screen.counter.left[index] != stock_left::sold_out &&
                               entry[stock_word::kind] != other_kind &&
                               tag_condition_holds(entry[stock_word::buy_condition], true);
        screen.buyable[index] = screen.listed[index] && can_buy(entry);
    }
}

// The first listed entry met from `start` on, going in the direction of `step`.
std::optional<int> find_listed(const BuyScreen& screen, int start, int step) {
    // A start one step past either end gives nullopt at once, so callers may pass cursor + step
    // unchecked.
    for (int index = start; is_index(index, stock_entry_count); index += step)
        if (screen.listed[index])
            return index;
    return std::nullopt;
}

void select_entry(BuyScreen& screen, int index) {
    screen.cursor = index;
    // This only pulls the view up to a cursor above it. Following it downward is left to
    // draw_and_scroll_list, which finds out how many listed entries fit.
    screen.top = minvalue(screen.top, index);
    screen.offer = describe_offer(screen.counter, screen.counter.stock[index],
                                  screen.hiring ? text_id::joins_for : text_id::buy_trade_for);
}

// The cursor keeps its entry, or goes to the listed one before it, or else to the first. False
// when nothing is listed.
bool refresh_list(BuyScreen& screen) {
    review_stock(screen);
    std::optional<int> index = find_listed(screen, screen.cursor, -1);
    if (!index)
        index = find_listed(screen, 0, 1);
    if (index)
        select_entry(screen, *index);
    return index.has_value();
}

void buy(BuyScreen& screen) {
    const ShopStockEntry& entry = screen.counter.stock[screen.cursor];
    // A count below sold_out is left alone, so such an entry never runs out. One that reaches
    // sold_out leaves the list at the next review.
    if (int& left = screen.counter.left[screen.cursor]; left > stock_left::sold_out)
        --left;
    apply_stock_tag(entry[stock_word::bought_tag]);
    add_gold(-entry[stock_word::price]);
    // Trade-ins go before the new item comes in, the same order that item_would_fit tried. In a
    // full inventory the item might otherwise find no room.
    take_tradeins(entry);

    const std::string name = stock_entry_name(entry);
    if (entry[stock_word::kind] == stock_kind::item) {
        add_inventory_items(entry[stock_word::id] + 1, 1);
        screen.message = {concat(globaltext(text_id::purchased), ' ', name)};
    } else if (entry[stock_word::kind] == stock_kind::hero) {
        add_hero(entry[stock_word::id] + 1, slot_for_new_hero(), entry[stock_word::hire_level]);
        load_party_walkabouts();
        screen.message = {concat(name, ' ', globaltext(text_id::joined))};
    }
    // Gold, items and party have all changed by now, and refresh_list tests tag conditions next.
    update_automatic_tags();
}

void refuse(BuyScreen& screen) {
    const GlobalText& refusal = screen.hiring ? text_id::cannot_hire : text_id::cannot_afford;
    const std::string name = stock_entry_name(screen.counter.stock[screen.cursor]);
    screen.message = {concat(globaltext(refusal), ' ', name), box_style::warning};
}

Next buy_input(BuyScreen& screen) {
    // With only entries 2 and 5 listed, down from 2 lands on 5; down again finds nothing and stays
    // there, as the cursor does not wrap.
    for (const int step : vertical_steps())
        select_entry(screen,
                     find_listed(screen, screen.cursor + step, step).value_or(screen.cursor));
    if (control_pressed(control::cancel))
        return Next::leave;
    if (!control_pressed(control::use))
        return Next::stay;

    if (screen.buyable[screen.cursor])
        buy(screen);
    else
        refuse(screen);
    // A purchase can empty the list, for example when the last listed entry sells out, and the
    // screen then closes.
    return refresh_list(screen) ? Next::stay : Next::leave;
}

void draw_money(const ShopCounter& counter) {
    const std::string money = money_text(counter, gold);
    centerbox(240, 20, text_width(money) + 8, 12, box_style::notice, draw_page);
    textaround(money + ' ', 240, 15, ui_colors[ui::heading], draw_page);
}

void draw_information(const BuyScreen& screen) {
    const Offer& offer = screen.offer;
    textaround(stock_entry_name(screen.counter.stock[screen.cursor]), 240, 30,
               ui_colors[ui::normal], draw_page);
    int y = 30;
    // An empty text takes no room: without a second description line, the first is at 40 and the
    // detail at 50 instead of 60.
    const auto add_line = [&y](const std::string& text, int colour) {
        if (!text.empty())
            textaround(text, 240, y += 10, ui_colors[colour], draw_page);
    };
    add_line(offer.description.first, ui::unavailable);
    add_line(offer.description.second, ui::unavailable);
    add_line(offer.detail, ui::normal);
    // The stored count is one more than the number shown, so 4 is drawn as 3.
    if (const int left = screen.counter.left[screen.cursor]; left > stock_left::sold_out)
        add_line(concat(numbertext(left - 1), ' ', screen.in_stock, ' '), ui::normal);

    if (offer.picture) {
        const int step = wrap_into(half_pace_step(), hero_animation.size());
        centerbox(240, 130, 36, 44, box_style::notice, draw_page);
        draw_battle_picture(*offer.picture, hero_animation[step], 224, 110);
    }
}

int entry_colour(const BuyScreen& screen, int index) {
    if (screen.buyable[index])
        return choice_colour(index == screen.cursor);
    return index == screen.cursor ? flashing(ui::normal) : ui_colors[ui::unavailable];
}

// When the cursor is below the view, the view follows it by one entry a frame.
void draw_and_scroll_list(BuyScreen& screen) {
    std::optional<int> index = find_listed(screen, screen.top, 1);
    for (int row = 0; index && row < rows_in_view; ++row) {
        textoutlined(stock_entry_name(screen.counter.stock[*index]), 10, 15 + 10 * row,
                     entry_colour(screen, *index), draw_page);
        index = find_listed(screen, *index + 1, 1);
    }
    // The index is now the first listed entry that did not fit. With entries 0 to 19 listed and
    // top at 0, the rows show 0 to 14 and index is 15; a cursor on 15 moves top to 1 for the next
    // frame.
    if (index && screen.cursor >= *index)
        screen.top = find_listed(screen, screen.top + 1, 1).value_or(screen.top);
}

void draw_price(const TwoLines& price) {
    if (price.first.empty())
        return;
    const bool wrapped = !price.second.empty();
    centerbox(160, 186, text_width(price.first) + 8, wrapped ? 22 : 12, box_style::panel,
              draw_page);
    textaround(price.first, 160, wrapped ? 177 : 182, ui_colors[ui::heading], draw_page);
    textaround(price.second, 160, 187, ui_colors[ui::heading], draw_page);
}

void draw_stock(BuyScreen& screen) {
    centerbox(80, 94, 150, 168, box_style::panel, draw_page);
    centerbox(240, 94, 150, 168, box_style::panel, draw_page);
    draw_money(screen.counter);
    draw_information(screen);
    draw_and_scroll_list(screen);
    draw_price(screen.offer.price);
    draw_and_age_message(screen.message);
}

} // namespace

void shop_buy_screen(const ShopCounter& counter, int kind) {
    BuyScreen screen{.counter = counter, .hiring = kind == stock_kind::hero};
    // Drawing and input both read the entry under the cursor, so the loop starts only once
    // refresh_list has chosen one.
    if (refresh_list(screen))
        run_screen(
            {.input = [&] { return buy_input(screen); }, .draw = [&] { draw_stock(screen); }});
}
