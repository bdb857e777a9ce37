// A developer's overlay that lists five tags at a time and lets them be set and cleared.
#pragma once

inline bool tag_debugger_shown = false;

// Reads its keys and draws into draw_page.
void tag_debugger();
// Hides it and goes back to the first tag.
void reset_tag_debugger();
