/*
 * Runs a shop's front menu, from the list of services to the closing sound. shop_menu turns the
 * shop's service bits into matching lists of services and labels, then run_screen calls
 * front_input, which moves the cursor and hands the chosen service to run_service. Buying, selling
 * and hiring each open a fresh ShopCounter. A Next::leave from a service travels back up through
 * front_input and ends the menu.
 */
#include "menus/shop_front.h"

#include "engine/controls.h"
#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/numbers.h"
#include "gamedata/walkers.h"
#include "menus/screen_loop.h"
#include "menus/screens.h"
#include "menus/shop_counter.h"
#include "rules/party.h"
#include "rules/sounds.h"
#include "script/instances.h"

#include <vector>

namespace {

// By ShopService.
constexpr std::array<GlobalText, shop_service_count> service_labels{
    text_id::buy,   text_id::sell, text_id::hire, text_id::inn,
    text_id::equip, text_id::save, text_id::map,  text_id::team,
};

struct ShopFront {
    int id = 0;
    ShopRecord shop;
    // Taken when the shop opens, so the inn gets the picture from before this menu was drawn.
    Page background = page_buffers[show_page];
    std::vector<ShopService> services;
    std::vector<std::string> labels; // theirs, and "Exit"
    int cursor = 0;
    bool closes_quietly = false;
    StockCounts visit_counts{}; // for a shop that has no row in shop_stock_left
};

// "Exit" stands just after the services, so their number is its index in labels and the cursor's
// highest value.
int exit_entry(const ShopFront& front) {
    return static_cast<int>(front.services.size());
}

// The counts are a reference into shop_stock_left or, for an id without a row there, to the
// front's own visit_counts, which end with the visit. Both outlive the counter that is returned.
ShopCounter open_counter(ShopFront& front) {
    const bool remembered = is_index(front.id, std::ssize(shop_stock_left));
    // last_entry is an index, so a shop where it is 4 has 5 entries.
    ShopCounter counter{.entry_count = front.shop.last_entry + 1,
                        .left = remembered ? shop_stock_left[front.id] : front.visit_counts};
    load_shop_stock(counter.stock, front.id);
    init_shop_stock_counts(counter.left, front.shop, counter.stock);
    return counter;
}

// A script that starts can only run once the shop has closed.
Next stay_at_inn(const ShopFront& front) {
    if (!inn_screen(front.shop.inn_price, front.background))
        return Next::stay;
    heal_party_at_inn();
    // A script that fails to start keeps the shop open, and the fade to night is skipped either
    // way.
    if (front.shop.inn_script > 0)
        return trigger_script(front.shop.inn_script, "inn") ? Next::leave : Next::stay;
    fade_to_night();
    return Next::stay;
}

void equip_in_shop() {
    if (const int slot = pick_hero(globaltext(text_id::shop_equip_who), false); slot != no_slot)
        equip_screen(slot);
}

Next run_service(ShopFront& front, ShopService service) {
    switch (service) {
    case ShopService::buy:
        shop_buy_screen(open_counter(front), stock_kind::item);
        break;
    case ShopService::sell:
        shop_sell_screen(open_counter(front));
        break;
    case ShopService::hire:
        shop_buy_screen(open_counter(front), stock_kind::hero);
        break;
    case ShopService::inn:
        return stay_at_inn(front);
    case ShopService::equip:
        equip_in_shop();
        break;
    case ShopService::save:
        save_in_chosen_slot();
        break;
    case ShopService::map:
        minimap_screen(trail_x[leader], trail_y[leader]);
        break;
    case ShopService::team:
        team_screen(TeamMode::team);
        break;
    }
    return Next::stay;
}

// With a single service this leaves in its very first call whatever happens, so the front menu
// itself is not drawn.
Next front_input(ShopFront& front) {
    for (const int step : vertical_steps()) {
        front.cursor = clampvalue(front.cursor + step, 0, exit_entry(front));
        play_cursor_sound();
    }
    if (control_pressed(control::cancel))
        return Next::leave;

    // A shop with one service goes straight to it, and closes with it.
    const bool single = front.services.size() == 1;
    if (!control_pressed(control::use) && !single)
        return Next::stay;
    // "Exit" has to be tested first: its index is one past the end of services.
    if (front.cursor == exit_entry(front) ||
        run_service(front, front.services[front.cursor]) == Next::leave)
        return Next::leave;
    // Reached only when the service did not ask to leave, so a lone inn whose script starts still
    // closes with the cancel sound.
    front.closes_quietly = single;
    return single ? Next::leave : Next::stay;
}

void draw_front(const ShopFront& front) {
    // Three services give a height of 50 and a centre at 129. The top edge thus stays at 104
    // however many there are, and the first row at 109 keeps its place in the box.
    const int height = 10 * exit_entry(front) + 20;
    centerbox(160, 104 + height / 2, 96, height, box_style::panel, draw_page);
    centerbox(160, 90, text_width(front.shop.name) + 8, 16, box_style::panel, draw_page);
    textcentred(front.shop.name, 160, 85, ui_colors[ui::heading], draw_page);
    for (int entry = 0; entry <= exit_entry(front); ++entry)
        textaround(front.labels[entry], 160, 109 + 10 * entry, choice_colour(entry == front.cursor),
                   draw_page);
}

} // namespace

void shop_menu(int shop) {
    ShopFront front{.id = shop, .shop = load_shop(shop)};
    // One number serves as bit number, ShopService value and index into service_labels, so the
    // three must keep the same order.
    for (int service = 0; service < shop_service_count; ++service) {
        if (!has_bit(front.shop.service_bits, service))
            continue;
        front.services.push_back(static_cast<ShopService>(service));
        front.labels.push_back(globaltext(service_labels[service]));
    }
    // A shop with no services returns before any sound or frame.
    if (front.services.empty())
        return;
    front.labels.push_back(globaltext(text_id::shop_exit));

    play_accept_sound();
    run_screen({.input = [&] { return front_input(front); },
                .draw = [&] { draw_front(front); },
                .after_frame = serve_fade_request});
    if (!front.closes_quietly) {
        play_cancel_sound();
        controlsclearusecancel();
    }
}
