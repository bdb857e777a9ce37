/*
 * Moves 16-bit words, single fields and counted texts between int arrays, page memory and files.
 * Nearly all word transfers go through bytes_of_words on the way out and read_bytes_as_words on
 * the way in; both accept an array shorter than the byte count asked for. Functions given a file
 * name open it for that one call, while those on an open File leave its position for the next
 * call. recordload and recordstore use the target that recordbufferset left in record_target, so
 * that call comes first.
 */
#include "engine/records.h"

#include "engine/debug_log.h"
#include "engine/error_box.h"
#include "engine/numbers.h"
#include "engine/pages.h"
#include "engine/text.h"
#include "engine/words.h"

#include <algorithm>

namespace {

// What follows the marker, a word each. Only the length, in bytes, means anything.
struct BsaveHeader {
    int segment = bsave_segment;
    int offset = 0;
    int length = 0;
};

// The first `count` elements, or as many as there are.
template <typename Element>
std::span<Element> at_most(std::span<Element> elements, std::int64_t count) {
    return elements.first(std::clamp<std::int64_t>(count, 0, std::ssize(elements)));
}

// Exactly `count` bytes: those of the words, then zeros.
Bytes bytes_of_words(std::span<const int> words, std::int64_t count) {
    Bytes bytes(std::max<std::int64_t>(count, 0));
    // The shorter side decides: 3 words and a count of 8 fill 6 bytes and leave 2 zeros, while a
    // count of 5 takes only the low byte of the third word.
    const std::size_t filled = std::min(bytes.size(), words.size() * bytes_per_word);
    for (std::size_t i = 0; i < filled; ++i) {
        const int word = words[i / bytes_per_word];
        bytes[i] = i % bytes_per_word == 0 ? low_byte(word) : high_byte(word);
    }
    return bytes;
}

// Reads `count` bytes into words, as far as those reach. An odd last byte has a word to itself.
void read_bytes_as_words(File& file, std::int64_t count, std::span<int> words) {
    // For 5 bytes this keeps 3 words: 6 bytes are set aside, 5 are read, and the spare one stays 0
    // as the last high half. A shorter array shortens the read as well.
    words = at_most(words, (count + 1) / bytes_per_word);
    Bytes bytes(words.size() * bytes_per_word);
    file.read(at_most(std::span(bytes), count));
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = word_of_bytes(bytes[i * bytes_per_word], bytes[i * bytes_per_word + 1]);
}

// Records count from 0. The size is 64-bit so that the product is too: record 40000 of 60000 bytes
// starts at 2,400,000,000, beyond a 32-bit int.
void seek_record(File& file, int record, std::int64_t size) {
    file.seek(record * size);
}

std::span<std::uint8_t> page_bytes_from_row(int page, int row, int size) {
    if (!indexcheck(row, page_height, "page row"))
        return {};
    return at_most(std::span(page_buffers[page]).subspan(row * page_width), size);
}

// False for a position that names no place in a file.
bool seek_field(File& file, std::int64_t position) {
    // Position 1 is the first byte, so it seeks to 0, as position 0 does. With current_position no
    // seek is made, yet the result is true; below that it is false and the callers transfer
    // nothing.
    if (position >= 0)
        file.seek(std::max<std::int64_t>(position - 1, 0));
    return position >= current_position;
}

std::string read_counted_text(File& file, int width, int slot_bytes) {
    const int length = fileread16(file);
    // The whole field is read whatever the length word says, so that the next field can follow:
    // width 10 with two-byte slots takes 2 + 20 bytes.
    Bytes slots(std::int64_t{maxvalue(width, 0)} * slot_bytes);
    file.read(slots);
    std::string text;
    for (int i = 0; i < minvalue(length, width); ++i)
        text += static_cast<char>(slots[i * slot_bytes]);
    return text;
}

void write_counted_text(File& file, int width, int slot_bytes, std::string_view text) {
    text = text.substr(0, maxvalue(width, 0));
    // The slots start as zeros, which fill the unused ones and the second byte of two-byte slots.
    // The text ab with width 4 and two-byte slots becomes the length 2, a 0 b 0, and four zeros.
    Bytes slots(std::int64_t{maxvalue(width, 0)} * slot_bytes);
    for (int i = 0; i < text_length(text); ++i)
        slots[i * slot_bytes] = text[i];
    filewrite16(file, current_position, text_length(text));
    file.write(slots);
}

} // namespace

bool wordsload(const std::string& file, std::int64_t offset, std::span<int> words) {
    File opened = fileopen(file);
    if (!opened)
        return false;
    opened.seek(offset);
    wordsread(opened, words);
    return true;
}

bool wordsstore(const std::string& file, std::int64_t offset, std::span<const int> words) {
    File opened(file, FileMode::update);
    opened.seek(offset);
    return wordswrite(opened, words);
}

void wordsread(File& file, std::span<int> words) {
    read_bytes_as_words(file, std::ssize(words) * bytes_per_word, words);
}

bool wordswrite(File& file, std::span<const int> words) {
    return file.write(bytes_of_words(words, std::ssize(words) * bytes_per_word));
}

bool loadrecord(std::span<int> words, File& file, int count, int index) {
    if (count <= 0)
        return false;
    if (std::ssize(words) < count) {
        debuglogwrite(concat("loadrecord: ", count, " ints will not fit in ", words.size(),
                             " element array"));
    }
    const std::int64_t size = std::int64_t{count} * bytes_per_word;
    if (index != current_position)
        seek_record(file, index, size);
    const std::int64_t start = file.position();
    // Only a whole record is read: with count 10 and index 3 it starts at byte 60, and a file of
    // 79 bytes has 19 left where 20 are needed. The words then keep their values.
    if (start < 0 || file.size() - start < size)
        return false;
    read_bytes_as_words(file, size, words);
    // An array shorter than the record makes the read above stop early. Setting the position here
    // lets a following call with current_position start at the next record.
    file.seek(start + size);
    return true;
}

bool loadrecordfile(std::span<int> words, const std::string& file, int count, int index) {
    if (count <= 0)
        return false;
    if (File opened = fileopen(file))
        return loadrecord(words, opened, count, index);
    debuglogwrite(concat("File not found loading record ", index, " from ", file));
    arrayfill(words, count - 1, 0);
    return false;
}

void saverecord(std::span<const int> words, File& file, int count, int index) {
    const std::int64_t size = std::int64_t{count} * bytes_per_word;
    if (index != current_position)
        seek_record(file, index, size);
    // Elements that the array lacks are written as zeros, so the record has its full size.
    file.write(bytes_of_words(words, size));
}

void saverecordfile(std::span<const int> words, const std::string& file, int count, int index) {
    File opened(file, FileMode::update);
    saverecord(words, opened, count, index);
}

void recordbufferset(std::span<int> words, int size, int page) {
    // Only a span is kept, so the array has to outlive its use by recordload and recordstore. A
    // negative page leaves work_page as it was.
    record_target = {words, size, page};
    if (page >= 0)
        work_page = page;
}

void recordload(const std::string& file, int record, int row) {
    if (record_target.page >= 0) {
        // The page in record_target only tells that a page is meant. The transfer goes to
        // work_page as it stands now, which recordloadtopage, for one, may have changed.
        recordloadtopage(file, record, record_target.size, work_page, row);
    } else if (File opened = fileopen(file)) {
        seek_record(opened, record, record_target.size);
        read_bytes_as_words(opened, record_target.size, record_target.words);
    }
}

void recordstore(const std::string& file, int record, int row) {
    File opened(file, FileMode::update);
    seek_record(opened, record, record_target.size);
    if (record_target.page >= 0)
        opened.write(page_bytes_from_row(work_page, row, record_target.size));
    else
        opened.write(bytes_of_words(record_target.words, record_target.size));
}

void recordloadtopage(const std::string& file, int record, int size, int page, int row) {
    work_page = page;
    if (File opened = fileopen(file)) {
        seek_record(opened, record, size);
        opened.read(page_bytes_from_row(page, row, size));
    }
}

void bsaveread(const std::string& file, std::span<int> words, std::string_view message) {
    File opened = fileopen(file);
    if (fileread8(opened) != bsave_marker)
        errorbox(message);
    if (!opened)
        return;
    // The braces matter: their contents are evaluated from left to right, so the three reads take
    // segment, offset and length in file order.
    const BsaveHeader header = {fileread16(opened), fileread16(opened), fileread16(opened)};
    // An odd length is rounded as the last word's index: 7 bytes give 3 words, but 9 give 5.
    const int last = round_even(header.length / 2.0L - 1);
    wordsread(opened, at_most(words, last + 1));
}

void bsavewrite(const std::string& file, std::span<const int> words, int byte_count) {
    Bytes data = bytes_of_words(words, byte_count);
    // An odd byte beyond the array repeats the last element's low byte.
    if (data.size() % bytes_per_word != 0 && !words.empty())
        data.back() = low_byte(words[std::min(data.size() / bytes_per_word, words.size() - 1)]);

    const BsaveHeader header = {.length = byte_count};
    File opened(file, FileMode::replace);
    filewrite8(opened, current_position, bsave_marker);
    wordswrite(opened, std::array{header.segment, header.offset, header.length});
    opened.write(data);
}

int fileread16(File& file, std::int64_t position) {
    std::array<std::uint8_t, bytes_per_word> bytes{};
    if (seek_field(file, position))
        file.read(bytes);
    return word_of_bytes(bytes[0], bytes[1]);
}

int fileread8(File& file, std::int64_t position) {
    std::array<std::uint8_t, 1> byte{};
    if (seek_field(file, position))
        file.read(byte);
    return byte[0];
}

void filewrite16(File& file, std::int64_t position, int value) {
    filewrite16raw(file, position, std::array{low_byte(value), high_byte(value)});
}

void filewrite16raw(File& file, std::int64_t position, std::span<const std::uint8_t, 2> bytes) {
    if (seek_field(file, position))
        file.write(bytes);
}

void filewrite8(File& file, std::int64_t position, int value) {
    if (seek_field(file, position))
        file.write(std::array{low_byte(value)});
}

std::uint32_t little_endian_at(std::span<const std::uint8_t> bytes, std::int64_t offset, int size) {
    std::uint32_t number = 0;
    // Goes from the highest byte down, so that the lowest ends in the low bits. The two bytes
    // 0x34, 0x12 read with size 4 give 0, 0, 0x12 and then 0x1234.
    for (std::int64_t at = offset + size - 1; at >= offset; --at)
        number = number << 8 | (is_index(at, std::ssize(bytes)) ? bytes[at] : 0);
    return number;
}

std::string filereadtext16(File& file, int width) {
    return read_counted_text(file, width, bytes_per_word);
}

std::string filereadtext8(File& file, int width) {
    return read_counted_text(file, width, 1);
}

void filewritetext16(File& file, int width, std::string_view text) {
    write_counted_text(file, width, bytes_per_word, text);
}

void filewritetext8(File& file, int width, std::string_view text) {
    write_counted_text(file, width, 1, text);
}
