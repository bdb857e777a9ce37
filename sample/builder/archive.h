// Lumps, written out as an archive or as a folder.
#pragma once

#include "builder/bytes.h"

#include <map>
#include <string>

namespace builder {

using Lumps = std::map<std::string, Bytes>; // by file name, in lower case

Bytes archive_bytes(const Lumps& lumps);

bool write_archive(const Lumps& lumps, const std::string& path);
bool write_folder(const Lumps& lumps, const std::string& path); // creates the folder

} // namespace builder
