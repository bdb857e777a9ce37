// Opening audio, and the one looping song. Without a sound device every call does nothing.
#pragma once

#include <string>

void audioopen();
void audioclose();
void audioopenagain();
void audiocloseagain();

// Opens the device unless that has been tried already; true when it is open.
bool mixeropen();

// Formats, one bit each so that they can be combined.
namespace audio_format {
constexpr int unknown = 0;
constexpr int bam = 1; // the old format, converted to MIDI before playing
constexpr int midi = 2;
constexpr int mod = 4;
constexpr int ogg = 8;
constexpr int mp3 = 16;
constexpr int xm = 32;
constexpr int it = 64;
constexpr int s3m = 128;
constexpr int wav = 256;
} // namespace audio_format

int musicformatof(const std::string& file); // by its extension
bool fileiswave(const std::string& file);

void songplay(const std::string& file);
void songstop();
void songresume();

constexpr int max_music_volume = 15;
int songvolumeget();
void songvolumeset(int volume);
constexpr int song_fade_step_ms = 10;
void songvolumefade(int target);
