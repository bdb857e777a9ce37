// Runs scripts from the scratch folder with a few commands of the tests' own.
#pragma once

#include "builder/script.h"
#include "engine/temp_folder.h"
#include "engine/text.h"
#include "gamedata/game_paths.h"
#include "script/command_call.h"
#include "script/stepper.h"
#include "support/files.h"
#include "support/stage.h"

#include <gmock/gmock.h>

using namespace builder::script;
using testing::ElementsAre;
using testing::IsEmpty;

enum class TestCommand {
    wait = 1,
    note = 500, // records its argument
    echo,       // gives its argument; unlike a number, it has to be stepped through
    trigger,    // triggers a script, and gives 7
    run_by_id,
    end_scripts, // then starts its argument and tries to wait
    literal,
};

inline Node note(const Node& value) {
    return command(TestCommand::note, value);
}

inline Node echo(const Node& value) {
    return command(TestCommand::echo, value);
}

inline Node wait(int ticks = 1) {
    return command(TestCommand::wait, ticks);
}

class ScriptTest : public testing::Test {
protected:
    static inline std::vector<int> notes;
    static inline std::string last_literal;

    ScriptTest() {
        temp_folder = scratch_folder();
        work_folder = ".";
        command_hook = run_test_command;
    }

    static void run_test_command() {
        const int first = command_args[0];
        switch (static_cast<TestCommand>(command_id)) {
        case TestCommand::wait:
            return begin_wait(first);
        case TestCommand::note:
            return notes.push_back(first);
        case TestCommand::echo:
            command_result = first;
            return;
        case TestCommand::trigger:
            trigger_script(first, "test");
            command_result = 7;
            return;
        case TestCommand::run_by_id:
            call_script(first, std::span(command_args).subspan(1, command_arg_count - 1));
            return;
        case TestCommand::end_scripts:
            end_all_scripts();
            trigger_script(first, "test");
            return begin_wait();
        case TestCommand::literal:
            last_literal = script_literal(first).value_or("none");
            return;
        }
    }

    static void add_script(int id, const Script& script) {
        write_bytes(concat(id, file_extension(script)), compile(script));
    }

    static void add(int id, const Block& block, int arguments = 0) {
        add_script(id, {.root = do_(block), .arguments = arguments});
    }

    // Runs the action, dismissing each script error, and gives their messages.
    static std::vector<std::string> errors_of(const std::function<void()>& action) {
        clear_log();
        Stage stage(action);
        for (int box = 0; box < 20 && !stage.finished(); ++box)
            stage.tap(key::space);
        EXPECT_TRUE(stage.finished());

        constexpr std::string_view prefix = "Scripterr: ";
        std::vector<std::string> errors;
        for (const std::string& line : log_lines())
            if (line.starts_with(prefix))
                errors.push_back(line.substr(prefix.size()));
        return errors;
    }

    static void release_wait() {
        ASSERT_EQ(current_instance().state, ScriptState::waiting);
        current_instance().state = ScriptState::returning;
    }

    // Starts a script and steps until one waits or none is left.
    static std::vector<std::string> play(int id) {
        notes.clear();
        return errors_of([id] {
            if (trigger_script(id, "test"))
                step_statements();
        });
    }

    // The same for a block, as script 1 of a fresh interpreter.
    static std::vector<std::string> play_block(const Block& block) {
        reset_interpreter();
        add(1, block);
        return play(1);
    }
};
