// Commands that fill, edit and show script strings, and those of the debug line.
#include "commands/argument_checks.h"
#include "commands/families.h"
#include "engine/debug_log.h"
#include "engine/text.h"
#include "engine/words.h"
#include "gamedata/general.h"
#include "gamedata/global_texts.h"
#include "gamedata/names.h"
#include "gamedata/textboxes.h"
#include "rules/text_codes.h"
#include "world/map_screen.h"

namespace {

using NearestString = Clamped<0, script_string_count - 1>;
using NamedSlot = Index<last_party_slot>; // the last slot's name is out of reach
using Character = Within<0, 255>;
using FlagBit = Index<bits_per_word>;

// Gives the new length. What does not fit is dropped.
int append(ScriptString& string, std::string_view more) {
    // The room left is the limit minus the present length. With a limit of 40 and 38 characters
    // there, "abcd" adds only "ab". Some commands store text without cutting it here, so the
    // string may already be over the limit; without the lower bound of 0, the negative room would
    // turn into a huge unsigned count and let everything through.
    string.text += more.substr(0, maxvalue(max_script_string_length - text_length(string.text), 0));
    return text_length(string.text);
}

// Filling strings. Those that give a bool tell whether they did.

void copy_literal(ScriptString& string, int offset) {
    // Without a literal at the offset the string keeps its old text, here and in append_literal.
    if (const auto literal = script_literal(offset))
        string.text = literal->substr(0, max_script_string_length);
}

void append_literal(ScriptString& string, int offset) {
    if (const auto literal = script_literal(offset))
        append(string, *literal);
}

bool copy_hero_name(ScriptString& string, NamedSlot slot) {
    string.text = hero_names[slot];
    return true;
}

bool name_hero_from_string(ScriptString& string, NamedSlot slot) {
    hero_names[slot] = string.text;
    return true;
}

// Both ids arrive as plain ints, so they are checked by hand before script_strings is indexed. On
// failure no string is changed.
bool get_item_name(int string, int item) {
    constexpr std::string_view name = "get item name";
    if (!check_string_id(string, name) || !check_item_id(item, name))
        return false;
    script_strings[string].text = itemname(item);
    return true;
}

// On a map number out of range the string keeps its text, and the false result is the only sign of
// it.
bool copy_map_name(ScriptString& string, int map) {
    if (!in_range(map, 0, gen[gen_word::last_map]))
        return false;
    string.text = mapname(map);
    return true;
}

// The name is that of the attack after the one given. Games allow for it.
bool copy_attack_name(ScriptString& string, int attack) {
    if (!in_range(attack, 0, gen[gen_word::last_attack]))
        return false;
    string.text = attackname(attack + 1);
    return true;
}

bool copy_global_text(ScriptString& string, Within<0, last_global_text> number) {
    // The fallback is empty, so a text without a value of its own leaves the string empty, not
    // showing some default wording.
    string.text = globaltext({.number = number, .fallback = "", .max_length = 255});
    return true;
}

void copy_song_name(ScriptString& string, int song) {
    // A negative number means no song and leaves the string as it was.
    if (song >= 0)
        string.text = songname(song, false);
}

void copy_textbox_line(ScriptString& string, int box, Clamped<0, textbox_line_count - 1> line,
                       int expand) {
    constexpr int leave_codes = -1;
    // A copy of the line, so the trimming below leaves the text box itself alone. A box number out
    // of range is moved to the nearest existing box.
    std::string text = text_box(clampvalue(box, 0, gen[gen_word::last_text_box])).lines[line];
    // Removes the zero bytes at the end: "Hi" with two of them has its last other character at
    // index 1, so everything from index 2 goes. If there is nothing else in the line, npos + 1
    // wraps to 0 and the whole text is erased.
    text.erase(text.find_last_not_of('\0') + 1);
    // Only -1 keeps the codes; any other value expands them. Trimming comes last, so blanks that
    // an expanded code leaves at the ends go too.
    string.text = trimmed(expand == leave_codes ? text : expand_text_codes(text));
}

// Editing strings. Positions count from 1.

bool has_position(const ScriptString& string, int position) {
    // The guard for every command that touches a single character; only after it is position - 1 a
    // valid index. In an empty string no position passes.
    return in_range(position, 1, text_length(string.text));
}

int append_character(ScriptString& string, Character character) {
    return append(string, character_text(character));
}

int append_decimal(ScriptString& string, int number) {
    return append(string, numbertextplain(number));
}

void assign_string(ScriptString& string, ScriptString& source) {
    string.text = source.text;
}

int append_string(ScriptString& string, ScriptString& source) {
    return append(string, source.text);
}

// The characters behind the removed one move up, so a script that removes several in a loop has to
// allow for the shift.
void remove_character(ScriptString& string, int position) {
    if (has_position(string, position))
        string.text.erase(position - 1, 1);
}

void set_character_at(ScriptString& string, int position, Character character) {
    // Replaces a character but never lengthens the string: the position just past the end is
    // refused.
    if (has_position(string, position))
        string.text[position - 1] = static_cast<char>(character);
}

int character_at(ScriptString& string, int position) {
    // A char can be signed, so byte 200 could otherwise come out as -56. A result of 0 means
    // either no such position or a zero byte stored there.
    return has_position(string, position) ? low_byte(string.text[position - 1]) : 0;
}

int strings_equal(ScriptString& first, ScriptString& second) {
    return minus_one_if(first.text == second.text);
}

// An empty string is found nowhere.
int find_in_string(ScriptString& string, ScriptString& sought, int start) {
    if (string.text.empty() || sought.text.empty())
        return 0;
    // The clamp needs a length of at least 1, which the test above ensures. Looking for "an" in
    // "banana" from 3 searches from index 2, finds index 3 and gives 4.
    const int from = clampvalue(start, 1, text_length(string.text));
    const std::size_t found = string.text.find(sought.text, from - 1);
    return found != std::string::npos ? static_cast<int>(found) + 1 : 0;
}

// A start of -1 trims blanks and ignores the length. Otherwise "abcdef" with start 2 and length 3
// becomes "bcd". Starts below 1 count as 1 and do not shorten the piece.
void cut_string(ScriptString& string, int start, int length) {
    constexpr int only_trim = -1;
    if (start == only_trim)
        string.text = trimmed(string.text);
    else if (start > text_length(string.text) || length < 1)
        string.text.clear();
    else
        string.text = string.text.substr(maxvalue(start, 1) - 1, length);
}

// Replaces the string by its expansion, so the codes are gone afterwards and later changes to what
// they stand for no longer show.
void expand_string_codes(NearestString string) {
    script_strings[string].text = expand_text_codes(script_strings[string].text);
}

// Showing strings

void place_string(ScriptString& string, int x, int y) {
    string.x = x;
    string.y = y;
}

void set_string_flag(ScriptString& string, FlagBit bit, bool on) {
    // with_bit gives back the whole word with one bit changed, so the other flags survive.
    string.flags = with_bit(string.flags, bit, on);
}

bool string_flag(ScriptString& string, FlagBit bit) {
    return has_bit(string.flags, bit);
}

void set_string_colours(ScriptString& string, NearestByte colour, NearestByte background) {
    string.colour = colour;
    string.background = background;
}

void log_string(NearestString string) {
    debuglogwrite("TRACE: " + script_strings[string].text);
}

} // namespace

// Handlers that return a length, such as append_character, give the length after cutting, so a
// script can notice that text was dropped.
const CommandFamily string_commands{
    {Command::copy_literal, copy_literal},
    {Command::append_literal, append_literal},
    {Command::copy_hero_name, copy_hero_name},
    {Command::name_hero_from_string, name_hero_from_string},
    {Command::get_item_name, get_item_name},
    {Command::copy_map_name, copy_map_name},
    {Command::copy_attack_name, copy_attack_name},
    {Command::copy_global_text, copy_global_text},
    {Command::copy_song_name, copy_song_name},
    {Command::copy_textbox_line, copy_textbox_line},

    {Command::empty_string, [](ScriptString& string) { string.text.clear(); }},
    {Command::append_character, append_character},
    {Command::append_decimal, append_decimal},
    {Command::assign_string, assign_string},
    {Command::append_string, append_string},
    {Command::length_of_string, [](ScriptString& string) { return text_length(string.text); }},
    {Command::remove_character, remove_character},
    {Command::set_character_at, set_character_at},
    {Command::character_at, character_at},
    {Command::strings_equal, strings_equal},
    {Command::find_in_string, find_in_string},
    {Command::cut_string, cut_string},
    {Command::expand_string_codes, expand_string_codes},

    {Command::place_string, place_string},
    {Command::string_left, [](ScriptString& string) { return string.x; }},
    {Command::string_top, [](ScriptString& string) { return string.y; }},
    {Command::set_string_flag, set_string_flag},
    {Command::string_flag, string_flag},
    {Command::set_string_colours, set_string_colours},
    {Command::log_string, log_string},
    {Command::debug_line_number, [](int number) { debug_line = numbertext(number); }},
    {Command::debug_line_string, [](ScriptString& string) { debug_line = string.text; }},
    {Command::clear_debug_line, [] { debug_line.clear(); }},
};
