// Whole files and folders.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

bool fileexists(const std::string& path);
bool filereadable(const std::string& path); // logs any failure but "no such file"
bool filewritable(const std::string& path); // creates a missing file
bool direxists(const std::string& path);
std::int64_t filelength(const std::string& path); // 0 when it does not open

// At most `limit` bytes from the start of the file; nothing when it does not open or read.
std::optional<Bytes> filereadall(const std::string& path, std::int64_t limit);
bool filewriteall(const std::string& path, std::span<const std::uint8_t> bytes);

// The first lines of a text file, without their line ends.
std::vector<std::string> filereadlines(const std::string& path, int max_lines);
// Writes the file anew, each line ending in CR LF.
bool filewritelines(const std::string& path, const std::vector<std::string>& lines);

// Writes the bytes at an offset, all or nothing: a changed copy is made beside the file, synced
// and renamed over it. After a failure or a kill at any moment the file is whole, old or new.
struct FilePatch {
    std::int64_t offset = 0;
    Bytes bytes;
};
bool filepatchatomically(const std::string& path, const std::vector<FilePatch>& patches);

bool filecopy(const std::string& source, const std::string& destination);
void filetouch(const std::string& path);
void filedeleteifexists(const std::string& path);
bool dircreate(const std::string& path);
void dirremove(const std::string& path); // only an empty folder

// Attribute masks of a listing.
namespace file_attribute {
constexpr int all_files = 0;
constexpr int hidden = 2; // a leading dot
constexpr int folder = 16;
constexpr int visible_files = 237;
} // namespace file_attribute

// The names in a folder that match a mask ("folder/*.rpg"), whatever their letter case.
std::vector<std::string> filenamesmatching(const std::string& mask, int attribute);
// The same, one name a line in a text file.
void filelisttofile(const std::string& mask, int attribute, const std::string& list_file);
void filelist(const std::string& mask, int attribute, const std::string& list_file);
