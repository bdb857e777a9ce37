#include "menus/screen_loop.h"

#include "engine/controls.h"
#include "engine/keys.h"
#include "engine/pacing.h"
#include "engine/video.h"
#include "gamedata/palettes.h"
#include "gamedata/play_state.h"
#include "rules/play_time.h"

#include <utility>
#include <vector>

namespace {

// False once the screen has been left.
bool run_frame(const Screen& screen, const Page& background) {
    pagefromarray(background, draw_page);
    setwait(frame_ms);
    keypoll();
    ++screen_frame;
    if (screen.counts_play_time)
        tick_playtime();
    controlsread();
    if (screen.input() == Next::leave)
        return false;

    screen.draw();
    pageflip();
    screen.after_frame();
    dowait();
    return true;
}

int press_between(int less, int more) {
    return (control_pressed(more) ? 1 : 0) - (control_pressed(less) ? 1 : 0);
}

} // namespace

void run_screen(const Screen& screen, const Page& background) {
    // The background is usually one of the pages that are about to be drawn on.
    enum { own_background, hidden, shown };
    const std::vector<Page> kept{background, page_buffers[draw_page], page_buffers[show_page]};
    const int outer_frame = std::exchange(screen_frame, 0);

    keypoll();
    while (run_frame(screen, kept[own_background])) {
    }

    screen_frame = outer_frame;
    pagefromarray(kept[hidden], draw_page);
    pagefromarray(kept[shown], show_page);
}

void serve_fade_request() {
    if (needf == 1) {
        needf = 0;
        fadescreenin();
        keypoll();
    } else if (needf > 1) {
        --needf;
    }
}

void show_hidden_page() {
    pagecopy(draw_page, show_page);
    pageshow(show_page);
}

int vertical_press() {
    return press_between(control::up, control::down);
}

int horizontal_press() {
    return press_between(control::left, control::right);
}

void drop_pending_input() {
    keypoll();
    controlsclear();
}
