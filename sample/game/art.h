// The pixel art in art/*.txt, a character to a pixel as art/palette.txt lists them. A piece is
// "[name]" and its rows, with its frames side by side; "[name] other ABC xyz" is another piece with
// the colours A, B and C changed to x, y and z.
#pragma once

#include "game/sample.h"

namespace sample {

void load_art();

// In colours of the master palette; 0 is clear.
const std::vector<Image>& frames_of(const std::string& piece);
const Image& art(const std::string& piece); // its first frame

int colour(char letter);
// The entry for any other colour, 0xRRGGBB: a close one, else a new one, else the closest.
int mix_colour(std::uint32_t wanted);
std::uint32_t rgb_of(int entry);

Image mirrored(const Image& image);
Image part_of(const Image& image, int left, int top, int width, int height);

// The piece's number as a picture of that kind. It is added at its first use, together with a
// 16-colour palette as its default.
int picture(SpriteKind kind, const std::string& piece);

// The same for the same arguments, but without a pattern; 0..count - 1.
int scatter(int x, int y, int count);

} // namespace sample
