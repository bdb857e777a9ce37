// Sound effects, by the game's numbers for them. Eight can be loaded, and play, at a time.
#pragma once

#include <string>

void soundplay(int effect, bool loop);
void soundstop(int effect);
void soundpause(int effect);
bool soundplaying(int effect);
void soundfree(int effect);

// An effect that would last longer once decoded is not loaded. It is longer than any effect, and
// decoded in a fraction of a second. The largest files at 8000 samples a second, of 4 bits each,
// hold just over two minutes.
constexpr double max_effect_seconds = 180;

// The slots beneath. With `by_slot` the number is a slot rather than an effect.
constexpr int effect_slot_count = 8;
constexpr int no_effect_slot = -1;

void mixereffectsopen();
void mixereffectsclose();

int effectslotfind(int effect);
int effectslotload(int effect);
int LoadSound(const std::string& file, int effect); // gives the slot
void effectstart(int number, bool loop, bool by_slot);
void effectpause(int number, bool by_slot);
void effecthalt(int number, bool by_slot);
bool effectisplaying(int number, bool by_slot);
void effectfree(int effect);
void effectslotfree(int slot);

// For debugging: used, effect, paused and playing, as numbers.
std::string effectslottext(int slot);
