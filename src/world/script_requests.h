// Carrying out what the frame's scripts have asked of the world.
#pragma once

// All of script_requests but the load, which the frame loop takes later in the frame.
void perform_script_requests();
