// Running commands one by one while the player is paused between two frames. Tests give them by
// number, as compiled scripts do, so that a wrong number in command_ids.h shows too.
#pragma once

#include "commands/dispatch.h"
#include "script/command_call.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

inline int run_command(int id, const std::vector<int>& arguments = {}) {
    command_args.fill(0);
    std::copy(arguments.begin(), arguments.end(), command_args.begin());
    command_id = id;
    command_arg_count = static_cast<int>(arguments.size());
    command_result = 0;
    dispatch_command();
    return command_result;
}

// A command, its result, and optionally a variable with the value that it must hold afterwards.
struct Step {
    int id;
    std::vector<int> arguments{};
    int result = 0;
    const int* variable = nullptr;
    int value = 0;
};

inline void expect_steps(std::initializer_list<Step> steps) {
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "step " << &step - steps.begin() << ": command "
                                        << step.id << testing::PrintToString(step.arguments));
        EXPECT_EQ(run_command(step.id, step.arguments), step.result);
        if (step.variable) {
            EXPECT_EQ(*step.variable, step.value);
        }
    }
}
