// The command line: display options, game paths, the help and the version text.
#pragma once

#include <string>
#include <vector>

// The arguments exclude the program's name. Asking for help or the version ends the program.
void cmdlineparse(const std::vector<std::string>& arguments);

int cmdlineargcount();
std::string cmdlinearg(int number); // counted from 1; empty beyond the count

[[noreturn]] void cmdlinetextshow(const std::string& text);

// Product name, release tag, build date and the two back ends, short enough for one screen line.
std::string shortversiontext();

void windowedtoggle();
void windowtitleset(const std::string& title);
