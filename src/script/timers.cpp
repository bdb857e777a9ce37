/*
 * Counts down the timers of scripts and acts when one runs out. set_script_timer sets one up,
 * tick_script_timers moves the running ones on, and one that goes below 0 is stopped by making its
 * speed negative. On the map it then ends the game or starts its script; in a battle it is only
 * left unfired, until restart_stopped_timers sets it to run out again.
 */
#include "script/timers.h"

#include "engine/numbers.h"
#include "engine/text.h"
#include "gamedata/play_state.h"
#include "gamedata/script_state.h"
#include "script/instances.h"

#include <algorithm>

namespace {

constexpr int unchanged = -1;
constexpr int default_speed = 18; // about a second a count

// Turns a speed into its stopped form, and back.
int toggle_stopped(int speed) {
    // Its own inverse: 18 becomes -19, and -19 becomes 18 again.
    return -speed - 1;
}

// It ran out in a battle, and its trigger is still to come.
bool is_overdue(const ScriptTimer& timer) {
    return timer.speed < 0 && !timer.fired;
}

void show_time(const ScriptTimer& timer) {
    if (timer.string > 0)
        script_strings[timer.string - 1].text = timetext(timer.count, "%m:%S");
}

// True when it runs out.
bool count_down(ScriptTimer& timer) {
    if (timer.string > 0 && script_strings[timer.string - 1].text.empty())
        show_time(timer);
    if (++timer.tick >= timer.speed) {
        timer.tick = 0;
        // A count of 0 is still shown and lasts as long as the others, so count 3 at speed 18 runs
        // out after 72 ticks, not 54.
        if (--timer.count >= 0)
            show_time(timer);
    }
    return timer.count < 0;
}

} // namespace

void set_script_timer(ScriptTimer& timer, const TimerSettings& settings) {
    if (settings.count >= 0) {
        timer.count = settings.count;
        timer.tick = 0;
    }
    if (settings.speed >= 0)
        timer.speed = settings.speed;
    else if (settings.speed == unchanged && timer.speed == 0)
        timer.speed = default_speed;
    if (settings.trigger != unchanged)
        timer.trigger = settings.trigger;
    if (is_index(settings.string, script_string_count)) {
        timer.string = settings.string + 1;
        show_time(timer);
    }
    if (settings.flags != unchanged)
        timer.flags = settings.flags;
    // Still negative only when a stopped timer was given no new speed. Without a new count either,
    // it is below 0 and runs out again on the next tick.
    if (timer.speed < 0)
        timer.speed = toggle_stopped(timer.speed);
}

void tick_script_timers(TimerMode mode) {
    for (int index = 0; index < std::ssize(script_timers); ++index) {
        ScriptTimer& timer = script_timers[index];
        if (timer.speed <= 0 || !count_down(timer))
            continue;
        timer.speed = toggle_stopped(timer.speed);
        timer.fired = mode == TimerMode::map;
        if (!timer.fired)
            continue;
        if (timer.trigger == timer_trigger::game_over) {
            game_over_flag = true;
            quit_request = QuitRequest::quit;
            // The timers after this one are not counted in this tick.
            return;
        }
        if (timer.trigger >= 0 &&
            start_script(timer.trigger, true, "timer", by_script_id) == ScriptStart::started)
            set_script_arg(0, index);
    }
}

bool tick_script_timers_in_battle() {
    tick_script_timers(TimerMode::battle);
    return std::any_of(script_timers.begin(), script_timers.end(), [](const ScriptTimer& timer) {
        return is_overdue(timer) && has_bit(timer.flags, timer_bit::ends_battle);
    });
}

void restart_stopped_timers() {
    for (ScriptTimer& timer : script_timers) {
        if (is_overdue(timer)) {
            timer.speed = toggle_stopped(timer.speed);
            timer.count = 0;
            timer.tick = timer.speed; // a whole count has passed: the next tick ends it
        }
    }
}
