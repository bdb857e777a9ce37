/*
 * Moves doors and door links between arrays of structs and the words of their lumps. Each transfer
 * function names the fields in stored order and serves both directions, as the cursor's Transfer
 * value decides. Loading fills a word buffer and transfers only if that read succeeds; saving
 * fills the buffer, then writes it whole.
 */
#include "gamedata/doors.h"

#include "engine/debug_log.h"
#include "engine/records.h"
#include "gamedata/game_paths.h"
#include "gamedata/general.h"
#include "gamedata/lump_bytes.h"
#include "gamedata/word_cursor.h"

namespace {

using DoorWords = std::array<int, 3 * std::tuple_size_v<Doors>>;
using LinkWords = std::array<int, 5 * std::tuple_size_v<DoorLinks>>;

constexpr int first_version_with_dox = 2;

// Stored by column: the 100 x words, then the y words, then the flags, so the order of this list
// is the file format.
void transfer_doors(WordCursor record, Doors& doors) {
    for (const auto member : {&Door::x, &Door::y, &Door::flags})
        record.column(doors, member);
}

void transfer_links(WordCursor lump, DoorLinks& links) {
    for (const auto member : {&DoorLink::source, &DoorLink::destination, &DoorLink::destination_map,
                              &DoorLink::condition1, &DoorLink::condition2})
        lump.column(links, member);
}

} // namespace

void loaddoors(const std::string& file, Doors& doors, int map) {
    // A map takes 300 words, or 600 bytes, so map 2 starts at byte 1200.
    DoorWords words{};
    if (wordsload(file, record_offset(map, 2 * words.size()), words))
        transfer_doors({words, Transfer::read}, doors);
}

void loadmapdoors(int map, Doors& doors) {
    if (gen[gen_word::format_version] >= first_version_with_dox)
        loaddoors(game_lump(".dox"), doors, map);
}

void savedoors(const std::string& file, const Doors& doors, int map) {
    DoorWords words{};
    // The shared transfer takes doors that it may change, so a const argument has to be copied
    // first.
    Doors written = doors;
    transfer_doors({words, Transfer::write}, written);
    wordsstore(file, record_offset(map, 2 * words.size()), words);
}

void cleardoors(Doors& doors) {
    doors = {};
}

void loaddoorlinks(const std::string& file, DoorLinks& links) {
    LinkWords words{};
    if (wordsload(file, bsave_header_bytes, words))
        transfer_links({words, Transfer::read}, links);
    else
        debuglogwrite("couldn't load " + file);
}

bool savedoorlinks(const std::string& file, const DoorLinks& links, bool with_header) {
    LinkWords words{};
    DoorLinks written = links;
    transfer_links({words, Transfer::write}, written);
    const Bytes bytes = bytes_of_words(words);
    return replace_lump(file, with_header ? with_bsave_header(bytes) : bytes);
}

void cleardoorlinks(DoorLinks& links) {
    // Zero is a valid door number, so clearing has to put -1 in source; the other fields become 0.
    links.fill({.source = unused_link});
}
