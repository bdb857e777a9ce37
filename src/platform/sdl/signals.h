// Ctrl+C and SIGTERM.
#pragma once

namespace platform {

// From here on either signal asks the program to end, and kills it when it has not ended a few
// seconds later.
void catch_end_signals();
bool end_signal_received();

} // namespace platform
