// The commands that an action is played from. They lie on the value stack, each an opcode and its
// operands as 16-bit values. They are pushed in the order in which they run, and then reversed.
#pragma once

// The value stack's size when the battle began. Nothing below it is the battle's.
inline int battle_stack_base = 0;

enum class ActionCommand {
    end = 0,
    motion = 2,
    place = 3,
    show = 5,
    hide = 6,
    pose = 7,
    move_to = 8,
    wait_motion = 9,
    inflict = 10,
    height = 11,
    pause = 13,
    turn = 14,
    height_motion = 15,
    sound = 16,
    align_edge = 17,
    centre_on = 18,
    align_box = 19,
    glide = 20,
    mirror = 21,
};

enum class SpriteEdge { top, right, bottom, left };
constexpr int side_count = 4;

// Combatants snap back to their homes.
void emit_end();
void emit_hit(int target);
void emit_sound(int effect);
void emit_pause(int ticks);
void emit_waitmotion(); // until no combatant or effect moves

void emit_show(int sprite);
void emit_hide(int sprite);
void emit_pose(int sprite, int picture);
void emit_mirror(int sprite, bool mirrored);
void emit_turn(int sprite); // a hero starts or stops walking

// These put a sprite somewhere at once.
void emit_place(int sprite, int x, int y, bool mirrored);
void emit_height(int sprite, int z);
void emit_alignedge(int sprite, int reference, SpriteEdge edge, int offset);
void emit_aligncentre(int sprite, int reference, int x_offset, int y_offset);
void emit_alignbox(int sprite, int reference, bool right, bool bottom, int x_offset, int y_offset);

// These set it moving: by steps, as in SpriteMotion; to a point; by a distance.
void emit_motion(int sprite, int x_ticks, int y_ticks, int x_step, int y_step);
void emit_heightmotion(int sprite, int z_ticks, int z_step);
void emit_moveto(int sprite, int x, int y, int x_ticks, int y_ticks);
void emit_glide(int sprite, int x_distance, int y_distance, int x_ticks, int y_ticks);

void reverse_action_script();
void discard_action_script();

// With nothing left of the action this gives `end`.
ActionCommand pop_action_command();
