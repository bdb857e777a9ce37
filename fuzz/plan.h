// A plan says how to damage the rich game and how to play it. It is text, a step to a line, so that
// a finding can be read, cut down by hand and kept. Lines that are not understood are skipped.
#pragma once

#include "commands/command_ids.h"
#include "engine/files.h"
#include "fuzz/dice.h"

#include <string>
#include <vector>

namespace fuzz {

enum class Verb {
    // Done to the game before it starts.
    word,  // LUMP offset value: the word at that byte
    noise, // LUMP seed spacing: telling numbers in one word of so many
    cut,   // LUMP length
    drop,  // LUMP

    // Done in turn while it runs.
    tap,     // KEY times
    hold,    // KEY frames
    press,   // KEY
    release, // KEY
    idle,    // frames
    mash,    // seed frames: random keys
    command, // id arguments: run by the new-game script
    math,    // operator operands: likewise
};

struct Step {
    Verb verb{};
    std::string name; // of the lump or the key
    std::vector<int> numbers;

    // Those left out are 0.
    int number(std::size_t index) const {
        return index < numbers.size() ? numbers[index] : 0;
    }
};

using Plan = std::vector<Step>;

Plan read_plan(const Bytes& text);
Bytes plan_text(const Plan& plan);

Step command_step(Command command, std::vector<int> arguments = {});
// A word of the general data.
Step general_step(int word, int value);

// key::none for a name that plans do not know.
int scancode_named(const std::string& name);
// Mostly one that players use all the time.
std::string random_key_name(Dice& dice);

} // namespace fuzz
