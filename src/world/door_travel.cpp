/*
 * Takes the leader through doors. check_doors finds a door, use_door loads the links of the map
 * and follows the first one from that door whose conditions hold, and follow_link changes
 * current_map, places the leader and enters the map.
 */
#include "world/door_travel.h"

#include "engine/debug_log.h"
#include "engine/text.h"
#include "gamedata/game_paths.h"
#include "gamedata/maps.h"
#include "gamedata/palettes.h"
#include "gamedata/play_state.h"
#include "gamedata/vehicles.h"
#include "gamedata/walkers.h"
#include "rules/tags.h"
#include "world/camera.h"
#include "world/encounters.h"
#include "world/map_entry.h"

namespace {

void follow_link(const DoorLink& link) {
    // Checked before anything changes, so a bad link leaves the leader in place.
    if (!game_has_map(link.destination_map) || !is_index(link.destination, std::ssize(map_doors))) {
        debuglogwrite(concat("door ", link.source, " of map ", current_map, " leads to door ",
                             link.destination, " of map ", link.destination_map,
                             ", which does not exist"));
        return;
    }
    const bool same_map = link.destination_map == current_map;
    current_map = link.destination_map;
    // The new map's doors are needed here, because enter_map expects the leader to be placed
    // already.
    loadmapdoors(current_map, map_doors);
    trail_x[leader] = map_doors[link.destination].x * tile_size;
    // The leader stands one tile above the door's y, as check_doors expects: a door at y 8 is used
    // from row 7.
    trail_y[leader] = (map_doors[link.destination].y - 1) * tile_size;

    fadescreenout(0, 0, 0);
    needf = 2;
    enter_map({.keep_vehicle = same_map});
    reset_battle_countdown();
}

void use_door(int door) {
    DoorLinks map_door_links;
    cleardoorlinks(map_door_links);
    loaddoorlinks(mapfilename(current_map, map_lump::door_links), map_door_links);
    for (const DoorLink& link : map_door_links) {
        if (link.source == door && both_conditions_hold(link.condition1, link.condition2)) {
            follow_link(link);
            return;
        }
    }
}

} // namespace

void check_doors(int door_request) {
    if (riding() && !vehicle_option(VehicleOption::uses_doors) && door_request == no_door)
        return;
    for (int number = 0; number < std::ssize(map_doors); ++number) {
        const Door& door = map_doors[number];
        const bool underfoot = Point{door.x, door.y - 1} == leader_tile();
        if (has_bit(door.flags, door_bit::exists) && (underfoot || number == door_request)) {
            // The search ends here even when none of the door's links is open.
            use_door(number);
            return;
        }
    }
}

void take_door(int door) {
    indexcheck(door, std::ssize(map_doors), "door");
    check_doors(door);
    // follow_link sets needf, which keeps a completed trip from counting as a step.
    count_step_toward_battle();
    update_camera();
}
