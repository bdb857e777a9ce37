// What the rest of the SDL platform needs of the mixer.
#pragma once

namespace platform {

// Closes SDL's audio, which ends the sound device's thread. After a stall that thread is left as it
// is, and so is the thread that makes the mixer's calls, until the process ends.
void close_sound_device();

} // namespace platform
