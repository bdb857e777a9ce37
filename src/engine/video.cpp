/*
 * Puts pages on the display and keeps its palette in step with them. paletteset only marks the new
 * colours as pending, and pageshow sends them just before it presents, so that a picture and its
 * colours change together. The fades send the palette themselves at each step and return only when
 * the last step is done.
 */
#include "engine/video.h"

#include "engine/display.h"
#include "engine/keys.h"
#include "engine/mouse.h"
#include "engine/pacing.h"
#include "engine/pages.h"
#include "engine/stacks.h"

#include <algorithm>
#include <utility>

namespace {

// 32 steps of 8 cover 256, more than the widest distance of 255, so each component arrives
// whatever its start.
constexpr int fade_steps = 32;
constexpr int fade_step_size = 8;
constexpr std::uint32_t unused_byte = 0xFF000000;

void send_palette() {
    displaypaletteset(screen_palette);
    palette_dirty = false;
}

// The last step is shortened to land on the target: 250 moving to 255 gives 255, not 258.
int step_toward(int value, int target) {
    return std::clamp(target, value - fade_step_size, value + fade_step_size);
}

// The top byte stays that of the old colour, since scripts can read it back; the target's is
// dropped.
std::uint32_t colour_step_toward(std::uint32_t colour, std::uint32_t target) {
    return (colour & unused_byte) | rgb(step_toward(red_of(colour), red_of(target)),
                                        step_toward(green_of(colour), green_of(target)),
                                        step_toward(blue_of(colour), blue_of(target)));
}

} // namespace

void videoopen() {
    for (Page& page : page_buffers)
        page.fill(0);
    clip_rect = {};
    displayopen();
    visible_page = 0;
    work_page = 0;
    valuestackrelease();
    keythreadstart();
    displaycursorhide();
    mouserectset(0, page_width - 1, 0, page_height - 1);
}

void videoclose() {
    displayclose();
    keythreadstop();
    valuestackrelease();
}

int pageshow(int page) {
    if (palette_dirty)
        send_palette();
    displaypresent(page_buffers[page]);
    visible_page = page;
    return page;
}

void pageflip() {
    // After the exchange draw_page is the page shown before, so it still holds an older picture.
    std::swap(draw_page, show_page);
    pageshow(show_page);
}

void paletteset(const Palette& palette) {
    screen_palette = palette;
    palette_dirty = true;
}

void palettefadecolour(int red, int green, int blue) {
    const auto component = [](int value) { return std::clamp(value, 0, 255); };
    Palette target;
    target.fill(rgb(component(red), component(green), component(blue)));
    palettefadepalette(target);
}

void palettefadepalette(const Palette& target) {
    if (palette_dirty)
        send_palette();
    for (int step = 0; step < fade_steps; ++step) {
        for (int index = 0; index < palette_size; ++index)
            screen_palette[index] = colour_step_toward(screen_palette[index], target[index]);
        send_palette();
        sleepresponsive(fade_step_ms);
    }
}
