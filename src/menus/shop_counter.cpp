/*
 * Turns deals into text and tag changes, and shows their results. append_traded_item builds up a
 * line over several calls, and draw_and_age_message belongs in a screen's draw step, as each call
 * uses up one of the message's frames.
 */
#include "menus/shop_counter.h"

#include "engine/drawing.h"
#include "engine/font.h"
#include "gamedata/names.h"
#include "menus/screen_loop.h"
#include "rules/tags.h"

#include <cstdlib>

std::string money_text(const ShopCounter& counter, int amount) {
    return concat(amount, ' ', counter.names[stat_name::money]);
}

void append_traded_item(std::string& line, const GlobalText& opening, int item, int count) {
    const bool several = count > 1;
    if (line.empty())
        line = concat(globaltext(opening), ' ');
    else
        line += concat(' ', globaltext(several ? text_id::and_several : text_id::and_a), ' ');
    // The number is written only from 2 up; a single item relies on the wording before it.
    if (several)
        line += concat(count, ' ');
    line += itemname(item);
}

void apply_stock_tag(int change) {
    if (change != 0)
        set_tag(std::abs(change), change > 0);
}

void draw_and_age_message(TimedMessage& message) {
    if (message.frames_left == 0)
        return;
    // Counted down before drawing, so a message that starts at 10 is drawn in ten frames.
    --message.frames_left;
    centerbox(160, 178, text_width(message.text) + 8, 12, message.style, draw_page);
    textaround(message.text, 160, 173, flashing(ui::selected), draw_page);
}
