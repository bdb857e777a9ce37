// Finding the file of a song or a sound effect by its number.
#pragma once

#include <string>

// Does nothing when the game has no such song.
void playsongfile(int song);

// Empty when the game has no such effect.
std::string sfxfilename(int effect);
