/*
 * Brings on random battles and runs battles. Steps lower battle_countdown by the rate of the
 * formation set in force, and at 0 check_random_battle picks a formation from that set, then
 * starts the map's own script or calls fight_battle. The foe map must be open and the rates loaded
 * before steps are counted.
 */
#include "world/encounters.h"

#include "battle/battle.h"
#include "engine/debug_log.h"
#include "engine/error_box.h"
#include "engine/random.h"
#include "engine/records.h"
#include "engine/text.h"
#include "gamedata/game_paths.h"
#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "gamedata/play_state.h"
#include "gamedata/vehicles.h"
#include "rules/sounds.h"
#include "script/instances.h"
#include "script/timers.h"
#include "world/map_entry.h"
#include "world/movement.h"

namespace {

// The entry of a formation set last used. It is shared by all sets and never reset.
int formation_cursor = 0;

// 0 when there is none.
int formation_set_here() {
    // Above 0 the vehicle's set replaces the tile's, 0 leaves it to the tile, and below 0
    // random_battle_due allows no battle while riding.
    const int of_vehicle = vehicle_state[vehicle_word::formation_set];
    if (riding() && of_vehicle > 0)
        return indexcheck(of_vehicle, formation_set_count + 1, "formation set") ? of_vehicle : 0;
    const Point tile = leader_tile();
    return foemap_at(tile.x, tile.y);
}

// False when the set is empty; the search then ends after two rounds and one entry.
bool advance_to_next_formation(const FormationSet& set) {
    const auto entries = static_cast<int>(set.formations.size());
    for (int passed = 0; passed <= 2 * entries; ++passed) {
        formation_cursor = (formation_cursor + 1) % entries;
        if (set.formations[formation_cursor] != 0)
            return true;
    }
    return false;
}

// -1 for an empty set.
int pick_formation(const FormationSet& set) {
    const int most_steps = random_within_percent(19, 27);
    int steps = random_below(most_steps);
    // Makes one advance more than steps: with steps at 3 the cursor passes to the fourth filled
    // entry from where it stood.
    while (advance_to_next_formation(set) && steps > 0)
        --steps;
    return set.formations[formation_cursor] - 1;
}

bool random_battle_due() {
    // A fallen party is not thrown into another battle, which would take back its defeat.
    return battle_countdown == 0 && !game_over_flag && !suspended(Suspend::random_battles) &&
           !(riding() && vehicle_state[vehicle_word::formation_set] < 0);
}

} // namespace

void open_foe_map() {
    foemap_file = File(mapfilename(current_map, map_lump::foes), FileMode::read);
    if (!foemap_file)
        errorbox(concat("Oh no! Map", current_map, " foemap is missing"));
}

int foemap_at(int x, int y) {
    if (!tile_on_map({x, y}))
        return 0;
    // One byte a tile, row by row: tile (3, 2) of a map 40 wide lies 83 bytes after the first.
    foemap_file.seek(first_tile_map_cell + std::int64_t{y} * map_tiles.width + x);
    return fileread8(foemap_file);
}

void load_formation_set_rates() {
    for (int set = 1; set <= formation_set_count; ++set)
        formation_set_rates[set - 1] = load_formation_set(set).rate;
}

void reset_battle_countdown() {
    battle_countdown = random_within_percent(100, 60);
}

void count_step_toward_battle() {
    if (needf != 0)
        return;
    // Stops at 0, because random_battle_due tests for exactly 0.
    if (const int set = formation_set_here(); set > 0)
        battle_countdown = maxvalue(battle_countdown - formation_set_rates[set - 1], 0);
}

void check_random_battle() {
    const int set = random_battle_due() ? formation_set_here() : 0;
    // The countdown stays at 0 on a tile without a set, so the battle comes on the first tile that
    // has one.
    if (set == 0)
        return;

    const int formation = pick_formation(load_formation_set(set));
    if (const int script = gmap[gmap_word::instead_of_battle_script]; script > 0) {
        trigger_script(script, "rand-battle", {formation, set});
    } else if (fight_battle(formation)) {
        restart_stopped_timers();
        needf = 2;
        return;
    }
    // Reached after a script or an empty set; fight_battle resets the countdown itself.
    reset_battle_countdown();
}

bool fight_battle(int formation) {
    if (formation < 0)
        return false;
    game_over_flag = false;
    // The song is noted before the battle can change it, and the result before enter_map hands it
    // to the after-battle script.
    song_to_resume = current_song;
    battle_result = run_battle(formation) ? 1 : 0;
    enter_map({.after_battle = true});
    reset_battle_countdown();
    return true;
}
