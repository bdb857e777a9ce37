// The frame loop that every full screen runs, and the colours that flash with it.
#pragma once

#include "engine/pages.h"
#include "engine/ui_colors.h"

#include <functional>
#include <vector>

// What a screen's input step asks for.
enum class Next { stay, leave };

struct Screen {
    std::function<Next()> input;
    std::function<void()> draw; // on draw_page
    std::function<void()> after_frame = [] {};
    bool counts_play_time = true;
    // For a question over another screen: it counts on that screen's frames, so the colours that
    // flash go on in step rather than starting again.
    bool continues_frames = false;
};

// Runs frames until the input leaves, each drawn over the background. The last one stays shown.
void run_screen(const Screen& screen, Page background = page_buffers[show_page]);

// For a screen that covers what it drew before. It draws over the two pages as they are and stays
// on both, so a screen that opens straight after it has it in its background.
void run_overlay(const Screen& screen);

// As after_frame, for the screens that can be open while the fade-in of needf is due.
void serve_fade_request();

// Presents the hidden page as it is, for the screens that stand on that one. Within another screen
// it holds that screen's background, or what it has drawn of this frame.
void show_hidden_page();

// The frames of the screen in front; its first is 1.
inline int screen_frame = 0;

// 1 and 0 by turns, starting with 1.
inline int flash() {
    return screen_frame & 1;
}

// Counts at half the pace of the frames, starting with 1.
inline int half_pace_step() {
    return (screen_frame + 1) / 2;
}

// An entry of ui_colors and the one after it, by turns.
inline int flashing(int ui_entry) {
    return ui_colors[ui_entry + flash()];
}

inline int choice_colour(bool selected) {
    return selected ? flashing(ui::selected) : ui_colors[ui::normal];
}

// This frame's presses as steps of -1 and 1. Both can fall in one frame; up or left is then first.
std::vector<int> vertical_steps();
std::vector<int> horizontal_steps();

// After a screen: keeps the key that closed it, and the direction keys, from acting in its caller.
void drop_pending_input();
