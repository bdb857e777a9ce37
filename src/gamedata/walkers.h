// The party on the map: four walkers on a trail of 16 points, and the camera. Positions are the
// top-left pixel of a 20 x 20 square.
#pragma once

#include <array>

// Scripts and saves can put other values where a direction belongs.
namespace direction {
constexpr int up = 0;
constexpr int right = 1;
constexpr int down = 2;
constexpr int left = 3;
constexpr int count = 4;
} // namespace direction

constexpr int walker_count = 4;
constexpr int trail_length = 16;
constexpr int trail_spacing = 5;
constexpr int leader = 0; // both a walker and its trail entry

constexpr int trail_entry(int walker) {
    return trail_spacing * walker;
}

inline std::array<int, trail_length> trail_x{}, trail_y{}, trail_dir{};
inline std::array<int, trail_length> trail_z{}; // height above the ground

// A pending move counts down to zero, so its sign is opposite to the direction of travel.
inline std::array<int, walker_count> walker_xgo{}, walker_ygo{};
// Pixels a frame. A step ends only at exactly zero, so a speed must divide 20.
inline std::array<int, walker_count> walker_speed{};
inline std::array<int, walker_count> walker_frame{}; // 0..3; two to a picture

constexpr int walk_frame_count = 4;
constexpr int default_walker_speed = 4;

// Stored speeds stand for themselves, except that 3 means 10.
constexpr int speed_from_stored(int stored) {
    return stored == 3 ? 10 : stored;
}

// The map pixel at the screen's top-left corner.
inline int camera_x = 0, camera_y = 0;
