// Codes in the author's texts: ${H1} the name of hero 1, ${P0} of party slot 0, ${C0} of the first
// walker, ${V7} the value of global 7 and ${S2} script string 2.
#pragma once

#include <string>
#include <string_view>

// A positive `max_length` cuts the result.
std::string expand_text_codes(std::string_view text, int max_length = 0);
