// Taking paths apart, and matching names. The separator is "/".
#pragma once

#include <string>
#include <string_view>

std::string pathfilename(std::string_view path);
std::string pathdirectory(std::string_view path); // without the last separator
std::string pathextension(std::string_view path); // without the dot
// Drops separators at the end, then the extension of the last component.
std::string pathnoextension(std::string_view path);
// Ends in a separator, unless empty.
std::string pathasfolder(std::string_view path);

// The path itself when it exists; otherwise that of a file in the same folder whose name differs
// only in letter case, if there is one.
std::string pathanycase(const std::string& path);

// The folder that the program lies in, ending in a separator.
std::string programfolder();

// Case-sensitive. A "*" in the middle of the mask takes at least one character.
bool wildcardmatch(std::string_view name, std::string_view mask);
