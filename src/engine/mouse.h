// The mouse, in page coordinates.
#pragma once

struct MouseState {
    int x = 0, y = 0;
    int buttons = 0; // one bit each: held now, or clicked since the last read
    int clicks = 0;  // pressed since the last read
};

inline MouseState mouse_state;

int mouseread(MouseState& mouse); // returns the new clicks
void mousemove(int x, int y);
void mouserectset(int x_min, int x_max, int y_min, int y_max);
bool mousepresent();

// For the keyboard thread, which latches clicks between two reads.
void mousesample();       // under input_lock
void mouseforgetclicks(); // before the thread starts
