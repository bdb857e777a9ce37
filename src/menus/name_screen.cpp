// Typing a hero's name. It needs no map: a new game's first hero is named before there is one.
#include "engine/controls.h"
#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/key_editing.h"
#include "engine/keys.h"
#include "gamedata/general.h"
#include "gamedata/global_texts.h"
#include "gamedata/palettes.h"
#include "gamedata/party_state.h"
#include "menus/screen_loop.h"
#include "menus/screens.h"

#include <utility>

namespace {

constexpr int usual_name_length = 16;

struct NameScreen {
    std::string name, old_name;
    int max_length = 0;
    std::string title = globaltext(text_id::name_the_hero);
};

// The box goes down before the keys are read, so the frame that closes the screen leaves an empty
// box on the draw page.
Next name_input(NameScreen& screen) {
    centerbox(160, 100, 168, 32, box_style::panel, draw_page);
    // Space is a use key too, but here it types a blank.
    if (control_pressed(control::use) && !key_down(key::space))
        return Next::leave;
    if (control_pressed(control::cancel))
        screen.name = screen.old_name;
    textentryupdate(screen.name, screen.max_length);
    return Next::stay;
}

void draw_name(const NameScreen& screen) {
    textaround(screen.title, 160, 90, ui_colors[ui::heading], draw_page);

    const std::string strip(maxvalue(screen.max_length, text_length(screen.old_name)), ' ');
    textcolours(ui_colors[ui::highlight], ui_colors[ui::highlight]);
    textdraw(strip, 161 - text_width(strip) / 2, 101, draw_page);
    textaround(screen.name, 160, 100, ui_colors[ui::normal], draw_page);
}

} // namespace

void name_hero_screen(int slot) {
    const int limit = hero_def(party_heroes[slot] - 1).max_name_length;
    NameScreen screen{hero_names[slot], hero_names[slot], limit > 0 ? limit : usual_name_length};

    // A calibrated joystick turns off the hot key for calibrating, which typing could hit.
    const int calibrated = std::exchange(gen[gen_word::joystick_calibrated], 1);
    show_hidden_page();
    const bool was_dark = !screen_faded_in;
    if (was_dark)
        fadescreenin();

    run_overlay({.input = [&] { return name_input(screen); }, .draw = [&] { draw_name(screen); }});
    hero_names[slot] = screen.name;
    controlsclearusecancel();

    gen[gen_word::joystick_calibrated] = calibrated;
    if (was_dark)
        fadescreenout(0, 0, 0);
}
