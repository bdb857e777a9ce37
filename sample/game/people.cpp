/*
 * Turns short requests into the text boxes, NPCs and script nodes that the map files are built
 * from. Text is wrapped and its box fitted to it before the box is added to the game, and the
 * number that comes back can be hung on an NPC, chained to another box or shown by a script.
 * Functions that return a Node do nothing when called but describe steps that run once the node is
 * in a script. The steps that take time are paired with a wait, so that the next one starts when
 * they are over.
 */
#include "game/people.h"

#include "game/text_file.h"
#include "gamedata/palettes.h"

#include <algorithm>

namespace sample {
namespace {

// Words are added for as long as they fit, and the spacing of the source text is lost. A word
// longer than a line gets a line to itself and is not split.
std::string wrapped(const std::string& text) {
    std::string result;
    int column = 0;
    for (const std::string& word : words_of(text)) {
        if (column > 0) {
            // The 1 is for the space: at column 10, a word of 4 needs 15 columns. After a line
            // break the count starts again at 0.
            const bool fits = column + 1 + text_length(word) <= textbox_line_length;
            result += fits ? ' ' : '\n';
            column = fits ? column + 1 : 0;
        }
        result += word;
        column += text_length(word);
    }
    return result;
}

// A box is 88 pixels high and starts at y = 4; it is shrunk and moved in steps of 4 pixels.
TextBox fitted_box(const std::string& text, const TextBoxConditions& conditions) {
    const std::string lines = wrapped(text);
    // A line takes 10 pixels and the rest of the box 8. Three lines need 38, and (88 - 38) / 4 is
    // 12; the division rounds down, so a box may be a little too high but not too low.
    const int height = 10 * static_cast<int>(std::count(lines.begin(), lines.end(), '\n')) + 18;
    TextBox box = make_box(lines, conditions);
    box.flags = bits_of(textbox_flag::solid);
    box.extras.shrink = (88 - height) / 4;
    return box;
}

} // namespace

int say(const std::string& text, const TextBoxConditions& conditions) {
    TextBox box = fitted_box(text, conditions);
    // Each step of shrinking moves the top down by as much as it shortens the box. One line
    // shrinks by 17, so the top is at 4 + 4 * 43 = 176, the height is 20 and the foot is at 196,
    // as it is for any other length.
    box.extras.position = 26 + box.extras.shrink; // at the foot of the screen
    return game.boxes.add(box);
}

int ask(const std::string& text, std::string_view yes, std::string_view no, int tag,
        const TextBoxConditions& conditions) {
    TextBox box = fitted_box(text, conditions);
    // Yes turns the tag on and no turns it off, so an earlier answer does not linger. The box has
    // no position set and stays at the top.
    add_choice(box, yes, tag, no, -tag);
    return game.boxes.add(box);
}

int place(const std::string& piece, const Spot& at, NpcDefinition kind, int dir) {
    kind.picture = picture(SpriteKind::walkabout, piece);
    kind.palette = default_palette;
    // The reference counts down from -1, so the NPC at index 0 is -1 and the next is -2. It is
    // what the script commands take to mean this one NPC.
    return -1 - game.maps[at.map].add_npc(kind, at.x, at.y, dir);
}

void place_chest(const Spot& at, int item, const std::string& contents) {
    // The count runs on over all maps, so a chest's tag depends on the order of the calls. One
    // added in the middle shifts the tags of those after it. chest_opened must stay last among the
    // tags, to leave the numbers above it free.
    static int chests = 0;
    const int opened = tag::chest_opened + chests++;
    const int open = game.add_script(
        {play(sound::chime), tag_on(opened), narrate("Wren finds " + contents + "!")}, 0, "chest");
    // Two NPCs share the tile, and the tag decides which is there. The script turns it on, so the
    // closed chest gives way to the open one and cannot be emptied twice. The item is stored one
    // higher.
    place("chest", at, {.item = item + 1, .condition1 = -opened, .script = open});
    place("open_chest", at, {.condition1 = opened});
}

Node show(int box) {
    return do_({command(Command::request_textbox, box), command(Command::wait_for_textbox)});
}

Node narrate(const std::string& text) {
    return show(say(text));
}

Node walk(const Node& npc, int dir, int tiles) {
    return do_({command(Command::move_npc, npc, dir, tiles), command(Command::wait_for_npc, npc)});
}

// The camera stays at the spot afterwards, so a script that uses this needs look_back to return to
// the party.
Node look_at(const Spot& at, int speed) {
    return do_(
        {command(Command::glide_camera, at.x, at.y, speed), command(Command::wait_for_camera)});
}

// The leader's position is read when the script runs, so this works wherever the party is by then.
// Following starts after the glide, or the camera would jump straight there.
Node look_back(int speed) {
    return do_({command(Command::glide_camera, command(Command::walker_tile_x, leader),
                        command(Command::walker_tile_y, leader), speed),
                command(Command::wait_for_camera), command(Command::follow_walker, leader)});
}

Node pause_for(int ticks) {
    return command(Command::wait, ticks);
}

Node play(int sound) {
    return command(Command::start_sound, sound, false, true);
}

Node tag_on(const Node& tag) {
    return command(Command::set_tag, tag, true);
}

Node tag_off(const Node& tag) {
    return command(Command::set_tag, tag, false);
}

Node is_on(const Node& tag) {
    return command(Command::test_tag, tag);
}

} // namespace sample
