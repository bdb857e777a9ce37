/*
 * Converts between words and bytes, low byte first, and reads or replaces pieces of lumps for the
 * other loaders and writers.
 */
#include "gamedata/lump_bytes.h"

#include "engine/records.h"
#include "engine/words.h"
#include "gamedata/game_paths.h"

Bytes read_bytes(const std::string& file, std::int64_t offset, int count) {
    // Starts as zeros, which is what remains wherever the read falls short.
    Bytes bytes(count);
    File lump(file, FileMode::read);
    lump.seek(offset);
    lump.read(bytes);
    return bytes;
}

Bytes bytes_of_words(std::span<const int> words) {
    Bytes bytes(2 * words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        // For example, 258 becomes the bytes 2 and 1.
        bytes[2 * i] = low_byte(words[i]);
        bytes[2 * i + 1] = high_byte(words[i]);
    }
    return bytes;
}

std::vector<int> words_of_bytes(std::span<const std::uint8_t> bytes) {
    // An odd last byte is dropped: five bytes give two words.
    std::vector<int> words(bytes.size() / 2);
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = word_of_bytes(bytes[2 * i], bytes[2 * i + 1]);
    return words;
}

Bytes with_bsave_header(const Bytes& data) {
    // The header is the marker byte followed by three words, the segment, an offset of 0 and the
    // data length, which makes 7 bytes before the data.
    Bytes bytes = bytes_of_words(std::array{bsave_segment, 0, static_cast<int>(data.size())});
    bytes.insert(bytes.begin(), bsave_marker);
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

bool replace_lump(const std::string& file, const Bytes& bytes) {
    return playing_folder_in_place ? filereplaceatomically(file, bytes) : filewriteall(file, bytes);
}
