/*
 * Turns a page of palette indices into the picture that the window shows, and window positions of
 * the pointer back into page positions. The shared display_settings steer all of it: each option
 * recomputes the window's size, and once the window is open displayoptionset refuses further
 * changes. displaypresent chooses between three paths by depth, zoom and border, and the scaled
 * ones place the page border_offset lines down. The pointer functions undo the same zoom and
 * offset, so a change to the layout has to be made in both places.
 */
#include "engine/display.h"

#include "platform/process.h"
#include "platform/window.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

constexpr std::uint32_t opaque = 0xFF000000;
constexpr int border_lines = 10; // of the page, above and below it
constexpr int smallest_true_colour_height = 240;

// Filled at every depth. displaypresent looks colours up here in true colour, while at depth 8 the
// window is given the table and the pixels stay indices.
Palette display_palette32{};

bool true_colour() {
    return display_settings.depth != 8;
}

// Zoom and depth can overrule the border option, which is overwritten here. For a page of 320 by
// 200, zoom 2 with a border gives an offset of 20 and a window of 640 by 440.
void compute_window_size() {
    DisplaySettings& settings = display_settings;
    const bool padded = settings.zoom == 1 && true_colour();
    if (padded)
        settings.border = true;
    if (settings.zoom == 3)
        settings.border = false;
    settings.border_offset = settings.border ? border_lines * settings.zoom : 0;
    settings.window_width = page_width * settings.zoom;
    settings.window_height = padded ? smallest_true_colour_height
                                    : page_height * settings.zoom + 2 * settings.border_offset;
}

[[noreturn]] void exit_without_display() {
    platform::print_error_line("VELDRAKE: no display could be opened.");
    platform::exit_process(1);
}

void displaymodeset() {
    if (!platform::set_window_mode({display_settings.window_width, display_settings.window_height,
                                    !display_settings.windowed}))
        exit_without_display();
}

// Each row is built once and then copied for its repeats.
template <typename Pixel, typename Colour>
void scale(const Page& page, Pixel* image, int zoom, Colour colour_of) {
    const int width = page_width * zoom;
    for (int y = 0; y < page_height; ++y) {
        // image moves on with every write, so row has to remember where the first copy began. At
        // zoom 3 each pixel is written three times across, and the finished row is then copied
        // twice.
        const Pixel* row = image;
        for (int x = 0; x < page_width; ++x)
            image = std::fill_n(image, zoom, colour_of(page[y * page_width + x]));
        for (int repeat = 1; repeat < zoom; ++repeat)
            image = std::copy_n(row, width, image);
    }
}

// A pixel between two equal diagonal neighbours takes their colour. It works in place, so a
// changed row affects the next.
template <typename Pixel>
void smooth(Pixel* image, int zoom) {
    const int width = page_width * zoom;
    // At zoom 2 only the odd rows change, and they read only even ones, so no change carries over
    // there; at zoom 3 it does. The outermost rows and columns are skipped because they lack a
    // diagonal neighbour.
    for (int y = 1; y < page_height * zoom - 1; y += zoom == 2 ? 2 : 1) {
        Pixel* row = image + y * width;
        const Pixel* above = row - width;
        const Pixel* below = row + width;
        for (int x = 1; x < width - 1; ++x) {
            // Where both diagonals match, this one wins.
            if (above[x + 1] == below[x - 1])
                row[x] = above[x + 1];
            else if (above[x - 1] == below[x + 1])
                row[x] = above[x - 1];
        }
    }
}

template <typename Pixel, typename Colour>
void present_scaled(const Page& page, Colour colour_of) {
    const DisplaySettings& settings = display_settings;
    // Static, so the memory is reused from one page to the next. New elements start at 0 and only
    // the page's area is written after that, which is what fills the border lines.
    static std::vector<Pixel> picture;
    picture.resize(settings.window_width * settings.window_height);
    Pixel* image = picture.data() + settings.border_offset * settings.window_width;
    scale(page, image, settings.zoom, colour_of);
    if (settings.smooth && settings.zoom > 1)
        smooth(image, settings.zoom);
    platform::show_picture(std::span<const Pixel>(picture));
}

} // namespace

bool displayoptionset(std::string_view name, int value) {
    if (display_settings.open)
        return false;
    // Other values fall back to the default: zoom 5 becomes 2, depth 16 becomes 8. An unknown name
    // changes nothing but still returns true.
    if (name == "zoom")
        display_settings.zoom = value == 1 || value == 3 ? value : 2;
    else if (name == "depth")
        display_settings.depth = value == 24 || value == 32 ? value : 8;
    else if (name == "border")
        display_settings.border = value == 1;
    else if (name == "smooth")
        display_settings.smooth = value == 1;
    compute_window_size();
    return true;
}

std::string displayoptionhelp() {
    return "-z -zoom [1|2|3]    Scale screen to 1x 2x or 3x normal size (2x default)\r\n"
           "-b -border [0|1]    Add a letterbox border (default off)\r\n"
           "-d -depth [8|24|32] Set color bit-depth (default 8-bit)\r\n"
           "-s -smooth          Enable smoothing filter for zoom modes (default off)";
}

void displayrequire() {
    if (platform::find_display() == platform::Display::none)
        exit_without_display();
}

void displayopen() {
    if (!display_settings.open)
        displaymodeset();
    // Reached only with a mode set, because displaymodeset does not return after a failure.
    display_settings.open = true;
}

void displaypresent(const Page& page) {
    if (true_colour())
        present_scaled<std::uint32_t>(page, [](int index) { return display_palette32[index]; });
    else if (display_settings.zoom > 1 || display_settings.border)
        present_scaled<std::uint8_t>(page, [](std::uint8_t index) { return index; });
    else
        platform::show_picture(page);
}

void displaypaletteset(const Palette& palette) {
    for (int index = 0; index < palette_size; ++index)
        display_palette32[index] = palette[index] | opaque;
    if (!true_colour())
        platform::set_window_palette(display_palette32);
}

void displaywindowedset(bool windowed) {
    if (windowed == display_settings.windowed)
        return;
    // Before the window is open this is only recorded, for displayopen to use. Afterwards the mode
    // is set again, and a failure ends the program.
    display_settings.windowed = windowed;
    if (display_settings.open)
        displaymodeset();
}

void displaywindowedflip() {
    displaywindowedset(!display_settings.windowed);
}

void displaytitleset(const std::string& title) {
    platform::set_window_title(title);
}

void displayeventpump() {
    platform::pump_events();
}

platform::KeySet displaykeyscan(const platform::KeySet& held_back) {
    return platform::read_keys(held_back);
}

void displaycursorhide() {
    platform::hide_pointer();
    platform::move_pointer(0, 0);
}

platform::Pointer displaymouseread() {
    platform::Pointer pointer = platform::read_pointer();
    pointer.x /= display_settings.zoom;
    pointer.y = (pointer.y - display_settings.border_offset) / display_settings.zoom;
    return pointer;
}

// Goes to the first window pixel of the enlarged page pixel, so displaymouseread gives the same x
// and y back.
void displaymousemove(int x, int y) {
    platform::move_pointer(x * display_settings.zoom,
                           y * display_settings.zoom + display_settings.border_offset);
}
