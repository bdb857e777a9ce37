/*
 * Reads BMP files into pages and palettes, and writes a page out as an 8-bit one. Each reader
 * starts with open_bitmap, which loads the header and keeps the file open in a Bitmap; the reader
 * then tests the depth itself. For drawing, draw_bitmap clips the image to the page and chooses a
 * decoder, which hands over one pixel at a time to a callback that stores a colour index. The
 * palette readers use the same header and pixel code but leave the pages alone.
 */
#include "engine/bmp.h"

#include "engine/display.h"
#include "engine/files.h"
#include "engine/numbers.h"
#include "engine/pages.h"
#include "engine/records.h"
#include "engine/words.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Byte offsets of the header's fields.
namespace field {
constexpr int signature = 0;
constexpr int file_size = 2;
constexpr int pixel_offset = 10;
constexpr int info_size = 14; // the info header starts here, and the colour table follows it
constexpr int width = 18;
constexpr int height = 22; // positive when the bottom row is stored first
constexpr int planes = 26;
constexpr int bits_per_pixel = 28;
constexpr int compression = 30;
constexpr int image_size = 34;
constexpr int horizontal_density = 38;
constexpr int vertical_density = 42;
constexpr int colours_used = 46;
constexpr int important_colours = 50;
constexpr int end = 54;
} // namespace field

// The bytes 'B' and 'M' read as one little-endian number: 0x42 + 0x4D00 = 0x4D42.
constexpr int signature = 'B' | 'M' << 8;
constexpr int pixels_per_metre = 2834;
constexpr int table_entry_bytes = 4; // blue, green, red, 0
constexpr int true_colour_bits = 24;
constexpr int grid_side = 16;

namespace compression {
constexpr int none = 0;
constexpr int rle8 = 1;
constexpr int rle4 = 2;
} // namespace compression

// What follows a count of 0 in run-length data; any other value starts that many plain pixels.
namespace escape {
constexpr int end_of_row = 0;
constexpr int end_of_image = 1;
constexpr int delta = 2;
} // namespace escape

// Run-length data is read into memory in one piece, so this bounds the buffer, at 16 MiB. Data
// beyond it is ignored.
constexpr std::int64_t max_compressed_bytes = 16 << 20;

// An opened image. Both offsets count from the start of the file. They are 64 bits wide, so that
// adding 32-bit values from the header can't overflow.
struct Bitmap : BmpHeader {
    File file;
    std::int64_t table_offset = 0;
    std::int64_t pixel_offset = 0;
};

// Stores the lowest byte first: 1078, which is 0x436, becomes 36 04 00 00 in four bytes. The
// caller must have made the buffer large enough.
void put_number(Bytes& bytes, int offset, int size, std::uint32_t number) {
    for (int i = 0; i < size; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(number >> 8 * i);
}

// A negative count is taken as 0. Callers rely on that when a header puts the pixels before the
// colour table or past the end of the file.
Bytes read_bytes(Bitmap& bitmap, std::int64_t offset, std::int64_t count) {
    Bytes bytes(std::max<std::int64_t>(count, 0));
    bitmap.file.seek(offset);
    bitmap.file.read(bytes);
    return bytes;
}

// Only the signature decides whether this is a bitmap. Depth, size and compression are passed on
// as found, so callers must test those they depend on.
std::optional<Bitmap> open_bitmap(const std::string& file) {
    Bitmap bitmap;
    bitmap.file = fileopen(file);
    const Bytes header = read_bytes(bitmap, 0, field::end);
    if (little_endian_at(header, field::signature, 2) != signature)
        return std::nullopt;
    bitmap.bits_per_pixel = static_cast<int>(little_endian_at(header, field::bits_per_pixel, 2));
    bitmap.width = static_cast<int>(little_endian_at(header, field::width, 4));
    bitmap.height = static_cast<int>(little_endian_at(header, field::height, 4));
    bitmap.compression = static_cast<int>(little_endian_at(header, field::compression, 4));
    // The info header begins with its own length, so longer variants work too: with 40 bytes the
    // table starts at 14 + 40 = 54.
    bitmap.table_offset =
        std::int64_t{field::info_size} + little_endian_at(header, field::info_size, 4);
    bitmap.pixel_offset = little_endian_at(header, field::pixel_offset, 4);
    return bitmap;
}

bool has_colour_table(int bits_per_pixel) {
    return bits_per_pixel == 4 || bits_per_pixel == 8;
}

// Pixel `index` of a run that starts at a byte: an index into the table, or a colour.
std::uint32_t pixel_at(const Bytes& bytes, std::int64_t start, std::int64_t index, int bits) {
    // At 24 bits, pixel 2 starts 6 bytes in. Blue is stored first and so ends up in the lowest
    // byte of the colour.
    if (bits != 4)
        return little_endian_at(bytes, start + index * bits / 8, bits / 8);
    // Two pixels share a byte, the left one in the high half: 0x5A holds 5, then 10.
    const std::uint32_t pair = little_endian_at(bytes, start + index / 2, 1);
    return index % 2 == 0 ? pair >> 4 : pair & 0xF;
}

// Columns or rows of an image, from the first to just before the end.
struct Range {
    std::int64_t first, end;
};

// Those of an image's columns or rows that lie on the page when it starts at `position`.
Range visible_range(std::int64_t position, std::int64_t size, int page_size) {
    // On a page 320 wide, an image of 400 columns at -10 shows columns 10 to 329. One that starts
    // at 330 gives an end of -10, below its first column, so loops over the range do nothing.
    return {std::max<std::int64_t>(-position, 0), std::min(size, page_size - position)};
}

// Both decoders call put(column, row from the top, pixel).
template <typename Put>
void decode_plain(Bitmap& bitmap, Range columns, Range rows, Put put) {
    const int bits = bitmap.bits_per_pixel;
    // Stored rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, or 15
    // bytes, and take up 16.
    const std::int64_t row_bytes = (std::int64_t{bitmap.width} * bits + 31) / 32 * 4;
    // With 4 bits a pixel, an odd first column lies in the middle of a byte. For column 5, reading
    // starts at 4, and the pixel's index in the buffer is 1.
    const std::int64_t skipped = columns.first / 2 * 2; // so that reading starts on a whole byte
    for (std::int64_t row = rows.first; row < rows.end; ++row) {
        // A negative height means that the top row is stored first, so rows need no flipping.
        const std::int64_t stored_row = bitmap.height < 0 ? row : bitmap.height - 1 - row;
        const std::int64_t start = bitmap.pixel_offset + stored_row * row_bytes;
        // Only the visible part of a row is read, rounded up to whole bytes.
        const Bytes bytes = read_bytes(bitmap, start + skipped * bits / 8,
                                       ((columns.end - skipped) * bits + 7) / 8);
        for (std::int64_t column = columns.first; column < columns.end; ++column)
            put(column, row, pixel_at(bytes, 0, column - skipped, bits));
    }
}

// Unlike decode_plain, this can't jump to a row, so it decodes from the start and leaves clipping
// to put. Rows are taken to run from the bottom up; with a negative height the loop ends at once.
template <typename Put>
void decode_runs(Bitmap& bitmap, Put put) {
    const int bits = bitmap.bits_per_pixel;
    const std::int64_t size = bitmap.file.size() - bitmap.pixel_offset;
    const Bytes data =
        read_bytes(bitmap, bitmap.pixel_offset, std::min(size, max_compressed_bytes));
    std::int64_t column = 0;
    std::int64_t row = std::int64_t{bitmap.height} - 1;
    // Every step needs a pair of bytes. Once the row is above the top, nothing that follows can be
    // visible.
    for (std::int64_t at = 0; at + 1 < std::ssize(data) && row >= 0;) {
        const int count = data[at++];
        const int code = data[at++];
        if (count > 0) {
            // The code byte is the pixel data of the run. At 8 bits it repeats whole; at 4 bits
            // its halves alternate, so a count of 5 with 0x12 gives 1, 2, 1, 2, 1.
            for (int i = 0; i < count; ++i)
                put(column++, row, pixel_at(data, at - 1, i % (8 / bits), bits));
        } else if (code == escape::end_of_row) {
            column = 0;
            --row;
        } else if (code == escape::end_of_image) {
            return;
        } else if (code == escape::delta) {
            // Moves right and up without drawing; the pixels passed over keep what the page had.
            column += little_endian_at(data, at++, 1);
            row -= little_endian_at(data, at++, 1);
        } else {
            for (int i = 0; i < code; ++i)
                put(column++, row, pixel_at(data, at, i, bits));
            // Plain pixels are padded to an even number of bytes: 5 pixels of 4 bits fill 20 bits,
            // so 4 bytes are skipped.
            at += (code * bits + 15) / 16 * 2;
        }
    }
}

// Draws the image at (x, y); index_of turns one of its pixels into a colour index.
template <typename IndexOf>
void draw_bitmap(Bitmap& bitmap, int x, int y, int page, IndexOf index_of) {
    const Range columns = visible_range(x, bitmap.width, page_width);
    // Widened before abs, because the lowest int has no positive counterpart.
    const Range rows = visible_range(y, std::abs(std::int64_t{bitmap.height}), page_height);
    const auto put = [&](std::int64_t column, std::int64_t row, std::uint32_t pixel) {
        // Needed for decode_runs, whose position comes from the file and can leave the image or
        // the page. It also keeps index_of, which may search a whole palette, from running for
        // hidden pixels.
        if (column >= columns.first && column < columns.end && row >= rows.first && row < rows.end)
            page_buffers[page][(y + row) * page_width + x + column] = low_byte(index_of(pixel));
    };
    work_page = page;
    // Any other compression, or one that doesn't match the depth, leaves the page's pixels as they
    // were.
    if (bitmap.compression == compression::none)
        decode_plain(bitmap, columns, rows, put);
    else if ((bitmap.compression == compression::rle8 && bitmap.bits_per_pixel == 8) ||
             (bitmap.compression == compression::rle4 && bitmap.bits_per_pixel == 4))
        decode_runs(bitmap, put);
}

int same_index(std::uint32_t pixel) {
    return static_cast<int>(pixel);
}

int nearest_index(const Palette& palette, std::uint32_t colour) {
    return palettenearest(palette, red_of(colour), green_of(colour), blue_of(colour));
}

} // namespace

// When displayscreenshot returns true, no file is written here. Otherwise the whole file is built
// in memory and written in one go.
void pagesavebmp(const std::string& file, int page, const Palette& palette) {
    if (displayscreenshot(file, palette))
        return;
    constexpr int pixel_offset = field::end + palette_size * table_entry_bytes;
    Bytes bytes(pixel_offset + page_bytes);
    put_number(bytes, field::signature, 2, signature);
    put_number(bytes, field::file_size, 4, pixel_offset + page_bytes);
    put_number(bytes, field::pixel_offset, 4, pixel_offset);
    put_number(bytes, field::info_size, 4, field::end - field::info_size);
    put_number(bytes, field::width, 4, page_width);
    put_number(bytes, field::height, 4, page_height);
    put_number(bytes, field::planes, 2, 1);
    put_number(bytes, field::bits_per_pixel, 2, 8);
    put_number(bytes, field::image_size, 4, page_bytes);
    put_number(bytes, field::horizontal_density, 4, pixels_per_metre);
    put_number(bytes, field::vertical_density, 4, pixels_per_metre);
    put_number(bytes, field::colours_used, 4, palette_size);
    put_number(bytes, field::important_colours, 4, palette_size);
    // Three bytes for each colour; the fourth stays 0.
    for (int i = 0; i < palette_size; ++i)
        put_number(bytes, field::end + i * table_entry_bytes, 3, palette[i]);
    // The positive height in the header promises the bottom row first. Rows are stored without
    // padding, which is right only while page_width is a multiple of 4.
    for (int row = 0; row < page_height; ++row) {
        std::copy_n(&page_buffers[page][(page_height - 1 - row) * page_width], page_width,
                    &bytes[pixel_offset + row * page_width]);
    }
    filewriteall(file, bytes);
}

// Leaves header untouched when the file is no bitmap; otherwise copies just the BmpHeader part,
// and the file closes with the local Bitmap.
bool bmpheaderread(const std::string& file, BmpHeader& header) {
    const std::optional<Bitmap> bitmap = open_bitmap(file);
    if (bitmap)
        header = *bitmap;
    return bitmap.has_value();
}

// Draws from the page's top left corner. Other depths are ignored, including 4 bits, which has its
// own loader.
void bmpload(const Palette& palette, const std::string& file, int page) {
    std::optional<Bitmap> bitmap = open_bitmap(file);
    if (bitmap && bitmap->bits_per_pixel == 8) {
        draw_bitmap(*bitmap, 0, 0, page, same_index);
    } else if (bitmap && bitmap->bits_per_pixel == true_colour_bits) {
        draw_bitmap(*bitmap, 0, 0, page,
                    [&](std::uint32_t colour) { return nearest_index(palette, colour); });
    }
}

void bmpload4bit(const std::string& file, int x, int y, int page) {
    std::optional<Bitmap> bitmap = open_bitmap(file);
    if (bitmap && bitmap->bits_per_pixel == 4)
        draw_bitmap(*bitmap, x, y, page, same_index);
}

void bmppalettegrid(const std::string& file, Palette& palette) {
    std::optional<Bitmap> bitmap = open_bitmap(file);
    if (!bitmap || bitmap->bits_per_pixel != true_colour_bits || bitmap->width != grid_side ||
        bitmap->height != grid_side)
        return;
    decode_plain(*bitmap, {0, grid_side}, {0, grid_side},
                 [&](std::int64_t column, std::int64_t row, std::uint32_t colour) {
                     // Row by row from the top: column 3 of row 2 becomes entry 2 * 16 + 3 = 35.
                     palette[row * grid_side + column] = colour;
                 });
}

// The depth is returned even when there is no table, such as 24, and the palette is then
// unchanged. A 4-bit image replaces only the first 16 entries.
int bmppaletteread(const std::string& file, Palette& palette) {
    std::optional<Bitmap> bitmap = open_bitmap(file);
    if (!bitmap)
        return 0;
    if (has_colour_table(bitmap->bits_per_pixel)) {
        // A table may be shorter than its depth allows; the rest is black.
        const int count = 1 << bitmap->bits_per_pixel;
        // The table can't reach past the start of the pixels. At 8 bits, a table at 54 with pixels
        // at 118 has 64 bytes, or 16 colours, instead of 1024 bytes.
        const std::int64_t size = std::min<std::int64_t>(
            count * table_entry_bytes, bitmap->pixel_offset - bitmap->table_offset);
        const Bytes table = read_bytes(*bitmap, bitmap->table_offset, size);
        for (int i = 0; i < count; ++i)
            palette[i] = little_endian_at(table, i * table_entry_bytes, 3);
    }
    return bitmap->bits_per_pixel;
}

// Translates the file's own colours into indexes of the master palette, for use as a lookup table.
int bmppalettemap(const std::string& file, const Palette& master, std::span<int> words,
                  int offset) {
    Palette table{};
    const int bits = bmppaletteread(file, table);
    // The depth test comes first, so a result of 0 or 24 writes nothing.
    for (int i = 0; has_colour_table(bits) && i < 1 << bits; ++i) {
        const int index = nearest_index(master, table[i]);
        // The 16 indexes of a 4-bit image are packed one to a byte, starting at word `offset`.
        // Those of an 8-bit image take a word each, and the ones past the end of the span are
        // dropped.
        if (bits == 4)
            arraysetbyte(words, offset * bytes_per_word + i, index);
        else if (is_index(offset + i, std::ssize(words)))
            words[offset + i] = index;
    }
    return bits;
}

// Compares squared distances, which order colours just as the distances would. On a tie the lowest
// index wins, and an exact match ends the search.
int palettenearest(const Palette& palette, int red, int green, int blue) {
    const auto squared = [](int difference) { return difference * difference; };
    int nearest = 0;
    // More than any distance between colours with parts from 0 to 255, which is at most 3 * 255 *
    // 255 = 195075, so the first entry is always accepted.
    int least_distance = 1000000;
    for (int i = 0; i < palette_size && least_distance > 0; ++i) {
        const int distance = squared(red - red_of(palette[i])) +
                             squared(green - green_of(palette[i])) +
                             squared(blue - blue_of(palette[i]));
        if (distance < least_distance) {
            nearest = i;
            least_distance = distance;
        }
    }
    return nearest;
}
