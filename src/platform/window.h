// The program's one window. Only the main thread may call these.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

enum class Display {
    none,
    invisible, // the user asked for a driver that shows nothing and reads no keys
    visible,
};
// Connects to the display on the first call. From then on Ctrl+C and SIGTERM arrive as a close
// request, and end the process by force when that goes unanswered.
Display find_display();

struct WindowMode {
    int width = 0, height = 0;
    bool fullscreen = false; // the picture is scaled up, keeping its proportions
};
// Opens the window, or changes the open one. False when there can be no window.
bool set_window_mode(const WindowMode& mode);
void set_window_title(const std::string& title); // empty for the default title

// A picture is width x height pixels, row by row: palette indexes or 0xFFRRGGBB.
void show_picture(std::span<const std::uint8_t> pixels);
void show_picture(std::span<const std::uint32_t> pixels);
// Recolours a picture of indexes at once.
void set_window_palette(std::span<const std::uint32_t, 256> colours);

void hide_pointer();
void move_pointer(int x, int y);

// Repaints the window where needed and passes keys and mouse on to platform/input.h.
void pump_events();
// The once-a-frame pump_events. True when closing was asked for since the last call.
bool poll_window();

} // namespace platform
