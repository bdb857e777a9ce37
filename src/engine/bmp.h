// Windows bitmap files: screenshots, and readers for the common depths.
#pragma once

#include "engine/video.h"

#include <span>
#include <string>

struct BmpHeader {
    int bits_per_pixel = 0;
    int width = 0, height = 0;
    int compression = 0;
};

void pagesavebmp(const std::string& file, int page, const Palette& palette);

bool bmpheaderread(const std::string& file, BmpHeader& header);

// An 8-bit image keeps its indexes; a 24-bit one takes the palette's nearest colours.
void bmpload(const Palette& palette, const std::string& file, int page);
void bmpload4bit(const std::string& file, int x, int y, int page);

// A 24-bit picture of 16 x 16 pixels as a palette.
void bmppalettegrid(const std::string& file, Palette& palette);

// The colour table of a 4- or 8-bit image. Both return its bits per pixel, 0 when it is no BMP.
int bmppaletteread(const std::string& file, Palette& palette);
int bmppalettemap(const std::string& file, const Palette& master, std::span<int> words, int offset);

int palettenearest(const Palette& palette, int red, int green, int blue);
