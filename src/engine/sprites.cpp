// Making, mirroring and dissolving frames.
#include "engine/sprites.h"

#include "engine/numbers.h"
#include "engine/pages.h"

#include <algorithm>
#include <random>

namespace {

// 4194304 pixels, such as 2048 by 2048. The limit also lets width * height be worked out in an
// int.
constexpr std::int64_t max_frame_pixels = 1 << 22;

void mirror_rows(std::vector<std::uint8_t>& pixels, int width) {
    // A width of 0 would never advance, hence the first test. An empty mask has no rows and stays
    // empty, and a last row that is too short is left alone.
    for (auto row = pixels.begin(); width > 0 && pixels.end() - row >= width; row += width)
        std::reverse(row, row + width);
}

// The pattern has a generator of its own: every tick repeats and extends it, and the game's
// draws are not disturbed.
void dissolve_scatter(SpriteFrame& frame, int passes) {
    // The fixed seed gives the same sequence on every call, so a later tick with more passes hides
    // all that an earlier one hid, and more.
    std::mt19937 pattern(1);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < frame.height; ++y) {
            // Scales a 32-bit draw to 0..width - 1 by keeping the upper half of the product: half
            // the range, 2147483648, times 20 gives column 10. A row may draw the same column
            // twice.
            const auto x = static_cast<int>(std::uint64_t{pattern()} * frame.width >> 32);
            frame.mask[y * frame.width + x] = mask_transparent;
        }
    }
}

// Two sweeps over the picture, one for each colour of the board; `swept` counts their pixels.
void dissolve_checkerboard(SpriteFrame& frame, int swept) {
    const int pixels = frame.width * frame.height;
    for (int at = 0; at < pixels; ++at) {
        const int sweep = (at % frame.width + at / frame.width) % 2;
        // In a 4 by 2 frame with `swept` 10, the first colour is gone entirely, and of the second
        // only pixel 1, since 8 + 1 < 10.
        if (sweep * pixels + at < swept)
            frame.mask[at] = mask_transparent;
    }
}

void dissolve_diagonal(SpriteFrame& frame, int reach) {
    for (int y = 0; y < frame.height; ++y) {
        // Each row down loses one column less, which makes the slanted edge. Reach 0 still takes
        // one pixel of the top row.
        const int columns = clampvalue(reach - y + 1, 0, frame.width);
        std::fill_n(frame.mask.begin() + y * frame.width, columns, mask_transparent);
    }
}

void dissolve_sink(SpriteFrame& frame, int rows) {
    const int shift = rows * frame.width;
    // When the shift is the whole buffer, shift_right moves nothing and the fills below blank
    // everything. The mask must already be as long as the image.
    std::shift_right(frame.image.begin(), frame.image.end(), shift);
    std::shift_right(frame.mask.begin(), frame.mask.end(), shift);
    std::fill_n(frame.image.begin(), shift, 0);
    std::fill_n(frame.mask.begin(), shift, mask_transparent);
}

} // namespace

SpriteFrame framecreate(int width, int height) {
    // The product is taken in 64 bits, so huge sizes are refused instead of wrapping round.
    if (width <= 0 || height <= 0 || std::int64_t{width} * height > max_frame_pixels)
        return {};
    return {width, height, std::vector<std::uint8_t>(width * height), {}};
}

void framemaskzero(SpriteFrame& frame) {
    // An earlier mask is overwritten in full, whatever it hid.
    frame.mask.resize(frame.image.size());
    std::ranges::transform(frame.image, frame.mask.begin(), [](std::uint8_t colour) {
        return colour == 0 ? mask_transparent : mask_opaque;
    });
}

SpriteFrame frameduplicate(const SpriteFrame& frame, bool blank) {
    SpriteFrame copy = frame;
    if (blank)
        frameclear(copy);
    return copy;
}

void frameclear(SpriteFrame& frame) {
    std::ranges::fill(frame.image, 0);
    // A frame without a mask stays without one, as there is nothing to fill.
    std::ranges::fill(frame.mask, mask_opaque);
}

SpriteFrame framecapture(int page, int x, int y, int width, int height, bool with_mask) {
    SpriteFrame frame = framecreate(width, height);
    if (with_mask)
        frame.mask.resize(frame.image.size(), mask_opaque);

    // If framecreate refused the size, the image is empty and the loop never divides by `width`.
    for (int at = 0; at < std::ssize(frame.image); ++at) {
        const std::int64_t page_x = std::int64_t{x} + at % width;
        const std::int64_t page_y = std::int64_t{y} + at / width;
        if (!is_index(page_x, page_width) || !is_index(page_y, page_height))
            continue;
        frame.image[at] = page_buffers[page][page_y * page_width + page_x];
        if (with_mask && frame.image[at] == 0)
            frame.mask[at] = mask_transparent;
    }
    return frame;
}

SpriteFrame frameflipx(SpriteFrame frame) {
    mirror_rows(frame.image, frame.width);
    mirror_rows(frame.mask, frame.width);
    return frame;
}

SpriteFrame frameflipy(SpriteFrame frame) {
    // Reversing the buffers turns the picture half round.
    std::ranges::reverse(frame.image);
    std::ranges::reverse(frame.mask);
    // Mirroring each row undoes the sideways half of the turn: 1 2 / 3 4 becomes 4 3 / 2 1, then 3
    // 4 / 1 2.
    return frameflipx(std::move(frame));
}

SpriteFrame framedissolve(SpriteFrame frame, int total_ticks, int tick, int style) {
    // Every style writes to the mask, so a frame without one gets it here; an existing mask keeps
    // its hidden pixels.
    frame.mask.resize(frame.image.size(), mask_opaque);
    // A dissolve without length is over at once.
    if (total_ticks <= 0)
        total_ticks = tick = 1;
    // Keeps each share between 0 and the whole, which dissolve_sink needs to stay inside the
    // buffers.
    tick = clampvalue(tick, 0, total_ticks);
    const auto share_of = [=](int whole) {
        return round_even(static_cast<long double>(tick) * whole / total_ticks);
    };

    // An unknown style gives the picture back undissolved.
    switch (style) {
    case dissolve_style::scatter:
        dissolve_scatter(frame, share_of(frame.width));
        break;
    case dissolve_style::checkerboard:
        dissolve_checkerboard(frame, share_of(2 * frame.width * frame.height));
        break;
    case dissolve_style::diagonal:
        dissolve_diagonal(frame, share_of(2 * frame.width));
        break;
    case dissolve_style::sink:
        dissolve_sink(frame, share_of(frame.height));
        break;
    }
    return frame;
}
