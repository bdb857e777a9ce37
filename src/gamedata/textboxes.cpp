/*
 * Reads and writes the text box records, raw or decoded. Both raw functions first ask locate_box
 * for the record's offset, and do nothing to the lump when it refuses. text_box loads the raw
 * words into a zeroed buffer and decodes them, partly as words and partly as bytes, so a refused
 * number yields an empty box.
 */
#include "gamedata/textboxes.h"

#include "engine/debug_log.h"
#include "engine/records.h"
#include "engine/text.h"
#include "gamedata/game_paths.h"
#include "gamedata/general.h"
#include "gamedata/lump_bytes.h"
#include "gamedata/record_sizes.h"
#include "gamedata/word_cursor.h"

#include <optional>

namespace {

// The part of a record that is read and written, even if the stored records are longer.
constexpr int record_words = 200;

// Several fields start at an odd byte.
namespace box_byte {
constexpr int conditions = 305;
constexpr int flags = 348;
constexpr std::array<int, 2> choice_texts{349, 367};
} // namespace box_byte

namespace box_word {
constexpr std::array<int, 2> choice_tags{182, 191};
constexpr int extras = 193;
} // namespace box_word

constexpr int choice_length = 15;
constexpr int flag_mask = 0x0F;

// Where the box lies in the lump; nothing when the request is refused.
std::optional<std::int64_t> locate_box(const char* caller, std::span<const int> buffer,
                                       int number) {
    // Compares the last index, not the size, so the buffer needs one element more than
    // binsizewords gives. text_box_buffer allocates just that.
    const std::int64_t last_index = std::ssize(buffer) - 1;
    if (last_index < binsizewords(Binsize::text_boxes)) {
        debuglogwrite(concat(caller, ": boxbuf too small:", last_index));
        return std::nullopt;
    }
    if (!in_range(number, 0, gen[gen_word::last_text_box])) {
        debuglogwrite(concat(caller, ": invalid record: ", number));
        return std::nullopt;
    }
    const int record_bytes = checked_record_size(Binsize::text_boxes);
    if (record_bytes == 0)
        return std::nullopt;
    return record_offset(number, record_bytes);
}

std::string text_at(const Bytes& bytes, int offset, int length) {
    return {bytes.begin() + offset, bytes.begin() + offset + length};
}

TextBoxConditions conditions_of(const Bytes& bytes) {
    // Byte 305 is the second half of a word, so the fields straddle the words of the buffer.
    // Pairing the bytes anew from there lines them up.
    std::vector<int> words = words_of_bytes(std::span(bytes).subspan(box_byte::conditions));
    WordCursor record(words, Transfer::read);
    TextBoxConditions box;
    // The order of these calls is the order in the record; moving one would shift the fields after
    // it.
    record.values(box.if_instead, box.instead);
    record.values(box.if_tags, box.tag1, box.tag2);
    record.values(box.if_battle, box.formation);
    record.values(box.if_shop, box.shop);
    record.values(box.if_heroes, box.hero);
    record.values(box.if_after, box.after);
    record.values(box.if_money, box.money);
    record.values(box.if_door, box.door);
    record.values(box.if_item, box.item);
    record.values(box.swap_hero, box.lock_hero);
    return box;
}

} // namespace

void LoadTextBox(std::span<int> buffer, int number) {
    if (const auto offset = locate_box("LoadTextBox", buffer, number)) {
        File lump(game_lump(".say"), FileMode::read);
        lump.seek(*offset);
        wordsread(lump, buffer.first(record_words));
    }
}

bool SaveTextBox(std::span<const int> buffer, int number) {
    const auto offset = locate_box("SaveTextBox", buffer, number);
    // A refused request returns true, since no write was tried.
    return !offset || wordsstore(game_lump(".say"), *offset, buffer.first(record_words));
}

std::vector<int> text_box_buffer() {
    return std::vector<int>(binsizewords(Binsize::text_boxes) + 1);
}

TextBox text_box(int number) {
    std::vector<int> words = text_box_buffer();
    LoadTextBox(words, number);
    const Bytes bytes = bytes_of_words(words);

    TextBox box;
    for (int line = 0; line < textbox_line_count; ++line)
        box.lines[line] = text_at(bytes, line * textbox_line_length, textbox_line_length);
    box.conditions = conditions_of(bytes);
    // Keeps the four low bits, one for each textbox_flag.
    box.flags = bytes[box_byte::flags] & flag_mask;
    for (int choice = 0; choice < 2; ++choice) {
        const std::string text = text_at(bytes, box_byte::choice_texts[choice], choice_length);
        // Cuts the padding: "Yes" and twelve 0 bytes have their last other byte at 2, so 3 are
        // kept. With nothing but 0 bytes the search gives npos, and npos + 1 is 0, an empty text.
        box.choice_texts[choice] = text.substr(0, text.find_last_not_of('\0') + 1);
        // The tags start at whole words, so they are taken from the words directly.
        box.choice_tags[choice] = words[box_word::choice_tags[choice]];
    }
    TextBoxExtras& extras = box.extras;
    WordCursor(words, Transfer::read)
        .at(box_word::extras)
        .values(extras.position, extras.shrink, extras.text_colour, extras.style, extras.backdrop,
                extras.music);
    return box;
}
