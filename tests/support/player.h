// The whole program on a stage, from its command line on.
#pragma once

#include "builder/game.h"
#include "support/stage.h"
#include "world/movement.h"

#include <ostream>
#include <string>
#include <vector>

class Player : public Stage {
public:
    // Runs to the end of the first frame of whatever comes up.
    explicit Player(std::vector<std::string> arguments);
    // Plays the game from "game.rpg", up to its title or to the map's second frame, and forgets
    // the log's "Playing game" line.
    explicit Player(const builder::Game& game);

    // Runs frames until the leader stands still and no fade-in is pending.
    void settle();
    // A tap of an arrow key for each step, each of which is waited out.
    void walk(int arrow, int steps = 1);
    // Waits for the text box to be complete and dismisses it.
    void dismiss_box();
};

std::ostream& operator<<(std::ostream& stream, const Point& point);
