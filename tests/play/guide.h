// Plays the sample game by keys, as a person would: it looks at where things are and presses on.
#pragma once

#include "game/names.h"
#include "support/player.h"

class Guide : public Player {
public:
    // Plays "sample.rpg" in the scratch folder, which it first copies there, up to the title.
    Guide();

    // Each of these fights the battles that it meets on the way.
    void go_to(const sample::Spot& spot); // through it, when it is a door
    void face(const sample::Spot& spot);  // from a neighbouring tile
    void use(const sample::Spot& spot);

    // Dismisses text boxes, taking the first answer of any choice, until the condition holds.
    void read_until(const std::function<bool()>& condition);
    // The same until no box is shown and no script runs.
    void read_on();

    // Moves the cursor of the menu on the screen down to that entry and takes it.
    void choose(std::string_view entry);

    bool in_battle() const;
    // Wren strikes; Sorrel splashes while her MP lasts.
    void fight();

private:
    void follow_route(const std::function<bool(Point)>& is_goal);
};
