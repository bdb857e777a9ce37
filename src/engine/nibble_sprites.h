// 4-bit sprites kept as they are stored: in a word array (width, height, then four pixels to an
// element, going down each column) or as a raw run of bytes in a page. Their palette is 16 bytes
// of a word array, from a byte offset.
#pragma once

#include <span>

void nibspritedraw(std::span<const int> sprite, int index, std::span<const int> palettes,
                   int palette_offset, int x, int y, int page, bool transparent = true);
void nibspritedrawmirror(std::span<const int> sprite, int index, std::span<const int> palettes,
                         int palette_offset, int x, int y, int page, bool transparent = true);
void nibspritedraw2x(std::span<const int> sprite, std::span<const int> palettes, int palette_offset,
                     int x, int y, int page, bool transparent = true);
void nibspritedraw4x(std::span<const int> sprite, std::span<const int> palettes, int palette_offset,
                     int x, int y, int page, bool transparent = true);

// The run starts at byte y * 320 + x of the page; x may exceed a row.
void nibspritefrompage(std::span<int> sprite, int index, int x, int y, int width, int height,
                       int page);
void nibspritetopage(std::span<const int> sprite, int index, int x, int y, int page);

void nibspritecapture(std::span<int> sprite, int index, int x, int y, int width, int height,
                      int page);
void nibspriteswapbytes(std::span<int> sprite, int width, int height);
