// Pixels, rectangles and interface boxes. Any coordinates are safe. Rectangles are clipped to
// clip_rect; pixels, lines and flood fills only to the page.
#pragma once

void putpixel(int x, int y, int colour, int page);
int readpixel(int x, int y, int page);

void boxfill(int x, int y, int width, int height, int colour, int page);
void boxdither(int x, int y, int width, int height, int colour, int page);
void boxoutline(int x, int y, int width, int height, int colour, int page);
void boxframe(int x, int y, int width, int height, int colour, int thickness, int page);

void linedraw(int x1, int y1, int x2, int y2, int colour, int page);
void floodfill(int x, int y, int colour, int page);

// A box centred on (x, y); with its border it covers one more pixel than its width and height.
void centerbox(int x, int y, int width, int height, int style, int page);
void centerboxdithered(int x, int y, int width, int height, int style, int page);

// A box with its top-left corner at (x, y) and the border inside. Style s of boxstyled has the
// colours of centerbox's style s + 1.
void boxstyled(int x, int y, int width, int height, int style, int page, bool dithered = false);
void boxedged(int x, int y, int width, int height, int fill, int border, int page,
              bool dithered = false);
