/*
 * Converts between 4-bit sprites packed in word arrays and pages of one byte per pixel. Drawing
 * runs from sprite_at through unpack, which turns columns into the rows of a frame and applies the
 * palette, to framedraw; capturing runs the other way, through start_sprite and append_field. The
 * two functions for page runs copy packed bytes without rearranging them. The loops over packed
 * fields end at pixel_count, so a size that exceeds the array gives a partial sprite.
 */
#include "engine/nibble_sprites.h"

#include "engine/debug_log.h"
#include "engine/numbers.h"
#include "engine/pages.h"
#include "engine/sprites.h"
#include "engine/words.h"

#include <algorithm>

namespace {

constexpr int width_word = 0;
constexpr int height_word = 1;
constexpr int header_words = 2;
constexpr int pixels_per_word = 4;

// A sprite's size and its pixel words, as far as the array reaches.
template <typename Word>
struct Packed {
    int width = 0, height = 0;
    std::span<Word> words;
};

template <typename Word>
Packed<Word> sprite_at(std::span<Word> array, int index) {
    // Both size words must exist: in an array of 10 elements the index may be 0 to 8. At 8 the
    // pixel span is empty; a rejected index gives size 0 and no words, so the callers' loops do
    // nothing.
    if (!indexcheck(index, std::ssize(array) - height_word, "sprite position"))
        return {};
    return {std::max(array[index + width_word], 0), std::max(array[index + height_word], 0),
            array.subspan(index + header_words)};
}

// Writes the size only where both words fit, then reads it back through sprite_at, so that writers
// get the same index check and limits as readers.
Packed<int> start_sprite(std::span<int> array, int index, int width, int height) {
    if (is_index(index, std::ssize(array) - height_word)) {
        array[index + width_word] = width;
        array[index + height_word] = height;
    }
    return sprite_at(array, index);
}

template <typename Word>
std::int64_t pixel_count(const Packed<Word>& sprite) {
    // The product is 64-bit because two large sizes from the array could overflow an int. A 10 x
    // 10 sprite with only 5 pixel words left counts 20 pixels, not 100.
    return std::min(std::int64_t{sprite.width} * sprite.height,
                    std::int64_t{pixels_per_word} * std::ssize(sprite.words));
}

// Pixels fill a word from its top, be they taken as nibbles or as bytes of two.
int field_shift(int bits, int field) {
    // In a 16-bit word, nibbles 0 to 3 are shifted by 12, 8, 4 and 0, and bytes 0 and 1 by 8 and
    // 0.
    return bits_per_word - bits - field * bits % bits_per_word;
}

int read_field(std::span<const int> words, int bits, int field) {
    // Words are signed, so the shift may bring in copies of the sign bit; the mask removes them. A
    // word of -1 shifted by 12 is still -1, and gives 15.
    return words[field * bits / bits_per_word] >> field_shift(bits, field) & ((1 << bits) - 1);
}

// Fields are written in order: the first of a word clears the others.
void append_field(std::span<int> words, int bits, int field, int value) {
    // Starting anywhere but at the first field of a word would keep stale bits. After the last
    // field the rest of its word is 0: five nibbles leave three empty ones in the second word. The
    // value must fit its field, or it would spill into the one before.
    int& word = words[field * bits / bits_per_word];
    const int earlier = field * bits % bits_per_word == 0 ? 0 : word;
    word = signed_word(earlier | value << field_shift(bits, field));
}

constexpr int nibble_bits = 4;
constexpr int byte_bits = 8;

SpriteFrame unpack(std::span<const int> array, int index, std::span<const int> palettes,
                   int palette_offset, bool transparent) {
    const Packed<const int> sprite = sprite_at(array, index);
    SpriteFrame frame = framecreate(sprite.width, sprite.height);
    frame.mask.resize(frame.image.size(), mask_transparent);

    // An empty image must skip the loop, which divides by the height.
    const std::int64_t pixels = frame.image.empty() ? 0 : pixel_count(sprite);
    for (int i = 0; i < pixels; ++i) {
        const int colour = read_field(sprite.words, nibble_bits, i);
        // Skipping leaves the mask entry alone. Without the flag, colour 0 goes through the
        // palette and is drawn like the others.
        if (colour == 0 && transparent)
            continue;
        // Pixels run down the columns while the frame is stored by rows: at 3 wide and 2 high,
        // pixel 3 lands at 1 * 3 + 1 = 4, the second row of the second column.
        const int at = i % frame.height * frame.width + i / frame.height;
        frame.image[at] = arraygetbyte(palettes, palette_offset + colour);
        frame.mask[at] = mask_opaque;
    }
    return frame;
}

void draw(const SpriteFrame& frame, int x, int y, int scale, int page) {
    framedraw(&frame, nullptr, x, y, scale, true, page);
}

} // namespace

void nibspritedraw(std::span<const int> sprite, int index, std::span<const int> palettes,
                   int palette_offset, int x, int y, int page, bool transparent) {
    draw(unpack(sprite, index, palettes, palette_offset, transparent), x, y, 1, page);
}

void nibspritedrawmirror(std::span<const int> sprite, int index, std::span<const int> palettes,
                         int palette_offset, int x, int y, int page, bool transparent) {
    draw(frameflipx(unpack(sprite, index, palettes, palette_offset, transparent)), x, y, 1, page);
}

void nibspritedraw2x(std::span<const int> sprite, std::span<const int> palettes, int palette_offset,
                     int x, int y, int page, bool transparent) {
    draw(unpack(sprite, 0, palettes, palette_offset, transparent), x, y, 2, page);
}

void nibspritedraw4x(std::span<const int> sprite, std::span<const int> palettes, int palette_offset,
                     int x, int y, int page, bool transparent) {
    draw(unpack(sprite, 0, palettes, palette_offset, transparent), x, y, 4, page);
}

void nibspritefrompage(std::span<int> sprite, int index, int x, int y, int width, int height,
                       int page) {
    const Packed<int> packed = start_sprite(sprite, index, width, height);
    const std::int64_t start = std::int64_t{y} * page_width + x;
    // Each page byte holds two pixels, and an odd count rounds up: 5 pixels take 3 bytes.
    for (int i = 0; i < (pixel_count(packed) + 1) / 2; ++i) {
        // A run may begin before the page or pass its end; those bytes are stored as 0, which
        // keeps the later ones in their places.
        const int byte = is_index(start + i, page_bytes) ? page_buffers[page][start + i] : 0;
        append_field(packed.words, byte_bits, i, byte);
    }
}

void nibspritetopage(std::span<const int> sprite, int index, int x, int y, int page) {
    const Packed<const int> packed = sprite_at(sprite, index);
    const std::int64_t start = std::int64_t{y} * page_width + x;
    for (int i = 0; i < (pixel_count(packed) + 1) / 2; ++i) {
        // Bytes that fall outside the page are dropped, and the rest keep their positions.
        if (is_index(start + i, page_bytes))
            page_buffers[page][start + i] = read_field(packed.words, byte_bits, i);
    }
}

void nibspritecapture(std::span<int> sprite, int index, int x, int y, int width, int height,
                      int page) {
    const SpriteFrame frame = framecapture(page, x, y, width, height, false);
    const Packed<int> packed = start_sprite(sprite, index, frame.width, frame.height);
    for (int i = 0; i < pixel_count(packed); ++i) {
        const int colour = frame.image[i % height * width + i / height];
        // Only the low four bits of a page colour are kept, so 0x1F is stored as 15.
        append_field(packed.words, nibble_bits, i, colour & 0x0F);
    }
}

// Takes pixel words that start at element 0, without a size, and moves them up by two elements to
// make room for it.
void nibspriteswapbytes(std::span<int> sprite, int width, int height) {
    const std::int64_t words = std::min<std::int64_t>(
        std::int64_t{width} * height / pixels_per_word, std::ssize(sprite) - header_words);
    // Goes from the end because source and target overlap: going up, element 2 would be
    // overwritten with element 0 before it had been moved to element 4.
    for (std::int64_t i = words - 1; i >= 0; --i)
        sprite[i + header_words] = word_of_bytes(high_byte(sprite[i]), low_byte(sprite[i]));
    // The size comes last, since elements 0 and 1 hold pixels until the loop has moved them.
    start_sprite(sprite, 0, width, height);
}
