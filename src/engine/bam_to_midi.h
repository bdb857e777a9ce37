// Converting songs in the old format for FM sound chips ("CBMF") to Standard MIDI Files.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Writes nothing unless the song is in that format. Without a name for the MIDI file, ".mid" is
// added to the song's.
void bammidiconvert(const std::string& song_file, const std::string& midi_file);

// The General MIDI program for the register values of an FM instrument; 0 for an unknown one.
using FmPatch = std::array<std::uint8_t, 11>;
int bampatchprogram(const FmPatch& patch);
