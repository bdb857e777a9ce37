/*
 * Picks the NPC that the party meets, activates it and later lets it go. use_npc_in_front looks on
 * the tile ahead of the leader and hands its find to activate_npc, which contact and scripts call
 * directly. talking_npc and npc_old_direction carry the conversation from there to
 * end_conversation, which the text box code calls when the last box closes.
 */
#include "world/npc_activation.h"

#include "engine/numbers.h"
#include "engine/tileset.h"
#include "gamedata/walkers.h"
#include "rules/inventory.h"
#include "rules/tags.h"
#include "script/instances.h"
#include "world/movement.h"
#include "world/npc_movement.h"
#include "world/textbox.h"
#include "world/vehicle.h"

#include <optional>

namespace {

// Which way talking_npc looked before it turned to the leader, if it did.
std::optional<int> npc_old_direction;

Point kept_on_map(Point position) {
    wrap_or_clamp_position(position.x, position.y, tile_size);
    return position;
}

// The move back to the tile that this one started from.
int reversed(int pending) {
    return pending - sign_of(pending) * tile_size;
}

// An NPC halfway onto the spot counts; so does one halfway off it, which is called back.
bool catch_npc_at(NpcInstance& npc, Point spot) {
    if (Point{npc.x, npc.y} == spot)
        return true;
    // Only an NPC that is between tiles on exactly one axis can still match.
    if ((npc.x % tile_size == 0) == (npc.y % tile_size == 0))
        return false;

    // A pending move has the opposite sign to the travel, so subtracting it gives the destination.
    // With tiles of 20 pixels, x = 95 and xgo = 15 mean a walk from 100 to 80; if the spot is at
    // 100, xgo becomes -5 and the NPC walks back.
    const Point to = kept_on_map({npc.x - npc.xgo, npc.y - npc.ygo});
    if (to == spot)
        return true;
    if (kept_on_map({to.x + sign_of(npc.xgo) * tile_size, to.y + sign_of(npc.ygo) * tile_size}) !=
        spot)
        return false;
    npc.xgo = reversed(npc.xgo);
    npc.ygo = reversed(npc.ygo);
    return true;
}

void turn_to_leader(NpcInstance& npc, ActivationMode activation_mode) {
    // Forgets the direction from an earlier talk, which end_conversation could otherwise give to
    // an NPC that did not turn this time.
    npc_old_direction.reset();
    if (activation_mode == ActivationMode::script || npc_kind(npc).facing >= Facing::stay)
        return;
    npc_old_direction = npc.dir;
    npc.dir = opposite(trail_dir[leader]);
}

} // namespace

void activate_npc(int instance, ActivationMode activation_mode) {
    NpcInstance& npc = npc_instances[instance];
    if (npc.id == 0)
        return;
    const NpcDefinition& kind = npc_kind(npc);
    if (activation_mode == ActivationMode::use_key && kind.activation == Activation::step_on)
        return;

    add_inventory_items(kind.item, 1);
    turn_to_leader(npc, activation_mode);
    if (kind.one_time_tag > 0)
        set_tag(first_one_time_tag + kind.one_time_tag, true);
    if (kind.script > 0)
        trigger_script(kind.script, "NPC", {kind.script_argument, npc_reference(instance)});
    if (kind.vehicle != 0)
        mount_vehicle(kind.vehicle - 1, instance);

    // With a box up, the visibility refresh is left to close_textbox.
    const bool talks = kind.text_box > 0 && prepare_textbox(kind.text_box);
    talking_npc = talks ? instance : no_npc;
    update_automatic_tags();
    if (!talks)
        refresh_npc_visibility();
}

void use_npc_in_front() {
    Point activation_target = leader_position();
    move_and_wrap(activation_target.x, activation_target.y, trail_dir[leader], tile_size,
                  tile_size);
    for (int instance = 0; instance < npc_instance_count; ++instance) {
        NpcInstance& npc = npc_instances[instance];
        // catch_npc_at comes last because it can reverse a move, which must not happen to a hidden
        // or ridden NPC.
        if (npc_shown(npc) && !is_ridden_npc(instance) && catch_npc_at(npc, activation_target)) {
            activate_npc(instance, ActivationMode::use_key);
            return;
        }
    }
}

void end_conversation() {
    if (talking_npc != no_npc && npc_old_direction) {
        NpcInstance& npc = npc_instances[talking_npc];
        if (npc_shown(npc) && npc_kind(npc).facing == Facing::turn_back)
            npc.dir = *npc_old_direction;
    }
    talking_npc = no_npc;
}

int resolve_npc_ref(int reference, int copy) {
    // -1 names instance 0 and -3 names instance 2.
    if (in_range(reference, -npc_instance_count, -1))
        return -1 - reference;
    if (!is_index(reference, npc_definition_count))
        return no_npc;
    // copy goes down only on a match, so 0 picks the first instance of the definition and 1 the
    // second. A negative copy finds none.
    for (int instance = 0; instance < npc_instance_count; ++instance)
        if (npc_instances[instance].id == reference + 1 && copy-- == 0)
            return instance;
    return no_npc;
}
