// What the file chooser knows while it is open.
#pragma once

#include "chooser/chooser.h"
#include "engine/sound_effects.h"

#include <string>
#include <vector>

// Subfolders, files and unselectable files are listed in this order.
enum class RowKind {
    drive,
    path_element,
    subfolder,
    file,
    root,         // the drive of the folder shown, heading its path
    unselectable, // a file that failed its check
};

struct ChooserEntry {
    RowKind kind = RowKind::drive;
    std::string file_name; // of a drive, root or path element: ends in a separator
    std::string caption;
    std::string info; // a game's description, or what is wrong with a file
};

constexpr int max_chooser_entries = 256;

struct ChooserState {
    ChooserKind kind = ChooserKind::any_file;
    std::string mask;
    std::string temp;   // ends in a separator
    std::string folder; // ends in a separator; empty when only the drives are listed
    bool hidden_too = false;

    // The drives, then the folder's path from its root down, then what the folder holds.
    std::vector<ChooserEntry> entries;
    int drive_count = 0;
    bool built = false; // the list is on the screen, so reading another can show its progress
    int progress = 0;
    double next_progress_time = 0; // in seconds: when the bar is next worth presenting

    int cursor = 0;
    int top = 0;  // the first entry shown
    int rows = 0; // entries shown, less one

    std::string info;
    bool refresh_info = true; // the next frame describes the selected entry
    int preview_slot = no_effect_slot;

    int last() const {
        return static_cast<int>(entries.size()) - 1;
    }
    bool full() const {
        return entries.size() >= max_chooser_entries;
    }
};
