// The course of the game in progress, as far as screens, battles and scripts steer it.
#pragma once

// Asks for a fade-in: 1 after the next presented frame, n after n frames. The player cannot walk
// until then.
inline int needf = 0;

// The party has fallen.
inline bool game_over_flag = false;

enum class QuitRequest {
    none,
    quit,           // the quit prompt, a script or a timer
    exit_load_menu, // "Exit" in a load menu that a script opened
};
inline QuitRequest quit_request = QuitRequest::none;

// Steps lower it; at 0 a random battle is due.
inline int battle_countdown = 0;
