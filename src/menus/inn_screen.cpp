// The inn's prompt. It plays no sounds.
#include "engine/controls.h"
#include "engine/drawing.h"
#include "engine/font.h"
#include "gamedata/global_texts.h"
#include "gamedata/palettes.h"
#include "gamedata/play_state.h"
#include "menus/hero_pieces.h"
#include "menus/screen_loop.h"
#include "menus/shop_front.h"
#include "rules/inventory.h"
#include "rules/party.h"

namespace {

// The answer starts as paying, and pays is still the answer when the prompt has closed.
struct InnPrompt {
    int price = 0;
    bool pays = true;

    std::string money = load_stat_names()[stat_name::money];
    std::string costs = globaltext(text_id::inn_costs);
    std::string you_have = globaltext(text_id::you_have);
    std::string pay = globaltext(text_id::inn_pay);
    std::string cancel = globaltext(text_id::inn_cancel);
};

Next inn_input(InnPrompt& prompt) {
    if (control_pressed(control::cancel)) {
        prompt.pays = false;
        return Next::leave;
    }
    // There are two answers, so a press in any direction switches to the other, and presses on
    // both axes in one frame switch once.
    if (!vertical_steps().empty() || !horizontal_steps().empty())
        prompt.pays = !prompt.pays;
    // With a price of 50 and 30 gold, use is ignored while paying is marked. The player can still
    // leave through the other answer or with cancel.
    const bool answered = control_pressed(control::use) && (!prompt.pays || gold >= prompt.price);
    return answered ? Next::leave : Next::stay;
}

void draw_party_health() {
    boxedged(0, 3, 218, 10 * active_hero_count() + 4, ui_colors[ui::panel_fill],
             ui_colors[ui::panel_border], draw_page);
    // The row moves on only for occupied slots, so the heroes close up: three of them fill rows 5,
    // 15 and 25 in a box 34 high, wherever their slots are.
    int y = 5;
    for (int slot = 0; slot < active_party_size; ++slot) {
        if (!slot_occupied(slot))
            continue;
        textendingat(hero_names[slot], 128, y, ui_colors[ui::heading], draw_page);
        textoutlined(stat_out_of_maximum(slot, stat_id::hp), 136, y, ui_colors[ui::heading],
                     draw_page);
        y += 10;
    }
}

void draw_inn(const InnPrompt& prompt) {
    draw_party_health();
    centerboxdithered(160, 90, 200, 60, box_style::panel, draw_page);
    // The highlight goes down before the two answers, which are drawn over it.
    boxfill(130, 92, 60, 22, ui_colors[ui::highlight], draw_page);
    textaround(concat(prompt.costs, numbertext(prompt.price), ' ', prompt.money), 160, 70,
               ui_colors[ui::heading], draw_page);
    textaround(concat(prompt.you_have, numbertext(gold), ' ', prompt.money), 160, 80,
               ui_colors[ui::heading], draw_page);
    textaround(prompt.pay, 160, 94, choice_colour(prompt.pays), draw_page);
    textaround(prompt.cancel, 160, 102, choice_colour(!prompt.pays), draw_page);
}

} // namespace

bool inn_screen(int price, const Page& background) {
    InnPrompt prompt{.price = price};
    run_screen({.input = [&] { return inn_input(prompt); },
                .draw = [&] { draw_inn(prompt); },
                .after_frame = serve_fade_request},
               background);
    // Gold is taken only after the prompt has closed, when inn_input has already made sure that it
    // covers the price.
    if (prompt.pays)
        add_gold(-price);
    return prompt.pays;
}

void fade_to_night() {
    fadescreenout(0, 0, 80);
    needf = 1;
}
