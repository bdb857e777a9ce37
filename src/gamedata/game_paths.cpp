/*
 * Builds the paths of the open game's lumps and reads its captions. work_folder and game_file must
 * be set before set_game_prefix, which derives game_base_path from them; game_lump depends on that
 * path, while work_lump needs only the folder. Both lookups end in pathanycase.
 */
#include "gamedata/game_paths.h"

#include "engine/command_line.h"
#include "engine/debug_log.h"
#include "engine/files.h"
#include "engine/paths.h"
#include "engine/records.h"
#include "engine/text.h"
#include "gamedata/record_text.h"

#include <array>

namespace {

constexpr int max_base_name_length = 8;
constexpr int first_map_named_by_number = 100;

// Refuses names made only of dots, such as "..", and names with a separator. The view's explicit
// length of 3 makes the null character count as one of those refused.
bool stays_in_folder(const std::string& name) {
    const bool only_dots = !name.empty() && name.find_first_not_of('.') == std::string::npos;
    return !only_dots && name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

std::string base_name() {
    const auto lines = filereadlines(work_lump("archinym.lmp"), 1);
    // A name of more than eight characters is passed over without a log line, and the game's file
    // name serves instead.
    if (!lines.empty() && text_length(lines[0]) <= max_base_name_length) {
        if (stays_in_folder(lines[0]))
            return lines[0];
        debuglogwrite("unsafe base name in archinym.lmp: " + lines[0]);
    }
    return pathfilename(pathnoextension(game_file));
}

} // namespace

std::string game_lump(std::string_view extension) {
    return pathanycase(concat(game_base_path, extension));
}

std::string work_lump(std::string_view name) {
    return pathanycase(concat(work_folder, '/', name));
}

std::string mapfilename(int map, std::string_view extension) {
    // Map 7 with extension "t" becomes the game's ".t07", but map 100 becomes "100.t", without the
    // base name.
    if (map >= first_map_named_by_number)
        return work_lump(concat(map, '.', extension));
    return game_lump(concat('.', extension, map < 10 ? "0" : "", map));
}

void set_game_prefix() {
    game_base_path = concat(work_folder, '/', lowercase(base_name()));
    windowtitleset(longgamename(game_file));
}

GameCaptions read_game_captions(const std::string& file) {
    constexpr int record_words = 20, max_length = 38;
    std::array<int, 2 * record_words> words{};
    wordsload(file, 0, words);
    // The second caption starts at word 20, which is byte 40.
    return {readpackedtext(words, 0, max_length), readpackedtext(words, record_words, max_length)};
}

std::string longgamename(const std::string& fallback) {
    const std::string name = read_game_captions(work_lump(game_captions_lump)).long_name;
    return name.empty() ? fallback : name;
}
