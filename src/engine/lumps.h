// Lump archives: entries from the first byte to the last, each a name, a 0 byte, a length (high
// word first, each word little-endian) and the data.
#pragma once

#include <string>

// Writes the lumps whose names match the mask into the folder, under lower-case names.
// False when the archive ends in the middle of one of them.
bool lumpextract(const std::string& archive, const std::string& mask, const std::string& folder);
bool lumpextractall(const std::string& archive, const std::string& folder);
bool lumpfind(const std::string& archive, const std::string& name);

// Copies one lump out of a game, be it an archive or a folder.
void lumpfetch(const std::string& game, const std::string& name, const std::string& folder,
               bool check_first = true);

void lumpbuild(const std::string& list_file, const std::string& archive,
               const std::string& source_folder);
