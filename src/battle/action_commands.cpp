/*
 * Writes and reads the commands of an action on the value stack, above the size it had when the
 * battle began. The emit functions push an opcode and then its operands; one reversal at the end
 * brings the first command to the top, so that opcodes and operands pop in the order in which they
 * were pushed. The reversal must be done once, after the last command, and before any is popped.
 */
#include "battle/action_commands.h"

#include "engine/stacks.h"

#include <cstdint>
#include <vector>

namespace {

// The operands are pushed from left to right, so their order in each call below is the order in
// which the runner has to pop them. A bool becomes 0 or 1. emit_hit(3) pushes 10 and then 3.
template <typename... Operands>
void emit(ActionCommand command, Operands... operands) {
    valuestackpush16(static_cast<int>(command));
    (valuestackpush16(static_cast<int>(operands)), ...);
}

// Keeps each loop below from taking values that were on the stack before the battle.
bool commands_left() {
    return valuestacksize() > battle_stack_base;
}

} // namespace

void emit_end() {
    emit(ActionCommand::end);
}

void emit_hit(int target) {
    emit(ActionCommand::inflict, target);
}

void emit_sound(int effect) {
    emit(ActionCommand::sound, effect);
}

void emit_pause(int ticks) {
    emit(ActionCommand::pause, ticks);
}

void emit_waitmotion() {
    emit(ActionCommand::wait_motion);
}

void emit_show(int sprite) {
    emit(ActionCommand::show, sprite);
}

void emit_hide(int sprite) {
    emit(ActionCommand::hide, sprite);
}

void emit_pose(int sprite, int picture) {
    emit(ActionCommand::pose, sprite, picture);
}

void emit_mirror(int sprite, bool mirrored) {
    emit(ActionCommand::mirror, sprite, mirrored);
}

void emit_turn(int sprite) {
    emit(ActionCommand::turn, sprite);
}

void emit_place(int sprite, int x, int y, bool mirrored) {
    emit(ActionCommand::place, sprite, x, y, mirrored);
}

void emit_height(int sprite, int z) {
    emit(ActionCommand::height, sprite, z);
}

void emit_alignedge(int sprite, int reference, SpriteEdge edge, int offset) {
    emit(ActionCommand::align_edge, sprite, reference, edge, offset);
}

void emit_aligncentre(int sprite, int reference, int x_offset, int y_offset) {
    emit(ActionCommand::centre_on, sprite, reference, x_offset, y_offset);
}

void emit_alignbox(int sprite, int reference, bool right, bool bottom, int x_offset, int y_offset) {
    emit(ActionCommand::align_box, sprite, reference, right, bottom, x_offset, y_offset);
}

void emit_motion(int sprite, int x_ticks, int y_ticks, int x_step, int y_step) {
    emit(ActionCommand::motion, sprite, x_ticks, y_ticks, x_step, y_step);
}

void emit_heightmotion(int sprite, int z_ticks, int z_step) {
    emit(ActionCommand::height_motion, sprite, z_ticks, z_step);
}

void emit_moveto(int sprite, int x, int y, int x_ticks, int y_ticks) {
    emit(ActionCommand::move_to, sprite, x, y, x_ticks, y_ticks);
}

void emit_glide(int sprite, int x_distance, int y_distance, int x_ticks, int y_ticks) {
    emit(ActionCommand::glide, sprite, x_distance, y_distance, x_ticks, y_ticks);
}

// Popping gives the last value first, and pushing in that same order leaves the first on top. A
// pause of 5 and an end are pushed as 13, 5, 0; they pop as 0, 5, 13 and go back so, with 13 on
// top.
void reverse_action_script() {
    std::vector<std::int16_t> values;
    while (commands_left())
        values.push_back(static_cast<std::int16_t>(valuestackpop16()));
    for (const int value : values)
        valuestackpush16(value);
}

void discard_action_script() {
    while (commands_left())
        valuestackpop16();
}

// The caller must pop all the operands of a command before it asks for the next, or an operand
// would be read as an opcode.
ActionCommand pop_action_command() {
    return commands_left() ? static_cast<ActionCommand>(valuestackpop16()) : ActionCommand::end;
}
