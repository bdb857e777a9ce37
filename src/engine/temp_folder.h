// This run's private temporary folder.
#pragma once

#include <string>

inline std::string temp_folder; // ends in a separator

// A fresh name inside the first writable place for temporary files.
std::string tempfoldername();

// Creates temp_folder for this user alone, unless this run has done so already. When the name is
// taken by anything else, temp_folder gets another. False when no folder could be made.
bool tempfoldercreate();
