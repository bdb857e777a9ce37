// Boxes, lines and text.
#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/numbers.h"
#include "engine/pages.h"
#include "engine/ui_colors.h"
#include "support/files.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <functional>

using testing::Each;
using testing::ElementsAre;

namespace {

constexpr int page = 2;

using Picture = std::vector<std::string>;

// Part of the page, with "." for colour 0 and a digit for the others.
Picture picture_at(int left, int top, int width, int height) {
    Picture rows(height);
    for (int y = 0; y < height; ++y) {
        // The string covers colours 0 to 9, so anything looked at here must stay in that range.
        for (int x = 0; x < width; ++x)
            rows[y] += ".123456789"[page_buffers[page][(top + y) * page_width + left + x]];
    }
    return rows;
}

std::int64_t pixels_of(int colour) {
    return std::count(page_buffers[page].begin(), page_buffers[page].end(), colour);
}

TEST(Drawing, Shapes) {
    // The first colour fills and the second is the border. The same pair is style 0 of boxstyled,
    // which counts its styles from 0.
    ui_colors[18] = 1; // style 1 of centerbox
    ui_colors[19] = 2;
    const ClipRect whole;
    // Clip edges are inclusive. A negative size runs back from the given corner: x = 3 with width
    // -4 covers columns 3 to 0. An outline is clipped first, so it follows the clip's edge, while
    // lines ignore the clip altogether. The centred boxes come out one pixel wider and higher than
    // asked, so 5 by 3 covers 6 by 4.
    const struct {
        const char* name;
        ClipRect clip;
        std::function<void()> draw;
        Picture expected;
    } cases[] = {
        {"clipped fill",
         {1, 1, 3, 2},
         [] { boxfill(-5, 0, 99, 9, 1, page); },
         {".....", ".111.", ".111.", "....."}},
        {"even dither", whole, [] { boxdither(0, 0, 4, 2, 1, page); }, {"1.1.", ".1.1"}},
        {"dither follows the clipped box",
         {1, 0, 4, 2},
         [] { boxdither(0, 0, 5, 4, 1, page); },
         {"..1.1", ".1.1.", "..1.1", "....."}},
        {"outline backwards",
         whole,
         [] { boxoutline(3, 2, -4, -3, 1, page); },
         {"1111.", "1..1.", "1111.", "....."}},
        {"outline along the clip edge",
         {1, 0, 3, 2},
         [] { boxoutline(0, 0, 9, 9, 1, page); },
         {".111.", ".1.1.", ".111.", "....."}},
        {"thick frame",
         whole,
         [] { boxframe(0, 0, 5, 5, 1, 2, page); },
         {"11111.", "11111.", "11.11.", "11111.", "11111.", "......"}},
        {"centred border sticks out",
         whole,
         [] { centerbox(3, 1, 5, 3, 1, page); },
         {".222222.", ".211112.", ".211112.", ".222222.", "........"}},
        {"centred and dithered",
         whole,
         [] { centerboxdithered(2, 1, 4, 3, 1, page); },
         {"22222", "2.1.2", "21.12", "22222"}},
        {"styled border lies inside",
         whole,
         [] { boxstyled(0, 0, 4, 3, 0, page); },
         {"2222.", "2112.", "2222.", "....."}},
        {"flat line",
         {9, 9, 9, 9},
         [] { linedraw(0, 2, 5, 0, 1, page); },
         {"....11.", "..11...", "11....."}},
        {"steep line",
         whole,
         [] { linedraw(0, 0, 1, 3, 1, page); },
         {"1.", "1.", ".1", ".1", ".."}},
        {"endless line",
         whole,
         [] { linedraw(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1, page); },
         {"1..", ".1.", "..1"}},
    };
    for (const auto& shape : cases) {
        page_buffers[page].fill(0);
        // Set to another page, so that the check below proves the drawing call itself selected its
        // page.
        work_page = 0;
        clip_rect = shape.clip;
        shape.draw();
        const int height = static_cast<int>(shape.expected.size());
        // The expected pictures have blank margins where possible, which catches drawing beyond
        // the shape.
        EXPECT_EQ(picture_at(0, 0, text_length(shape.expected[0]), height), shape.expected)
            << shape.name;
        EXPECT_EQ(work_page, page) << shape.name;
    }
}

TEST(Drawing, PixelsCarryIntoTheNextRowAndAreLoggedOffThePage) {
    // 5 * 320 + 320 is the same address as column 0 of row 6. A column of -1 does not carry back;
    // it is logged and nothing is drawn.
    putpixel(320, 5, 7, page);
    EXPECT_EQ(readpixel(0, 6, page), 7);
    putpixel(-1, 5, 7, page);
    // The column is carried over before the check, so the log says 1,200. A read off the page
    // gives 0.
    EXPECT_EQ(readpixel(321, 199, page), 0);
    EXPECT_EQ(pixels_of(7), 1);
    EXPECT_THAT(log_lines(), ElementsAre("attempt to putpixel off-screen -1,5=7 on page 2",
                                         "attempt to readpixel off-screen 1,200 on page 2"));
}

TEST(Drawing, AFloodGoesRoundCornersButNotThroughDiagonals) {
    linedraw(0, 3, 3, 0, 1, page);
    boxoutline(10, 10, 5, 5, 1, page);
    floodfill(319, 199, 2, page);
    // The second flood starts on its own colour and must end without changing anything.
    floodfill(319, 199, 2, page);
    EXPECT_EQ(pixels_of(1), 4 + 16);
    // The diagonal cuts off 3 + 2 + 1 pixels in the corner, and the box holds 3 * 3. A flood that
    // stepped diagonally would reach the corner.
    EXPECT_EQ(pixels_of(0), 6 + 9);
}

TEST(Drawing, AnInvalidStyleIsLoggedAndStillDrawn) {
    ui_colors.fill(3);
    centerbox(160, 100, 2, 2, 16, page);
    // With all colours at 3, fill and border count alike: a box of 2 by 2 covers 3 by 3.
    EXPECT_EQ(pixels_of(3), 9);
    EXPECT_THAT(log_lines(), ElementsAre("Warning: invalid box style 16 in centerbox"));
}

TEST(Drawing, AnyNumbersStayOnThePage) {
    boxfill(INT_MIN, INT_MIN, -1, -1, 1, page); // 32-bit sums would wrap round and fill it
    EXPECT_EQ(pixels_of(1), 0);
    boxfill(319, 199, INT_MAX, INT_MAX, 1, page);
    EXPECT_EQ(pixels_of(1), 1);

    // A clip this wide holds nothing back, so the drawing routines must keep to the page's edges
    // themselves.
    clip_rect = {INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    ui_colors.fill(1);
    constexpr std::array numbers = {INT_MIN, -3, 197, 317, INT_MAX};
    // The four base-5 digits of i choose the values, so all 625 combinations occur. For i = 7 that
    // is x = 197, y = -3 and INT_MIN for both sizes. The same numbers also serve as thickness,
    // style and the line's end point.
    for (int i = 0; i < 5 * 5 * 5 * 5; ++i) {
        const int x = numbers[i % 5], y = numbers[i / 5 % 5];
        const int width = numbers[i / 25 % 5], height = numbers[i / 125];
        boxoutline(x, y, width, height, 1, page);
        boxframe(x, y, width, height, 1, x, page);
        boxstyled(x, y, width, height, y, page, true);
        centerboxdithered(x, y, width, height, y, page);
        linedraw(x, y, width, height, 1, page);
        textoutlined("\xFF#", x, y, 1, page);
    }
    EXPECT_THAT(page_buffers[page - 1], Each(0));
    EXPECT_THAT(page_buffers[page + 1], Each(0));
}

TEST(Font, TheBuiltInOneHasItsGlyphsAndNoOthers) {
    // A glyph is four words, each holding two columns with the left one in the low byte. The
    // lowest bit is the top pixel, and A starts with columns 0x78 and 0x7C.
    const auto words_of = [](int code) {
        return std::vector(builtin_font.begin() + code * 4, builtin_font.begin() + code * 4 + 4);
    };
    EXPECT_THAT(words_of('A'), ElementsAre(0x7C78, 0x1316, 0x7C16, 0x0078));
    EXPECT_THAT(words_of('a'), ElementsAre(0x7C38, 0x4444, 0x783C, 0x0040));
    for (int code = 0; code < 256; ++code) {
        const bool drawn = in_range(code, 1, 10) || in_range(code, 24, 27) ||
                           in_range(code, 33, 126) ||
                           (in_range(code, 128, 173) && code != 168 && code != 171);
        EXPECT_EQ(words_of(code) != std::vector(4, 0), drawn) << "code " << code;
    }
}

TEST(Font, TextIsCutAtThePagesEdgesOnly) {
    // A clip of one pixel far from the text shows that text does not heed it.
    clip_rect = {50, 50, 50, 50};
    textcolours(1, 2);
    // Rows 6 and 7 of the glyphs remain, 10 columns wide, with the background filled in. These are
    // the 20 pixels counted at the end.
    textdraw("AAA", 310, -6, page);
    EXPECT_THAT(picture_at(309, 0, 11, 3),
                ElementsAre(".1122211211", ".2222222222", "..........."));
    textcolours(1, 0);
    // The first letter is wholly off the page and the second starts at column -3, so its column 3
    // comes first. Its top two rows leave 1 + 2 pixels.
    textdraw("AA", -11, 198, page);
    EXPECT_THAT(picture_at(0, 198, 3, 2), ElementsAre("1..", "11."));
    EXPECT_EQ(pixels_of(0), page_bytes - 20 - 3);
}

TEST(Font, TheSelectedOneIsUsedInPlaceAndCanBeOutlined) {
    // Static because the engine goes on using this very font, which must therefore outlive the
    // test.
    static Font font{};
    fontselect(font);
    // Changed after the font was selected, so the glyph appears only if no copy was taken.
    font[200 * 4] = signed_word(0x8001); // the top of column 0 and the bottom of column 1
    ui_colors[14] = 2;
    textoutlined("\xC8", 0, 0, 1, page);
    // The text itself moves one pixel right and down to make room for the outline, which has no
    // diagonals: two dots with four neighbours each make 10 pixels.
    EXPECT_THAT(picture_at(0, 0, 4, 10), ElementsAre(".2..", "212.", ".2..", "....", "....", "....",
                                                     "....", "..2.", ".212", "..2."));
    EXPECT_EQ(pixels_of(0), page_bytes - 10);
}

TEST(Font, CentredTextIsPushedOntoTheScreenFromTheRightLast) {
    EXPECT_EQ(textcentrex("abc", 160), 148);
    EXPECT_EQ(textcentrex("abc", INT_MIN), 0);
    EXPECT_EQ(textcentrex("abc", 319), 295);
    // The text is 400 wide and would start at -40. The left edge moves it to 0, then the right
    // limit to 319 - 400 = -81, so the end stays visible.
    EXPECT_EQ(textcentrex(std::string(50, 'x'), 160), -81);
}

} // namespace
