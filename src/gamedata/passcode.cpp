/*
 * Carries the passcode through its three layouts in gen, each conversion reading the older layout
 * and writing the next. On a game with the shifted layout, scatter_shifted_passcode has to run
 * before pad_scattered_passcode, which reads the scattered words. The layouts overlap: the shifted
 * characters start at word 5, where the padded form keeps its mark, and the padded shift and bytes
 * follow in words 6 to 15.
 */
#include "gamedata/passcode.h"

#include "engine/random.h"
#include "engine/text.h"
#include "engine/words.h"
#include "gamedata/general.h"

namespace {

namespace shifted_word {
constexpr int characters = 5;
constexpr int shift = 98;
constexpr int length = 99;
} // namespace shifted_word

namespace scattered_word {
constexpr int shift = 93;
constexpr int last_bit = 94;
constexpr int bit_area = 199;
constexpr int places = 200;
} // namespace scattered_word

namespace padded_word {
constexpr int mark = 5;
constexpr int shift = 6;
constexpr int characters = 7;
} // namespace padded_word

// One place for each bit, so 160 places hold at most 20 characters.
constexpr int place_count = 160;
constexpr int max_scattered_length = place_count / 8;
// A shifted character is written as a byte, at most 255, so in the word that it shares with the
// mark it cannot pass for the mark.
constexpr int padded_form_mark = 256;
constexpr int padded_length = 17;
constexpr int first_printable = 32;

// What is left where the shifted passcode was, so that the place still looks used.
constexpr std::string_view scrambled_decoy = "Opuijoh!ijeefo!opx";
constexpr int decoy_shift = -1;

// Starts at 1, since a shift of 0 would leave the text as it is.
int random_shift() {
    return 1 + random_below(250);
}

std::string unshifted(const std::string& text, int shift) {
    return charcodeshift(text, -wrap_into(shift, 256));
}

std::string read_shifted() {
    std::string text(clampvalue(gen[shifted_word::length], 0, max_scattered_length), '\0');
    for (int i = 0; i < text_length(text); ++i)
        text[i] = static_cast<char>(gen[shifted_word::characters + i]);
    return unshifted(text, gen[shifted_word::shift]);
}

void write_shifted(const std::string& plain) {
    gen[shifted_word::shift] = random_shift();
    gen[shifted_word::length] = text_length(plain);
    const std::string text = charcodeshift(plain, gen[shifted_word::shift]);
    for (int i = 0; i < text_length(text); ++i)
        gen[shifted_word::characters + i] = low_byte(text[i]);
}

} // namespace

std::string passcodebitsread() {
    constexpr int area_bits = (std::ssize(gen) - scattered_word::bit_area) * bits_per_word;
    // The last bit's index + 1 is the bit count. The division drops an incomplete character, and
    // -1 gives an empty text.
    std::string text(clampvalue(gen[scattered_word::last_bit] + 1, 0, place_count) / 8, '\0');
    for (int bit = 0; bit < 8 * text_length(text); ++bit) {
        const int place = gen[scattered_word::places + bit];
        // A place counts bits from the start of word 199. One that falls outside gen leaves its
        // bit clear.
        if (is_index(place, area_bits) && readbit(gen, scattered_word::bit_area, place))
            text[bit / 8] = static_cast<char>(with_bit(text[bit / 8], bit % 8, true));
    }
    return unshifted(text, gen[scattered_word::shift]);
}

void passcodebitswrite(const std::string& passcode) {
    gen[scattered_word::shift] = random_shift();
    const std::string text =
        charcodeshift(passcode.substr(0, max_scattered_length), gen[scattered_word::shift]);
    const int bit_count = 8 * text_length(text);
    gen[scattered_word::last_bit] = bit_count - 1;

    // The area's first word has its even bits set and its odd ones clear.
    gen[scattered_word::bit_area] = 0x5555;
    for (int bit = 0; bit < place_count; ++bit) {
        int& place = gen[scattered_word::places + bit];
        place = random_below(bits_per_word);
        // The parity of a place carries the bit: with 0x5555 in the area, place 6 reads as set and
        // place 7 as clear. Places past the text stay random.
        if (bit < bit_count)
            place = with_bit(place, 0, !has_bit(text[bit / 8], bit % 8));
    }
}

std::string passcoderead() {
    std::string text(padded_length, '\0');
    arraytostring(gen, bytes_per_word * padded_word::characters, text);
    // The shift has to be undone first, because only then do the filler characters lie below 32.
    text = unshifted(text, gen[padded_word::shift]);
    std::erase_if(text, [](char character) { return low_byte(character) < first_printable; });
    return text;
}

// Keeps at most 17 characters. Filler is drawn from the codes below 32, so a passcode character in
// that range would be dropped by passcoderead as well.
void passcodestore(const std::string& passcode) {
    std::string text = passcode.substr(0, padded_length);
    while (text_length(text) < padded_length) {
        const std::string filler = character_text(random_below(first_printable));
        text = random_chance(50) ? filler + text : text + filler;
    }
    gen[padded_word::shift] = random_shift();
    stringtoarray(charcodeshift(text, gen[padded_word::shift]), gen,
                  bytes_per_word * padded_word::characters);
}

void scatter_shifted_passcode() {
    // Reads the old text before the decoy overwrites its words.
    passcodebitswrite(read_shifted());
    write_shifted(charcodeshift(scrambled_decoy, decoy_shift));
}

void pad_scattered_passcode() {
    if (gen[padded_word::mark] >= padded_form_mark)
        return;
    gen[padded_word::mark] = padded_form_mark;
    passcodestore(passcodebitsread());
}
