/*
 * Loads and saves attack definitions, joining two files into one record. The size of a record in
 * "attack.bin" varies from game to game, so loading goes by the stored size, while saving writes
 * the current number of words. Both refuse an id out of range.
 */
#include "gamedata/attacks.h"

#include "engine/debug_log.h"
#include "engine/records.h"
#include "gamedata/game_paths.h"
#include "gamedata/lump_bytes.h"
#include "gamedata/record_sizes.h"
#include "gamedata/record_text.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int long_text_length = 38;

int stored_extension_words() {
    return binsizestored(Binsize::attack_extension) / 2;
}

void loadattackbase(AttackDef& attack, int id) {
    loadrecordfile(attack, game_lump(".dt6"), attack_base_words, id);
}

// The word after the stored ones becomes 0 too; what a newer editor added is left out.
void loadattackextra(AttackDef& attack, int id, int word_count) {
    std::vector<int> words(word_count + 1);
    loadrecordfile(words, work_lump("attack.bin"), word_count, id);
    // At most 62 words fit after the base. With 10 stored, 11 are copied and the record's
    // remaining words keep what the caller had in them, which is why attack_def starts from a
    // cleared record.
    words.resize(std::min(words.size(), attack.size() - attack_base_words));
    std::copy(words.begin(), words.end(), attack.begin() + attack_base_words);
}

} // namespace

void loadattackrecord(AttackDef& attack, int id) {
    if (!indexcheck(id, max_record_count, "attack"))
        return;
    loadattackbase(attack, id);
    if (const int word_count = stored_extension_words(); word_count > 0)
        loadattackextra(attack, id, word_count);
}

bool saveattackrecord(const AttackDef& attack, int id) {
    if (!indexcheck(id, max_record_count, "attack"))
        return false;
    const int extension_words = binsizecurrent(Binsize::attack_extension) / 2;
    // Records lie as far apart as the larger size demands: with 70 words stored and 60 current,
    // they are 140 bytes apart and 60 words are written.
    const int extension_bytes = 2 * maxvalue(extension_words, stored_extension_words());
    const std::span words(attack);
    // The extension is written only if the base was stored. The current extension size must not
    // exceed 62 words, or subspan would reach past the record.
    return wordsstore(game_lump(".dt6"), record_offset(id, 2 * attack_base_words),
                      words.first(attack_base_words)) &&
           wordsstore(work_lump("attack.bin"), record_offset(id, extension_bytes),
                      words.subspan(attack_base_words, extension_words));
}

// An id out of range gives a record of zeros.
AttackDef attack_def(int id) {
    AttackDef attack{};
    loadattackrecord(attack, id);
    return attack;
}

std::string attack_name(const AttackDef& attack) {
    return readwordtext(attack, attack_word::name, attack_name_length, 1);
}

std::string attack_caption(const AttackDef& attack) {
    return readpackedtext(attack, attack_word::caption, long_text_length);
}

std::string attack_description(const AttackDef& attack) {
    return readpackedtext(attack, attack_word::description, long_text_length);
}
