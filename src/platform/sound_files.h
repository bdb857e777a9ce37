// What the mixer will make of a sound effect's bytes, told from their headers before anything is
// decoded. The mixer picks its decoder by the bytes, whatever the file's name says, and decodes the
// whole sound into memory when it loads.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

enum class SoundFormat {
    wave, // "RIFF", and "WAVE" at byte 8
    ogg,  // an Ogg stream of Vorbis, or of Opus
    mp3,  // MPEG audio: an ID3 tag, or a frame of layer III, first
};

// The longest that the sound can last, in seconds, once decoded. Empty when the bytes are not of
// that format, as the mixer tells formats apart, or when their header does not tell.
std::optional<double> longest_sound_seconds(SoundFormat format,
                                            std::span<const std::uint8_t> bytes);

} // namespace platform
