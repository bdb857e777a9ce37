// Numbers as text, and small operations on strings. A character is one byte.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

// Joins texts, characters and numbers; numbers are written in plain decimal.
template <typename... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    const auto append = [&text]<typename Piece>(const Piece& piece) {
        if constexpr (std::is_integral_v<Piece> && !std::is_same_v<Piece, char>)
            text += std::to_string(piece);
        else
            text += piece;
    };
    (append(pieces), ...);
    return text;
}

constexpr int text_length(std::string_view text) {
    return static_cast<int>(text.size());
}

// The one-character text of a character code (its low byte).
std::string character_text(int code);

// On-screen numbers: a blank stands in front unless the number is negative.
std::string numbertext(int number);
std::string numbertext16(int number);
std::string numbertextlong(int number);
std::string singletext(float number);
std::string doubletext(double number);
std::string numbertextplain(int number);

// %H, %M, %S: two-digit hours, minutes, seconds; %h, %m, %s: totals; %%: a percent sign.
std::string timetext(int seconds, std::string_view format);

std::string defaulttext(int number);
std::string signtext(int number, std::string_view negative, std::string_view zero,
                     std::string_view positive);
std::string numberorzerotext(int number, std::string_view zero);

// Takes every digit wherever it stands; a "-" after the leading blanks makes the value negative.
int text_to_int(std::string_view text);

std::string lowercase(std::string_view text);
std::string uppercase(std::string_view text);
std::string trimmed(std::string_view text); // without blanks at either end

// Cuts the text to the width, then appends `pad` until it is at least that wide.
std::string fit_text_width(std::string_view text, std::string_view pad, int width);

std::string textidentity(std::string_view text);
std::string charcodeshift(std::string_view text, int shift);
std::string textescape(std::string_view text, std::string_view special);
