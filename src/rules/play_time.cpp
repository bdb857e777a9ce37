/*
 * Polls the platform timer and counts played seconds into gen, carrying them up through minutes
 * and hours to days. It also turns such a time into text.
 */
#include "rules/play_time.h"

#include "engine/text.h"
#include "gamedata/general.h"
#include "gamedata/global_texts.h"
#include "platform/clock.h"

#include <cmath>
#include <cstdint>

namespace {

double playtime_last_tick = 0;

// Takes the whole larger units out of a counter.
int carry_from(int& counter, int per_unit) {
    // 125 at 60 per unit carries 2 and leaves 5. A negative counter carries nothing.
    const int carried = maxvalue(counter / per_unit, 0);
    counter -= carried * per_unit;
    return carried;
}

void count_second() {
    if (++gen[gen_word::play_seconds] >= 60) {
        gen[gen_word::play_seconds] -= 60;
        ++gen[gen_word::play_minutes];
    }
    gen[gen_word::play_hours] += carry_from(gen[gen_word::play_minutes], 60);
    const int new_days = carry_from(gen[gen_word::play_hours], 24);
    int& days = gen[gen_word::play_days];
    // Days stop at 32767.
    if (days < INT16_MAX)
        days = minvalue(days + new_days, INT16_MAX);
}

std::string amount_text(int amount, const GlobalText& one, const GlobalText& several) {
    return amount < 1 ? "" : concat(amount, " ", globaltext(amount == 1 ? one : several), " ");
}

} // namespace

void tick_playtime() {
    const double now = platform::timer_seconds();
    // A jump back of over an hour means a new timer. After a smaller one, counting waits until the
    // timer catches up.
    const bool timer_started_over = now < playtime_last_tick - 3600;
    if (now < playtime_last_tick + 1 && !timer_started_over)
        return;
    // Rounding down keeps delays from adding up: a tick at 10.9 stores 10, so the next is due at
    // 11.
    playtime_last_tick = std::floor(now);
    count_second();
}

std::string playtime_text(int days, int hours, int minutes) {
    return amount_text(days, text_id::day, text_id::days) +
           amount_text(hours, text_id::hour, text_id::hours) +
           amount_text(minutes, text_id::minute, text_id::minutes);
}
