// SDL's key events as set-1 scancodes.
#pragma once

#include <SDL.h>

namespace platform {

void report_key_event(const SDL_KeyboardEvent& event);

} // namespace platform
