// Plays the game given as its argument on the scripted platform, through more than 1,000 battles
// and map changes, and prints what the program holds before and after them: a line each of heap
// bytes, open files and cache entries.
#include "app/player.h"
#include "engine/scancodes.h"
#include "engine/sprite_cache.h"
#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "gamedata/party_state.h"
#include "gamedata/play_state.h"
#include "gamedata/script_state.h"
#include "gamedata/walkers.h"
#include "platform/scripted/machine.h"
#include "platform/scripted/speaker.h"
#include "script/cache.h"
#include "script/instances.h"
#include "world/map_entry.h"
#include "world/textbox.h"

#include <malloc.h>

#include <cstdio>
#include <filesystem>

using namespace platform::scripted;

namespace {

// Long enough for every picture and script to have been seen.
constexpr int warm_up_rounds = 300;
// A whole number of tours of the sample's maps and formations, so that both counts are made at the
// same place.
constexpr int measured_rounds = 1020;

int rounds = 0;

void print_holdings() {
    const auto files = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    const int entries =
        framecacheusage().entries + spritepalettecacheusage().entries + loaded_script_count;
    const struct mallinfo2 heap = mallinfo2();
    std::printf("%zu %td %d\n", heap.uordblks + heap.hblkhd, files, entries);
}

bool party_is_idle() {
    return previous_map != no_map && !script_requests.teleport && nowscript < 0 &&
           textbox_shown == 0 && needf == 0;
}

// A battle that the party is sure to win, and then the next map.
void start_round() {
    for (const int stat : {stat_id::hp, stat_id::attack, stat_id::aim, stat_id::speed})
        hero_stats[0].current[stat] = hero_stats[0].maximum[stat] = 500;
    current_map = rounds % (gen[gen_word::last_map] + 1);
    trail_x[leader] = trail_y[leader] = 0; // with nobody to talk to
    script_requests.formation = rounds % (gen[gen_word::last_formation] + 1) + 1;
    script_requests.teleport = true;
    ++rounds;
}

void on_poll() {
    platform::report_key(key::enter, machine.polls % 2 == 0);
    // The scripted platform's own records would count as growth.
    speaker.songs_played.clear();
    speaker.sounds_played.clear();
    speaker.volumes_set.clear();
    if (!party_is_idle())
        return;
    if (rounds == warm_up_rounds || rounds == warm_up_rounds + measured_rounds)
        print_holdings();
    if (rounds == warm_up_rounds + measured_rounds)
        machine.close_requested = true;
    start_round();
}

} // namespace

int main(int argc, char** argv) {
    std::setbuf(stdout, nullptr); // a buffer would be allocated between the two counts
    machine.on_poll = on_poll;
    return argc != 2 ? 1 : run([&] { run_player({"-zoom", "1", argv[1]}); }).value_or(1);
}
