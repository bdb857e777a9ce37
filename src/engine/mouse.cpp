/*
 * Reads the pointer in page coordinates and collects the clicks that fall between two reads. Both
 * mouseread and mousesample latch new presses into shared state; mouseread then hands them over
 * and clears them, under the lock that mousesample expects its caller to hold.
 */
#include "engine/mouse.h"

#include "engine/display.h"
#include "engine/numbers.h"
#include "platform/sampler.h"

#include <utility>

namespace {

struct MouseRect {
    int x_min = 0, x_max = page_width - 1, y_min = 0, y_max = page_height - 1;
};
MouseRect mouse_rect;

// Shared with the keyboard thread, under input_lock.
int mouse_clicks = 0;
int mouse_buttons_last = 0;

platform::Pointer read_and_latch_clicks() {
    const platform::Pointer pointer = displaymouseread();
    // Adds only the buttons that have gone down since the last look: with 1 held then and 3 now it
    // adds 2, and holding on adds nothing.
    mouse_clicks |= pointer.buttons & ~mouse_buttons_last;
    mouse_buttons_last = pointer.buttons;
    return pointer;
}

} // namespace

int mouseread(MouseState& mouse) {
    const std::scoped_lock lock(platform::input_lock);
    const platform::Pointer pointer = read_and_latch_clicks();
    // A script may give the rectangle inside out; its lower bounds then win.
    mouse.x = maxvalue(mouse_rect.x_min, minvalue(pointer.x, mouse_rect.x_max));
    mouse.y = maxvalue(mouse_rect.y_min, minvalue(pointer.y, mouse_rect.y_max));
    mouse.clicks = std::exchange(mouse_clicks, 0);
    mouse.buttons = pointer.buttons | mouse.clicks;
    return mouse.clicks;
}

void mousemove(int x, int y) {
    displaymousemove(x, y);
}

void mouserectset(int x_min, int x_max, int y_min, int y_max) {
    mouse_rect = {x_min, x_max, y_min, y_max};
    displaymouseconfine(x_min, x_max, y_min, y_max);
}

bool mousepresent() {
    return !displaymousemissing();
}

void mousesample() {
    read_and_latch_clicks();
}

void mouseforgetclicks() {
    mouse_clicks = 0;
    // With no button remembered, one that is still down counts as a new click at the next look.
    mouse_buttons_last = 0;
}
