// Walks a script's tree with a stack of its own instead of recursion, so that a script can wait in
// the middle of any expression and go on frames later.
#pragma once

// What stepping last found under a triggered script that ended.
enum class Resumed {
    nothing,
    waiting_script, // its wait is to be tested again in this frame
    running_script, // it has been stepped on already
};

// Steps the topmost script, and those that then become topmost, until one waits or none is left.
// There is no limit to how long that takes.
Resumed step_statements();
