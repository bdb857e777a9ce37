/*
 * Runs the frame loop that the screens share. Each frame polls the keys, lets the screen's input
 * step decide whether to stay, then draws on the hidden page and flips it into view. run_screen
 * refills the hidden page from a saved background after each flip, while run_overlay leaves the
 * pages as they are. The loops share screen_frame, so a nested one restores the outer count unless
 * it continues it.
 */
#include "menus/screen_loop.h"

#include "engine/controls.h"
#include "engine/keys.h"
#include "engine/pacing.h"
#include "engine/video.h"
#include "gamedata/palettes.h"
#include "gamedata/play_state.h"
#include "rules/play_time.h"

namespace {

// False once the screen has been left.
bool run_frame(const Screen& screen, const Page* background) {
    setwait(frame_ms);
    keypoll();
    ++screen_frame;
    if (screen.counts_play_time)
        tick_playtime();
    controlsread();
    // Leaving skips the draw and the flip, which is why the last frame stays on show.
    if (screen.input() == Next::leave)
        return false;

    screen.draw();
    pageflip();
    if (background)
        pagefromarray(*background, draw_page);
    screen.after_frame();
    dowait();
    return true;
}

void run_frames(const Screen& screen, const Page* background) {
    const int outer_frame = screen_frame;
    if (!screen.continues_frames)
        screen_frame = 0;
    keypoll();
    while (run_frame(screen, background)) {
    }
    if (!screen.continues_frames)
        screen_frame = outer_frame;
}

std::vector<int> steps_pressed(int backward, int forward) {
    std::vector<int> steps;
    if (control_pressed(backward))
        steps.push_back(-1);
    if (control_pressed(forward))
        steps.push_back(1);
    return steps;
}

} // namespace

void run_screen(const Screen& screen, Page background) {
    pagefromarray(background, draw_page);
    run_frames(screen, &background);
}

void run_overlay(const Screen& screen) {
    run_frames(screen, nullptr);
}

// needf counts down to the fade: a value of 3 lets two calls pass and fades in on the third.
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

std::vector<int> vertical_steps() {
    return steps_pressed(control::up, control::down);
}

std::vector<int> horizontal_steps() {
    return steps_pressed(control::left, control::right);
}

void drop_pending_input() {
    keypoll();
    controlsclear();
}
