/*
 * Passes on the arguments after the program's name; an argc of 0 gives none.
 */
#include "app/player.h"

int main(int argc, char** argv) {
    run_player({argv + (argc > 0 ? 1 : 0), argv + argc});
}
