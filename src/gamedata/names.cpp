/*
 * Turns numbers into names by reading fixed-size records from the game's lumps, opening the file
 * again for each lookup. Script names are the exception: they pass through a small cache, because
 * finding one may mean scanning a whole list. A script number is tried as a trigger of the given
 * table first, and then as a script's own id. The cache does not record which game a name came
 * from, so it has to be cleared when another game is opened.
 */
#include "gamedata/names.h"

#include "engine/records.h"
#include "engine/text.h"
#include "engine/words.h"
#include "gamedata/attacks.h"
#include "gamedata/game_paths.h"
#include "gamedata/items.h"
#include "gamedata/lump_bytes.h"
#include "gamedata/record_sizes.h"
#include "gamedata/record_text.h"

#include <deque>

namespace {

// The records of "plotscr.lst" and of the trigger tables: a script id and a packed name.
using ScriptRecord = std::array<int, 20>;
// Word 0 is the id, word 1 the length of the name, and the other 18 words hold its 36 characters.
constexpr int script_id_word = 0;

std::string name_in(const ScriptRecord& record) {
    constexpr int name_word = 1;
    constexpr int max_length = 36;
    return readpackedtext(record, name_word, max_length);
}

// In brackets while the trigger has no script.
std::optional<std::string> trigger_name(int trigger, int table) {
    const std::optional<TriggerLookupRecord> record = look_up_trigger(trigger, table);
    if (!record)
        return std::nullopt;
    return record->script != 0 ? record->name : concat('[', record->name, ']');
}

// Reads record after record from the current position until the id matches. An id that is not
// listed still gives something to show, such as "[id 12]".
std::string listed_script_name(int id) {
    if (id == 0)
        return "[none]";
    File list(work_lump("plotscr.lst"), FileMode::read);
    ScriptRecord record{};
    while (loadrecord(record, list, std::ssize(record), current_position))
        if (record[script_id_word] == id)
            return name_in(record);
    return concat("[id ", id, ']');
}

// The table is part of the key, since the same number can name different triggers in different
// tables.
struct CachedName {
    int id, trigger_table;
    std::string name;
};
constexpr std::size_t cached_name_count = 25;
std::deque<CachedName> script_name_cache; // oldest first

} // namespace

std::string itemname(int item) {
    constexpr int record_bytes = 2 * std::tuple_size_v<ItemDef>;
    return recordname(item, game_lump(".itm"), record_bytes, item_word::name, item_name_length, 0);
}

std::string attackname(int attack) {
    return recordname(attack, game_lump(".dt6"), 2 * attack_base_words, attack_word::name,
                      attack_name_length, 1);
}

std::string mapname(int map) {
    constexpr int max_length = 39;
    return byte_counted_name(game_lump(".mn"), map, max_length);
}

// A negative number leaves the record zeroed, so the length byte is 0 and the name empty. A length
// above max_length is cut to it: 50 becomes 39 for a map.
std::string byte_counted_name(const std::string& file, int number, int max_length) {
    std::array<int, byte_counted_record_bytes / 2> record{};
    if (number >= 0)
        loadrecordfile(record, file, std::ssize(record), number);
    std::string name(minvalue(arraygetbyte(record, 0), max_length), '\0');
    arraytostring(record, 1, name);
    return name;
}

// Number 12 with the name "Theme" gives "12 Theme" when the number is wanted; -1 gives "-none-"
// either way.
std::string audio_name(const std::string& file, int record_bytes, int number, bool with_number) {
    if (number == -1)
        return "-none-";
    std::vector<int> record(record_bytes / 2);
    wordsload(file, record_offset(number, record_bytes), record);
    const std::string name = readpackedtext(record, 0, audio_name_length);
    return with_number ? concat(number, ' ', name) : name;
}

std::string songname(int song, bool with_number) {
    return audio_name(work_lump("songdata.bin"), binsizecurrent(Binsize::song_data), song,
                      with_number);
}

std::string tagname(int condition) {
    if (condition == 0)
        return "";
    if (condition == 1)
        return "Never";
    if (condition == -1)
        return "Always";
    // The sign is dropped, so conditions 5 and -5 give the same tag's name. 1 and -1 never get
    // here.
    const int tag = condition < 0 ? -condition : condition;
    return recordname(tag, game_lump(".tmn"), 2 * (1 + tag_name_length), 0, tag_name_length, 0);
}

// Trigger 16386 of table 3 is record 2 of "lookup3.bin". Table 0 never matches, which sends
// scriptdisplayname on to the script list.
std::optional<TriggerLookupRecord> look_up_trigger(int trigger, int table) {
    if (trigger < first_trigger || table <= 0)
        return std::nullopt;
    File lump(work_lump(concat("lookup", table, ".bin")), FileMode::read);
    ScriptRecord record{};
    if (!loadrecord(record, lump, std::ssize(record), trigger - first_trigger))
        return std::nullopt;
    return TriggerLookupRecord{record[script_id_word], name_in(record)};
}

std::string scriptdisplayname(int id, int trigger_table) {
    for (const CachedName& cached : script_name_cache)
        if (cached.id == id && cached.trigger_table == trigger_table)
            return cached.name;

    const auto of_trigger = trigger_name(id, trigger_table);
    const std::string name = of_trigger ? *of_trigger : listed_script_name(id);
    // Making room before adding keeps the cache at 25 names or fewer. A hit does not move its
    // entry, so the oldest lookup goes first, however often it is used. Fallback names such as
    // "[id 12]" are kept too.
    if (script_name_cache.size() == cached_name_count)
        script_name_cache.pop_front();
    script_name_cache.push_back({id, trigger_table, name});
    return name;
}

void clear_script_name_cache() {
    script_name_cache.clear();
}
