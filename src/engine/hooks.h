// What the engine needs from the game above it. app/ sets these in one place; until then they do
// nothing.
#pragma once

#include "engine/video.h"

#include <string>

struct EngineHooks {
    void (*leave_program)(bool fade) = [](bool) {};
    void (*save_screenshot)() = [] {};
    // The file of a sound effect, empty when there is none.
    std::string (*sfxfilename)(int effect) = [](int) { return std::string(); };
    // Non-zero once the joystick is calibrated. The game keeps it, as it is saved with the game.
    int& (*joystick_calibrated)() = []() -> int& {
        static int calibrated = 0;
        return calibrated;
    };
    // The colours as they are when the screen is not faded out.
    const Palette* unfaded_palette = &screen_palette;
};

inline EngineHooks engine_hooks;
