// The scripts' share of a frame of the map screen.
#pragma once

// Runs the topmost script until it waits or none is left, then carries out the scripts' requests.
void run_scripts();

// While it does, a key press is the script's and does not start the map's on-key script.
bool script_waits_for_key();
