// Who and what stands on the maps, what they say, and shorthand for their scripts.
#pragma once

#include "commands/command_ids.h"
#include "game/art.h"

namespace sample {

using namespace builder::script;

// A text box just tall enough for the text, which is wrapped to fit. Gives its number.
int say(const std::string& text, const TextBoxConditions& conditions = {});
// The same with a choice: the first answer sets the tag and the second clears it.
int ask(const std::string& text, std::string_view yes, std::string_view no, int tag,
        const TextBoxConditions& conditions = {});

// For say and ask: another box follows, or takes this one's place while a tag is set.
constexpr TextBoxConditions then(int box) {
    return {.if_after = always, .after = box};
}

constexpr TextBoxConditions unless(int tag, int other_box) {
    return {.if_instead = tag, .instead = other_box};
}

// An NPC that looks like a piece of art. Gives the reference that scripts know it by.
int place(const std::string& piece, const Spot& at, NpcDefinition kind = {},
          int dir = direction::down);
void place_chest(const Spot& at, int item, const std::string& contents);

// Statements that wait until they are done.
Node show(int box);
Node narrate(const std::string& text);
Node walk(const Node& npc, int dir, int tiles);
Node look_at(const Spot& at, int speed);
Node look_back(int speed); // at the leader, whom the camera follows again
Node pause_for(int ticks);

Node play(int sound);
Node tag_on(const Node& tag);
Node tag_off(const Node& tag);
Node is_on(const Node& tag);

} // namespace sample
