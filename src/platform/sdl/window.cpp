/*
 * Keeps one SDL window showing a picture of fixed logical size, and passes SDL's events on as
 * input reports. Pictures of palette indexes are turned into colours in the same buffer that
 * true-colour pictures fill, and repaint sends that buffer through the texture to the screen. The
 * mode has to be set before pictures are shown, since it sizes the buffer that they are checked
 * against. Events flow from pump_events through handle_event, which also repaints, or notes a
 * close request for poll_window to hand out.
 */
#include "platform/window.h"

#include "platform/input.h"
#include "platform/sdl/keyboard.h"
#include "platform/sdl/signals.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr const char* default_title = "VELDRAKE";

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
WindowMode window_mode;
bool stretched = false; // by enter_fullscreen
std::string window_title = default_title;

std::array<std::uint32_t, 256> palette{};
std::vector<std::uint8_t> indexes; // of the picture; empty when it came in true colour
std::vector<std::uint32_t> picture;

// The held buttons as a mask of mouse_button bits, kept here because SDL's events tell of one
// button at a time.
int buttons_down = 0;
bool close_requested = false;

Display connect_to_display() {
    // SDL installs its own handlers for these signals only where the default action is still in
    // place, so ours have to be there before SDL starts.
    catch_end_signals();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Display::none;
    // An input method would swallow keys to compose text with them.
    SDL_StopTextInput();

    // Without a display SDL falls back to one of these and reports success.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy" && driver != "evdev")
        return Display::visible;
    // These drivers count as invisible only when the environment names a driver: with
    // SDL_VIDEODRIVER set to dummy the result is invisible, with it unset none.
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    return wanted && *wanted != '\0' ? Display::invisible : Display::none;
}

// The window stays hidden at first, as choosing a renderer may replace it.
bool create_window(int width, int height) {
    window = SDL_CreateWindow(window_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              width, height, SDL_WINDOW_HIDDEN);
    if (window)
        renderer = SDL_CreateRenderer(window, -1, 0);
    return renderer != nullptr;
}

bool resize_picture(int width, int height) {
    if (texture)
        SDL_DestroyTexture(texture);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                width, height);
    // Indexes of the old size would no longer match the new buffer, and the next palette change
    // would write them into it.
    indexes.clear();
    picture.assign(static_cast<std::size_t>(width) * height, 0);
    SDL_SetWindowSize(window, width, height);
    // This also makes SDL give mouse positions in the picture's pixels.
    SDL_RenderSetLogicalSize(renderer, width, height);
    return texture != nullptr;
}

// Only a window manager would resize the window for full screen. A window without a title bar may
// have none, so it covers the screen by itself.
void enter_fullscreen() {
    int title_bar = 0;
    SDL_Rect screen;
    // The display's bounds are asked for last, so screen is filled in whenever stretched comes out
    // true.
    stretched = SDL_GetWindowBordersSize(window, &title_bar, nullptr, nullptr, nullptr) == 0 &&
                title_bar == 0 &&
                SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) == 0;
    if (stretched) {
        SDL_SetWindowSize(window, screen.w, screen.h);
        SDL_SetWindowPosition(window, screen.x, screen.y);
    }
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void leave_fullscreen() {
    SDL_SetWindowFullscreen(window, 0);
    // window_mode already holds the new mode here, so the window returns to the size now wanted,
    // not to the one it had before full screen.
    if (stretched) {
        SDL_SetWindowSize(window, window_mode.width, window_mode.height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

void repaint() {
    if (!texture)
        return;
    // SDL wants the length of a row in bytes: a picture 320 pixels wide has rows of 1280.
    SDL_UpdateTexture(texture, nullptr, picture.data(),
                      window_mode.width * static_cast<int>(sizeof picture[0]));
    // Clearing also blanks the bars beside the picture when the window has other proportions.
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

void repaint_indexes() {
    // This relies on picture being at least as long as indexes: show_picture checks the size and
    // resize_picture empties indexes.
    std::transform(indexes.begin(), indexes.end(), picture.begin(),
                   [](std::uint8_t index) { return palette[index]; });
    repaint();
}

void report_motion(int x, int y) {
    // Over the bars beside a scaled picture SDL gives positions outside it. Those are dropped, so
    // the last position reported stands.
    if (x >= 0 && x < window_mode.width && y >= 0 && y < window_mode.height)
        report_position(x, y);
}

void report_button_event(const SDL_MouseButtonEvent& event) {
    // Other buttons become 0, which leaves the mask as it was.
    const int button = event.button == SDL_BUTTON_LEFT     ? mouse_button::left
                       : event.button == SDL_BUTTON_RIGHT  ? mouse_button::right
                       : event.button == SDL_BUTTON_MIDDLE ? mouse_button::middle
                                                           : 0;
    buttons_down = event.state == SDL_PRESSED ? buttons_down | button : buttons_down & ~button;
    // The position goes first, so that the button change is reported with the pointer already
    // where the click happened.
    report_motion(event.x, event.y);
    report_buttons(buttons_down);
}

void handle_event(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        close_requested = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            repaint();
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        report_key_event(event.key);
        break;
    case SDL_MOUSEMOTION:
        report_motion(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        report_button_event(event.button);
        break;
    case SDL_MOUSEWHEEL:
        report_wheel(event.wheel.y);
        break;
    default:
        break;
    }
}

} // namespace

Display find_display() {
    // The static makes the connection happen once; a failure is remembered too and not tried
    // again.
    static const Display display = connect_to_display();
    return display;
}

bool set_window_mode(const WindowMode& mode) {
    if (find_display() == Display::none || (!renderer && !create_window(mode.width, mode.height)))
        return false;
    // The new mode is stored before the steps below because repaint and leave_fullscreen read it.
    // On the first call the old mode is 0 x 0, so a real size always creates the texture.
    const WindowMode old = std::exchange(window_mode, mode);
    if ((mode.width != old.width || mode.height != old.height) &&
        !resize_picture(mode.width, mode.height))
        return false;
    SDL_ShowWindow(window);
    if (mode.fullscreen && !old.fullscreen)
        enter_fullscreen();
    else if (!mode.fullscreen && old.fullscreen)
        leave_fullscreen();
    repaint();
    return true;
}

void set_window_title(const std::string& title) {
    // A game's texts are single bytes, while SDL takes UTF-8.
    char* converted = SDL_iconv_string("UTF-8", "ISO-8859-1", title.c_str(), title.size() + 1);
    // A failed conversion gives null and, like an empty title, leads to the default. The title is
    // stored even without a window, for create_window to use later.
    window_title = converted && *converted != '\0' ? converted : default_title;
    SDL_free(converted);
    if (window)
        SDL_SetWindowTitle(window, window_title.c_str());
}

void show_picture(std::span<const std::uint8_t> pixels) {
    if (pixels.size() != picture.size())
        return;
    indexes.assign(pixels.begin(), pixels.end());
    repaint_indexes();
}

void show_picture(std::span<const std::uint32_t> pixels) {
    if (pixels.size() != picture.size())
        return;
    // With indexes empty, a later palette change leaves the true-colour picture alone.
    indexes.clear();
    picture.assign(pixels.begin(), pixels.end());
    repaint();
}

void set_window_palette(std::span<const std::uint32_t, 256> colours) {
    // The palette is kept even when no indexed picture is showing, and colours the next one.
    std::copy(colours.begin(), colours.end(), palette.begin());
    if (!indexes.empty())
        repaint_indexes();
}

void hide_pointer() {
    SDL_ShowCursor(SDL_DISABLE);
}

void move_pointer(int x, int y) {
    if (!renderer)
        return;
    // Scaling to the window and back rounds down twice, so aim at the far corner of the pixel.
    int window_x = 0, window_y = 0;
    SDL_RenderLogicalToWindow(renderer, static_cast<float>(x) + 0.9F, static_cast<float>(y) + 0.9F,
                              &window_x, &window_y);
    SDL_WarpMouseInWindow(window, window_x, window_y);
    // Reported at once, without waiting for the motion event that SDL may queue for the move.
    report_position(x, y);
}

void pump_events() {
    for (SDL_Event event; window && SDL_PollEvent(&event) != 0;)
        handle_event(event);
}

bool poll_window() {
    pump_events();
    // A close request is handed out once, whereas a signal keeps the answer true on later calls.
    return std::exchange(close_requested, false) || end_signal_received();
}

} // namespace platform
