// The display backend: scales a page into the window, with an optional border and smoothing, and
// gives the pointer in page coordinates.
#pragma once

#include "engine/pages.h"
#include "engine/video.h"
#include "platform/input.h"

#include <string>
#include <string_view>

struct DisplaySettings {
    bool open = false; // from then on, only `windowed` can change
    bool windowed = true;
    int zoom = 2;
    int depth = 8; // 24 and 32 are true colour
    bool border = false;
    bool smooth = false;
    int window_width = 640, window_height = 400;
    int border_offset = 0; // window lines above the page
};
inline DisplaySettings display_settings;

// The names are "zoom", "depth", "border" and "smooth". False once the window is open.
bool displayoptionset(std::string_view name, int value);
std::string displayoptionhelp();

// Both end the program with a message and exit code 1 when there is no display.
void displayrequire();
void displayopen();
// The window stays until the process ends, so that it does not flicker between two games.
inline void displayclose() {}

void displaypresent(const Page& page);
// Seen at once at depth 8, otherwise with the next page.
void displaypaletteset(const Palette& palette);
// The backend takes no screenshots of its own; pagesavebmp writes them.
inline bool displayscreenshot(const std::string& /*file*/, const Palette& /*palette*/) {
    return false;
}

void displaywindowedset(bool windowed);
void displaywindowedflip();
void displaytitleset(const std::string& title);
void displayeventpump();

// See platform::read_keys.
platform::KeySet displaykeyscan(const platform::KeySet& held_back);

void displaycursorhide();
platform::Pointer displaymouseread();
void displaymousemove(int x, int y);
// The pointer is never trapped; mouseread clamps what it reports instead.
inline void displaymouseconfine(int /*x_min*/, int /*x_max*/, int /*y_min*/, int /*y_max*/) {}
inline bool displaymousemissing() {
    return false;
}
