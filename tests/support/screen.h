// Looking at pages: reading the text on them, and saving them as images.
#pragma once

#include "engine/pages.h"
#include "engine/video.h"

#include <optional>
#include <string>
#include <string_view>

struct FoundText {
    int x = 0, y = 0; // of the letters; textoutlined puts those at x + 1, y + 1
    int colour = 0;
};

// The first place, from the top, where the whole text stands in the built-in font and one colour.
std::optional<FoundText> find_text(const Page& page, std::string_view text);

// The page last sent to the window, at depth 8 and without smoothing.
Page shown_page();

// A PPM file. A palette that is all black is replaced by false colours.
void save_image(const std::string& file, const Page& page, const Palette& palette);
