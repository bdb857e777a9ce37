#include "platform/sound_files.h"

#include "platform/byte_fields.h"
#include "platform/ogg.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// "RIFF", a length, "WAVE", then chunks: a name of four letters, the length of the data, the data
// and, after an odd length, one byte more.
constexpr std::size_t wave_at = 8, first_chunk_at = 12, chunk_header_bytes = 8;
// The format chunk: the kind of samples, the channels, the sample rate (4 bytes), bytes a second
// (4), bytes a frame, bits a sample. An extensible one names the kind again at byte 24.
constexpr std::size_t channels_at = 2, rate_at = 4, bits_at = 14, extensible_kind_at = 24;
constexpr std::uint32_t shortest_format = 16;
namespace wave_kind {
constexpr int linear = 1, floating_point = 3, extensible = 0xFFFE;
} // namespace wave_kind
// Of the kinds that the mixer reads, ADPCM is the densest: 4 bits a sample. The others take at
// least the bits that their header gives.
constexpr int densest_bits = 4, fewest_linear_bits = 8;

std::optional<double> longest_format_seconds(std::span<const std::uint8_t> bytes,
                                             std::span<const std::uint8_t> format) {
    int kind = static_cast<int>(little_endian(format, 0, 2));
    if (kind == wave_kind::extensible && format.size() >= extensible_kind_at + 2)
        kind = static_cast<int>(little_endian(format, extensible_kind_at, 2));
    const int channels = std::max<int>(1, static_cast<int>(little_endian(format, channels_at, 2)));
    const std::uint32_t rate = little_endian(format, rate_at, 4);
    const int bits =
        kind == wave_kind::linear || kind == wave_kind::floating_point
            ? std::max(fewest_linear_bits, static_cast<int>(little_endian(format, bits_at, 2)))
            : densest_bits;
    if (rate == 0)
        return std::nullopt;
    // However the chunks are laid out, the samples take no more than the whole file.
    const double frames = static_cast<double>(bytes.size()) * 8 / channels / bits;
    return frames / rate;
}

std::optional<double> longest_wave_seconds(std::span<const std::uint8_t> bytes) {
    if (!holds_text(bytes, 0, "RIFF") || !holds_text(bytes, wave_at, "WAVE"))
        return std::nullopt;
    std::size_t at = first_chunk_at;
    while (at < bytes.size() && bytes.size() - at >= chunk_header_bytes) {
        const std::uint32_t length = little_endian(bytes, at + 4, 4);
        const std::size_t data = at + chunk_header_bytes;
        if (holds_text(bytes, at, "fmt ")) {
            if (length < shortest_format || bytes.size() - data < length)
                return std::nullopt;
            return longest_format_seconds(bytes, bytes.subspan(data, length));
        }
        at = data + length + length % 2;
    }
    return std::nullopt;
}

// A frame header: 11 bits set; the version (0 for 2.5, 2 for 2, 3 for 1; 1 is reserved); the layer
// (3 for I, 2 for II, 1 for III; 0 is reserved); a bit; the bit rate (15 is not allowed, and 0 is
// any: the frame then ends where the next begins); the sample rate (3 is reserved); and the rest.
constexpr int sync_bits = 0xE0; // of the header's second byte
constexpr int version_1 = 3, version_2 = 2, reserved_version = 1;
constexpr int layer_1 = 3, layer_3 = 1, reserved_layer = 0;
constexpr int bad_bit_rate = 15, reserved_rate = 3;
constexpr std::array<int, 3> version_1_rates{44'100, 48'000, 32'000};

bool begins_as_mp3(std::span<const std::uint8_t> bytes) {
    constexpr int sync_and_layer = 0xE6, sync_and_layer_3 = 0xE2;
    return holds_text(bytes, 0, "ID3") || (bytes.size() >= 2 && bytes[0] == 0xFF &&
                                           (bytes[1] & sync_and_layer) == sync_and_layer_3);
}

// The decoder makes sound of some headers with reserved or forbidden fields too, so those count as
// the longest frame of all: 1152 samples of MPEG 2.5 at its lowest rate.
double frame_seconds(std::span<const std::uint8_t> bytes, std::size_t at) {
    if (bytes.size() - at < 4 || bytes[at] != 0xFF || (bytes[at + 1] & sync_bits) != sync_bits)
        return 0;
    const int version = bytes[at + 1] >> 3 & 3, layer = bytes[at + 1] >> 1 & 3;
    const int bit_rate = bytes[at + 2] >> 4, rate = bytes[at + 2] >> 2 & 3;
    if (version == reserved_version || layer == reserved_layer || bit_rate == bad_bit_rate ||
        rate == reserved_rate)
        return 1152.0 * 4 / std::ranges::min(version_1_rates);
    const int samples = layer == layer_1                           ? 384
                        : layer == layer_3 && version != version_1 ? 576
                                                                   : 1152;
    const int divisor = version == version_1 ? 1 : version == version_2 ? 2 : 4;
    return static_cast<double>(samples * divisor) / version_1_rates[rate];
}

// The decoder takes a frame wherever a header begins, after any junk, and a frame whose bit rate is
// not given can be as short as its header. So every place where a header can begin counts.
double longest_mp3_seconds(std::span<const std::uint8_t> bytes) {
    double seconds = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at)
        seconds += frame_seconds(bytes, at);
    return seconds;
}

} // namespace

std::optional<double> longest_sound_seconds(SoundFormat format,
                                            std::span<const std::uint8_t> bytes) {
    switch (format) {
    case SoundFormat::wave:
        return longest_wave_seconds(bytes);
    case SoundFormat::ogg:
        return holds_text(bytes, 0, "OggS") ? longest_ogg_seconds(bytes) : std::nullopt;
    case SoundFormat::mp3:
        return begins_as_mp3(bytes) ? std::optional(longest_mp3_seconds(bytes)) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace platform
