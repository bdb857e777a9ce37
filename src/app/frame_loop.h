// The frame loop of the map screen. Games rely on the order of its steps.
#pragma once

// Runs until the game is lost or quit.
void run_frame_loop();
