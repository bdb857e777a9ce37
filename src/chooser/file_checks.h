// Looking into a file to learn whether it is what the chooser was opened for.
#pragma once

#include "chooser/chooser_state.h"
#include "engine/music.h"

#include <optional>
#include <string>

constexpr int song_formats = audio_format::bam | audio_format::midi | audio_format::mod |
                             audio_format::ogg | audio_format::mp3 | audio_format::xm |
                             audio_format::it | audio_format::s3m;
constexpr int sound_effect_formats = audio_format::ogg | audio_format::mp3 | audio_format::wav;

// The entry for a file of the folder shown; nothing for one that is not to be listed at all.
std::optional<ChooserEntry> checked_entry(const ChooserState& state, const std::string& file_name);

// The file has one of the accepted formats, and starts as that format does.
bool chooser_audio_file_ok(const std::string& path, int accepted_formats);

bool has_mas_extension(const std::string& path);
// The name of a ".mas" file's format; nothing when its header is not a known one.
std::optional<std::string> mas_format_name(const std::string& path);
