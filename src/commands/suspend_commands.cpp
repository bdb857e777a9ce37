// Commands that switch parts of the game off and on.
#include "commands/families.h"
#include "gamedata/general.h"
#include "world/encounters.h"
#include "world/walking.h"

namespace {

// The part to switch is a template argument, so each instance is a function without parameters
// that the table can name directly.
template <Suspend what>
void suspend() {
    set_suspended(what, true);
}

// The counterpart of suspend. Each passes a plain on or off, not a count, so two suspensions do
// not call for two resumptions.
template <Suspend what>
void resume() {
    set_suspended(what, false);
}

// The flag is cleared first, so interpolate_trail runs with the caterpillar already resumed.
void resume_caterpillar() {
    resume<Suspend::caterpillar>();
    interpolate_trail();
}

// The countdown is reset on every call, even if random battles were not suspended, so a script
// that repeats this command keeps putting it back.
void resume_random_battles() {
    resume<Suspend::random_battles>();
    reset_battle_countdown();
}

} // namespace

// The alias commands share both handler and flag with their namesakes, so one may undo the other.
// Resuming the caterpillar or random battles has to go through the functions above; the bare
// resume template would skip their extra step.
const CommandFamily suspend_commands{
    {Command::suspend_npc_movement, suspend<Suspend::npc_movement>},
    {Command::resume_npc_movement, resume<Suspend::npc_movement>},
    {Command::suspend_player, suspend<Suspend::player>},
    {Command::resume_player, resume<Suspend::player>},
    {Command::suspend_npc_obstruction, suspend<Suspend::npc_obstruction>},
    {Command::resume_npc_obstruction, resume<Suspend::npc_obstruction>},
    {Command::suspend_hero_walls, suspend<Suspend::hero_walls>},
    {Command::resume_hero_walls, resume<Suspend::hero_walls>},
    {Command::suspend_npc_walls, suspend<Suspend::npc_walls>},
    {Command::resume_npc_walls, resume<Suspend::npc_walls>},
    {Command::suspend_caterpillar, suspend<Suspend::caterpillar>},
    {Command::resume_caterpillar, resume_caterpillar},
    {Command::suspend_caterpillar_alias, suspend<Suspend::caterpillar>},
    {Command::resume_caterpillar_alias, resume_caterpillar},
    {Command::suspend_random_battles, suspend<Suspend::random_battles>},
    {Command::resume_random_battles, resume_random_battles},
    {Command::suspend_random_battles_alias, suspend<Suspend::random_battles>},
    {Command::resume_random_battles_alias, resume_random_battles},
    {Command::suspend_textbox_keys, suspend<Suspend::textbox_keys>},
    {Command::resume_textbox_keys, resume<Suspend::textbox_keys>},
    {Command::suspend_overhead_layer, suspend<Suspend::overhead_layer>},
    {Command::resume_overhead_layer, resume<Suspend::overhead_layer>},
    {Command::suspend_map_music, suspend<Suspend::map_music>},
    {Command::resume_map_music, resume<Suspend::map_music>},
};
