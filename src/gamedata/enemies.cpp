/*
 * Loads and saves one enemy record by id, in the game's own lump or in the working copy as the
 * flag chooses; an id that fails the index check leaves both record and file untouched.
 */
#include "gamedata/enemies.h"

#include "engine/debug_log.h"
#include "engine/records.h"
#include "gamedata/game_paths.h"
#include "gamedata/lump_bytes.h"
#include "gamedata/working_files.h"

namespace {

std::string enemy_file(bool working_copy) {
    return working_copy ? enemy_working_copy() : game_lump(".dt1");
}

} // namespace

void loadenemydef(EnemyDef& enemy, int id, bool working_copy) {
    if (indexcheck(id, max_record_count, "enemy"))
        loadrecordfile(enemy, enemy_file(working_copy), std::ssize(enemy), id);
}

void saveenemydef(const EnemyDef& enemy, int id, bool working_copy) {
    if (indexcheck(id, max_record_count, "enemy"))
        saverecordfile(enemy, enemy_file(working_copy), std::ssize(enemy), id);
}
