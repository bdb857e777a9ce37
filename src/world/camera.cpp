/*
 * Moves the camera and tells what it shows. update_camera acts by the mode in gen, which follows a
 * walker or an NPC, pans or glides, and then fits the result to the map's edge mode. A pan and a
 * glide keep their progress in gen and set the mode to still when they are done. on_screen and
 * walker_screen_pos measure from the resulting camera position.
 */
#include "world/camera.h"

#include "engine/debug_log.h"
#include "engine/pages.h"
#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "gamedata/walkers.h"

namespace {

void stop_camera() {
    gen[gen_word::camera_mode] = camera_mode::still;
}

void centre_on(int x, int y) {
    camera_x = x - camera_lead.x;
    camera_y = y - camera_lead.y;
}

void pan() {
    int& steps = gen[gen_word::pan_steps];
    if (steps > 0) {
        move_point_by_dir(camera_x, camera_y, gen[gen_word::pan_direction],
                          gen[gen_word::pan_speed]);
        --steps;
    }
    if (steps <= 0)
        stop_camera();
}

void glide_axis(int& position, int target, int& speed) {
    // The last stretch is taken in one go, so the glide does not overshoot: 10 pixels at speed 4
    // go 4, 4 and 2. Speed 0 marks the axis as done.
    if (!in_range(target - position, -speed, speed)) {
        position += sign_of(target - position) * speed;
        return;
    }
    position = target;
    speed = 0;
}

void glide() {
    glide_axis(camera_x, gen[gen_word::glide_x], gen[gen_word::glide_x_speed]);
    glide_axis(camera_y, gen[gen_word::glide_y], gen[gen_word::glide_y_speed]);
    // Comes before the test, since cropping at an edge also sets an axis speed to 0.
    clamp_camera();
    if (gen[gen_word::glide_x_speed] == 0 && gen[gen_word::glide_y_speed] == 0)
        stop_camera();
}

// Running into the edge ends a pan, and a glide on that axis. A map smaller than the screen has a
// negative limit, and stays in the bottom right corner.
void crop_axis(int& position, int limit, int glide_speed_word) {
    // The limit is applied last and wins: with a limit of -120 the position becomes -120.
    const int cropped = minvalue(maxvalue(position, 0), limit);
    if (cropped == position)
        return;
    position = cropped;
    if (gen[gen_word::camera_mode] == camera_mode::pan)
        stop_camera();
    else if (gen[gen_word::camera_mode] == camera_mode::glide)
        gen[glide_speed_word] = 0;
}

} // namespace

void update_camera() {
    const int subject = gen[gen_word::camera_subject];
    switch (gen[gen_word::camera_mode]) {
    case camera_mode::follow_walker:
        if (indexcheck(subject, trail_length, "camera target"))
            centre_on(trail_x[subject], trail_y[subject]);
        break;
    case camera_mode::follow_npc:
        if (indexcheck(subject, npc_instance_count, "camera target"))
            centre_on(npc_instances[subject].x, npc_instances[subject].y);
        break;
    case camera_mode::pan:
        pan();
        break;
    case camera_mode::glide:
        glide();
        break;
    default:
        break;
    }
    clamp_camera();
}

void clamp_camera() {
    const Point size = map_size_in_pixels();
    if (gmap[gmap_word::edge_mode] == edge_mode::crop) {
        crop_axis(camera_x, size.x - page_width, gen_word::glide_x_speed);
        crop_axis(camera_y, size.y - page_height, gen_word::glide_y_speed);
    } else if (map_wraps()) {
        constexpr int pivot = page_width / 2; // on both axes
        // The point a pivot away from the camera is wrapped, not the camera itself: with a pivot
        // of 160 and a map 1000 wide, x 900 becomes -100, which shows the same place.
        camera_x = wrap_into(camera_x + pivot, size.x) - pivot;
        camera_y = wrap_into(camera_y + pivot, size.y) - pivot;
    }
}

void nudge_camera(int facing) {
    gen[gen_word::camera_mode] = camera_mode::pan;
    gen[gen_word::pan_direction] = facing;
    gen[gen_word::pan_steps] = 1;
    gen[gen_word::pan_speed] = 5;
}

bool on_screen(Point position) {
    // A picture's position is its top left corner, so one up to a tile left of or above the screen
    // may still reach into it.
    return in_range(position.x - camera_x, -tile_size, page_width + tile_size) &&
           in_range(position.y - camera_y, -tile_size, page_height);
}

std::optional<Point> walker_screen_pos(Point position) {
    constexpr std::array<Point, 9> copies{
        {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
    const Point size = map_size_in_pixels();
    for (const Point copy : copies) {
        const Point seen{position.x + copy.x * size.x, position.y + copy.y * size.y};
        if (on_screen(seen))
            return Point{seen.x - camera_x, seen.y - camera_y};
        // Without wrapping only the first entry, the position itself, counts.
        if (!map_wraps())
            break;
    }
    return std::nullopt;
}
