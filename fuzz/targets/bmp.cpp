// Any bytes as a BMP file, through each of its readers.
#include "engine/bmp.h"

#include "builder/bytes.h"
#include "fuzz/harness.h"

namespace fuzz {
namespace {

Bytes bitmap(int bits, int side, int compression, const Bytes& pixels) {
    using namespace builder;
    constexpr int header_bytes = 54, info_bytes = 40;
    // A palette entry takes four bytes and there are two to the power of bits of them: 64 bytes
    // for 4 bits, 1024 for 8. Deeper pictures have no table.
    const int table_bytes = bits <= 8 ? 4 << bits : 0;
    const int pixel_bytes = static_cast<int>(pixels.size());
    Bytes file{'B', 'M'};
    for (const int number : {header_bytes + table_bytes + pixel_bytes, 0,
                             header_bytes + table_bytes, info_bytes, side, side})
        append_long(file, number);
    append_words(file, {1, bits});
    append_long(file, compression);
    append_long(file, pixel_bytes);
    // Fills the rest of the header and the whole colour table with zeros, so that the pixels begin
    // exactly at the offset written above.
    file.resize(header_bytes + table_bytes);
    append(file, pixels);
    return file;
}

std::vector<Bytes> seeds() {
    // Read as 8-bit runs: three pixels of 0x12, end of line, a jump by (1, 1), three literal
    // pixels with a byte to make their length even, and the end of the picture.
    const Bytes runs{3, 0x12, 0, 0, 0, 2, 1, 1, 0, 3, 0x45, 0x67, 0x89, 0, 0, 1};
    return {bitmap(4, 4, 0, Bytes(16, 0x12)), bitmap(8, 4, 0, Bytes(16, 7)),
            bitmap(24, 16, 0, Bytes(768, 200)), bitmap(8, 8, 1, runs), bitmap(4, 8, 2, runs)};
}

void run(const Bytes& input) {
    const std::string file = "picture.bmp";
    filewriteall(file, input);
    BmpHeader header;
    Palette palette{};
    std::array<int, 8> mapped{};
    bmpheaderread(file, header);
    bmppaletteread(file, palette);
    bmppalettegrid(file, palette);
    bmppalettemap(file, palette, mapped, 0);
    bmpload(palette, file, 0);
    bmpload4bit(file, 0, 0, 1);
    bmpload4bit(file, 317, -2, 1);
}

} // namespace

const Target target{.seeds = seeds, .mutate = mutate_bytes, .run = run};

} // namespace fuzz
