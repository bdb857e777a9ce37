// The information line of the selected entry, and playing it when it is a song or a sound.
#pragma once

#include "chooser/chooser_state.h"

#include <string>

void chooser_describe_entry(ChooserState& state);

void stop_previewed_song(const ChooserState& state);
void stop_previewed_sound(ChooserState& state);

// Shown in place of playing an MP3 file.
std::string chooser_mp3_note();
