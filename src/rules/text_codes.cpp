/*
 * Replaces the codes in a text in one pass from left to right. expand_text_codes moves each
 * finished piece from the front of its view into the result and asks meaning_of for the value of a
 * code; a code without one stays as written. Inserted values are not searched again, so a name
 * that contains a code cannot cause a loop.
 */
#include "rules/text_codes.h"

#include "engine/text.h"
#include "gamedata/script_state.h"
#include "rules/party.h"

#include <optional>

namespace {

std::string name_in_slot(int slot) {
    return slot != no_slot && slot_occupied(slot) ? hero_names[slot] : "";
}

// What a code such as "H1" stands for; nothing when it is to stay as it is written.
std::optional<std::string> meaning_of(std::string_view code) {
    const std::string_view digits = code.substr(1);
    const int number = text_to_int(digits);
    // A 0 counts only when the digits are all zeros: "V0" and "V00" pass, but "Vx" is left alone
    // if it reads as 0.
    if (number < 0 || (number == 0 && digits.find_first_not_of('0') != std::string_view::npos))
        return std::nullopt;

    const char letter = uppercase(code).front();
    // The lookup is one higher than the code: ${H1} searches for 2.
    if (letter == 'H')
        return name_in_slot(find_hero_slot(number + 1));
    if (letter == 'P' && number < last_party_slot)
        return name_in_slot(number);
    if (letter == 'C')
        return name_in_slot(caterpillar_slot(number));
    if (letter == 'V' && number < script_global_count)
        return numbertextplain(script_globals[number]);
    if (letter == 'S' && number < script_string_count)
        return script_strings[number].text;
    return std::nullopt;
}

} // namespace

std::string expand_text_codes(std::string_view text, int max_length) {
    constexpr std::string_view opening = "${";
    constexpr std::size_t shortest_code = 2; // a letter and a digit
    const auto limit =
        static_cast<std::size_t>(max_length > 0 ? max_length : max_script_string_length);

    std::string expanded;
    while (expanded.size() < limit) {
        const std::size_t start = text.find(opening);
        if (start == std::string_view::npos)
            break;
        const std::size_t code = start + opening.size();
        // Skipping two characters ensures that meaning_of gets at least that many. In "Hi ${P0}!"
        // the code starts at 5 and the search at 7.
        const std::size_t end = text.find('}', code + shortest_code);
        if (end == std::string_view::npos)
            break;
        if (const auto meaning = meaning_of(text.substr(code, end - code)))
            expanded += concat(text.substr(0, start), *meaning);
        else
            expanded += text.substr(0, end + 1);
        text.remove_prefix(end + 1);
    }
    expanded += text;
    // The loop tests the length only between codes, so a long value can overshoot the limit.
    return expanded.substr(0, limit);
}
