// The party's walk: the leader's steps, and the followers that tread in them.
#pragma once

// Runs the leader's end-of-step checks on the next frame, even without a step.
inline bool step_check_pending = false;

inline bool walk_through_walls = false; // a debug key's

// Once a frame: obstacles, movement, harm tiles, what a finished step sets off, and the camera.
void update_walkers();

// Refills the trail's points between the walkers.
void interpolate_trail();
// Puts the whole trail on the leader's spot, on the ground.
void collapse_trail();
