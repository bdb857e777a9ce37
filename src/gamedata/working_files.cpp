#include "gamedata/working_files.h"

#include "engine/files.h"
#include "engine/temp_folder.h"
#include "gamedata/game_paths.h"

namespace {

void make_working_copy(const std::string& lump, const std::string& copy) {
    filedeleteifexists(copy); // a game without the lump must not get an earlier game's
    filecopy(lump, copy);
}

void delete_files(const std::string& folder, const std::string& mask) {
    for (const std::string& name : filenamesmatching(folder + mask, file_attribute::all_files))
        filedeleteifexists(folder + name);
}

} // namespace

std::string enemy_working_copy() {
    return temp_folder + "dt1.tmp";
}

std::string formation_working_copy() {
    return temp_folder + "for.tmp";
}

void maketempbattlecopies() {
    make_working_copy(game_lump(".dt1"), enemy_working_copy());
    make_working_copy(game_lump(".for"), formation_working_copy());
}

std::string unpacking_folder() {
    return temp_folder + "playing.tmp";
}

void empty_unpacking_folder() {
    if (!temp_folder.empty())
        delete_files(unpacking_folder() + '/', "*");
}

// Goes by the paths, not by playing_folder_in_place: only this run's own folders are ever emptied.
void cleanworkfolders() {
    if (!work_folder.empty()) {
        delete_files(work_folder + '/', "*.tmp");
        delete_files(work_folder + '/', "*.bmd");
    }
    empty_unpacking_folder();
    if (!temp_folder.empty())
        delete_files(temp_folder, "*");
}
