/*
 * Turns plans into text and back, and builds the steps and key names that other code puts into
 * them. Both directions go through the same table of verbs, and whether a verb has a name decides
 * how the rest of its line is read and written. Since unknown lines are skipped in reading, a plan
 * that is read and written again loses them.
 */
#include "fuzz/plan.h"

#include "engine/records.h"
#include "engine/scancodes.h"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

namespace fuzz {
namespace {

// In the order of Verb, because a position in this table is cast to a Verb and back. A verb added
// to one must be added to the other at the same place.
constexpr std::array<std::string_view, 12> verb_names{"word", "noise", "cut",     "drop",
                                                      "tap",  "hold",  "press",   "release",
                                                      "idle", "mash",  "command", "math"};

// clang-format off
const std::map<std::string, int> scancodes{
    {"up", key::up}, {"down", key::down}, {"left", key::left}, {"right", key::right},
    {"enter", key::enter}, {"space", key::space}, {"escape", key::escape}, {"tab", key::tab},
    {"ctrl", key::ctrl}, {"alt", key::alt}, {"shift", key::left_shift}, {"pause", key::pause},
    {"home", key::home}, {"end", key::end}, {"page_up", key::page_up},
    {"page_down", key::page_down}, {"backspace", key::backspace}, {"delete", key::del},
    {"minus", key::minus}, {"equals", key::equals}, {"grave", key::grave}, {"comma", key::comma},
    {"period", key::period}, {"keypad_minus", key::keypad_minus}, {"keypad_plus", key::keypad_plus},
    {"1", key::digit_1}, {"2", key::digit_2}, {"9", key::digit_9}, {"d", key::d}, {"f", key::f},
    {"j", key::j}, {"n", key::n}, {"p", key::p}, {"s", key::s}, {"u", key::u}, {"v", key::v},
    {"w", key::w}, {"f1", key::f1}, {"f2", key::f2}, {"f3", key::f3}, {"f4", key::f4},
    {"f5", key::f5}, {"f6", key::f6}, {"f7", key::f7}, {"f8", key::f8}, {"f9", key::f9},
    {"f10", key::f10}, {"f11", key::f11}, {"f12", key::f12},
};
// clang-format on

bool takes_name(Verb verb) {
    // Relies on the order of Verb: those that name a lump or a key all come before `idle`.
    return verb < Verb::idle;
}

} // namespace

Plan read_plan(const Bytes& text) {
    Plan plan;
    std::istringstream lines(std::string(text.begin(), text.end()));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        const auto* known = std::find(verb_names.begin(), verb_names.end(), verb);
        if (known == verb_names.end())
            continue;
        Step step{static_cast<Verb>(known - verb_names.begin())};
        if (takes_name(step.verb))
            words >> step.name;
        // Stops at the first word that is not a number and ignores the rest of the line: "tap
        // enter 3 x 4" yields the name "enter" and the single number 3.
        for (int number = 0; words >> number;)
            step.numbers.push_back(number);
        plan.push_back(step);
    }
    return plan;
}

Bytes plan_text(const Plan& plan) {
    std::string text;
    for (const Step& step : plan) {
        text += verb_names.at(static_cast<int>(step.verb));
        if (takes_name(step.verb))
            text += ' ' + step.name;
        for (const int number : step.numbers)
            text += ' ' + std::to_string(number);
        text += '\n';
    }
    return {text.begin(), text.end()};
}

Step command_step(Command command, std::vector<int> arguments) {
    // The id goes in front of the arguments, where the playthrough looks for it: `numbers` holds
    // first the command, then what it is given.
    arguments.insert(arguments.begin(), static_cast<int>(command));
    return {Verb::command, "", arguments};
}

Step general_step(int word, int value) {
    // The step wants an offset in bytes, so word 3 lies 6 bytes behind the header.
    return {Verb::word, "game.gen", {bsave_header_bytes + 2 * word, value}};
}

int scancode_named(const std::string& name) {
    const auto found = scancodes.find(name);
    return found == scancodes.end() ? key::none : found->second;
}

std::string random_key_name(Dice& dice) {
    // Repeats serve as weights: five of the thirteen entries are "enter" and three are "down". One
    // draw in 25 takes any key from the whole table instead.
    constexpr std::array usual{"enter", "enter", "enter", "enter", "enter", "down",  "down",
                               "down",  "up",    "left",  "right", "right", "escape"};
    return dice.one_in(25) ? dice.pick(scancodes).first : dice.pick(usual);
}

} // namespace fuzz
