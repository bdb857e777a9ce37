/*
 * Reads and writes whole files for tests, and turns text and lists of numbers into bytes. The
 * writers end in write_text and the readers start from read_text, so folder creation, binary mode
 * and failure handling are each decided in one place. The log functions use a path relative to the
 * current folder, so they work on the log of whatever folder is current at the time of the call.
 */
#include "support/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
constexpr const char* log_file = "g_debug.txt";
} // namespace

std::string scratch_folder() {
    // The first answer is kept, as a test may change the current folder later.
    static const std::string folder = std::filesystem::current_path().string() + '/';
    return folder;
}

void write_text(const std::string& path, std::string_view text) {
    // The path is made absolute first because a bare file name has an empty parent path, which
    // names no folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // The flush sends the buffered bytes out while the stream can still be tested. Without it, a
    // late write error would surface only in the destructor, which reports nothing.
    if (!(std::ofstream(path, std::ios::binary) << text << std::flush))
        ADD_FAILURE() << "Cannot write " << path;
}

void write_bytes(const std::string& path, const Bytes& bytes) {
    write_text(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void write_words(const std::string& path, const std::vector<int>& words) {
    write_bytes(path, word_bytes(words));
}

std::string read_text(const std::string& path) {
    std::ostringstream text;
    // A stream that failed to open yields no characters. Inserting it only sets the fail bit of
    // text, so str() still gives an empty string.
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

Bytes read_bytes(const std::string& path) {
    return text_bytes(read_text(path));
}

std::vector<int> read_words(const std::string& path) {
    const Bytes bytes = read_bytes(path);
    std::vector<int> words;
    // An odd last byte is dropped. The cast to 16 bits brings back the sign: the bytes FE FF make
    // 0xFFFE, which becomes -2.
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2)
        words.push_back(static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8));
    return words;
}

Bytes text_bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

Bytes word_bytes(const std::vector<int>& words) {
    Bytes bytes;
    for (const int word : words) {
        // Bits above the lowest 16 are lost, so -2 gives FE FF, while 65536 gives two zero bytes.
        bytes.push_back(static_cast<std::uint8_t>(word));
        bytes.push_back(static_cast<std::uint8_t>(word >> 8));
    }
    return bytes;
}

Bytes joined(const std::vector<Bytes>& pieces) {
    Bytes bytes;
    for (const Bytes& piece : pieces)
        bytes.insert(bytes.end(), piece.begin(), piece.end());
    return bytes;
}

std::vector<std::string> log_lines() {
    std::istringstream log(read_text(log_file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

void clear_log() {
    std::filesystem::remove(log_file);
}
