// Tansy Cove, and the evening on which its light is stolen.
#include "game/people.h"
#include "game/scene.h"
#include "gamedata/palettes.h"

namespace sample {
namespace {

constexpr Spot at(int x, int y) {
    return {map_id::village, x, y};
}

// Four rows above the lighthouse's mark in the plan and one column to its right. The light stands
// here and the thief's path is reckoned from it, so move this along with the lighthouse.
constexpr Spot lamp = at(4, 11);

// Each character marks the bottom left tile of what stands there, or one tile of an area. The
// ground is laid first, as later steps paint over it.
void paint_village() {
    // clang-format off
    Scene scene({
        "..........................",
        "T.T.T.T.T.T.T.T.T.T.T.T.T.",
        "..........................",
        "T.......................T.",
        "...........s......i.......",
        "T.............b.........T.",
        "...C....*S....o*I....o*...",
        "T.**.:.**..:.*....:...*.T.",
        ".....:.....:......:.....bb",
        "T....:::::::::::::::::::::",
        "~~.........:............bb",
        "~~.........:...*..ffff....",
        "~~.....*...:.W....****....",
        "~~.........:......****..T.",
        "~~.........:..*...ffff....",
        "~~.L....*..:............T.",
        "~~..::::::::....r..b..*...",
        "~~~......*.:.o~~~~~~....T.",
        "~~~~~~~~~~~=~~~~~~~~~~~~~~",
        "~~~~~~~~~~~=~~~~~~~~~~~~~~",
        "~~~~~~~~~~~~~~~~~~~~~~~~~~",
    });
    // clang-format on
    paint(scene, everywhere, "grass");
    paint_patch(scene, ":", "path");
    // An animated tile takes the whole cell, so the grass painted beneath is lost there and the
    // frames must bring their own.
    animate(scene, "*", "flowers");
    animate(scene, "~=", "water");
    // On the layer of things, because the ground cells here are already taken by the animated
    // water. The pier counts as water for the shore, so no bank is drawn around it.
    paint_patch(scene, "~=", "shore", layer::things);
    paint(scene, "=", "pier", layer::things);
    // The pier is left out of the marks here, so the water is walled off from it as from the land.
    make_water(scene, "~");
    stand(scene, "T", "tree", 1);
    stand(scene, "C", "teal_house", 1);
    stand(scene, "S", "red_house", 1);
    stand(scene, "I", "blue_house", 1);
    stand(scene, "s", "shop_sign");
    stand(scene, "i", "inn_sign");
    stand(scene, "L", "lighthouse");
    stand(scene, "W", "well", 1);
    stand(scene, "f", "fence");
    stand(scene, "o", "barrel");
    stand(scene, "b", "bush");
    stand(scene, "r", "boulder");
    finish(scene, map_id::village, "Tansy Cove", song::village);
}

void add_villagers() {
    // Made before the neighbour's usual box, which needs its number in order to give way to it
    // once Sorrel is hired.
    const int hired = say("MABEL: A witch and a lamplighter! Well, I feel sorry for the dragon.");
    place("neighbour", at(16, 10),
          {.move_type = MoveType::wander,
           .speed = 2,
           .text_box = say("MABEL: You're never going alone? There's a hedge-witch at the inn who "
                           "would go anywhere for twenty shells.",
                           unless(tag::sorrel_hired, hired))});
    place("child", at(7, 8),
          {.move_type = MoveType::wander,
           .speed = 4,
           .text_box = say("PIP: I saw the dragon! It kept looking behind it, like I do on the "
                           "cellar stairs.",
                           then(say("PIP: If you get muddled, press Esc. You can save there, and "
                                    "read your journal.")))});
    place("cat", at(11, 19),
          {.move_type = MoveType::walk_in_place,
           .text_box =
               say("The cat is waiting for the fishing boats. Or at any rate for the fish.")});
    place("signpost", at(23, 8),
          {.text_box = say("EAST: Bramble Meadow and the Mere. Things live in the long grass.")});
    // These two only give the teal house and the foot of the lighthouse something to say.
    place("nothing", at(5, 6), {.text_box = say("Home. But this is no time to go to bed.")});
    place("nothing", at(4, 15), {.text_box = say("Ninety-nine steps, and no light at the top.")});
}

// Local 0 of the script that includes these statements holds the thief, so other steps of that
// script must not use it meanwhile.
Node theft() {
    // Only the kind is added here. No dragon is on the map until the script spawns one.
    const int kind = game.maps[map_id::village].npc_kinds.add(
        {.picture = picture(SpriteKind::walkabout, "drake"),
         .palette = default_palette,
         .speed = 5});
    const Node thief = local(0);
    // The thief appears at (18, 11), in the middle of a fence, flies 13 tiles left to (5, 11),
    // right beside the lamp, and 14 back to (19, 11). Walls and obstruction are therefore
    // suspended first, and resumed only when it is gone. The tag set halfway makes the light
    // disappear.
    return do_({
        command(Command::suspend_npc_walls),
        command(Command::suspend_npc_obstruction),
        set(thief, command(Command::spawn_npc, kind, lamp.x + 14, lamp.y, direction::left)),
        play(sound::roar),
        walk(thief, direction::left, 13),
        pause_for(8),
        play(sound::fire),
        tag_on(tag::light_stolen),
        pause_for(8),
        walk(thief, direction::right, 14),
        command(Command::remove_npc, thief),
        command(Command::resume_npc_walls),
        command(Command::resume_npc_obstruction),
    });
}

Node errand(int bram) {
    // From his place at (6, 16) Bram walks to (9, 15); change the steps if either he or the start
    // moves. Both answers lead on to the same errand and the same 90 shells, so refusing changes
    // nothing but his reply and the tag.
    return do_({
        walk(bram, direction::right, 3),
        walk(bram, direction::up, 1),
        command(Command::turn_walker, leader, direction::down),
        narrate("BRAM: Barnacles! A dragon has made off with our light, and the whole fleet still "
                "out at sea!"),
        show(ask("BRAM: My knees won't do it, Wren. Will you go after him?", "Of course!",
                 "Must I?", tag::eager)),
        if_(is_on(tag::eager), {narrate("BRAM: That's my apprentice!")},
            {narrate("BRAM: You must. It's in your contract, under 'other duties'.")}),
        play(sound::chime),
        show(
            say("BRAM: Here's 90 shells. Call at the shop and the inn, then head east. Off you go!",
                {.if_money = always, .money = 90})),
    });
}

void add_opening() {
    const int advice = say("BRAM: Buy a cutlass at the red house, and mind you equip it. Then go "
                           "east, and over the Mere to Glimmer Cave.");
    // The reference is kept because the opening script moves him. Spoken to later, he repeats the
    // advice.
    const int bram = place("keeper", at(6, 16), {.speed = 4, .text_box = advice}, direction::up);
    // The minus sign makes the condition hold while the tag is off, so the light is there until
    // the theft.
    place("light", lamp, {.move_type = MoveType::walk_in_place, .condition1 = -tag::light_stolen});

    game.start_at(spot::start.map, spot::start.x, spot::start.y);
    // Player and villagers are held still throughout, so nobody wanders into the scene. Both must
    // be resumed at the end: while the player is suspended, the frame loop accepts no walking, no
    // use key and no main menu.
    game.general[gen_word::new_game_script] = game.add_script(
        {
            command(Command::suspend_player),
            command(Command::suspend_npc_movement),
            command(Command::turn_walker, leader, direction::left),
            pause_for(30),
            narrate("Every evening Wren lit the lamp of Tansy Cove, and every night it brought the "
                    "boats home. Until..."),
            theft(),
            errand(bram),
            command(Command::resume_npc_movement),
            command(Command::resume_player),
        },
        0, "opening");
}

} // namespace

void add_village() {
    // Has to come first, since finish replaces the whole map and would wipe out any kinds of
    // people added to it before.
    paint_village();
    add_villagers();
    add_opening();
}

} // namespace sample
