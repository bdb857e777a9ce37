/*
 * Reads, writes, copies and lists whole files on top of platform::File. Reading goes through
 * fileopen, which does the logging, and most of the yes-or-no questions are answered by trying to
 * open the file. Plain writes empty the file and fill it in place. The two atomic writers share
 * swap_in_patched_copy, which prepares a full copy beside the file and renames it over the old one
 * only when everything has succeeded.
 */
#include "engine/files.h"

#include "engine/debug_log.h"
#include "engine/paths.h"
#include "engine/text.h"
#include "platform/file_system.h"

#include <algorithm>

using platform::EntryKind;

namespace {

// No text file that the program reads comes near this.
constexpr std::int64_t max_text_file_bytes = 4 << 20;

enum class OldBytes { kept, dropped };

// Gives the new file the old one's permissions and bytes, if there is an old one.
bool take_over(File& draft, const std::string& path, OldBytes old_bytes) {
    // A new file has nothing to take over, which counts as success.
    if (platform::entry_kind(path) == EntryKind::missing)
        return true;
    // Renaming would replace even a file that may not be written, so that is asked here.
    File old(path, FileMode::modify);
    if (!old || old.marked_read_only())
        return false;
    draft.take_permissions_of(old);
    return old_bytes == OldBytes::dropped || draft.copy_from(old, old.size());
}

bool write_patched_copy(const std::string& path, const std::string& copy, OldBytes old_bytes,
                        const std::vector<FilePatch>& patches) {
    File draft(copy, FileMode::create);
    if (!draft || !take_over(draft, path, old_bytes))
        return false;
    // Applied in the order given, so where two patches overlap the later one wins.
    for (const FilePatch& patch : patches) {
        draft.seek(patch.offset);
        if (!draft.write(patch.bytes))
            return false;
    }
    // The bytes must reach the disk before the rename does; otherwise a power cut could leave the
    // file's name on incomplete contents.
    return draft.sync();
}

bool swap_in_patched_copy(const std::string& path, OldBytes old_bytes,
                          const std::vector<FilePatch>& patches) {
    // With links resolved, the rename replaces the file that a link leads to and not the link. The
    // copy lies in the same folder because a rename can't cross file systems.
    const std::string target = platform::real_path(path);
    const std::string copy = target + ".saving";
    platform::remove_file(copy); // a kill may have left one
    if (write_patched_copy(target, copy, old_bytes, patches) && platform::rename_file(copy, target))
        return platform::sync_folder(pathdirectory(target) + "/");
    platform::remove_file(copy);
    return false;
}

} // namespace

File fileopen(const std::string& path) {
    File file(path, FileMode::read);
    if (!file && !file.missing())
        debuglogwrite(concat("Error ", file.error(), " reading ", path));
    return file;
}

bool fileexists(const std::string& path) {
    // Existing means that it opens for reading, so a file that may not be read counts as absent,
    // and filedeleteifexists leaves it alone.
    return !path.empty() && filereadable(path);
}

bool filereadable(const std::string& path) {
    return static_cast<bool>(fileopen(path));
}

bool filewritable(const std::string& path) {
    return static_cast<bool>(File(path, FileMode::update));
}

bool direxists(const std::string& path) {
    return platform::entry_kind(path) == EntryKind::folder;
}

std::int64_t filelength(const std::string& path) {
    // Opened directly and not through fileopen, so a failure is not logged.
    return std::max<std::int64_t>(File(path, FileMode::read).size(), 0);
}

std::optional<Bytes> filereadall(const std::string& path, std::int64_t limit) {
    File file = fileopen(path);
    const std::int64_t count = std::min(file.size(), limit);
    // Tested before the buffer is made, since a negative count would turn into a huge size. A
    // negative limit therefore gives nothing as well.
    if (!file || count < 0)
        return std::nullopt;
    Bytes bytes(count);
    // Getting fewer bytes than expected is a failure, not a shorter result.
    if (file.read(bytes) != count)
        return std::nullopt;
    return bytes;
}

bool filewriteall(const std::string& path, std::span<const std::uint8_t> bytes) {
    return File(path, FileMode::replace).write(bytes);
}

std::vector<std::string> filereadlines(const std::string& path, int max_lines) {
    // A file that can't be read gives no lines, just like an empty one. Anything past 4 MiB is
    // ignored.
    const Bytes bytes = filereadall(path, max_text_file_bytes).value_or(Bytes());
    std::vector<std::string> lines;
    for (auto start = bytes.begin(); start != bytes.end() && std::ssize(lines) < max_lines;) {
        const auto end = std::find(start, bytes.end(), '\n');
        std::string& line = lines.emplace_back(start, end);
        if (line.ends_with('\r'))
            line.pop_back();
        // Stepping over the line break ends the loop when nothing follows it, so "a\r\nb\n" gives
        // two lines and no empty third. A last line without a break still counts.
        start = end == bytes.end() ? end : end + 1;
    }
    return lines;
}

bool filewritelines(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return filewriteall(path, Bytes(text.begin(), text.end()));
}

bool filepatchatomically(const std::string& path, const std::vector<FilePatch>& patches) {
    return swap_in_patched_copy(path, OldBytes::kept, patches);
}

bool filereplaceatomically(const std::string& path, const Bytes& bytes) {
    // The draft starts empty here, so a single patch at offset 0 is the whole new file and nothing
    // of a longer old one remains.
    return swap_in_patched_copy(path, OldBytes::dropped, {{0, bytes}});
}

bool filecopy(const std::string& source, const std::string& destination) {
    // The source is opened first, so a missing one leaves the destination untouched.
    File from = fileopen(source);
    if (!from)
        return false;
    // Writing a file anew from itself would empty it.
    if (platform::real_path(source) == platform::real_path(destination))
        return true;
    return File(destination, FileMode::replace).copy_from(from, from.size());
}

void filetouch(const std::string& path) {
    // Opening for update creates a missing file; the answer is not needed.
    filewritable(path);
}

void filedeleteifexists(const std::string& path) {
    if (fileexists(path))
        platform::remove_file(path);
}

bool dircreate(const std::string& path) {
    return platform::make_folder(path);
}

void dirremove(const std::string& path) {
    platform::remove_folder(path);
}

std::vector<std::string> filenamesmatching(const std::string& mask, int attribute) {
    const std::string pattern = lowercase(pathfilename(mask));
    const std::string folder = mask.substr(0, mask.size() - pattern.size());
    const EntryKind kind = attribute & file_attribute::folder ? EntryKind::folder : EntryKind::file;
    const bool hidden_too = attribute == file_attribute::all_files ||
                            attribute == file_attribute::folder ||
                            (attribute & file_attribute::hidden) != 0;

    std::vector<std::string> names = platform::folder_names(folder);
    std::erase_if(names, [&](const std::string& name) {
        // "*.*" takes names without a dot too. The kind is checked last, so the file system is
        // asked only about names that passed the other tests.
        const bool matches = pattern == "*.*" || wildcardmatch(lowercase(name), pattern);
        return !matches || (name.starts_with('.') && !hidden_too) ||
               platform::entry_kind(folder + name) != kind;
    });
    return names;
}

void filelisttofile(const std::string& mask, int attribute, const std::string& list_file) {
    std::vector<std::string> names = filenamesmatching(mask, attribute);
    std::erase_if(names, [](const std::string& name) {
        return name.find_first_of("\r\n") != std::string::npos;
    });
    filewritelines(list_file, names);
}

void filelist(const std::string& mask, int attribute, const std::string& list_file) {
    filelisttofile(mask, attribute, list_file);
}
