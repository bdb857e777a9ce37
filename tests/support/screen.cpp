/*
 * Finds text on a page by comparing pixels, rebuilds a page from the window's picture, and writes
 * pages as images. A text is first turned into a stencil of offsets, which is then tried at the
 * corners where it fits, row by row. Pages are laid out in rows, so the pixel at x, y has the
 * index y * page_width + x.
 */
#include "support/screen.h"

#include "engine/display.h"
#include "engine/font.h"
#include "platform/scripted/machine.h"
#include "support/files.h"

#include <algorithm>
#include <vector>

namespace {

// Offsets into a page from the top-left corner of the text.
struct Stencil {
    std::vector<int> ink, paper;
};

Stencil stencil_of(std::string_view text) {
    Stencil stencil;
    for (int x = 0; x < text_width(text); ++x) {
        for (int y = 0; y < character_height; ++y) {
            const bool ink =
                glyphpixel(builtin_font, text[x / character_width], x % character_width, y);
            (ink ? stencil.ink : stencil.paper).push_back(y * page_width + x);
        }
    }
    return stencil;
}

// Needs at least one ink offset, as the first gives the colour. The other ink must share that
// colour and no paper pixel may have it. The paper may otherwise be of mixed colours, so text over
// a picture is found too.
bool matches(const Stencil& stencil, const std::uint8_t* corner) {
    const auto inked = [corner, colour = corner[stencil.ink[0]]](int offset) {
        return corner[offset] == colour;
    };
    return std::none_of(stencil.paper.begin(), stencil.paper.end(), inked) &&
           std::all_of(stencil.ink.begin(), stencil.ink.end(), inked);
}

} // namespace

std::optional<FoundText> find_text(const Page& page, std::string_view text) {
    const Stencil stencil = stencil_of(text);
    // Without ink there is no pixel to take the colour from, so a blank text is never found.
    if (stencil.ink.empty())
        return std::nullopt;
    for (int y = 0; y + character_height <= page_height; ++y) {
        // A text wider than the page gets no pass through this loop and is reported as not found.
        for (int x = 0; x + text_width(text) <= page_width; ++x) {
            const std::uint8_t* corner = &page[y * page_width + x];
            if (matches(stencil, corner))
                return FoundText{x, y, corner[stencil.ink[0]]};
        }
    }
    return std::nullopt;
}

Page shown_page() {
    const std::vector<std::uint8_t>& picture = platform::scripted::machine.picture;
    const DisplaySettings& display = display_settings;
    Page page{};
    // A picture of the page's own size is copied as it is. A larger one is sampled at one corner
    // of each zoomed pixel: with zoom 2 and a border offset of 20, page pixel (3, 5) comes from
    // row 30, column 6. With no picture yet, the page stays all zero.
    if (picture.size() == page.size()) {
        std::copy(picture.begin(), picture.end(), page.begin());
    } else if (!picture.empty()) {
        for (int at = 0; at < page_bytes; ++at) {
            const int line = at / page_width * display.zoom + display.border_offset;
            page[at] = picture.at(line * display.window_width + at % page_width * display.zoom);
        }
    }
    return page;
}

void save_image(const std::string& file, const Page& page, const Palette& palette) {
    // The shift drops the top byte, so only red, green and blue decide whether an entry is black.
    const bool black = std::all_of(palette.begin(), palette.end(),
                                   [](std::uint32_t colour) { return (colour << 8) == 0; });
    Bytes image = text_bytes(concat("P6 ", page_width, ' ', page_height, " 255\n"));
    for (const int index : page) {
        // The multipliers are odd, so no two of the 256 indexes share a false colour. Index 1
        // becomes (73, 151, 199), and index 0 stays black.
        const std::uint32_t colour =
            black ? rgb(index * 73 % 256, index * 151 % 256, index * 199 % 256) : palette[index];
        for (const int component : {red_of(colour), green_of(colour), blue_of(colour)})
            image.push_back(static_cast<std::uint8_t>(component));
    }
    write_bytes(file, image);
}
