// Bramble Meadow, and the boat across the Mere.
#include "game/people.h"
#include "game/scene.h"

namespace sample {
namespace {

// This is for places on the meadow that are needed once; those that other files or several
// functions share are in names.h.
constexpr Spot at(int x, int y) {
    return {map_id::meadow, x, y};
}

// Each letter's column and row are its x and y on the map, counted from 0, so adding a row or
// column at the top or left shifts every spot in names.h and every at() below.
void paint_meadow() {
    // clang-format off
    Scene scene({
        "................~~~~............",
        "T.T.T.T.T.T.T.T.~~~~T.T.T.T.T.T.",
        "...............~~~~~^^^^^^^^^^^^",
        "T..,,,,..T.T...~~~~~####M#######",
        "..,,,,,,......~~~~~~~.*..:...r..",
        "T.,,,.,,,..*.~~~~~~~~...::.*...b",
        "..,,,,,,,....~~~~~~~~~..:...~~~~",
        "T..,,,,,..r..~~~~~~~~~~~=~~~~~~~",
        "....,,,,,,...~~~~~~~~~~~=~~~~~~~",
        "T.*...,,,,,...~~~~~~~~~~~~~~~~~~",
        "........,,,,..~~~~~~~~~~~~~..~~~",
        "T...T...,,,,,..~~~~~~~~~~~*.r~~~",
        "........,,,,,b..~~~~~~~~~~~~~~~~",
        "T.*....,,,,,,,,.~~~~=~~~~~~~~~~~",
        "bb....,,,,,,,,,,..~~=~~~~~~~~~~~",
        "::::::,,,,,,,,,,....:...~~~~~~~~",
        "bb....,,,,,,,,,,:::::..*..~~~~~~",
        "b..*...,,,,,,,,,.......b....~~~~",
        "b.......,,,,,,,..*...*......~~~~",
        "..........................T.~~~~",
        "T.T.T.T.T.T.T.T.T.T.T.T.T...~~~~",
    });
    // clang-format on
    paint(scene, everywhere, "grass");
    paint_patch(scene, ":", "path");
    paint_patch(scene, ",", "tall_grass");
    // The foes use the same letter as the tall grass, so the patch the player sees is exactly
    // where battles can start.
    add_foes(scene, ",", formation_set::meadow);
    animate(scene, "*", "flowers");
    // Water is laid under the piers too, and the pier is then painted on the things layer after
    // the shore, so that it lies over both.
    animate(scene, "~=", "water");
    paint_patch(scene, "~=", "shore", layer::things);
    paint(scene, "=", "pier", layer::things);
    // Only "~" becomes water to the engine. The piers are left out, so the party can walk on them,
    // and get the vehicle bit that the boat's lands_on asks for.
    make_water(scene, "~");
    add_pass_bits(scene, "=", bits_of(pass_bit::vehicle_a));
    paint(scene, "^#M", "cliff");
    paint(scene, "^", "cliff_edge");
    add_pass_bits(scene, "^#M", all_walls);
    stand(scene, "M", "cave_mouth");
    stand(scene, "T", "tree", 1);
    stand(scene, "b", "bush");
    stand(scene, "r", "boulder");
    finish(scene, map_id::meadow, "Bramble Meadow", song::meadow);
}

// It lands at the piers, which have vehicle bit A.
void add_boat() {
    // The tag is set before the help is shown, so the box comes up on the first trip and not on
    // later ones. The same tag moves the journal on to the cave.
    const int first_trip = game.add_script(
        {if_(!is_on(tag::has_sailed),
             {tag_on(tag::has_sailed),
              narrate("Steer with the arrow keys. Face a pier and press Enter to go ashore.")})},
        0, "board");
    // The mount action holds the script's number with a minus sign. The formation set of -1
    // belongs to the vehicle and is apart from the one painted on the grass.
    const int vehicle = game.vehicles.add(make_vehicle({
        {vehicle_word::speed, 5},
        {vehicle_word::option_bits, bits_of(VehicleOption::steps_off, VehicleOption::lands_ahead)},
        {vehicle_word::formation_set, -1},
        {vehicle_word::use_action, vehicle_key_action::dismount},
        {vehicle_word::cancel_action, vehicle_key_action::main_menu},
        {vehicle_word::mount_action, -first_trip},
        {vehicle_word::lands_on, pass_rule::a},
    }));
    // place returns a reference to this one NPC, which the script below needs to move it. The
    // vehicle's number is stored one higher.
    const int boat = place("boat", spot::near_mooring,
                           {.facing = Facing::stay, .vehicle = vehicle + 1}, direction::right);

    // NPCs start afresh whenever the map is entered, and the party must not be stranded.
    const Spot& far = spot::far_mooring;
    // This builds an expression that is worked out when the script runs, not here. A party coming
    // out of the cave at (25, 3) has 25 >= 20 and 3 < 9, so the boat is moved to (24, 9), just
    // below the far pier. One coming from the village at (0, 15) fails the first test, and the
    // boat stays at the near mooring.
    const Node on_far_shore = command(Command::walker_tile_x, leader) >= spot::near_mooring.x &&
                              command(Command::walker_tile_y, leader) < far.y;
    game.maps[map_id::meadow].general[gmap_word::autorun_script] = game.add_script(
        {if_(on_far_shore, {command(Command::place_npc, boat, far.x, far.y)})}, 0, "moor the boat");
}

} // namespace

void add_meadow() {
    // The map is painted first, since the boat, the ferryman and the chests are then placed on it.
    paint_meadow();
    add_boat();
    // The inner say runs first, so the second box already has a number when the first is told to
    // lead on to it.
    place(
        "ferryman", at(21, 15),
        {.text_box = say("OSRIC: Take my boat, and welcome. The cave is north-east, across the "
                         "Mere.",
                         then(say("OSRIC: Funny thing. That dragon has had every candle in my hut "
                                  "as well, and never touched the kippers.")))});
    // The order of the chests matters, as place_chest gives each the next free tag.
    place_chest(spot::meadow_chest, item_id::wool_cap, "a Wool Cap");
    place_chest(at(30, 4), item_id::honey, "a pot of Honey");
    connect(spot::village_exit, spot::meadow_entry);
}

} // namespace sample
