// Fields of file formats, read from their bytes. Bytes past the end read as 0.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

inline std::uint32_t little_endian(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
    std::uint32_t number = 0;
    for (int byte = size - 1; byte >= 0; --byte)
        number = number << 8 | (at + byte < bytes.size() ? bytes[at + byte] : 0);
    return number;
}

inline bool holds_text(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view text) {
    if (at > bytes.size() || bytes.size() - at < text.size())
        return false;
    for (std::size_t letter = 0; letter < text.size(); ++letter)
        if (bytes[at + letter] != static_cast<std::uint8_t>(text[letter]))
            return false;
    return true;
}

} // namespace platform
