// Drawing frames into pages: the inner loop of every map and battle frame.
#include "engine/debug_log.h"
#include "engine/pages.h"
#include "engine/sprites.h"

#include <algorithm>
#include <cstring>

namespace {

// The pixels to draw, row by row. Without a mask all of them are drawn.
struct Picture {
    // Both pointers look into the frame's own vectors, so a Picture is good only while that frame
    // lives and its buffers are not resized.
    const std::uint8_t* image;
    const std::uint8_t* mask;
    int width, height;
};

// The part of a picture's extent along one axis that can be seen.
struct VisibleRange {
    int start = 0; // on the page
    int length = 0;
    std::int64_t skipped = 0; // screen pixels cut off before the start
};

// Cuts the extent to the clip bounds, which are inclusive, and to the page. A picture 32 wide at
// -5, with bounds 0 to 319 and limit 320, gives start 0, length 27, skipped 5. A length of 0 or
// less gives an empty range.
VisibleRange visible_range(std::int64_t start, std::int64_t length, int low, int high, int limit) {
    const std::int64_t first = std::max<std::int64_t>(start, std::max(low, 0));
    const std::int64_t last = std::min<std::int64_t>(start + length - 1, std::min(high, limit - 1));
    if (first > last)
        return {};
    return {static_cast<int>(first), static_cast<int>(last - first + 1), first - start};
}

std::uint8_t screen_colour(std::uint8_t value, const SpritePalette* palette) {
    // The remainder keeps the index inside the 16 entries: value 18 takes entry 2.
    return palette ? (*palette)[value % palette->size()] : value;
}

// A run is some pixels of one row. Its length is fixed so that they can be treated all at once.
constexpr int long_run = 16, short_run = 4;

template <int length>
using Run = std::array<std::uint8_t, length>;

template <int length>
Run<length> run_at(const std::uint8_t* pixels) {
    Run<length> run;
    // memcpy asks for no alignment, and a strip may begin at any pixel.
    std::memcpy(run.data(), pixels, length);
    return run;
}

// Reads the target first and writes the whole run back, so hidden pixels are rewritten with the
// value they had.
template <int length>
void blend_run(std::uint8_t* target, const std::uint8_t* image, const std::uint8_t* mask) {
    const Run<length> above = run_at<length>(image), hidden = run_at<length>(mask);
    Run<length> result = run_at<length>(target);
    for (int i = 0; i < length; ++i) {
        // Any mask value but mask_opaque hides the pixel. The result is all ones or all zeros, so
        // the next line picks either byte without a branch.
        const std::uint8_t shown = hidden[i] == mask_opaque ? UINT8_MAX : 0;
        result[i] = (above[i] & shown) | (result[i] & ~shown);
    }
    std::memcpy(target, result.data(), length);
}

// Most short runs are wholly opaque or wholly transparent, which one test of the mask tells.
template <int length>
void recolour_run(std::uint8_t* target, const std::uint8_t* image, const std::uint8_t* mask,
                  const SpritePalette* palette) {
    // Must start at 0: a run of one pixel fills a single byte, and the others have to read as
    // opaque for the test below.
    std::uint32_t hidden = 0;
    static_assert(length <= sizeof hidden);
    std::memcpy(&hidden, mask, length);
    if (hidden == 0) {
        for (int i = 0; i < length; ++i)
            target[i] = screen_colour(image[i], palette);
    } else if (hidden != UINT32_MAX) {
        // Mixed runs come here, and so does a single hidden pixel, as one byte of 255 does not
        // make UINT32_MAX. The mask is therefore tested again for each pixel.
        for (int i = 0; i < length; ++i) {
            if (mask[i] == mask_opaque)
                target[i] = screen_colour(image[i], palette);
        }
    }
}

// Draws upright strips, one run wide, while they fit, and takes them off `columns`.
template <int width>
void draw_strips(Picture picture, const SpritePalette* palette, VisibleRange& columns,
                 VisibleRange rows, Page& page) {
    // `columns` is a reference, so the next, narrower call goes on where this one stopped. `rows`
    // is a copy, since every strip covers the same rows.
    for (; columns.length >= width; columns.length -= width) {
        const auto for_each_run = [&](auto draw) {
            std::uint8_t* strip = &page[rows.start * page_width + columns.start];
            // Index of the strip's first visible pixel in the picture. Skipped screen pixels equal
            // picture pixels only at scale 1.
            std::ptrdiff_t at = rows.skipped * picture.width + columns.skipped;
            for (std::ptrdiff_t row = 0; row < rows.length; ++row, at += picture.width)
                draw(strip + row * page_width, at);
        };
        if (!picture.mask)
            for_each_run([&](std::uint8_t* target, std::ptrdiff_t at) {
                // The palette is not looked at here; draw_picture sends a picture with a palette
                // but no mask to draw_scaled instead.
                std::memcpy(target, picture.image + at, width);
            });
        else if (!palette)
            for_each_run([&](std::uint8_t* target, std::ptrdiff_t at) {
                blend_run<width>(target, picture.image + at, picture.mask + at);
            });
        else if constexpr (width <= short_run)
            for_each_run([&](std::uint8_t* target, std::ptrdiff_t at) {
                // Only compiled for short widths, because recolour_run holds its mask in 32 bits.
                recolour_run<width>(target, picture.image + at, picture.mask + at, palette);
            });
        // Page column and picture column must advance together, or the next strip would show the
        // wrong part.
        columns.start += width;
        columns.skipped += width;
    }
}

void draw_unscaled(const Picture& picture, const SpritePalette* palette, VisibleRange columns,
                   VisibleRange rows, Page& page) {
    // With a palette, long strips would draw nothing and still use up their columns, so they are
    // left out. Without one, 39 columns become two strips of 16, one of 4 and three of 1.
    if (!palette)
        draw_strips<long_run>(picture, palette, columns, rows, page);
    draw_strips<short_run>(picture, palette, columns, rows, page);
    draw_strips<1>(picture, palette, columns, rows, page);
}

void draw_scaled(const Picture& picture, const SpritePalette* palette, int scale,
                 VisibleRange columns, VisibleRange rows, Page& page) {
    for (int row = 0; row < rows.length; ++row) {
        std::uint8_t* target = &page[(rows.start + row) * page_width + columns.start];
        // Dividing after adding the skipped pixels keeps the enlarged pixels whole at a clipped
        // edge: at scale 3 with 4 pixels cut off, the first columns drawn show picture columns 1,
        // 1, 2.
        const std::int64_t row_start = (rows.skipped + row) / scale * picture.width;
        for (int column = 0; column < columns.length; ++column) {
            const std::int64_t at = row_start + (columns.skipped + column) / scale;
            if (!picture.mask || picture.mask[at] == mask_opaque)
                target[column] = screen_colour(picture.image[at], palette);
        }
    }
}

void draw_picture(const Picture& picture, const SpritePalette* palette, int x, int y, int scale,
                  int page) {
    if (page == -1)
        page = work_page;
    // The page becomes work_page even if the picture turns out to be wholly clipped.
    work_page = page;

    // Widened to 64 bits before multiplying, so a large scale cannot overflow.
    const VisibleRange columns = visible_range(x, std::int64_t{picture.width} * scale,
                                               clip_rect.left, clip_rect.right, page_width);
    const VisibleRange rows = visible_range(y, std::int64_t{picture.height} * scale, clip_rect.top,
                                            clip_rect.bottom, page_height);
    // Also stops the empty Picture from rows_of, whose image is null, and a scale of 0 or less,
    // before draw_scaled divides by it.
    if (columns.length == 0 || rows.length == 0)
        return;

    if (scale == 1 && (picture.mask || !palette))
        draw_unscaled(picture, palette, columns, rows, page_buffers[page]);
    else
        draw_scaled(picture, palette, scale, columns, rows, page_buffers[page]);
}

// Empty unless the frame's buffers hold all of these rows.
Picture rows_of(const SpriteFrame& frame, int first_row, int row_count, bool transparent) {
    if (frame.width <= 0 || first_row < 0 || row_count <= 0)
        return {};
    const std::int64_t start = std::int64_t{first_row} * frame.width;
    const std::int64_t end = start + std::int64_t{row_count} * frame.width;
    // Too short an image draws nothing at all, while too short a mask only makes the rows opaque.
    // For width 20, first row 40 and 20 rows, start is 800 and end 1200.
    if (end > std::ssize(frame.image))
        return {};
    const bool masked = transparent && end <= std::ssize(frame.mask);
    return {&frame.image[start], masked ? &frame.mask[start] : nullptr, frame.width, row_count};
}

} // namespace

void framedraw(const SpriteFrame* frame, const SpritePalette* palette, int x, int y, int scale,
               bool transparent, int page) {
    if (scale == 0 || scale == 1)
        framedrawscaled(frame, palette, x, y, 1, transparent || palette, page);
    else
        framedrawscaled(frame, palette, x, y, scale, transparent, page);
}

void framedrawscaled(const SpriteFrame* frame, const SpritePalette* palette, int x, int y,
                     int scale, bool transparent, int page) {
    if (!frame) {
        debuglogwrite("trying to draw null sprite");
        // Returns before draw_picture, so work_page stays as it was.
        return;
    }
    draw_picture(rows_of(*frame, 0, frame->height, transparent), palette, x, y, scale, page);
}

void framedrawrows(const SpriteFrame& frame, int first_row, int row_count, int x, int y,
                   bool transparent, int page) {
    // Going through rows_of, a band that reaches past the frame's last row is dropped whole, not
    // cut short.
    draw_picture(rows_of(frame, first_row, row_count, transparent), nullptr, x, y, 1, page);
}
