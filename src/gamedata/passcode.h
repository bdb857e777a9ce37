// The editor's passcode, which the player never asks for: it only converts how gen keeps it.
//   shifted:   a character a word, each shifted by one amount
//   scattered: each of its bits named by the place in gen of a bit of the same value
//   padded:    17 shifted bytes, with filler characters on both sides (the current form)
#pragma once

#include <string>

std::string passcodebitsread();
void passcodebitswrite(const std::string& passcode);

std::string passcoderead();
void passcodestore(const std::string& passcode);

void scatter_shifted_passcode();
// Does nothing when the passcode has the current form already.
void pad_scattered_passcode();
