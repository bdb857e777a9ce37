// Moving the camera by the mode kept in gen, and where things appear on the screen.
#pragma once

#include "world/movement.h"

#include <optional>

// The camera's offset from whom it follows, which puts them in the middle of the screen.
constexpr Point camera_lead{150, 90};

void update_camera();
// Keeps the camera on the map, as its edge mode asks.
void clamp_camera();
// Starts a pan of one short step.
void nudge_camera(int facing);

bool on_screen(Point position);

// Of a map position, or on a wrapping map of the copy of it that is in view.
std::optional<Point> walker_screen_pos(Point position);
