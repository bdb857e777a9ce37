// The window of the scripted machine.
#include "platform/window.h"

#include "platform/scripted/machine.h"

#include <algorithm>
#include <utility>

namespace platform {

using scripted::machine;

Display find_display() {
    return machine.display;
}

// Without a display the mode is not recorded, and the result is true only if an earlier call
// recorded one.
bool set_window_mode(const WindowMode& mode) {
    if (machine.display != Display::none)
        machine.window = mode;
    return machine.window.has_value();
}

void set_window_title(const std::string& title) {
    machine.title = title;
}

void show_picture(std::span<const std::uint8_t> pixels) {
    // The pixels are copied, so the caller may reuse its buffer at once.
    machine.picture.assign(pixels.data(), pixels.data() + pixels.size());
    ++machine.pictures_shown;
}

void show_picture(std::span<const std::uint32_t> pixels) {
    machine.true_colour.assign(pixels.data(), pixels.data() + pixels.size());
    ++machine.pictures_shown;
}

void set_window_palette(std::span<const std::uint32_t, 256> colours) {
    std::copy(colours.begin(), colours.end(), machine.palette.begin());
    ++machine.palettes_set;
}

void hide_pointer() {}

void move_pointer(int x, int y) {
    // The new position comes back as input, as though the mouse itself had been moved there.
    report_position(x, y);
}

void pump_events() {}

bool poll_window() {
    // Counted before the hook, which thus sees 1 during the first poll.
    ++machine.polls;
    if (machine.on_poll)
        machine.on_poll();
    // Read after the hook, so a close requested in on_poll is returned by this very poll, then
    // cleared so that it is reported once.
    return std::exchange(machine.close_requested, false);
}

} // namespace platform
