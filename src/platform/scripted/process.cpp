// The console and the end of the process. Ending unwinds to scripted::run, so the driver lives on.
#include "platform/process.h"

#include "platform/sampler.h"
#include "platform/scripted/machine.h"
#include "platform/scripted/speaker.h"

namespace platform {

using scripted::machine;

namespace {
struct Unwind {
    std::optional<int> exit_code;
};
} // namespace

std::string program_path() {
    return machine.program_path;
}

void print_line(const std::string& text) {
    machine.output += text + '\n';
}

void print_error_line(const std::string& text) {
    machine.error_output += text + '\n';
}

void exit_process(int code) {
    throw Unwind{code};
}

std::optional<int> scripted::run(const std::function<void()>& procedure) {
    try {
        procedure();
    } catch (const Unwind& unwind) {
        return unwind.exit_code;
    }
    return std::nullopt;
}

void scripted::stop() {
    throw Unwind{};
}

void scripted::reset() {
    stop_sampler();
    forget_input();
    machine = {};
    speaker = {};
}

} // namespace platform
