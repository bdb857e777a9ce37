// How the adventure ends, well or badly.
#include "game/people.h"

namespace sample {
namespace {

// The screen stays black until fade_in, so what changes in between is not seen happening.
Node fade_out() {
    return command(Command::fade_to_colour, 0, 0, 0);
}

// What is new has to be drawn once before the screen fades in on it.
Node fade_in() {
    return do_({pause_for(2), command(Command::fade_to_palette)});
}

void add_ending() {
    constexpr int any_key = 99;
    // Stored under a fixed number, where add_rescue takes whichever number add_script hands out.
    // Music and backdrop change between the two fades, so the map gives way to the homecoming
    // picture unseen. The last picture stays for at least 18 ticks, however soon a key is pressed,
    // and end_game has to come last.
    game.scripts[script_id::ending] = {
        .root = do_({
            pause_for(8),
            narrate(
                "CINDER: Ow! All right, take it. Only... it gets so DARK in here. I'm scared of "
                "the dark."),
            if_(is_on(tag::sorrel_hired), {narrate("SORREL: Oh, the poor lamb. Have a sandwich.")}),
            narrate(
                "WREN: You know, I can think of a place where the light stays on all night. And "
                "we could use someone who's good with fire."),
            fade_out(),
            command(Command::start_music, song::title),
            command(Command::cover_with_backdrop, backdrop::homecoming),
            fade_in(),
            pause_for(24),
            narrate("That night the lamp of Tansy Cove shone brighter than it ever had, and every "
                    "boat came safely home."),
            narrate("And its new keeper was never afraid of the dark again."),
            command(Command::cover_with_backdrop, backdrop::the_end),
            pause_for(18),
            command(Command::wait_for_key, any_key),
            fade_out(),
            command(Command::end_game),
        }),
        .name = "ending"};
}

// A party that falls wakes up at the inn.
void add_rescue() {
    const Node slot = local(0);
    // These pick which of a stat's two values is meant: the maximum is read and written to the
    // current one.
    constexpr int current = 0, maximum = 1;
    const Spot& bed = spot::bedside;
    // The frame loop starts this script when the party falls; a word below 1 there would mean a
    // plain game over. Health is restored before the teleport, so the party is already well when
    // it appears at the bedside.
    game.general[gen_word::death_script] = game.add_script(
        {
            for_(slot, 0, 1, 1,
                 {command(Command::set_hero_stat, slot, stat_id::hp,
                          command(Command::hero_stat, slot, stat_id::hp, maximum), current)}),
            command(Command::teleport, bed.map, bed.x, bed.y),
            pause_for(8),
            show(say("NELL: There you are, dear. Osric found you flat on your back and brought you "
                     "in. No charge, this once.",
                     {.if_shop = always})),
        },
        0, "rescue");
}

} // namespace

void add_story() {
    // The song is stored one higher than its number, but the backdrop is not.
    put_words(game.general, {{gen_word::title_backdrop, backdrop::title},
                             {gen_word::title_music, song::title + 1}});
    add_ending();
    add_rescue();
}

} // namespace sample
