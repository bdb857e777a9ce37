/*
 * Loads and saves formations in the working copy, and reads formation sets from the game's own
 * lump. Both loaders start from zeros, so an id out of range gives an empty result.
 */
#include "gamedata/formations.h"

#include "engine/debug_log.h"
#include "engine/records.h"
#include "gamedata/game_paths.h"
#include "gamedata/lump_bytes.h"
#include "gamedata/word_cursor.h"
#include "gamedata/working_files.h"

Formation load_formation(int id) {
    Formation formation{};
    if (indexcheck(id, max_record_count, "formation"))
        wordsload(formation_working_copy(), record_offset(id, 2 * formation.size()), formation);
    return formation;
}

void save_formation(const Formation& formation, int id) {
    if (indexcheck(id, max_record_count, "formation"))
        saverecordfile(formation, formation_working_copy(), std::ssize(formation), id);
}

FormationSet load_formation_set(int set) {
    std::array<int, 25> words{};
    // Set 1 is record 0, so set 3 starts at byte 100. Set 0 reads nothing and keeps a rate of 0.
    if (set > 0)
        wordsload(game_lump(".efs"), record_offset(set - 1, 2 * words.size()), words);

    FormationSet loaded;
    WordCursor record(words, Transfer::read);
    record.values(loaded.rate);
    // Follows the rate word; the record's last four words are not used.
    record.run(loaded.formations);
    return loaded;
}
