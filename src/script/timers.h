// The 16 countdown timers of scripts. They are neither saved nor cleared for a new game.
#pragma once

#include <array>

struct ScriptTimer {
    int count = 0; // it runs out below 0
    int speed = 0; // ticks a count; 0: off; -s - 1: stopped, having run out at speed s
    int tick = 0;
    int trigger = 0; // a script id, or a timer_trigger value
    int flags = 0;
    int string = 0;     // script string + 1 that shows the time; 0: none
    bool fired = false; // of a stopped timer: it ran out on the map, so its work is done
};

namespace timer_trigger {
constexpr int game_over = -2;
constexpr int nothing = -1;
} // namespace timer_trigger

namespace timer_bit {
constexpr int ends_battle = 0;
} // namespace timer_bit

constexpr int script_timer_count = 16;
inline std::array<ScriptTimer, script_timer_count> script_timers{};

// What a script asks of a timer; -1 leaves a setting as it is. A timer that is off gets the default
// speed then, and a stopped one runs on at its old speed.
struct TimerSettings {
    int count = -1;
    int speed = -1;
    int trigger = -1;
    int string = -1; // a script string
    int flags = -1;
};
void set_script_timer(ScriptTimer& timer, const TimerSettings& settings);

enum class TimerMode { map, battle };

void tick_script_timers(TimerMode mode);
// True when the battle must end.
bool tick_script_timers_in_battle();
// Lets the timers that ran out in a battle fire on the next map frame.
void restart_stopped_timers();
