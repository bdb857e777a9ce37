// Getting pages onto the screen: opening video, presenting, the screen palette and its fades.
#pragma once

#include <array>
#include <cstdint>

constexpr int palette_size = 256;

// A colour is 0x00RRGGBB. The top byte is ignored, but scripts can store and read it.
using Palette = std::array<std::uint32_t, palette_size>;

constexpr std::uint32_t rgb(int red, int green, int blue) {
    return static_cast<std::uint32_t>(red << 16 | green << 8 | blue);
}

constexpr int red_of(std::uint32_t colour) {
    return static_cast<int>(colour >> 16 & 0xFF);
}

constexpr int green_of(std::uint32_t colour) {
    return static_cast<int>(colour >> 8 & 0xFF);
}

constexpr int blue_of(std::uint32_t colour) {
    return static_cast<int>(colour & 0xFF);
}

inline Palette screen_palette{};
inline bool palette_dirty = false; // screen_palette has not reached the display yet

// Clears the pages, opens the window and starts the keyboard thread.
void videoopen();
void videoclose();

int pageshow(int page);
// Exchanges draw_page and show_page and presents the frame just drawn.
void pageflip();

// Takes effect with the next presented page.
void paletteset(const Palette& palette);

// A fade always takes 32 steps.
constexpr int fade_step_ms = 15;
void palettefadecolour(int red, int green, int blue);
void palettefadepalette(const Palette& target);
