// Commands that reach single words of the game's records. Formations and enemies are changed in
// their working copies, which is where battles read them.
#include "commands/families.h"
#include "gamedata/enemies.h"
#include "gamedata/formations.h"
#include "gamedata/general.h"
#include "gamedata/maps.h"

namespace {

using GeneralWord = Within<0, gen_word::last_scriptable>;
using MapWord = Within<0, gmap_word::last_scriptable>;
using EnemyWord = Clamped<0, std::tuple_size_v<EnemyDef> - 1>;

constexpr int refused = -1;

void set_map_word(MapWord word, int value) {
    gmap[word] = value;
    // Whatever the new mode: an edge tile shows only once it has been written too.
    if (word == gmap_word::edge_mode)
        mapedgeset(map_edge_wraps);
    else if (word == gmap_word::edge_tile && gmap[gmap_word::edge_mode] == edge_mode::edge_tile)
        mapedgeset(value);
}

// The game's last formation is out of reach.
bool scriptable_formation(int formation) {
    return is_index(formation, gen[gen_word::last_formation]);
}

int formation_music(int id) {
    return scriptable_formation(id) ? load_formation(id)[formation_word::music] : refused;
}

// It is the number of songs, not of backdrops, that limits the value.
int set_formation_backdrop(int id, int backdrop) {
    if (!scriptable_formation(id) || !in_range(backdrop, 0, gen[gen_word::last_song]))
        return refused;
    Formation formation = load_formation(id);
    formation[formation_word::backdrop] = backdrop;
    save_formation(formation, id);
    return 0;
}

int nearest_enemy(int id) {
    return clampvalue(id, 0, gen[gen_word::last_enemy]);
}

EnemyDef working_enemy(int id) {
    EnemyDef enemy{};
    loadenemydef(enemy, nearest_enemy(id), true);
    return enemy;
}

void set_enemy_word(int id, EnemyWord word, int value) {
    EnemyDef enemy = working_enemy(id);
    enemy[word] = value;
    saveenemydef(enemy, nearest_enemy(id), true);
}

} // namespace

const CommandFamily game_data_commands{
    {Command::general_word, [](GeneralWord word) { return gen[word]; }},
    {Command::set_general_word, [](GeneralWord word, int value) { gen[word] = value; }},
    {Command::map_word, [](MapWord word) { return gmap[word]; }},
    {Command::set_map_word, set_map_word},
    {Command::formation_music, formation_music},
    {Command::set_formation_backdrop, set_formation_backdrop},
    {Command::enemy_word, [](int id, EnemyWord word) { return working_enemy(id)[word]; }},
    {Command::set_enemy_word, set_enemy_word},
};
