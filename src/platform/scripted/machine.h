// The scripted platform: a machine with a virtual clock, on which whoever drives the program sets
// the input and looks at the output. It has no thread; the sampling routine runs inside sleep_ms.
#pragma once

#include "platform/clock.h"
#include "platform/input.h" // report_key, report_buttons and report_position are the input
#include "platform/joystick.h"
#include "platform/window.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::scripted {

struct Machine {
    // What the program finds.
    std::int64_t elapsed_ms = 0;
    std::uint32_t seed = 1;
    LocalTime local_time = {2011, 1, 2, 9, 8, 7};
    std::string program_path = "./veldrake";
    Display display = Display::visible;
    std::array<std::optional<Joystick>, 2> joysticks;
    bool close_requested = false; // until the next poll

    // Called as each keypoll and each sleep begins.
    std::function<void()> on_poll;
    std::function<void(int milliseconds)> on_sleep;

    // What the program has done.
    std::optional<WindowMode> window;
    std::string title;
    std::vector<std::uint8_t> picture;        // the last one of palette indexes
    std::vector<std::uint32_t> true_colour;   // the last one in true colour
    std::array<std::uint32_t, 256> palette{}; // 0xFFRRGGBB
    int polls = 0, pictures_shown = 0, palettes_set = 0;
    std::string output, error_output;
};

inline Machine machine;

// A fresh machine and speaker, with no key down and no sampler running.
void reset();

// Runs the sampling routine out of turn, so that input set just now reaches the very next poll.
void sample_now();

// Runs a part of the program. The result is its exit code, if it called exit_process.
std::optional<int> run(const std::function<void()>& procedure);
// From on_poll or on_sleep: unwinds the procedure given to run.
[[noreturn]] void stop();

} // namespace platform::scripted
