/*
 * Points the program at a game and then brings its data into memory. The paths must be set first,
 * since opening works from them. An archive is unpacked into a work folder, whereas a game folder
 * serves as its own. Opening drops what belongs to the previous game, then loads the font and
 * general data, upgrades the game, and makes the temporary copies last.
 */
#include "gamedata/open_game.h"

#include "engine/debug_log.h"
#include "engine/error_box.h"
#include "engine/files.h"
#include "engine/lumps.h"
#include "engine/paths.h"
#include "engine/records.h"
#include "engine/sprite_cache.h"
#include "engine/temp_folder.h"
#include "gamedata/game_paths.h"
#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "gamedata/names.h"
#include "gamedata/record_sizes.h"
#include "gamedata/upgrade.h"
#include "platform/clock.h"

#include <filesystem>

namespace {

// The save file is named after the folder, so its path must end in its name.
std::string path_ending_in_name(std::string folder) {
    // "games/foo/." becomes "games/foo/" here and loses its slash below. The recursion handles a
    // further slash or dot that this uncovers.
    if (const std::string name = pathfilename(folder); name == "." || name == "..")
        folder = std::filesystem::path(folder).lexically_normal().string();
    // The size check keeps the root folder "/" from becoming empty.
    if (folder.size() > 1 && folder.ends_with('/'))
        return path_ending_in_name(folder.substr(0, folder.size() - 1));
    return folder;
}

// Caches go by lump names and numbers, which mean something else in another game.
void forget_previous_game() {
    gen = {};
    fontbuiltincopy(font_array);
    tilesetrelease(map_tileset);
    framecacheclear();
    spritepalettecacheclear();
    clear_script_name_cache();
    debuglogforget();
}

void unpack_archive() {
    if (!direxists(work_folder))
        dircreate(work_folder);
    // Lumps of a game unpacked earlier would otherwise remain among the new ones.
    empty_unpacking_folder();
    if (!lumpextractall(game_file, work_folder))
        errorbox(pathfilename(game_file) + " is cut short");
}

std::string two_digits(int number) {
    return concat(number < 10 ? "0" : "", number);
}

void log_game_start() {
    const platform::LocalTime now = platform::local_time();
    debuglogwrite(concat("Playing game ", pathfilename(game_file), " (", longgamename(" "), ") ",
                         two_digits(now.month), '-', two_digits(now.day), '-', now.year, ' ',
                         two_digits(now.hour), ':', two_digits(now.minute), ':',
                         two_digits(now.second)));
}

} // namespace

void set_game_file(const std::string& path) {
    playing_folder_in_place = direxists(path);
    // Without the trimming, "games/foo/" would not give "games/foo.sav" as its save file.
    game_file = playing_folder_in_place ? path_ending_in_name(path) : path;
    work_folder = playing_folder_in_place ? game_file : unpacking_folder();
    save_file = pathnoextension(game_file) + ".sav";
}

void open_game_data() {
    forget_previous_game();
    if (!playing_folder_in_place)
        unpack_archive();
    log_game_start();

    gmap.assign(binsizewords(Binsize::map_general) + 1, 0);
    set_game_prefix();
    // forget_previous_game has already put the built-in font here; the game's own replaces it.
    bsaveread(game_lump(".fnt"), font_array, "font missing from " + game_base_path);
    load_general_data();
    rpgfix(font_array);

    // Comes after rpgfix, so that the copies are taken from upgraded data.
    maketempbattlecopies();
    // This lump is itself an archive, with its contents unpacked separately.
    lumpextractall(game_lump(".kvp"), temp_folder);
}
