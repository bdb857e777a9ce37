// Commands for tags, globals, other scripts, timers and the random generator.
#include "commands/families.h"
#include "engine/random.h"
#include "engine/text.h"
#include "gamedata/general.h"
#include "rules/tags.h"
#include "script/cache.h"
#include "script/errors.h"
#include "script/instances.h"
#include "script/timers.h"

namespace {

constexpr int last_settable_tag = 1999;

using Timer = Index<script_timer_count>;

// The tag is stored first, so that the refresh of the NPCs goes by its new value.
void change_tag(Within<first_free_tag, last_settable_tag> tag, bool on) {
    set_tag(tag, on);
    refresh_npc_visibility();
}

bool check_global(int global, std::string_view access) {
    if (is_index(global, script_global_count))
        return true;
    Scripterr(concat("Cannot ", access, " global ", global, ". out of range"));
    return false;
}

// A global out of range is reported as a script error and reads as 0.
int global_value(int global) {
    return check_global(global, "read") ? script_globals[global] : 0;
}

void set_global_value(int global, int value) {
    if (check_global(global, "write"))
        script_globals[global] = value;
}

// The value of the script replaces the result when it ends.
int run_by_id(int number) {
    // The number is tried as a script id first, and as a trigger only when no such script exists.
    // A trigger may lead to no script either, hence the second check.
    const int id =
        script_file_exists(number) ? number : resolve_trigger(number, game_trigger_table);
    if (!script_file_exists(id))
        return -1;
    // Argument 0 is the script's own number, so the script gets those after it: of 3 arguments,
    // numbers 1 and 2. The floor of 0 matters because a length of -1 would turn into the span's
    // mark for "all the rest".
    call_script(id, std::span(command_args).subspan(1, maxvalue(command_arg_count - 1, 0)));
    return 0;
}

void set_death_script(int script) {
    gen[gen_word::death_script] = maxvalue(script, 0);
}

// Seed 0 asks for the timer, so a script that wants a repeatable sequence must give another
// number.
void reseed(int seed) {
    if (seed != 0)
        random_seed(static_cast<std::uint32_t>(seed));
    else
        random_seed_from_timer();
}

void set_timer(Timer timer, int count, int speed, int trigger, int string, int flags) {
    set_script_timer(script_timers[timer], {count, speed, trigger, string, flags});
}

} // namespace

// Stopping a timer only sets its speed to 0, so its count can still be read.
const CommandFamily general_commands{
    {Command::noop, [] { Scripterr("encountered clean noop"); }},
    {Command::test_tag, [](int condition) { return tag_condition_holds(condition, false); }},
    {Command::set_tag, change_tag},
    {Command::global_value, global_value},
    {Command::set_global_value, set_global_value},
    {Command::run_by_id, run_by_id},
    {Command::set_death_script, set_death_script},
    {Command::reseed, reseed},
    {Command::set_timer, set_timer},
    {Command::stop_timer, [](Timer timer) { script_timers[timer].speed = 0; }},
    {Command::timer_count, [](Timer timer) { return script_timers[timer].count; }},
};
