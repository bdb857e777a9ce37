/*
 * Reads and writes single fields, stat runs and names in the game's records, mostly by handing the
 * right lump, record size and field position to shared routines. Field numbers and text positions
 * are checked here first, and a bad one gives an empty result or no change. Names are cut to their
 * field's length before they are stored.
 */
#include "gamedata/editor_records.h"

#include "engine/debug_log.h"
#include "engine/text.h"
#include "engine/words.h"
#include "gamedata/enemies.h"
#include "gamedata/game_paths.h"
#include "gamedata/lump_bytes.h"
#include "gamedata/names.h"
#include "gamedata/record_sizes.h"
#include "gamedata/record_text.h"
#include "gamedata/shops.h"

namespace {

constexpr int short_name_length = 15;

// The caller's name goes into the log line, so that a bad field number can be traced to the
// reading or the writing side.
bool check_npc_field(const char* caller, int field) {
    if (is_index(field, npc_field::count))
        return true;
    debuglogwrite(concat(caller, ": ", field, " is an invalid integer offset"));
    return false;
}

} // namespace

std::string textfromintsat(std::span<const int> ints, int at) {
    // Without the check, subspan would be undefined for a start beyond the end.
    return is_index(at, std::ssize(ints)) ? textfromints(ints.subspan(at)) : "";
}

int readbittruth(std::span<const int> words, int word, int bit) {
    return readbit(words, word, bit) ? -1 : 0;
}

void readstatrun(File& file, StatRun& stats) {
    wordsread(file, stats);
}

void writestatrun(File& file, const StatRun& stats) {
    wordswrite(file, stats);
}

int read_npc_int(const NpcDefinition& definition, int field) {
    return check_npc_field("read_npc_int", field) ? getnpcdeffield(definition, field) : 0;
}

void write_npc_int(NpcDefinition& definition, int field, int value) {
    if (check_npc_field("write_npc_int", field))
        setnpcdeffield(definition, field, value);
}

std::string enemyname(int enemy) {
    return recordname(enemy, game_lump(".dt1"), enemy_record_bytes, enemy_word::name,
                      enemy_name_length, 0);
}

std::string shopname(int shop) {
    return recordname(shop, game_lump(".sho"), bytes_per_word * shop_word::count, shop_word::name,
                      shop_name_length, 0);
}

std::string sfxname(int effect, bool with_number) {
    return audio_name(work_lump("sfxdata.bin"), binsizecurrent(Binsize::sfx_data), effect,
                      with_number);
}

std::string tag_condition_caption(int condition, const std::string& prefix) {
    // The sign holds the wanted state and the size the tag: -5 means tag 5 is off. Condition 1
    // with the prefix "If" gives "If 1=ON (Unchangeable)", and 0 gives "If 0=ON (N/A)".
    const int tag = condition < 0 ? -condition : condition;
    const std::string name = tag == 0 ? "N/A" : tag == 1 ? "Unchangeable" : tagname(tag);
    return concat(prefix, ' ', tag, '=', condition < 0 ? "OFF" : "ON", " (", name, ')');
}

void savetagname(const std::string& name, int tag) {
    // Starts as zeros and is written whole, so nothing of a longer old name stays behind.
    std::array<int, 1 + tag_name_length> record{};
    writewordtext(name.substr(0, tag_name_length), record, 0, tag_name_length);
    wordsstore(game_lump(".tmn"), record_offset(tag, bytes_per_word * record.size()), record);
}

std::string loadshortname(const std::string& file, int record) {
    return byte_counted_name(file, record, short_name_length);
}

void saveshortname(const std::string& file, int record, const std::string& name) {
    const std::string text = name.substr(0, short_name_length);
    std::array<int, byte_counted_record_bytes / bytes_per_word> words{};
    // The length goes in front as one character, so "Cave" is stored as 4 and then its letters. It
    // is taken after the cut, so it never exceeds 15.
    stringtoarray(character_text(text_length(text)) + text, words, 0);
    wordsstore(file, record_offset(record, byte_counted_record_bytes), words);
}
