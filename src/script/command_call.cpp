#include "script/command_call.h"

#include "engine/numbers.h"
#include "engine/text.h"
#include "gamedata/record_text.h"
#include "script/cache.h"
#include "script/errors.h"
#include "script/stack.h"

#include <algorithm>

namespace {

// The instance whose statement runs. A script that its command triggers lies above it.
int running_instance = 0;

// Null once the command has ended the scripts.
ScriptInstance* command_owner() {
    ScriptInstance& instance = script_instances[running_instance];
    return instance.state == ScriptState::returning ? &instance : nullptr;
}

// Takes the arguments of the current statement off the stack; they last until the next push. The
// statement then counts as finished, whatever else happens, so it can never run twice.
std::span<const int> take_arguments(ScriptInstance& instance) {
    running_instance = nowscript;
    instance.state = ScriptState::returning;
    drop_values(instance.statement.argc);
    return std::span(script_stack.values).subspan(script_stack.used, instance.statement.argc);
}

bool holds_literal(std::span<const int> table, int offset) {
    constexpr int characters_per_word = 4;
    if (!is_index(offset, std::ssize(table)))
        return false;
    const int words_after_length = static_cast<int>(table.size()) - offset - 1;
    return in_range(table[offset], 0, characters_per_word * words_after_length);
}

} // namespace

void begin_wait(int argument) {
    if (ScriptInstance* const owner = command_owner()) {
        owner->state = ScriptState::waiting;
        owner->wait_argument = argument;
    }
}

bool call_script(int id, std::span<const int> arguments) {
    ScriptInstance* const owner = command_owner();
    if (!owner || start_script(id, false, "indirect", by_script_id) != ScriptStart::started)
        return false;
    owner->state = ScriptState::calling;
    int index = 0;
    for (const int argument : arguments)
        set_script_arg(index++, argument);
    return true;
}

std::optional<std::string> script_literal(int offset) {
    ScriptInstance* const owner = command_owner();
    if (!owner || !reload_script(*owner, false))
        return std::nullopt;
    const CompiledScript& script = script_cache[owner->cache_slot].script;
    if (script.string_table == 0)
        return std::nullopt;
    const auto table = std::span(script.code).subspan(script.string_table);
    if (!holds_literal(table, offset)) {
        abort_scripts(concat("Illegal string literal ", offset));
        return std::nullopt;
    }
    return textfromints(table.subspan(offset));
}

void execute_command(ScriptInstance& instance) {
    const std::span<const int> arguments = take_arguments(instance);
    command_args.fill(0);
    std::copy(arguments.begin(), arguments.end(), command_args.begin());
    command_id = instance.statement.value;
    command_arg_count = instance.statement.argc;
    command_result = 0;
    command_hook();
    instance.kept_result = command_result;
}

void execute_call(ScriptInstance& instance) {
    const int id = instance.statement.value;
    call_script(id, take_arguments(instance));
    // A script that fails to start leaves the result as it was, but script 0 is no failure.
    if (id == 0)
        command_result = 0;
}
