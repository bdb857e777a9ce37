/*
 * Starts, feeds and ends the instances stacked in script_instances. start_script puts a new one on
 * top, with its locals in script_heap right after those counted for the instance below.
 * set_script_arg then fills the first of them, so it must come before any other start.
 * finish_script takes the top one off and decides how the one below goes on, with command_result
 * carrying a value down to it.
 */
#include "script/instances.h"

#include "engine/text.h"
#include "gamedata/general.h"
#include "script/cache.h"
#include "script/command_call.h"
#include "script/errors.h"
#include "script/stack.h"

#include <algorithm>

namespace {

void note_use(ScriptCacheEntry& entry) {
    entry.last_use = ++script_use_counter;
}

ScriptStart fail_to_start(std::string_view opening, std::string_view trigger, int id) {
    Scripterr(concat(opening, " to load ", trigger, " script ", id));
    return ScriptStart::failed;
}

} // namespace

int script_heap_used() {
    return nowscript < 0 ? 0 : current_instance().heap_base + current_instance().local_count;
}

ScriptStart start_script(int id, bool suspend_below, std::string_view trigger, int table) {
    if (table != by_script_id)
        id = resolve_trigger(id, table);
    if (id == 0)
        return ScriptStart::not_started;
    if (nowscript + 1 == max_script_instances) {
        Scripterr("interpreter overloaded");
        return fail_to_start("failed", trigger, id);
    }
    const bool suspends = suspend_below && nowscript >= 0;
    // Only the topmost instance is compared, and only for a start that suspends it: a script may
    // still call itself.
    if (suspends && current_instance().id == id && !game_option(Option::double_triggering))
        return ScriptStart::not_started;

    const int slot = cache_script(id);
    if (slot == not_cached)
        return fail_to_start("Failed", trigger, id);
    ScriptCacheEntry& entry = script_cache[slot];
    ++entry.times_used;
    note_use(entry);

    // A top instance at base 10 with 5 locals puts the new one at 15.
    const int heap_base = script_heap_used();
    if (heap_base + entry.script.local_count > script_heap_size) {
        Scripterr("Script heap overflow");
        return fail_to_start("failed", trigger, id);
    }
    std::fill_n(script_heap.begin() + heap_base, entry.script.local_count, 0);

    // Marked only once nothing can fail any more; otherwise a failed start would leave the
    // instance below suspended with nothing above to resume it.
    if (suspends)
        current_instance().suspended = true;
    script_instances[++nowscript] = {.id = id,
                                     .cache_slot = slot,
                                     .heap_base = heap_base,
                                     .local_count = entry.script.local_count,
                                     .argument_count = entry.script.argument_count,
                                     .stack_base = script_stack.used,
                                     .state = ScriptState::starting};
    return ScriptStart::started;
}

void set_script_arg(int index, int value) {
    if (nowscript < 0)
        return;
    const ScriptInstance& instance = current_instance();
    // With an unknown count each index below max_locals is accepted, which the heap's second half
    // has room for.
    if (is_index(index, max_locals) &&
        (index < instance.argument_count || instance.argument_count == unknown_argument_count))
        script_heap[instance.heap_base + index] = value;
}

bool trigger_script(int trigger_number, std::string_view trigger,
                    std::initializer_list<int> arguments) {
    if (start_script(trigger_number, true, trigger, game_trigger_table) != ScriptStart::started)
        return false;
    int index = 0;
    for (const int argument : arguments)
        set_script_arg(index++, argument);
    return true;
}

bool reload_script(ScriptInstance& instance, bool count_use) {
    if (instance.cache_slot == not_cached) {
        instance.cache_slot = cache_script(instance.id);
        if (instance.cache_slot == not_cached) {
            end_all_scripts();
            return false;
        }
        // times_used grows only when the script had to be cached again, last_use on every counted
        // call.
        if (count_use)
            ++script_cache[instance.cache_slot].times_used;
    }
    if (count_use)
        note_use(script_cache[instance.cache_slot]);
    return true;
}

ScriptEnd finish_script() {
    // The entry stays readable after nowscript drops, until another start overwrites it.
    const ScriptInstance& finished = script_instances[nowscript--];
    script_stack.used = finished.stack_base;
    // The script below may have been evicted while others ran above it.
    if (nowscript < 0 || !reload_script(current_instance(), true))
        return ScriptEnd::none_left;

    ScriptInstance& below = current_instance();
    if (below.suspended) {
        below.suspended = false;
        // Its last command's result was still to be handed on, and the triggered script may have
        // overwritten command_result.
        if (below.state == ScriptState::returning)
            command_result = below.kept_result;
        return ScriptEnd::resumed_suspended;
    }
    command_result = finished.return_value;
    below.state = ScriptState::returning;
    return ScriptEnd::returned_to_caller;
}

void end_all_scripts() {
    for (; nowscript >= 0; --nowscript)
        current_instance().state = ScriptState::none;
    intstackfree(script_stack);
    intstackcreate(script_stack);
}

void reset_interpreter() {
    end_all_scripts();
    clear_script_cache();
}
