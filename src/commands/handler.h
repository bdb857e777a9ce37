// How a command is written: as a procedure whose parameters are the command's arguments and whose
// return value, if it has one, is the command's result.
//
// The type of a parameter says what becomes of the number that the script gave. When one of them
// refuses its number, the procedure is not called and the result is 0.
#pragma once

#include "commands/command_ids.h"
#include "engine/numbers.h"
#include "gamedata/npcs.h"
#include "gamedata/party_state.h"
#include "gamedata/script_state.h"
#include "gamedata/walkers.h"
#include "script/command_call.h"
#include "world/npc_activation.h"

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

// Refuses a number outside low..high.
template <int low, int high>
struct Within {
    int value;
    operator int() const {
        return value;
    }
};

template <int count>
using Index = Within<0, count - 1>;

// Takes any number, as the nearest one of low..high.
template <int low, int high>
struct Clamped {
    int value;
    operator int() const {
        return value;
    }
};

using Slot = Index<party_size>;
using NearestSlot = Clamped<0, last_party_slot>;
using Walker = Index<walker_count>;
using NearestByte = Clamped<0, 255>;

// An int takes any number as it is, and a bool takes it as "not 0".
template <typename Parameter>
struct Argument {
    static bool accepts(int) {
        return true;
    }
    static Parameter from(int number) {
        return static_cast<Parameter>(number);
    }
};

template <int low, int high>
struct Argument<Within<low, high>> {
    static bool accepts(int number) {
        return in_range(number, low, high);
    }
    static Within<low, high> from(int number) {
        return {number};
    }
};

template <int low, int high>
struct Argument<Clamped<low, high>> {
    static bool accepts(int) {
        return true;
    }
    static Clamped<low, high> from(int number) {
        return {clampvalue(number, low, high)};
    }
};

// Takes an NPC reference. The instance may be hidden or unused.
template <>
struct Argument<NpcInstance&> {
    static bool accepts(int reference) {
        return resolve_npc_ref(reference) != no_npc;
    }
    static NpcInstance& from(int reference) {
        return npc_instances[resolve_npc_ref(reference)];
    }
};

template <>
struct Argument<ScriptString&> {
    static bool accepts(int string) {
        return is_index(string, script_string_count);
    }
    static ScriptString& from(int string) {
        return script_strings[string];
    }
};

template <typename Result, typename... Parameters, std::size_t... position>
void call_with_arguments(Result (*procedure)(Parameters...), std::index_sequence<position...>) {
    if (!(Argument<Parameters>::accepts(command_args[position]) && ...))
        return;
    if constexpr (std::is_void_v<Result>)
        procedure(Argument<Parameters>::from(command_args[position])...);
    else
        command_result = procedure(Argument<Parameters>::from(command_args[position])...);
}

template <typename Result, typename... Parameters>
std::function<void()> bound_to_arguments(Result (*procedure)(Parameters...)) {
    return
        [procedure] { call_with_arguments(procedure, std::index_sequence_for<Parameters...>{}); };
}

struct CommandHandler {
    // A plain procedure, or a lambda that captures nothing.
    template <typename Procedure>
    CommandHandler(Command command, Procedure procedure)
        : id(command), run(bound_to_arguments(+procedure)) {}

    Command id;
    std::function<void()> run;
};

using CommandFamily = std::vector<CommandHandler>;

// A few commands answer "yes" with -1 rather than 1, and games compare with that.
constexpr int minus_one_if(bool yes) {
    return yes ? -1 : 0;
}
