/*
 * Carries out what scripts have left in script_requests, in a fixed order: text box, door, battle,
 * teleport, NPC. Each request is cleared before it is acted on, so one made anew by that action is
 * not wiped afterwards. Zero means no request; doors, formations and NPCs are stored one above
 * their index.
 */
#include "world/script_requests.h"

#include "engine/keys.h"
#include "gamedata/play_state.h"
#include "gamedata/script_state.h"
#include "world/door_travel.h"
#include "world/encounters.h"
#include "world/map_entry.h"
#include "world/npc_activation.h"
#include "world/textbox.h"

#include <utility>

void perform_script_requests() {
    if (const int box = std::exchange(script_requests.text_box, 0); box > 0)
        prepare_textbox(box);

    if (const int door = std::exchange(script_requests.door, 0); door > 0)
        take_door(door - 1);

    if (const int formation = std::exchange(script_requests.formation, 0); formation > 0) {
        fight_battle(formation - 1);
        needf = 3;
        keypoll();
    }

    if (std::exchange(script_requests.teleport, false)) {
        enter_map();
        reset_battle_countdown();
    }

    if (const int npc = std::exchange(script_requests.npc, 0); npc > 0)
        activate_npc(npc - 1, ActivationMode::script);
}
