// Drawing the text box as its lines appear, and its choice.

#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/pages.h"
#include "engine/ui_colors.h"
#include "gamedata/general.h"
#include "rules/sounds.h"
#include "world/textbox.h"

namespace {

// Flips between 0 and 1 with each drawing, so the selected choice alternates between two
// neighbouring colours.
int textbox_blink = 0;

int top_offset() {
    return 4 * textbox.extras.position;
}

int shrinkage() {
    return 4 * textbox.extras.shrink;
}

// The length is given because a plain literal would end at the null character. An empty line is
// blank too.
bool is_blank(std::string_view line) {
    return line.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

// Shrinking moves the centre up by half of what the height loses, so the top edge stays. Unshrunk,
// the box spans 4 to 92; with shrink at 5 it loses 20 and spans 4 to 72.
void draw_box() {
    const auto draw = has_bit(textbox.flags, textbox_flag::solid) ? centerbox : centerboxdithered;
    draw(160, top_offset() + 48 - shrinkage() / 2, 312, 88 - shrinkage(), textbox.extras.style + 1,
         draw_page);
}

void draw_lines(int newest) {
    const int own_colour = textbox.extras.text_colour;
    const int colour = own_colour != 0 ? own_colour : ui_colors[ui::heading];
    for (int line = 0; line <= newest; ++line)
        textoutlined(textbox.lines[line], 7, top_offset() + 8 + 10 * line, colour, draw_page);
}

// The choice sits just below the text box, or near the top of the screen when that would start
// beyond 160. A position of 20 without shrinking gives 180, so it goes to 20.
void draw_choice() {
    const int below_box = top_offset() + 100 - shrinkage();
    const int top = below_box > 160 ? 20 : below_box;
    const auto& texts = textbox.choice_texts;
    const int width = maxvalue(text_width(texts.front()), text_width(texts.back())) + 10;
    centerbox(160, top + 12, width, 24, textbox.extras.style + 1, draw_page);
    for (int choice = 0; choice < std::ssize(texts); ++choice) {
        const int colour = choice == choice_cursor ? ui::selected + textbox_blink : ui::normal;
        textcentred(texts[choice], 160, top + 10 * choice + 2, ui_colors[colour], draw_page);
    }
}

} // namespace

void draw_textbox() {
    textbox_blink = 1 - textbox_blink;
    if (!has_bit(textbox.flags, textbox_flag::no_box))
        draw_box();

    const int newest = textbox_line_count - textbox_shown;
    draw_lines(newest);
    if (textbox_shown > fully_shown) {
        --textbox_shown;
        if (!is_blank(textbox.lines[newest]))
            play_menu_sound(gen[gen_word::textbox_line_sound]);
    }
    if (has_bit(textbox.flags, textbox_flag::choice))
        draw_choice();
}
