/*
 * Puts the handlers of the listed families into one table indexed by command id and runs the one
 * that command_id selects; an id outside the table or without a handler does nothing.
 */
#include "commands/dispatch.h"

#include "commands/families.h"

namespace {

constexpr std::array families{
    &camera_commands,   &equipment_commands, &game_data_commands, &general_commands,
    &hero_commands,     &input_commands,     &inventory_commands, &map_commands,
    &menu_commands,     &npc_commands,       &palette_commands,   &party_commands,
    &position_commands, &save_commands,      &screen_commands,    &sound_commands,
    &spell_commands,    &string_commands,    &suspend_commands,   &time_commands,
    &wait_commands,
};

// Null where an id names no command.
std::vector<const CommandHandler*> handlers_by_id() {
    std::vector<const CommandHandler*> handlers;
    for (const CommandFamily* family : families) {
        for (const CommandHandler& handler : *family) {
            const auto id = static_cast<std::size_t>(handler.id);
            if (id >= handlers.size())
                handlers.resize(id + 1);
            // The table points into the family's own vector, so a family must not change once this
            // has run. Of two handlers with one id, the later stays.
            handlers[id] = &handler;
        }
    }
    return handlers;
}

} // namespace

void dispatch_command() {
    // Built on the first call, since the families are globals of other source files and C++ leaves
    // open the order in which those are constructed.
    static const std::vector<const CommandHandler*> handlers = handlers_by_id();
    if (is_index(command_id, std::ssize(handlers)) && handlers[command_id])
        handlers[command_id]->run();
}
