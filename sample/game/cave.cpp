// Glimmer Cave: three crystals to light in order, a gate that stays open only for a while, and the
// dragon.
#include "game/people.h"
#include "game/scene.h"
#include "gamedata/script_state.h"

namespace sample {
namespace {

constexpr int crystal_count = 3;
constexpr int gate_timer = 0, timer_string = 0;
constexpr int gate_seconds = 9, ticks_per_second = 18;

// Both the number of crystals lit and the number of the one whose turn is next.
const Node crystals_lit = global(0);

void paint_cave() {
    // clang-format off
    Scene scene({
        "######################",
        "#######=i=====i=######",
        "######=aH....H.a=#####",
        "######...........#####",
        "######*.........*#####",
        "#######s.......s######",
        "###########.##########",
        "########==i.i===######",
        "########......~~######",
        "########S....*~~######",
        "########*.....~~######",
        "###########.##########",
        "###===i====.====i==###",
        "###a.............*a###",
        "###................###",
        "###..~~~.....~~....###",
        "###*.~~~.....~~...s###",
        "####..............####",
        "################,#####",
        "##########==i===,==###",
        "####===i==,,,,,,,,a###",
        "##==,,,,,,,,~~~,,,,###",
        "##a,,,,s,,,~~~~,,,*###",
        "##,,,,,,,*,~~~~,,,,#==",
        "##*,,,,,,,,,,,,,,,,%..",
        "###,,,s#####,,,a####..",
        "####.#################",
        "####.#################",
    });
    // clang-format on
    paint(scene, everywhere, "cave_floor");
    // The hidden way gets the same rock as the walls around it, so that it can't be told apart.
    paint_patch(scene, "#%", "rock");
    paint(scene, "=i", "rock_face");
    // '%' is left out here, which is what lets the player walk through it.
    add_pass_bits(scene, "#=i", all_walls);
    add_pass_bits(scene, "%", bits_of(pass_bit::overhead)); // a hidden way through the rock
    // Only the lower cave is marked with ','; the rooms of the puzzle, the spring and the dragon
    // have no random battles.
    add_foes(scene, ",", formation_set::cave);
    animate(scene, "i", "torch", layer::things);
    animate(scene, "*", "glowcaps");
    animate(scene, "~", "cave_water");
    paint_patch(scene, "~", "cave_shore", layer::things);
    make_water(scene, "~");
    stand(scene, "a", "amethyst");
    stand(scene, "s", "stalagmite");
    stand(scene, "H", "candle_hoard");
    stand(scene, "S", "spring");
    finish(scene, map_id::cave, "Glimmer Cave", song::cave);
}

Node show_timer(bool shown) {
    return command(Command::set_string_flag, timer_string, script_string_bit::shown, shown);
}

// Stops the count and hides its display together, so that no stale time stays on the screen.
Node stop_timer() {
    return do_({command(Command::stop_timer, gate_timer), show_timer(false)});
}

void add_reset() {
    const Node crystal = local(0);
    // Once the gate has been passed this does nothing, so a late call can't shut it again.
    // Otherwise it clears the count, the gate and all three crystals, which puts the puzzle back
    // to its start.
    game.scripts[script_id::reset_crystals] = {
        .root =
            do_({if_(is_on(tag::gate_passed), {exit_()}), stop_timer(), set(crystals_lit, 0),
                 tag_off(tag::gate_open),
                 for_(crystal, 0, crystal_count - 1, 1, {tag_off(tag::crystal_lit + crystal)})}),
        .name = "reset the crystals"};
}

// Adds the script for running out of time, then gives the statements that open the gate. Each call
// would add that script again, so it is called just once, for the touch script.
Node open_gate() {
    // The timer may outlive the game that started it, and run out in one that was loaded.
    const int too_slow =
        game.add_script({if_(is_on(tag::gate_open) && !is_on(tag::gate_passed),
                             {call(script_id::reset_crystals), play(sound::rumble),
                              narrate("The gate drops shut, and the crystals go dim.")})},
                        0, "too slow");
    constexpr int keep = -1;
    // The player is held while the view moves to the gate and back. The timer is set only after
    // that, so the 9 seconds aren't spent on watching.
    return do_({
        command(Command::suspend_player),
        look_at(spot::gate, 10),
        play(sound::rumble),
        tag_on(tag::gate_open),
        pause_for(12),
        look_back(10),
        command(Command::set_timer, gate_timer, gate_seconds, ticks_per_second, too_slow,
                timer_string, keep),
        command(Command::place_string, timer_string, 144, 8),
        show_timer(true),
        command(Command::resume_player),
    });
}

void add_puzzle() {
    // The script's argument: the number of the crystal that was touched.
    const Node crystal = local(0);
    // With only blue lit the count is 1, so green, number 1, is right, while red, number 2, puts
    // everything back to 0. The count must go up before it is compared, or the third crystal
    // wouldn't open the gate.
    const int touch = game.add_script(
        {if_(crystal == crystals_lit,
             {play(sound::chime), tag_on(tag::crystal_lit + crystal), inc(crystals_lit),
              if_(crystals_lit == crystal_count, {open_gate()})},
             {play(sound::cancel), call(script_id::reset_crystals),
              narrate("The crystal gives a sulky clunk. It isn't this one's turn.")})},
        1, "touch a crystal");

    int number = 0;
    // The order of the solution, which the tablet gives as sea, leaf and flame. The number picks
    // the tag, the spot and the script's argument alike, so the three must stay in step.
    for (const std::string hue : {"blue", "green", "red"}) {
        const int lit = tag::crystal_lit + number;
        // The dim and the lit crystal share a spot under opposite conditions, so one shows at a
        // time. Only the dim one has a script, so a lit crystal can't be touched again.
        place("dim_" + hue + "_crystal", spot::crystals[number],
              {.condition1 = -lit, .script = touch, .script_argument = number});
        place(hue + "_crystal", spot::crystals[number],
              {.move_type = MoveType::walk_in_place, .condition1 = lit});
        ++number;
    }
    place(
        "tablet", spot::tablet,
        {.text_box = say("'First wake the SEA, and then the LEAF, and last of all the FLAME. Then "
                         "run, because the time is brief. (The hinges are to blame.)'",
                         {.if_tags = always, .tag1 = tag::read_tablet})});

    place("gate", spot::gate,
          {.text_box = say("The gate won't budge."), .condition1 = -tag::gate_open});
    // The timer is stopped first, so that it can't run out in between. From then on the passed tag
    // makes the reset exit at once, and the gate stays open.
    const int pass = game.add_script(
        {stop_timer(), tag_on(tag::gate_open), tag_on(tag::gate_passed), play(sound::chime)}, 0,
        "pass the gate");
    // Stands on the gate's own spot and goes away once the gate has been passed, so the script
    // runs once.
    place("nothing", spot::gate,
          {.activation = Activation::step_on, .condition1 = -tag::gate_passed, .script = pass});
}

void add_spring() {
    const int drink = game.add_script(
        {show(ask("The spring is cold and clear.", "Drink", "Leave it", tag::wants_rest)),
         if_(is_on(tag::wants_rest),
             {play(sound::heal),
              show(say("Everyone feels as good as new. This would be a fine time to save.",
                       {.if_shop = always}))})},
        0, "spring");
    place("nothing", spot::spring, {.script = drink});
    // The tile above the spring runs the same script, so the player can drink from there too.
    place("nothing", {spot::spring.map, spot::spring.x, spot::spring.y - 1}, {.script = drink});
}

void add_cinder() {
    // The battle's result is the condition: the ending is called only if it isn't zero. After a
    // zero the player is released, and Cinder can be confronted again.
    const int confront = game.add_script(
        {
            command(Command::suspend_player),
            narrate("WREN: That light belongs to Tansy Cove. Hand it over!"),
            play(sound::roar),
            narrate("CINDER: Shan't! I only borrowed it. And I NEED it. Go away, or I'll do my "
                    "fire!"),
            if_(command(Command::start_battle, formation_id::cinder), {call(script_id::ending)}),
            command(Command::resume_player),
        },
        0, "confront Cinder");
    place("drake", spot::cinder, {.move_type = MoveType::walk_in_place, .script = confront});
    // The light is only for show and has no script; the dragon below it starts the scene.
    place("light", {spot::cinder.map, spot::cinder.x, spot::cinder.y - 1},
          {.move_type = MoveType::walk_in_place});
}

} // namespace

void add_cave() {
    paint_cave();
    add_reset();
    add_puzzle();
    add_spring();
    add_cinder();
    // Lies in the nook at the right edge, which can be reached only through the hidden way at
    // column 19 of the same row.
    place_chest({map_id::cave, 21, 24}, item_id::salts, "some smelling Salts");
    place_chest({map_id::cave, 4, 21}, item_id::tonic, "a Tonic");
    connect(spot::cave_mouth, spot::cave_entry);
}

} // namespace sample
