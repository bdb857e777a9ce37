/*
 * Puts a script error in the log and on show_page, then holds everything up until a key is
 * pressed. abort_scripts ends the scripts only after that.
 */
#include "script/errors.h"

#include "engine/debug_log.h"
#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/keys.h"
#include "engine/pages.h"
#include "engine/ui_colors.h"
#include "engine/video.h"
#include "gamedata/palettes.h"
#include "script/instances.h"

void Scripterr(std::string_view message) {
    debuglogwrite(concat("Scripterr: ", message));
    textcolours(ui_colors[ui::heading], 0);
    pageclear(show_page);
    paletteset(game_palette);
    centerbox(160, 20, 310, 30, box_style::warning, show_page);
    textdraw("Script Error!", 108, 10, show_page);
    // Centred on x 160: a text 100 wide starts at 110.
    textdraw(message, 160 - text_width(message) / 2, 20, show_page);
    pageshow(show_page);
    keywaitany();
}

void abort_scripts(std::string_view message) {
    Scripterr(message);
    end_all_scripts();
}
