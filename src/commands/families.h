// The families of commands. Each lies in the source of its name.
#pragma once

#include "commands/handler.h"

// A const at namespace scope is private to its source file unless an extern declaration comes
// first, so a source that defines a family must include this header. A new family also needs its
// address in the array in dispatch.cpp, or its commands are not found.
extern const CommandFamily camera_commands;
extern const CommandFamily equipment_commands;
extern const CommandFamily game_data_commands;
extern const CommandFamily general_commands;
extern const CommandFamily hero_commands;
extern const CommandFamily input_commands;
extern const CommandFamily inventory_commands;
extern const CommandFamily map_commands;
extern const CommandFamily menu_commands;
extern const CommandFamily npc_commands;
extern const CommandFamily palette_commands;
extern const CommandFamily party_commands;
extern const CommandFamily position_commands;
extern const CommandFamily save_commands;
extern const CommandFamily screen_commands;
extern const CommandFamily sound_commands;
extern const CommandFamily spell_commands;
extern const CommandFamily string_commands;
extern const CommandFamily suspend_commands;
extern const CommandFamily time_commands;
extern const CommandFamily wait_commands;
