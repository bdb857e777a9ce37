// Changing a plan at random, and the steps to add to one.
#pragma once

#include "fuzz/plan.h"

namespace fuzz {

// Adds steps, some of them from `new_step`, or takes one away or changes it.
void mutate_plan(Bytes& text, Dice& dice, Step (*new_step)(Dice& dice));

Step random_command(Dice& dice);
Step random_damage(Dice& dice, const std::string& name, const Bytes& lump);

} // namespace fuzz
