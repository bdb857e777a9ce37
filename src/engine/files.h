// Whole files and folders.
#pragma once

#include "platform/file.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

using platform::File;
using platform::FileMode;

using Bytes = std::vector<std::uint8_t>;

// Opens a file for reading, and logs any failure but "no such file".
File fileopen(const std::string& path);

bool fileexists(const std::string& path);
bool filereadable(const std::string& path);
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
// The same for a file that is written anew.
bool filereplaceatomically(const std::string& path, const Bytes& bytes);

bool filecopy(const std::string& source, const std::string& destination);
void filetouch(const std::string& path);
void filedeleteifexists(const std::string& path);
bool dircreate(const std::string& path);
void dirremove(const std::string& path); // only an empty folder

// Attribute masks of a listing.
namespace file_attribute {
constexpr int all_files = 0; // hidden ones too
constexpr int folder = 16;   // all folders, hidden ones too, and no files
constexpr int visible_files = 237;
constexpr int visible_folders = 53;
constexpr int hidden = 2; // added to either "visible" mask: names with a leading dot too
} // namespace file_attribute

// The names in a folder that match a mask ("folder/*.rpg"), whatever their letter case; sorted.
// A link counts as what it leads to; broken links, pipes, devices, "." and ".." are left out.
std::vector<std::string> filenamesmatching(const std::string& mask, int attribute);
// The same, one name a line in a text file. Names that hold a line break are left out.
void filelisttofile(const std::string& mask, int attribute, const std::string& list_file);
void filelist(const std::string& mask, int attribute, const std::string& list_file);
