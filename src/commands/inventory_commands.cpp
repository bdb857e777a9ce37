// Commands for the party's items and money.
#include "commands/argument_checks.h"
#include "commands/families.h"
#include "rules/inventory.h"

namespace {

// Scripts number items from 0, while the inventory functions take numbers from 1, so item 0 goes
// on as 1. A count of zero or less adds nothing.
void get_item(int item, int count) {
    if (check_item_id(item, "get item") && count > 0)
        add_inventory_items(item + 1, count);
}

void delete_item(int item, int count) {
    if (check_item_id(item, "delete item") && count > 0)
        remove_items(item + 1, count);
}

void subtract_gold(int amount) {
    // The amount is widened before it is negated, as the lowest int has no positive counterpart in
    // an int.
    add_gold(-static_cast<long long>(amount));
}

int spend_gold(int amount) {
    const bool enough = gold >= amount;
    if (enough)
        subtract_gold(amount);
    return minus_one_if(enough);
}

// A negative amount leaves the gold as it was instead of emptying it, and one above max_gold is
// stored as max_gold.
void set_gold(int amount) {
    if (amount >= 0)
        gold = minvalue(amount, max_gold);
}

} // namespace

const CommandFamily inventory_commands{
    {Command::get_item, get_item},
    {Command::delete_item, delete_item},
    {Command::item_count, [](int item) { return count_item(item + 1); }},
    {Command::add_gold, [](int amount) { add_gold(amount); }},
    {Command::subtract_gold, subtract_gold},
    {Command::spend_gold, spend_gold},
    {Command::gold_held, [] { return gold; }},
    {Command::set_gold, set_gold},
};
