/*
 * Shows the warning about a game's format version and the title screen. The title runs a frame
 * loop of its own that polls keys and joysticks, and reports whether the player started or
 * cancelled. It also settles which joystick is used, since a joystick is kept just when its button
 * is down as it is read. The title music can be started separately, for games that skip the title.
 */
#include "app/title.h"

#include "engine/controls.h"
#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/joystick.h"
#include "engine/keys.h"
#include "engine/music.h"
#include "engine/pacing.h"
#include "engine/pages.h"
#include "gamedata/game_paths.h"
#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "gamedata/palettes.h"
#include "rules/sounds.h"

#include <initializer_list>

namespace {

constexpr int oldest_supported_version = 5;
constexpr int warning_page = 0;

void draw_warning(std::string_view heading, int heading_colour,
                  std::initializer_list<std::string_view> lines) {
    centerbox(160, 100, 240, 100, box_style::warning, warning_page);
    textoutlined(heading, 52, 70, ui_colors[heading_colour], warning_page);
    textcolours(ui_colors[ui::normal], 0);
    int y = 82;
    for (const std::string_view line : lines) {
        textdraw(line, 52, y, warning_page);
        y += character_height;
    }
}

// A joystick stays in use only if it is the one that ends the title screen.
bool joystick_button_pressed() {
    JoystickState& state = joystick_config.state;
    for (int number = 0; number < joystick_count; ++number) {
        joystick_present[number] =
            joystickread(state, number) && (state.pressed.front() || state.pressed.back());
        if (joystick_present[number]) {
            joystickconfigload();
            // The press has done its work here, so it is cleared and cannot count again as a press
            // in the next screen.
            state.pressed = {};
            return true;
        }
    }
    return false;
}

bool start_pressed() {
    // The joysticks come last because reading them changes which are marked present; a key that
    // starts the game skips that for this frame.
    return control_pressed(control::use) ||
           first_key_pressed(key::digit_1, key::f12) != key::none || joystick_button_pressed();
}

} // namespace

void rpg_version_warning(int format_version) {
    if (in_range(format_version, oldest_supported_version, current_format_version))
        return;
    pageclear(draw_page);
    pageclear(show_page);
    pageshow(warning_page);
    // Supported versions have already returned, so a version that is not below 5 here is newer
    // than the current one: 4 gets the first text.
    if (format_version < oldest_supported_version)
        draw_warning("Obsolete RPG File", ui::selected,
                     {"this game was created with", "an obsolete version of the",
                      "VELDRAKE. It may not run", "as intended."});
    else
        draw_warning("Unsupported RPG File", ui::heading,
                     {"this game has features", "that are not supported in", "this version of the",
                      "VELDRAKE. Download the", "latest version at",
                      "the place you got this one."});
    fadescreenin();
    pageshow(warning_page);
    keywaitany();
    // load_game() darkened the screen before the warning, and this leaves it dark again for what
    // follows.
    fadescreenout(0, 0, 0);
}

bool title_screen() {
    pageloadfile(game_lump(".mxs"), gen[gen_word::title_backdrop], backdrop_page);
    start_title_music();
    keypoll();
    int fade_counter = 2; // the second frame is the first to show the picture
    for (;;) {
        setwait(frame_ms);
        keypoll();
        controlsread();
        // Cancel is tested first, so it wins when both are pressed in the same frame.
        if (control_pressed(control::cancel))
            return false;
        if (start_pressed())
            return true;

        // Each frame shows what the one before it drew. The first flip comes before any copy of
        // the backdrop, and takes fade_counter from 2 to 1; the second shows the picture, and the
        // counter reaches 0 and starts the fade.
        pageflip();
        pagecopy(backdrop_page, draw_page);
        if (fade_counter > 0 && --fade_counter == 0) {
            songvolumefade(saved_music_volume);
            fadescreenin();
        }
        dowait();
    }
}

void start_title_music() {
    // The setting is the song's number plus one, with 0 for no music: 1 plays song 0.
    if (gen[gen_word::title_music] > 0)
        play_song_if_new(gen[gen_word::title_music] - 1);
    songvolumefade(saved_music_volume);
}
