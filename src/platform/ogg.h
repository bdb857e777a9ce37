// Ogg streams of Vorbis or Opus sound, read page by page from their headers and never decoded.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// The longest that the mixer's decoder can make the sound last, in seconds. Empty when the mixer
// would read the bytes as Vorbis and they hold no Vorbis stream's first header.
std::optional<double> longest_ogg_seconds(std::span<const std::uint8_t> bytes);

// The Vorbis stream with its loop tags ("LOOPSTART" and the like) turned into remarks that the
// mixer passes over, as if the song had none.
std::vector<std::uint8_t> without_loop_tags(std::span<const std::uint8_t> bytes);

// The checksum that a page's header holds: that of the whole page with its own field set to 0.
std::uint32_t ogg_page_checksum(std::span<const std::uint8_t> page);

} // namespace platform
