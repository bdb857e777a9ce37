/*
 * Reads the game's replaceable texts from one lump of numbered slots, with a fallback for each
 * text that the lump does not wholly contain.
 */
#include "gamedata/global_texts.h"

#include "engine/numbers.h"
#include "engine/records.h"
#include "gamedata/game_paths.h"
#include "gamedata/lump_bytes.h"

namespace {

// A length byte and ten characters; a longer text runs on into the next slots.
constexpr int slot_bytes = 11;
constexpr int longest_text = 255;

std::string read_text(File& lump, const GlobalText& text) {
    lump.seek(record_offset(text.number, slot_bytes));
    // The stored length is held to the caller's limit, and a negative limit counts as 0.
    Bytes characters(clampvalue(fileread8(lump), 0, maxvalue(text.max_length, 0)));
    // Text 2 with five characters starts at byte 22 and needs a lump of at least 28 bytes.
    const std::int64_t end = record_offset(text.number, slot_bytes) + 1 + std::ssize(characters);
    if (text.number < 0 || lump.size() < end)
        return std::string(text.fallback);
    lump.read(characters);
    return {characters.begin(), characters.end()};
}

} // namespace

std::string globaltext(const GlobalText& text) {
    File lump(game_lump(".stt"), FileMode::read);
    return read_text(lump, text);
}

// Stat names are the texts from number 0 on; the lump is opened once for them all.
StatNames load_stat_names() {
    File lump(game_lump(".stt"), FileMode::read);
    StatNames names;
    for (int number = 0; number < std::ssize(names); ++number)
        names[number] = read_text(lump, {number, "", longest_text});
    return names;
}
