/*
 * Gives the topmost script its turns in a frame, then carries out the requests that scripts have
 * made. run_scripts hands the current instance to give_turn until that returns false or no script
 * is left. give_turn puts a waiting script to wait_is_over, which reads the command that began the
 * wait and its wait_argument, and steps statements only once the wait has ended. nowscript tells
 * which script is topmost and may change while statements are stepped, and command_result carries
 * the answer of a wait back to the script.
 */
#include "commands/run_scripts.h"

#include "commands/command_ids.h"
#include "engine/controls.h"
#include "engine/debug_log.h"
#include "engine/keys.h"
#include "engine/text.h"
#include "gamedata/general.h"
#include "gamedata/names.h"
#include "gamedata/npcs.h"
#include "gamedata/play_state.h"
#include "gamedata/walkers.h"
#include "script/command_call.h"
#include "script/errors.h"
#include "script/stepper.h"
#include "world/map_entry.h"
#include "world/npc_activation.h"
#include "world/script_requests.h"
#include "world/textbox.h"

#include <algorithm>

namespace {

bool walker_rests(int walker) {
    return walker_xgo[walker] == 0 && walker_ygo[walker] == 0;
}

// A hidden or removed NPC never finishes its move, so there is no waiting for it.
bool npc_rests(const NpcInstance& npc) {
    return !npc_shown(npc) || (npc.xgo == 0 && npc.ygo == 0);
}

// The camera counts as moving only in these two modes. In any other, a wait for it ends at once.
bool camera_rests() {
    const int mode = gen[gen_word::camera_mode];
    return mode != camera_mode::pan && mode != camera_mode::glide;
}

// NPCs count only while they take no steps of their own.
bool all_rest() {
    for (int walker = 0; walker < walker_count; ++walker)
        if (!walker_rests(walker))
            return false;
    // NPCs that wander by themselves would otherwise hold up the script for as long as one of them
    // happened to be walking.
    return camera_rests() && (!suspended(Suspend::npc_movement) ||
                              std::all_of(npc_instances.begin(), npc_instances.end(), npc_rests));
}

// A number that names no walker is reported and ends the wait, since nothing could ever end it
// later.
bool hero_wait_is_over(int walker) {
    if (is_index(walker, walker_count))
        return walker_rests(walker);
    Scripterr(concat("waiting for nonexistant hero ", walker));
    return true;
}

bool npc_wait_is_over(int reference) {
    const int instance = resolve_npc_ref(reference);
    return instance == no_npc || npc_rests(npc_instances[instance]);
}

// A wait for any key gives the scancode of the last one found.
bool key_wait_is_over(int wanted) {
    // A number in the range of the controls waits for that control and leaves command_result
    // alone. Any other number means any key.
    if (in_range(wanted, control::up, control::cancel))
        return control_pressed(wanted);
    bool pressed = false;
    // Neither loop stops at its first hit, so later ones overwrite command_result. The keyboard is
    // gone through last, and a key found there wins over a control.
    for (int which = control::up; which <= control::cancel; ++which) {
        if (control_pressed(which)) {
            command_result = control_keys[which];
            pressed = true;
        }
    }
    for (int scancode = key::escape; scancode <= key::last; ++scancode) {
        if (key_pressed(scancode)) {
            command_result = scancode;
            pressed = true;
        }
    }
    return pressed;
}

bool wait_is_over(ScriptInstance& instance) {
    const int argument = instance.wait_argument;
    switch (static_cast<Command>(instance.statement.value)) {
    case Command::wait:
        // Counts down by one at each check, so the count lives in the instance. A wait of 3 goes
        // to 2, 1 and 0 and is over at the third check, while waits of 1 and 0 are both over at
        // the first.
        return --instance.wait_argument < 1;
    case Command::wait_for_all:
        return all_rest();
    case Command::wait_for_hero:
        return hero_wait_is_over(argument);
    case Command::wait_for_npc:
        return npc_wait_is_over(argument);
    case Command::wait_for_key:
        return key_wait_is_over(argument);
    case Command::wait_scancode:
        return key_pressed(argument);
    case Command::wait_for_camera:
        return camera_rests();
    case Command::wait_for_textbox:
        // Also over while the textbox keys are suspended, as the player could not then close the
        // box and the script might wait forever.
        return textbox_shown == 0 || suspended(Suspend::textbox_keys);

    // Their requests were carried out at the end of the frame that made them.
    case Command::start_battle:
        // The outcome of the battle becomes the value of the command that started it, ready for
        // the script when it goes on.
        command_result = battle_result;
        return true;
    case Command::go_through_door:
    case Command::activate_npc:
    case Command::teleport:
        return true;

    // The game is about to end or to be replaced, and its scripts with it.
    case Command::end_game:
    case Command::load_game:
    case Command::choose_load_slot:
        return false;

    default:
        // A script waiting on a command that is not listed above is let go with an error instead
        // of being stuck for good.
        Scripterr(concat("illegal wait substate ", instance.statement.value));
        return true;
    }
}

void log_resumed_without_wait() {
    // There may be no script left to describe, so nowscript is tested before current_instance is
    // asked for one.
    if (nowscript < 0) {
        debuglogwrite("wantimmediate ended on nowscript = -1");
    } else {
        const ScriptInstance& instance = current_instance();
        debuglogwrite(concat("wantimmediate would have skipped wait on command ",
                             instance.statement.value, " in ",
                             scriptdisplayname(instance.id, by_script_id),
                             ", state = ", static_cast<int>(instance.state)));
    }
    debuglogwrite(concat("needf = ", needf));
}

// True when the script that is topmost afterwards is to have a turn in this frame too.
bool give_turn(ScriptInstance& instance) {
    // The error ends the turns for this frame. With the flag cleared, the same script can be given
    // its turn the next time.
    if (instance.suspended) {
        Scripterr("illegally suspended script");
        instance.suspended = false;
        return false;
    }
    if (instance.state == ScriptState::none) {
        Scripterr(concat("script ", nowscript, " became stateless"));
        return false;
    }
    if (instance.state == ScriptState::waiting) {
        if (!wait_is_over(instance))
            return false;
        // The wait is over, so the script must leave the waiting state before it is stepped, or
        // its statement would be taken for a wait again.
        instance.state = ScriptState::returning;
    }
    // Stepping can leave a different script on top. If that one is waiting, its wait may already
    // be over, so it is looked at in this frame too. Any other outcome ends the turns, and
    // running_script is logged as well because it is not expected here.
    const Resumed resumed = step_statements();
    if (resumed == Resumed::running_script)
        log_resumed_without_wait();
    return resumed == Resumed::waiting_script;
}

} // namespace

void run_scripts() {
    // current_instance is called afresh for each turn, since the topmost script may have changed,
    // and only after nowscript is known to name one.
    while (nowscript >= 0 && give_turn(current_instance())) {
    }
    // Runs once the scripts have had their turns, and even when there are none, so requests are
    // not carried out halfway through a script's statements.
    perform_script_requests();
}

bool script_waits_for_key() {
    // The statement's value is read as a command only for a waiting script, and nowscript is
    // tested first because there may be no instance to look at.
    return nowscript >= 0 && current_instance().state == ScriptState::waiting &&
           static_cast<Command>(current_instance().statement.value) == Command::wait_for_key;
}
