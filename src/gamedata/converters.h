// The external programs that convert MP3 files, looked for beside the program.
#pragma once

#include <string>

std::string helperprogrampath(const std::string& name); // empty when it is not there
bool mp3toolsfound();

void mp3_to_wav(const std::string& input, const std::string& output);
void wav_to_ogg(const std::string& input, const std::string& output, int quality);
void mp3_to_ogg(const std::string& input, const std::string& output, int quality);
