/*
 * Turns numbers and times into text and does small byte-wise edits on strings. The number
 * functions mostly end in concat, while floating-point ones go through real_text. Results are new
 * strings, so the views passed in need to last only for the call. The letter and blank handling
 * knows plain ASCII and ignores the locale.
 */
#include "engine/text.h"

#include "engine/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

constexpr int seconds_per_minute = 60;
constexpr int seconds_per_hour = 3600;

template <typename Real>
std::string real_text(Real number) {
    std::array<char, 32> digits{};
    // to_chars writes the shortest digits that read back as the same value, which fit in 32
    // characters. Being a template matters: 0.1f gives 0.1, but widened to double it would show
    // many more digits.
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    return concat(digits[0] == '-' ? "" : " ", std::string(digits.data(), end));
}

std::string two_digits(int number) {
    return concat(number < 10 ? "0" : "", number);
}

std::string time_field(char letter, int seconds) {
    switch (letter) {
    case '%':
        return "%";
    case 'H':
        // Hours are not wrapped at 24. For 3725 seconds, H, M and S give 01, 02 and 05, while h, m
        // and s give 1, 62 and 3725.
        return two_digits(seconds / seconds_per_hour);
    case 'M':
        return two_digits(seconds % seconds_per_hour / seconds_per_minute);
    case 'S':
        return two_digits(seconds % seconds_per_minute);
    case 'h':
        return concat(seconds / seconds_per_hour);
    case 'm':
        return concat(seconds / seconds_per_minute);
    case 's':
        return concat(seconds);
    default:
        return "";
    }
}

// Only the 26 plain letters change, whatever the locale: the other codes belong to the game's font.
std::string with_letters_moved(std::string_view text, char from_a, char to_a) {
    std::string moved(text);
    for (char& character : moved) {
        // Codes above 127 fall outside the range whether char is signed or not, so they pass
        // unchanged.
        if (in_range(character - from_a, 0, 'z' - 'a'))
            character = static_cast<char>(character - from_a + to_a);
    }
    return moved;
}

} // namespace

std::string character_text(int code) {
    return std::string(1, static_cast<char>(code));
}

std::string numbertext(int number) {
    return concat(number < 0 ? "" : " ", number);
}

std::string numbertext16(int number) {
    return numbertext(signed_word(number));
}

std::string numbertextlong(int number) {
    return numbertext(number);
}

std::string singletext(float number) {
    return real_text(number);
}

std::string doubletext(double number) {
    return real_text(number);
}

std::string numbertextplain(int number) {
    return concat(number);
}

std::string timetext(int seconds, std::string_view format) {
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            text += format[i];
        else if (++i < format.size())
            text += time_field(format[i], seconds);
    }
    return text;
}

std::string defaulttext(int number) {
    return number == -1 ? "default" : concat(number);
}

std::string signtext(int number, std::string_view negative, std::string_view zero,
                     std::string_view positive) {
    return std::string(number < 0 ? negative : number == 0 ? zero : positive);
}

std::string numberorzerotext(int number, std::string_view zero) {
    return number == 0 ? std::string(zero) : concat(number);
}

int text_to_int(std::string_view text) {
    const int sign = trimmed(text).starts_with('-') ? -1 : 1;
    int value = 0;
    for (const char character : text) {
        // The sign goes into each digit, so the lowest int can be built without passing through
        // its positive value, which does not fit. " -4x2" gives -42, while "4-2" gives 42.
        if (in_range(character, '0', '9'))
            value = value * 10 + sign * (character - '0');
    }
    return value;
}

std::string lowercase(std::string_view text) {
    return with_letters_moved(text, 'A', 'a');
}

std::string uppercase(std::string_view text) {
    return with_letters_moved(text, 'a', 'A');
}

std::string trimmed(std::string_view text) {
    // For a text of blanks alone the search finds nothing, and min turns that into the full size.
    // The next line then adds 1 to npos, which wraps to 0 and gives an empty text.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string fit_text_width(std::string_view text, std::string_view pad, int width) {
    std::string fitted(text.substr(0, maxvalue(width, 0)));
    // An empty pad would never end the loop. A longer pad is added whole and may overshoot: "abc"
    // padded with "xy" to 6 becomes "abcxyxy".
    while (!pad.empty() && text_length(fitted) < width)
        fitted += pad;
    return fitted;
}

std::string textidentity(std::string_view text) {
    return std::string(text);
}

std::string charcodeshift(std::string_view text, int shift) {
    std::string shifted;
    // Read as unsigned so that codes from 128 on enter wrapstep inside its range of 0 to 255.
    for (const unsigned char code : text)
        shifted += character_text(wrapstep(code, 0, 255, shift));
    return shifted;
}

std::string textescape(std::string_view text, std::string_view special) {
    std::string escaped;
    for (const char character : text) {
        // A backslash in the text is itself escaped only when `special` lists it.
        if (special.find(character) != std::string_view::npos)
            escaped += '\\';
        escaped += character;
    }
    return escaped;
}
