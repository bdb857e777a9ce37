// The controls that game code reads instead of keys, rebuilt each frame from the key map and the
// joystick, and the hot keys that work on every screen.
#pragma once

#include <array>

namespace control {
constexpr int up = 0;
constexpr int down = 1;
constexpr int left = 2;
constexpr int right = 3;
constexpr int use = 4;
constexpr int cancel = 5; // also opens the main menu
constexpr int menu = 6;   // held to run from a battle
constexpr int last_cleared = 7;
constexpr int extra = 8;
constexpr int previous_directions = 10; // four entries: what the joystick gave a frame ago
} // namespace control

// Values read like keyval's.
inline std::array<int, 14> controls{};
inline std::array<int, 13> control_keys{};

inline bool control_held(int which) {
    return controls[which] > 0;
}

// Newly pressed or repeating.
inline bool control_pressed(int which) {
    return controls[which] > 1;
}

void controlsdefault();
// Once a frame, after keypoll.
void controlsread();

// These keep a press from acting again in the same frame.
void controlsclear();          // controls 0..7
void controlsclearusecancel(); // use and cancel only

// Enter or Space, for screens that read raw keys.
bool confirmkeypressed();
