// Filling the file chooser's list.
#pragma once

#include "chooser/chooser_state.h"

// Lists state.folder anew and puts the cursor on its first file. The drives are listed only once,
// unless they are asked for again; then they also get their labels. When the folder's drive cannot
// be read, only the drives are listed, and the information line says so.
void chooser_build_list(ChooserState& state, bool reread_drives = false);
