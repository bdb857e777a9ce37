/*
 * Writes named lumps as one archive file or as separate files in a folder. Both ways end in
 * save_bytes and report a failed write as false.
 */
#include "builder/archive.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace builder {
namespace {

bool save_bytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so an error that shows up only then is seen by
    // good(). A file that failed to open gives false too.
    file.close();
    return file.good();
}

} // namespace

// Each lump is its name in capitals, a 0 byte, its length with the high word first, and its data.
Bytes archive_bytes(const Lumps& lumps) {
    Bytes bytes;
    for (const auto& [name, data] : lumps) {
        for (const unsigned char character : name)
            bytes.push_back(static_cast<std::uint8_t>(std::toupper(character)));
        bytes.push_back(0);
        const int length = static_cast<int>(data.size());
        // append_words keeps the low 16 bits of each number, so a length of 70000 is stored as 1
        // and 4464.
        append_words(bytes, {length >> 16, length});
        append(bytes, data);
    }
    return bytes;
}

bool write_archive(const Lumps& lumps, const std::string& path) {
    return save_bytes(path, archive_bytes(lumps));
}

bool write_folder(const Lumps& lumps, const std::string& path) {
    const std::filesystem::path folder = path;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Stops at the first lump that fails, leaving the files already written.
    return !error && std::all_of(lumps.begin(), lumps.end(), [&folder](const auto& lump) {
        return save_bytes(folder / lump.first, lump.second);
    });
}

} // namespace builder
