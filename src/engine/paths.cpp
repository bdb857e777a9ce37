/*
 * Splits and adjusts path strings, finds files whatever the case of their names, and matches names
 * against masks. The splitting rests on name_start and extension_dot, and only '/' separates
 * components.
 */
#include "engine/paths.h"

#include "engine/text.h"
#include "platform/file_system.h"
#include "platform/process.h"

namespace {

constexpr std::size_t nowhere = std::string_view::npos;

// Where the last component starts.
std::size_t name_start(std::string_view path) {
    const std::size_t separator = path.rfind('/');
    return separator == nowhere ? 0 : separator + 1;
}

// Where the last component's last dot is, if it has one.
std::size_t extension_dot(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    // A dot in a folder's name does not count: in "a.b/c" it is at 1, before the name at 4.
    // Without a dot, rfind gives npos, the largest value, which passes through as nowhere.
    return dot < name_start(path) ? nowhere : dot;
}

} // namespace

std::string pathfilename(std::string_view path) {
    return std::string(path.substr(name_start(path)));
}

std::string pathdirectory(std::string_view path) {
    const std::size_t start = name_start(path);
    // The separator is left out, so "/x" gives an empty folder just as "x" does.
    return start == 0 ? "" : std::string(path.substr(0, start - 1));
}

std::string pathextension(std::string_view path) {
    const std::size_t dot = extension_dot(path);
    return dot == nowhere ? "" : std::string(path.substr(dot + 1));
}

std::string pathnoextension(std::string_view path) {
    // Trailing slashes go first, or the last component would be empty and its dot missed: "a/b.c/"
    // gives "a/b".
    while (path.ends_with('/'))
        path.remove_suffix(1);
    return std::string(path.substr(0, extension_dot(path)));
}

std::string pathasfolder(std::string_view path) {
    // An empty path stays empty, since a slash would turn it into the root.
    return concat(path, path.empty() || path.ends_with('/') ? "" : "/");
}

std::string pathanycase(const std::string& path) {
    // The exact spelling wins. Otherwise only the last component is searched for, so the folder
    // must be spelled as on disk; with no match the path comes back unchanged.
    if (platform::entry_kind(path) != platform::EntryKind::missing)
        return path;
    const std::string folder = path.substr(0, name_start(path));
    const std::string wanted = lowercase(pathfilename(path));
    for (const std::string& name : platform::folder_names(folder)) {
        if (lowercase(name) == wanted)
            return folder + name;
    }
    return path;
}

std::string programfolder() {
    const std::string program = platform::program_path();
    // The result ends with a slash in both cases, so a file name can be appended directly.
    return name_start(program) == 0 ? "./" : program.substr(0, name_start(program));
}

bool wildcardmatch(std::string_view name, std::string_view mask) {
    if (mask.empty())
        return true;
    // What was left of both just after the latest star; a mismatch gives that star one more
    // character and goes on from there.
    std::string_view name_after_star;
    std::string_view mask_after_star;
    while (!name.empty()) {
        if (mask == "*")
            return true;
        if (mask.starts_with('*')) {
            name = name_after_star = name.substr(1);
            mask = mask_after_star = mask.substr(1);
        } else if (mask.starts_with('?') || mask.starts_with(name.front())) {
            // Characters are compared exactly, so case matters here.
            name.remove_prefix(1);
            mask.remove_prefix(1);
        } else if (!name_after_star.empty()) {
            // With "abc.txt" and "*.txt" the star first takes "a"; "b" and "c" then fail against
            // the dot and go to the star too, until ".txt" matches.
            name = name_after_star = name_after_star.substr(1);
            mask = mask_after_star;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars may remain: "a*" matches "a", but "a?" does not.
    return mask.find_first_not_of('*') == nowhere;
}
