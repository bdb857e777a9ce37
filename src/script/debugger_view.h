// What the script debugger shows.
#pragma once

#include <string>
#include <vector>

enum class DebugViewMode { statements, locals, globals };

struct DebugView {
    DebugViewMode mode = DebugViewMode::statements;
    int selected = 0; // an instance, when any runs
    int first_local = 0;
    int first_global = 0;
};

// Up for -1, down for 1.
void scroll_debug_view(DebugView& view, int direction);

struct DebugLine {
    std::string text;
    int colour = 0; // an index into ui_colors
};

// From top to bottom: the instances, and below them what the view's mode asks for when advanced.
std::vector<DebugLine> debug_view_lines(const DebugView& view, bool advanced);

void draw_debug_view(const DebugView& view, bool advanced, int page);
