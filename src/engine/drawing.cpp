/*
 * Draws pixels, boxes, lines and fills straight into the page buffers. The public functions widen
 * their int coordinates to 64 bits; boxes then pass through clipped, while pixels, lines and fills
 * test each point with on_page, and only then is the buffer indexed. Box styles are looked up in
 * ui_colors and end in the same plain boxes. Whatever is drawn on or read from also becomes
 * work_page, and the page number must be one that page_buffers has.
 */
#include "engine/drawing.h"

#include "engine/debug_log.h"
#include "engine/numbers.h"
#include "engine/pages.h"
#include "engine/text.h"
#include "engine/ui_colors.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Coordinates are 64 bits wide here, so that no sum of a position and a size wraps.
using Coordinate = std::int64_t;

struct Point {
    Coordinate x, y;
};

struct Box {
    Coordinate x, y, width, height;
};

// Sets work_page even if nothing ends up being drawn, and for readpixel too.
Page& page_to_draw_on(int page) {
    work_page = page;
    return page_buffers[page];
}

bool on_page(Point point) {
    return is_index(point.x, page_width) && is_index(point.y, page_height);
}

// Does no check of its own: the point must have passed on_page or come from a clipped box.
std::uint8_t& pixel(Page& pixels, Point point) {
    return pixels[point.y * page_width + point.x];
}

// An x beyond the row goes on in the rows below.
Point carried(int x, int y) {
    // On a page 320 wide, (330, 5) becomes (10, 6). A negative x is not carried and stays off the
    // page. y is widened before the addition, which could overflow an int.
    return x < page_width ? Point{x, y} : Point{x % page_width, Coordinate{y} + x / page_width};
}

// The part inside clip_rect, which may itself reach beyond the page. All 0 when there is none.
Box clipped(Box box) {
    const auto left = std::max<Coordinate>({box.x, clip_rect.left, 0});
    const auto top = std::max<Coordinate>({box.y, clip_rect.top, 0});
    // right and bottom are the last pixels inside, not one past them. A box at x -5 with width 20
    // ends at 14, so on an unrestricted page it is cut to x 0 and width 15. A width or height of 0
    // or less puts the end before the start and so gives the empty box.
    const auto right =
        std::min<Coordinate>({box.x + box.width - 1, clip_rect.right, page_width - 1});
    const auto bottom =
        std::min<Coordinate>({box.y + box.height - 1, clip_rect.bottom, page_height - 1});
    if (left > right || top > bottom)
        return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

void fill_box(Box box, int colour, int page) {
    Page& pixels = page_to_draw_on(page);
    box = clipped(box);
    for (Coordinate y = box.y; y < box.y + box.height; ++y)
        std::fill_n(&pixel(pixels, {box.x, y}), box.width, static_cast<std::uint8_t>(colour));
}

// The pattern hangs on the clipped box's bottom-left corner.
void dither_box(Box box, int colour, int page) {
    Page& pixels = page_to_draw_on(page);
    box = clipped(box);
    for (Coordinate row = 0; row < box.height; ++row) {
        // The bottom row starts at column 1, the one above it at 0, and so on in turn. With a
        // height of 3 the rows start at 1, 0 and 1. The pixels between keep what was on the page.
        for (Coordinate column = (box.height - row) % 2; column < box.width; column += 2)
            pixel(pixels, {box.x + column, box.y + row}) = static_cast<std::uint8_t>(colour);
    }
}

void frame_box(Box box, int colour, int thickness, int page) {
    fill_box({box.x, box.y, box.width, thickness}, colour, page);
    // With a height of 0 this bar would land above the box, at y - thickness; the width test below
    // prevents the same on the left.
    if (box.height > 0)
        fill_box({box.x, box.y + box.height - thickness, box.width, thickness}, colour, page);
    fill_box({box.x, box.y, thickness, box.height}, colour, page);
    if (box.width > 0)
        fill_box({box.x + box.width - thickness, box.y, thickness, box.height}, colour, page);
}

// A style that does not exist has the colours of the nearest that does.
int nearest_style(Coordinate style) {
    return static_cast<int>(std::clamp<Coordinate>(style, 0, box_style::count - 1));
}

// The border runs from x to x + width inclusive, hence the one extra pixel. A box of 300 by 36
// around (160, 100) has its corners at (10, 82) and (310, 118). The fill comes first because the
// top and left borders lie on top of it.
void draw_centred_box(Box box, int style, int page, bool dithered) {
    box.x -= box.width >> 1;
    box.y -= box.height >> 1;
    const int fill = ui_colors[ui::box_fill(nearest_style(style))];
    const int border = ui_colors[ui::box_border(nearest_style(style))];
    (dithered ? dither_box : fill_box)(box, fill, page);
    fill_box({box.x, box.y, box.width, 1}, border, page);
    fill_box({box.x, box.y + box.height, box.width, 1}, border, page);
    fill_box({box.x, box.y, 1, box.height}, border, page);
    // One longer than the left side, to cover the bottom-right corner, which the bottom line stops
    // short of.
    fill_box({box.x + box.width, box.y, 1, box.height + 1}, border, page);
}

// Where a line has got to on its shorter axis after `step` steps along its longer one, when its
// pixels are shared out in runs of equal length.
Coordinate line_drift(Coordinate step, Coordinate long_span, Coordinate short_span) {
    // The step must not be negative. Ends that fit an int make the step at most 2^32 - 1 and the
    // runs at most 2^32, so their product fits 64 unsigned bits but not signed ones. For spans of
    // 9 and 2 there are 3 runs over 10 pixels: steps 0 to 3 give 0, steps 4 to 6 give 1 and steps
    // 7 to 9 give 2.
    const auto runs = static_cast<std::uint64_t>(std::abs(short_span) + 1);
    const auto drift = static_cast<Coordinate>(step * runs / (std::abs(long_span) + 1));
    return short_span < 0 ? -drift : drift;
}

} // namespace

void putpixel(int x, int y, int colour, int page) {
    Page& pixels = page_to_draw_on(page);
    const Point point = carried(x, y);
    if (on_page(point)) {
        pixel(pixels, point) = static_cast<std::uint8_t>(colour);
        return;
    }
    debuglogwrite(concat("attempt to putpixel off-screen ", point.x, ",", point.y, "=", colour,
                         " on page ", page));
}

// Off the page the result is 0, which a caller can't tell from a pixel of colour 0.
int readpixel(int x, int y, int page) {
    Page& pixels = page_to_draw_on(page);
    const Point point = carried(x, y);
    if (on_page(point))
        return pixel(pixels, point);
    debuglogwrite(
        concat("attempt to readpixel off-screen ", point.x, ",", point.y, " on page ", page));
    return 0;
}

void boxfill(int x, int y, int width, int height, int colour, int page) {
    fill_box({x, y, width, height}, colour, page);
}

void boxdither(int x, int y, int width, int height, int colour, int page) {
    dither_box({x, y, width, height}, colour, page);
}

void boxoutline(int x, int y, int width, int height, int colour, int page) {
    // A negative size reaches left or up from the corner given.
    Box box = {x, y, std::abs(Coordinate{width}), std::abs(Coordinate{height})};
    // The corner given stays part of the box: x 10 with width -5 covers 6 to 10. The sizes were
    // widened before abs, since the lowest int has no positive counterpart.
    if (width < 0)
        box.x -= box.width - 1;
    if (height < 0)
        box.y -= box.height - 1;
    // Clipping before framing gives a cut box a closed outline along the clip edge. boxframe
    // frames the whole box instead, so its sides beyond the edge are not seen.
    frame_box(clipped(box), colour, 1, page);
}

void boxframe(int x, int y, int width, int height, int colour, int thickness, int page) {
    frame_box({x, y, width, height}, colour, thickness, page);
}

void linedraw(int x1, int y1, int x2, int y2, int colour, int page) {
    Page& pixels = page_to_draw_on(page);
    Point from = {x1, y1};
    Point to = {x2, y2};
    // Ordering the ends by y makes a line cover the same pixels whichever end is given first, and
    // lets the test for steepness do without abs on the y side.
    if (to.y < from.y)
        std::swap(from, to);

    // A steep line is worked out with its axes exchanged.
    const bool steep = to.y - from.y > std::abs(to.x - from.x);
    const auto turned = [steep](Point point) { return steep ? Point{point.y, point.x} : point; };
    from = turned(from);
    to = turned(to);
    // Cuts the loop to the page, however long the line is. Steps are still counted from the line's
    // true start, so the cut does not shift its pixels. For a steep line this axis holds rows, and
    // on_page drops those past the page's height.
    const Coordinate first = std::max<Coordinate>(std::min(from.x, to.x), 0);
    const Coordinate last = std::min<Coordinate>(std::max(from.x, to.x), page_width - 1);
    for (Coordinate along = first; along <= last; ++along) {
        const Coordinate drift = line_drift(std::abs(along - from.x), to.x - from.x, to.y - from.y);
        const Point point = turned({along, from.y + drift});
        if (on_page(point))
            pixel(pixels, point) = static_cast<std::uint8_t>(colour);
    }
}

void floodfill(int x, int y, int colour, int page) {
    Page& pixels = page_to_draw_on(page);
    const auto new_colour = static_cast<std::uint8_t>(colour);
    // Filling with the colour already there must stop here: a painted pixel would still count as
    // unfilled, and the loop below would not end.
    if (!on_page({x, y}) || pixel(pixels, {x, y}) == new_colour)
        return;
    const std::uint8_t old_colour = pixel(pixels, {x, y});
    const auto unfilled = [&](Point point) {
        return on_page(point) && pixel(pixels, point) == old_colour;
    };

    std::vector<Point> seeds = {{x, y}};
    while (!seeds.empty()) {
        Point point = seeds.back();
        seeds.pop_back();
        // The same pixel, or several of one run, can be waiting as seeds. The first one taken
        // fills the whole run and the rest are dropped here.
        if (!unfilled(point))
            continue;
        // Backs up to the left end of the run, so that the loop below fills it in one pass to the
        // right and queues open pixels above and below.
        while (unfilled({point.x - 1, point.y}))
            --point.x;
        for (; unfilled(point); ++point.x) {
            pixel(pixels, point) = new_colour;
            for (const Point neighbour : {Point{point.x, point.y - 1}, {point.x, point.y + 1}}) {
                if (unfilled(neighbour))
                    seeds.push_back(neighbour);
            }
        }
    }
}

void centerbox(int x, int y, int width, int height, int style, int page) {
    // Only a warning: the box is still drawn, in the nearest style.
    if (!is_index(style, box_style::count))
        debuglogwrite(concat("Warning: invalid box style ", style, " in centerbox"));
    draw_centred_box({x, y, width, height}, style, page, false);
}

void centerboxdithered(int x, int y, int width, int height, int style, int page) {
    draw_centred_box({x, y, width, height}, style, page, true);
}

void boxstyled(int x, int y, int width, int height, int style, int page, bool dithered) {
    // Widened first, so that adding 1 to the largest int does not overflow. The last style and the
    // one before it get the same colours, as the sum is clamped.
    const int colours = nearest_style(Coordinate{style} + 1);
    boxedged(x, y, width, height, ui_colors[ui::box_fill(colours)],
             ui_colors[ui::box_border(colours)], page, dithered);
}

void boxedged(int x, int y, int width, int height, int fill, int border, int page, bool dithered) {
    (dithered ? boxdither : boxfill)(x, y, width, height, fill, page);
    // Must follow the fill, which covers the border's pixels too.
    boxframe(x, y, width, height, border, 1, page);
}
