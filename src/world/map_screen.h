// Drawing the map screen.
#pragma once

#include <string>

// Shown at the foot of the screen for that many more frames.
inline std::string map_name_text;
inline int map_name_frames = 0;

// A line at the foot of the screen, for scripts and debug keys.
inline std::string debug_line;

// A debug key clears it, and NPCs are then drawn from the walkabout store as the walkers are.
inline bool npc_sprite_frames_on = true;

// Draws everything into draw_page, and moves the tile animations and the text box on by a frame.
void draw_frame();
