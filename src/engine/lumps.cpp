#include "engine/lumps.h"

#include "engine/debug_log.h"
#include "engine/files.h"
#include "engine/paths.h"
#include "engine/records.h"
#include "engine/text.h"
#include "engine/words.h"
#include "platform/file_system.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr int max_name_length = 50;

// What lumpbuild accepts: characters before the first dot, and from the dot on.
constexpr int max_stem_length = 8;
constexpr int max_extension_length = 4;

struct LumpEntry {
    std::string name;        // in lower case
    std::int64_t start = 0;  // of the data, in the archive
    std::int64_t length = 0; // as far as the archive reaches
    bool whole = true;
};

// A lump's name becomes a file's name, so it must not be able to lead out of a folder.
bool is_safe_name(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

std::nullopt_t corrupt(const std::string& message) {
    debuglogwrite(message);
    return std::nullopt;
}

// Reads a name and its 0 byte. Nothing at the end of the archive or for a corrupt name.
std::optional<std::string> read_name(File& archive) {
    constexpr int longest_read = 64;
    const std::int64_t start = archive.position();
    std::array<std::uint8_t, longest_read> bytes{};
    const std::int64_t count = archive.read(bytes);
    if (count <= 1)
        return std::nullopt;

    const std::string name(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));
    if (text_length(name) > max_name_length)
        return corrupt("corrupt lump file: lump name too long");
    if (!is_safe_name(name))
        return corrupt("unsafe lump name " + lowercase(name));
    archive.seek(start + text_length(name) + 1);
    return lowercase(name);
}

// Reads the header of the entry at the archive's position, and moves on to the next entry.
std::optional<LumpEntry> read_entry(File& archive, std::int64_t archive_size) {
    const std::optional<std::string> name = read_name(archive);
    if (!name || archive.position() >= archive_size)
        return std::nullopt;

    std::array<int, 2> halves{};
    wordsread(archive, halves);
    const std::int64_t length = long_of_words(halves[1], halves[0]);
    if (length < 0)
        return corrupt(concat("corrupt lump size", length, " is negative"));
    if (length > archive_size)
        return corrupt(concat("corrupt lump size", length, " exceeds source size", archive_size));

    const std::int64_t start = archive.position();
    const bool whole = start + length <= archive_size;
    if (!whole)
        debuglogwrite(concat("corrupt lump file: lump ", *name, " is cut short"));
    if (start > archive_size)
        return std::nullopt;
    archive.seek(start + length);
    return LumpEntry{*name, start, std::min(length, archive_size - start), whole};
}

// The next entry whose name matches a lower-case mask. No lump's data is read on the way.
std::optional<LumpEntry> find_entry(File& archive, const std::string& mask) {
    const std::int64_t size = archive.size();
    std::optional<LumpEntry> entry = read_entry(archive, size);
    while (entry && !wildcardmatch(entry->name, mask))
        entry = read_entry(archive, size);
    return entry;
}

// Leaves the archive's position at the end of the lump.
bool write_lump(File& archive, const LumpEntry& entry, const std::string& path) {
    // Whatever has the name is replaced, not opened: it could be a link.
    platform::remove_file(path);
    archive.seek(entry.start);
    if (File(path, FileMode::create).copy_from(archive, entry.length))
        return true;
    debuglogwrite("could not write lump " + path);
    return false;
}

bool name_fits(const std::string& name) {
    const int stem = text_length(name.substr(0, name.find('.')));
    const int extension = text_length(name) - stem;
    if (stem <= max_stem_length && extension <= max_extension_length)
        return true;
    debuglogwrite("name too long: " + name);
    debuglogwrite(concat(" name = ", stem, ", ext = ", extension));
    return false;
}

void append_lump(File& archive, const std::string& name, File& source) {
    const std::string header = uppercase(name) + '\0';
    const int length = static_cast<int>(source.size());
    archive.write(Bytes(header.begin(), header.end()));
    wordswrite(archive, std::array{high_word(length), length});
    archive.copy_from(source, length);
}

} // namespace

bool lumpextract(const std::string& archive, const std::string& mask, const std::string& folder) {
    const bool single = !mask.empty() && mask.find_first_of("*?") == std::string::npos;
    File file = fileopen(archive);
    while (const std::optional<LumpEntry> entry = find_entry(file, lowercase(mask))) {
        const bool written = write_lump(file, *entry, pathasfolder(folder) + entry->name);
        if (!written || single || !entry->whole)
            return entry->whole;
    }
    return true;
}

bool lumpextractall(const std::string& archive, const std::string& folder) {
    return lumpextract(archive, "", folder);
}

bool lumpfind(const std::string& archive, const std::string& name) {
    File file = fileopen(archive);
    return find_entry(file, lowercase(name)).has_value();
}

void lumpfetch(const std::string& game, const std::string& name, const std::string& folder,
               bool check_first) {
    if (!direxists(game)) {
        lumpextract(game, name, folder);
        return;
    }
    const std::string source = pathanycase(pathasfolder(game) + name);
    if (!check_first || fileexists(source))
        filecopy(source, pathasfolder(folder) + name);
}

void lumpbuild(const std::string& list_file, const std::string& archive,
               const std::string& source_folder) {
    if (!filereadable(list_file))
        return;
    File built(archive, FileMode::replace);
    if (!built)
        return;
    for (const std::string& name : filereadlines(list_file, std::numeric_limits<int>::max())) {
        if (!name_fits(name))
            continue;
        if (File source = fileopen(pathasfolder(source_folder) + name))
            append_lump(built, name, source);
    }
}
