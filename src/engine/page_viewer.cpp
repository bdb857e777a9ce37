/*
 * Shows an off-screen page with a menu and can overwrite it with a blank, white or striped
 * picture. The keys are checked in pageviewerkeys, and pageviewer then waits for a choice.
 */
#include "engine/page_viewer.h"

#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/keys.h"
#include "engine/pages.h"
#include "engine/ui_colors.h"
#include "engine/video.h"

namespace {

constexpr int whiteout_colour = 15;

void fill_with_stripes(int page) {
    // The colours run from 1 at column 2 to 254 at column 255, then start again at 0.
    for (int x = 2; x < page_width; ++x)
        boxfill(x, 0, 1, page_height, (x - 1) % 255, page);
}

void pageviewer(int page) {
    // The captions go on a copy, so looking at a page does not alter it; what show_page held is
    // lost.
    pagecopy(page, show_page);
    const std::string name = page == draw_page ? "drawing page" : numbertextplain(page);
    textoutlined("Screen Page: " + name, 0, 0, ui_colors[ui::heading], show_page);
    textoutlined("B:blank, W:whiteout, N:Nukepicstuf", 0, 190, ui_colors[ui::heading], show_page);
    pageshow(show_page);

    const int choice = keywaitnew();
    if (choice == key::b)
        pageclear(page);
    else if (choice == key::w)
        page_buffers[page].fill(whiteout_colour);
    else if (choice == key::n)
        fill_with_stripes(page);
    keyclear(choice);
}

void view_on_key(int scancode, int page) {
    if (!key_pressed(scancode))
        return;
    keyclear(scancode);
    pageviewer(page);
}

} // namespace

void pageviewerkeys() {
    if (!key_down(key::scroll_lock))
        return;
    // Scroll Lock is used up here even when neither digit goes with it.
    keyclear(key::scroll_lock);
    view_on_key(key::digit_2, 2);
    view_on_key(key::digit_3, 3);
}
