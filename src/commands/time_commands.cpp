// Commands that tell the play time, the time of day and the date.
#include "commands/families.h"
#include "gamedata/general.h"
#include "platform/clock.h"

#include <cmath>

namespace {

// It wraps through the whole range of an int, so differences stay right.
int millisecond_counter() {
    return static_cast<int>(std::llrint(platform::timer_seconds() * 1000));
}

} // namespace

const CommandFamily time_commands{
    {Command::days_played, [] { return gen[gen_word::play_days]; }},
    {Command::hours_played, [] { return gen[gen_word::play_hours]; }},
    {Command::minutes_played, [] { return gen[gen_word::play_minutes]; }},
    {Command::clock_hour, [] { return platform::local_time().hour; }},
    {Command::clock_minute, [] { return platform::local_time().minute; }},
    {Command::clock_second, [] { return platform::local_time().second; }},
    {Command::date_day, [] { return platform::local_time().day; }},
    {Command::date_month, [] { return platform::local_time().month; }},
    {Command::date_year, [] { return platform::local_time().year; }},
    {Command::millisecond_counter, millisecond_counter},
};
