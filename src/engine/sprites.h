// Sprite frames and their 16-colour palettes, and drawing them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

constexpr std::uint8_t mask_opaque = 0;
constexpr std::uint8_t mask_transparent = 255;

struct SpriteFrame {
    int width = 0, height = 0;
    std::vector<std::uint8_t> image; // row by row
    std::vector<std::uint8_t> mask;  // non-zero is transparent; empty when all is opaque
};

// The screen colour of each of a sprite's 16 colours.
using SpritePalette = std::array<std::uint8_t, 16>;

// Both clip to clip_rect. Page -1 means work_page. A missing frame is logged; without a palette
// the image holds screen colours. At scale 1 (or 0), framedraw with a palette is always
// transparent.
void framedraw(const SpriteFrame* frame, const SpritePalette* palette, int x, int y, int scale,
               bool transparent, int page);
void framedrawscaled(const SpriteFrame* frame, const SpritePalette* palette, int x, int y,
                     int scale, bool transparent, int page);

// A band of a frame's rows as a picture of its own, unscaled and without a palette.
void framedrawrows(const SpriteFrame& frame, int first_row, int row_count, int x, int y,
                   bool transparent, int page);

// Colour 0 throughout, without a mask. A size that no picture can have gives an empty frame.
SpriteFrame framecreate(int width, int height);
// Gives the frame a mask that makes colour 0 transparent.
void framemaskzero(SpriteFrame& frame);

SpriteFrame frameduplicate(const SpriteFrame& frame, bool blank);
void frameclear(SpriteFrame& frame);
SpriteFrame framecapture(int page, int x, int y, int width, int height, bool with_mask);

// These take a frame and give it back changed: move it in to work in place.
SpriteFrame frameflipx(SpriteFrame frame);
SpriteFrame frameflipy(SpriteFrame frame);
SpriteFrame framedissolve(SpriteFrame frame, int total_ticks, int tick, int style);

namespace dissolve_style {
constexpr int scatter = 0;
constexpr int checkerboard = 1;
constexpr int diagonal = 2;
constexpr int sink = 3;
} // namespace dissolve_style
