// Commands for the camera. They set its mode, and update_camera does the moving.
#include "commands/families.h"
#include "engine/tileset.h"
#include "gamedata/general.h"
#include "world/camera.h"

#include <climits>
#include <cstdlib>

namespace {

// The walker number is turned into a trail entry once, when the command runs, and that entry is
// what gets stored.
void follow_walker(Clamped<0, walker_count - 1> walker) {
    gen[gen_word::camera_mode] = camera_mode::follow_walker;
    gen[gen_word::camera_subject] = trail_entry(walker);
}

void follow_npc(int reference) {
    const int instance = resolve_npc_ref(reference);
    // An NPC that cannot be found leaves the camera's mode and subject as they were.
    if (instance == no_npc)
        return;
    gen[gen_word::camera_mode] = camera_mode::follow_npc;
    gen[gen_word::camera_subject] = instance;
}

// The speed starts at 1 because it is the divisor for the number of steps.
void pan_camera(Clamped<0, direction::count - 1> facing, Clamped<0, INT_MAX> tiles,
                Clamped<1, INT_MAX> speed) {
    gen[gen_word::camera_mode] = camera_mode::pan;
    gen[gen_word::pan_direction] = facing;
    // The steps of one tile, times the tiles: in that order a half can come out just below it.
    gen[gen_word::pan_steps] = round_even(static_cast<long double>(tile_size) / speed * tiles);
    gen[gen_word::pan_speed] = speed;
}

// The lower bound is -INT_MAX, not INT_MIN, because the absolute value of INT_MIN does not fit in
// an int. The sign itself is dropped, so -4 glides like 4.
void glide_camera(int x, int y, Clamped<-INT_MAX, INT_MAX> speed) {
    gen[gen_word::camera_mode] = camera_mode::glide;
    // The target is stored in pixels, with camera_lead taken off after the tiles are converted.
    gen[gen_word::glide_x] = x * tile_size - camera_lead.x;
    gen[gen_word::glide_y] = y * tile_size - camera_lead.y;
    gen[gen_word::glide_x_speed] = gen[gen_word::glide_y_speed] = std::abs(speed.value);
}

void place_camera(int x, int y) {
    // Replaces whatever follow, pan or glide was under way.
    gen[gen_word::camera_mode] = camera_mode::still;
    camera_x = x;
    camera_y = y;
    // Must come after both assignments, as it works on the stored position.
    clamp_camera();
}

} // namespace

const CommandFamily camera_commands{
    {Command::follow_walker, follow_walker},
    {Command::follow_npc, follow_npc},
    {Command::pan_camera, pan_camera},
    {Command::glide_camera, glide_camera},
    {Command::place_camera, place_camera},
    {Command::camera_left, [] { return camera_x; }},
    {Command::camera_top, [] { return camera_y; }},
};
