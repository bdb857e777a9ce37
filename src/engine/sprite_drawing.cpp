// Drawing frames into pages: the inner loop of every map and battle frame.
#include "engine/debug_log.h"
#include "engine/pages.h"
#include "engine/sprites.h"

#include <algorithm>
#include <cstring>

namespace {

// Masked rows are drawn in runs of this many pixels.
constexpr int long_run = 16;
constexpr int short_run = sizeof(std::uint32_t);

// The pixels to draw, row by row. Without a mask all of them are drawn.
struct Picture {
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

VisibleRange visible_range(std::int64_t start, std::int64_t length, int low, int high, int limit) {
    const std::int64_t first = std::max<std::int64_t>(start, std::max(low, 0));
    const std::int64_t last = std::min<std::int64_t>(start + length - 1, std::min(high, limit - 1));
    if (first > last)
        return {};
    return {static_cast<int>(first), static_cast<int>(last - first + 1), first - start};
}

std::uint8_t screen_colour(std::uint8_t value, const SpritePalette* palette) {
    return palette ? (*palette)[value % palette->size()] : value;
}

// Working on copies of a fixed size lets the compiler choose for all the pixels at once.
template <int count>
void blend_run(std::uint8_t* target, const std::uint8_t* image, const std::uint8_t* mask) {
    std::array<std::uint8_t, count> above, beneath, hidden;
    std::memcpy(above.data(), image, count);
    std::memcpy(beneath.data(), target, count);
    std::memcpy(hidden.data(), mask, count);
    for (int i = 0; i < count; ++i) {
        const std::uint8_t shown = hidden[i] == mask_opaque ? UINT8_MAX : 0;
        beneath[i] = (above[i] & shown) | (beneath[i] & ~shown);
    }
    std::memcpy(target, beneath.data(), count);
}

void draw_masked_row(std::uint8_t* target, const std::uint8_t* image, const std::uint8_t* mask,
                     int length) {
    int x = 0;
    for (; x + long_run <= length; x += long_run)
        blend_run<long_run>(target + x, image + x, mask + x);
    for (; x + short_run <= length; x += short_run)
        blend_run<short_run>(target + x, image + x, mask + x);
    for (; x < length; ++x)
        blend_run<1>(target + x, image + x, mask + x);
}

// Most short runs are wholly opaque or wholly transparent, which one test of the mask tells.
void draw_recoloured_row(std::uint8_t* target, const std::uint8_t* image, const std::uint8_t* mask,
                         int length, const SpritePalette& palette) {
    const auto draw_run = [&](int start, int count, bool opaque) {
        for (int x = start; x < start + count; ++x) {
            if (opaque || mask[x] == mask_opaque)
                target[x] = screen_colour(image[x], &palette);
        }
    };
    int x = 0;
    for (; x + short_run <= length; x += short_run) {
        std::uint32_t hidden;
        std::memcpy(&hidden, mask + x, short_run);
        if (hidden == 0)
            draw_run(x, short_run, true);
        else if (hidden != UINT32_MAX)
            draw_run(x, short_run, false);
    }
    draw_run(x, length - x, false);
}

void draw_unscaled(Picture picture, const SpritePalette* palette, VisibleRange columns,
                   VisibleRange rows, std::uint8_t* target) {
    std::int64_t at = rows.skipped * picture.width + columns.skipped;
    for (int row = 0; row < rows.length; ++row, at += picture.width) {
        std::uint8_t* line = target + row * page_width;
        if (!picture.mask)
            std::memcpy(line, picture.image + at, columns.length);
        else if (!palette)
            draw_masked_row(line, picture.image + at, picture.mask + at, columns.length);
        else
            draw_recoloured_row(line, picture.image + at, picture.mask + at, columns.length,
                                *palette);
    }
}

void draw_scaled(const Picture& picture, const SpritePalette* palette, int scale,
                 VisibleRange columns, VisibleRange rows, std::uint8_t* target) {
    for (int row = 0; row < rows.length; ++row) {
        const std::int64_t row_start = (rows.skipped + row) / scale * picture.width;
        for (int column = 0; column < columns.length; ++column) {
            const std::int64_t at = row_start + (columns.skipped + column) / scale;
            if (!picture.mask || picture.mask[at] == mask_opaque)
                target[row * page_width + column] = screen_colour(picture.image[at], palette);
        }
    }
}

void draw_picture(const Picture& picture, const SpritePalette* palette, int x, int y, int scale,
                  int page) {
    if (page == -1)
        page = work_page;
    work_page = page;

    const VisibleRange columns = visible_range(x, std::int64_t{picture.width} * scale,
                                               clip_rect.left, clip_rect.right, page_width);
    const VisibleRange rows = visible_range(y, std::int64_t{picture.height} * scale, clip_rect.top,
                                            clip_rect.bottom, page_height);
    if (columns.length == 0 || rows.length == 0)
        return;

    std::uint8_t* target = &page_buffers[page][rows.start * page_width + columns.start];
    if (scale == 1 && (picture.mask || !palette))
        draw_unscaled(picture, palette, columns, rows, target);
    else
        draw_scaled(picture, palette, scale, columns, rows, target);
}

// Empty unless the frame's buffers hold all of these rows.
Picture rows_of(const SpriteFrame& frame, int first_row, int row_count, bool transparent) {
    if (frame.width <= 0 || first_row < 0 || row_count <= 0)
        return {};
    const std::int64_t start = std::int64_t{first_row} * frame.width;
    const std::int64_t end = start + std::int64_t{row_count} * frame.width;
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
        return;
    }
    draw_picture(rows_of(*frame, 0, frame->height, transparent), palette, x, y, scale, page);
}

void framedrawrows(const SpriteFrame& frame, int first_row, int row_count, int x, int y,
                   bool transparent, int page) {
    draw_picture(rows_of(frame, first_row, row_count, transparent), nullptr, x, y, 1, page);
}
