/*
 * Shows a message in a box over the current picture, logs it and waits for a key. Both boxes end
 * in show_until_key, which makes the page visible in readable colours and gives the screen its
 * former palette back.
 */
#include "engine/error_box.h"

#include "engine/debug_log.h"
#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/hooks.h"
#include "engine/keys.h"
#include "engine/music.h"
#include "engine/pages.h"
#include "engine/ui_colors.h"
#include "engine/video.h"
#include "platform/process.h"

namespace {

// Trouble often comes while the screen is faded out, where a box would wait unseen.
int show_until_key(int page) {
    // Copied before the palette is replaced, and put back after the key.
    // engine_hooks.unfaded_palette is followed without a check, so it must be set before a box is
    // shown.
    const Palette faded = screen_palette;
    paletteset(*engine_hooks.unfaded_palette);
    pageshow(page);
    const int scancode = keywaitany();
    paletteset(faded);
    return scancode;
}

} // namespace

void errorbox(std::string_view message) {
    constexpr int page = 0;
    const int colour = ui_colors[ui::normal];
    debuglogwrite(message); // a long one does not fit on the screen
    pageshow(page);
    centerbox(160, 100, 300, 180, box_style::warning, page);
    textcentred(message, 160, 20, ui_colors[ui::heading], page);
    textoutlined("Press ESC to cleanly close the program", 15, 40, colour, page);
    textoutlined("or any other key to ignore the", 15, 50, colour, page);
    textoutlined("error and try to continue playing.", 15, 60, colour, page);
    if (show_until_key(page) != key::escape)
        return;

    // Sound and video are closed before the message is printed and the process ends.
    audioclose();
    videoclose();
    platform::print_line(std::string(message));
    platform::exit_process(1);
}

void debuglogbox(std::string_view message) {
    debuglogwrite(message);
    // Drawn over the page already on show, whereas errorbox switches to page 0.
    centerbox(160, 100, 300, 36, box_style::warning, show_page);
    textoutlined(message, 15, 90, ui_colors[ui::heading], show_page);
    textoutlined("Press any key...", 15, 100, ui_colors[ui::normal], show_page);
    show_until_key(show_page);
}
