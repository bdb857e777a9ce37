// The file chooser: a full screen that lists drives, folders and files.
#pragma once

#include <string>

// What is listed, and how it is checked and previewed.
enum class ChooserKind {
    any_file,
    old_song,
    picture,
    backdrop,
    master_palette,
    song,
    sound_effect,
    game,
};

// Where the chooser opens when it is given no folder.
inline std::string chooser_last_folder;

// Gives the full path of the file picked, or an empty text. The folder shown last is written back
// to `start_folder`, or to chooser_last_folder when that is empty. The screen fades in at the end
// of frame `fade_frame`; with 1 it starts out black.
std::string file_chooser(ChooserKind kind, std::string& start_folder, const std::string& mask,
                         const std::string& temp, int fade_frame);
