// Moving through lists and editing numbers and texts by keyboard. Call each once a frame.
#pragma once

#include <array>
#include <string>

// The cursor of an open menu or of any other list.
struct MenuState {
    bool active = false; // the cursor flashes
    int cursor = 0;      // -1 in a menu without visible items
    int top = 0;         // the first row shown
    int first = 0;
    int last = 0;
    int page_size = 0;  // rows shown, less one
    bool refit = false; // the items have changed since the state was fitted to them
    int flash = 0;      // 0 or 1, flipped at each drawing
};

// All of these return true when they changed something.
bool listcursormove(int& cursor, int& top, int first, int last, int page_size);
bool listcursormovestate(MenuState& state);

bool textentryupdate(std::string& text, int max_length);

// Digits, Backspace, sign keys, copy and paste; the two keys (or key::none) step and wrap.
bool numberedit(int& value, int low, int high, int less_key, int more_key);
inline int number_clipboard = 0;

// For a number stored plus 1, with 0 for "none". The bounds are the number's, -1 being "none".
bool numbereditplusone(int& stored, int low, int high, int less_key, int more_key);

// For a value that is 0 for "none", or else counts along one of two runs of numbers.
struct SplitRange {
    int upward_first = 1, upward_last = 1;       // stored as 1, 2, ...
    int downward_first = -1, downward_last = -1; // stored as -1, -2, ...
};
bool numbereditsplit(int& stored, const SplitRange& range, int less_key, int more_key);

// The character of each scancode, without and with Shift; 0 for none.
inline std::array<std::array<int, 2>, 56> key_chars{};
void keychartablebuild();
