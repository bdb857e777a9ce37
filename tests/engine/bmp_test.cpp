// Bitmap files, exchanged with ImageMagick.
#include "engine/bmp.h"
#include "engine/pages.h"
#include "engine/text.h"
#include "engine/words.h"
#include "support/files.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

using testing::Each;
using testing::ElementsAre;

namespace {

// A page with a neighbour on each side, so that writes past either end can show up in the pages
// next to it.
constexpr int page = 1;

// The arguments reach the shell as they stand. A missing ImageMagick gives false, just as a failed
// conversion does.
bool convert(const std::string& arguments) {
    return std::system(("convert " + arguments).c_str()) == 0;
}

Palette distinct_colours() {
    Palette palette{};
    for (int i = 0; i < palette_size; ++i)
        palette[i] = rgb(i, 255 - i, i * 7 % 256);
    return palette;
}

// Both flat runs and busy stretches, in 13 colours for each 100 rows.
int pattern(int x, int y) {
    // At y = 0 pixels 0 to 19 are all 0, while pixels 20 and 21 give 100 % 13 * 19 = 171 and 105 %
    // 13 * 19 = 19. The 9 added for each 100 rows keeps the bands' colours apart, and 203 rows
    // reach at most 12 * 19 + 18 = 246.
    return (x % 40 < 20 ? x / 20 + y : x * 5 + y * 3) % 13 * 19 + y / 100 * 9;
}

Bytes pattern_as_rgb(int width, int height) {
    const Palette palette = distinct_colours();
    Bytes bytes;
    for (int i = 0; i < width * height; ++i) {
        const std::uint32_t colour = palette[pattern(i % width, i / width)];
        for (const int part : {red_of(colour), green_of(colour), blue_of(colour)})
            bytes.push_back(low_byte(part));
    }
    return bytes;
}

bool write_pattern(int width, int height, const std::string& options) {
    write_bytes("in.rgb", pattern_as_rgb(width, height));
    // The options run straight into the file name, so they must end in a space or in a format
    // prefix such as BMP3:.
    return convert(concat("-size ", width, "x", height, " -depth 8 in.rgb ", options, "in.bmp"));
}

// How many pixels of an area of the page, seen through a colour table, miss the pattern.
int wrong_pixels(const Palette& table, int left, int top, int width, int height) {
    const Palette palette = distinct_colours();
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int index = page_buffers[page][(top + y) * page_width + left + x];
            // Colours are compared instead of indices, because ImageMagick may number its colour
            // table in another order.
            wrong += table[index] != palette[pattern(x, y)];
        }
    }
    return wrong;
}

// A 4-bit image without a colour table.
void write_4bit(int width, int height, int compression, const Bytes& pixels) {
    // The fields add up to 2 + 16 + 8 + 8 + 20 = 54 bytes, the offset given for the pixels.
    write_bytes("in.bmp", joined({text_bytes("BM"), word_bytes({0, 0, 0, 0, 54, 0, 40, 0}),
                                  word_bytes({width, width >> 16, height, height >> 16}),
                                  word_bytes({1, 4, compression, 0}), Bytes(20), pixels}));
}

Bytes row_start(int y, int width) {
    const auto start = page_buffers[page].begin() + y * page_width;
    return Bytes(start, start + width);
}

TEST(Bmp, ImageMagickReadsAScreenshot) {
    Palette palette = distinct_colours();
    // The top byte is not part of the colour: the file must hold 0 there, the last of the 58 bytes
    // compared below.
    palette[0] |= 0xAB000000;
    for (int i = 0; i < page_bytes; ++i)
        page_buffers[page][i] = low_byte(pattern(i % page_width, i / page_width));
    pagesavebmp("shot.bmp", page, palette);

    const Bytes file = read_bytes("shot.bmp");
    // 54 bytes of headers, 256 table entries of 4 bytes and 320 * 200 pixels.
    ASSERT_EQ(file.size(), 65078u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 58),
              joined({text_bytes("BM"),
                      word_bytes({65078, 0, 0, 0, 1078, 0, 40, 0, 320, 0, 200, 0, 1, 8, 0, 0}),
                      word_bytes({64000, 0, 2834, 0, 2834, 0, 256, 0, 256, 0}),
                      {0, 255, 0, 0}}));
    ASSERT_TRUE(convert("shot.bmp -depth 8 shot.rgb"));
    EXPECT_TRUE(read_bytes("shot.rgb") == pattern_as_rgb(320, 200));
}

TEST(Bmp, ImageMagicksPicturesAreLoadedAsFarAsThePageReaches) {
    const struct {
        const char* options;
        int bits, compression;
    } cases[] = {
        {"-type TrueColor ", 24, 0},
        {"-type TrueColor BMP3:", 24, 0},
        {"-type Palette -compress None ", 8, 0},
        {"-type Palette -compress RLE ", 8, 1},
    };
    for (const auto& format : cases) {
        SCOPED_TRACE(format.options);
        // Rows are stored from the bottom up, so the first three read lie below the page and must
        // be skipped. The odd width makes uncompressed rows end in padding.
        ASSERT_TRUE(write_pattern(401, 203, format.options));
        BmpHeader header;
        ASSERT_TRUE(bmpheaderread("in.bmp", header));
        EXPECT_THAT(
            (std::array{header.bits_per_pixel, header.width, header.height, header.compression}),
            ElementsAre(format.bits, 401, 203, format.compression));

        // A 24-bit file brings no table, so these colours stay and bmpload matches its pixels to
        // them. An 8-bit file replaces them with its own.
        Palette table = distinct_colours();
        EXPECT_EQ(bmppaletteread("in.bmp", table), format.bits);
        page_buffers[page].fill(255);
        bmpload(table, "in.bmp", page);
        EXPECT_EQ(wrong_pixels(table, 0, 0, 320, 200), 0);
        EXPECT_THAT(page_buffers[page + 1], Each(0));
    }
}

TEST(Bmp, ImageMagicks4BitPictureIsClippedAndItsTableMapped) {
    ASSERT_TRUE(write_pattern(27, 9, "-type Palette -compress None "));
    Palette table{};
    ASSERT_EQ(bmppaletteread("in.bmp", table), 4);
    page_buffers[page].fill(255);
    // From this corner 10 columns and 5 rows fit on the page. A 4-bit pixel is at most 15, so
    // whatever still holds 255 was not drawn.
    bmpload4bit("in.bmp", 310, 195, page);
    EXPECT_EQ(wrong_pixels(table, 310, 195, 10, 5), 0);
    EXPECT_EQ(std::count(page_buffers[page].begin(), page_buffers[page].end(), 255), 64000 - 50);

    std::vector<int> words(10, -1);
    // Two entries share a word, starting at word 1, so 16 entries fill words 1 to 8 and entry n is
    // byte 2 + n. The page's last pixel is pixel (9, 4) of the picture, index 76.
    EXPECT_EQ(bmppalettemap("in.bmp", distinct_colours(), words, 1), 4);
    EXPECT_EQ(arraygetbyte(words, 2 + page_buffers[page].back()), pattern(9, 4));
    EXPECT_EQ(words[0], -1);
    EXPECT_EQ(words[9], -1);
}

TEST(Bmp, AGridOfPixelsBecomesAPalette) {
    ASSERT_TRUE(write_pattern(16, 16, "-type TrueColor "));
    Palette palette{};
    bmppalettegrid("in.bmp", palette);
    for (int i = 0; i < palette_size; ++i)
        ASSERT_EQ(palette[i], distinct_colours()[pattern(i % 16, i / 16)]) << i;
}

TEST(Bmp, RunLengthDataHasRunsPlainStretchesAndJumps) {
    // The lowest row comes first and lands on page row 3: a run 1 2 1, five plain pixels with a
    // padding byte, and a run that falls outside. After the row ends, the jump goes 2 right and 1
    // up, so row 2 stays empty and the 8 lands at column 2 of row 1.
    write_4bit(8, 3, 2,
               joined({{3, 0x12, 0, 5, 0x34, 0x56, 0x70, 0, 2, 0x99}, // the last run is too long
                       {0, 0, 0, 2, 2, 1, 1, 0x80},
                       {0, 2, 0, 9, 4, 0x99}})); // a jump over the top
    bmpload4bit("in.bmp", 0, 1, page);
    EXPECT_THAT(row_start(1, 4), ElementsAre(0, 0, 8, 0));
    EXPECT_THAT(row_start(2, 9), Each(0));
    EXPECT_THAT(row_start(3, 9), ElementsAre(1, 2, 1, 3, 4, 5, 6, 7, 0));
}

TEST(Bmp, AbsurdSizesAndOtherFilesDoNoHarm) {
    for (const int size : {INT_MIN, -1, 0, INT_MAX}) {
        for (const int compression : {0, 2}) {
            // Two bytes of pixels are far fewer than such sizes ask for, so the loader must stop
            // at the end of the data as well as at the page's edges.
            write_4bit(INT_MAX, size, compression, {9, 0x11});
            bmpload4bit("in.bmp", -3, -3, page);
            write_4bit(size, 2, compression, {9, 0x11});
            bmpload4bit("in.bmp", INT_MIN, 199, page);
        }
    }
    EXPECT_THAT(page_buffers[page - 1], Each(0));
    EXPECT_THAT(page_buffers[page + 1], Each(0));

    write_text("text.bmp", "not a picture");
    BmpHeader header;
    Palette palette{};
    EXPECT_FALSE(bmpheaderread("text.bmp", header));
    EXPECT_EQ(bmppaletteread("gone.bmp", palette), 0);
}

TEST(Bmp, TheNearestColourIsTheFirstAtTheLeastSquaredDistance) {
    Palette palette{};
    palette[3] = palette[9] = rgb(255, 255, 255);
    palette[4] = rgb(100, 100, 130);
    palette[5] = rgb(115, 115, 115);
    EXPECT_EQ(palettenearest(palette, 255, 255, 255), 3);
    EXPECT_EQ(palettenearest(palette, 250, 250, 250), 3);
    // Entry 4 is 30 * 30 = 900 away and entry 5 is 3 * 15 * 15 = 675. Plain differences, 30
    // against 45, would pick entry 4.
    EXPECT_EQ(palettenearest(palette, 100, 100, 100), 5);
}

} // namespace
