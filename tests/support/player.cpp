/*
 * Drives the player program through Stage, whose procedure calls run_player with the test's
 * arguments. A built game is written to the current folder and then opened by its name, as from a
 * command line. The movement helpers tap a key and run frames until the leader rests, so a test
 * can check positions straight after the call.
 */
#include "support/player.h"

#include "app/player.h"
#include "gamedata/play_state.h"
#include "support/game_fixture.h"
#include "world/textbox.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> at_zoom_1(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"-zoom", "1"});
    return arguments;
}

std::vector<std::string> written(const builder::Game& game) {
    EXPECT_TRUE(game.write_archive("game.rpg"));
    return {"game.rpg"};
}

} // namespace

Player::Player(std::vector<std::string> arguments)
    : Stage([all = at_zoom_1(std::move(arguments))] { run_player(all); }) {}

Player::Player(const builder::Game& game) : Player(written(game)) {
    drop_opening_log_line();
}

void Player::settle() {
    // A program that has ended counts as settled, so a key that closes it causes no failure here.
    EXPECT_TRUE(until([] { return needf == 0 && !is_moving(walker_mover(leader)); }) || finished());
}

void Player::walk(int arrow, int steps) {
    for (int step = 0; step < steps; ++step) {
        tap(arrow);
        settle();
    }
}

void Player::dismiss_box() {
    ASSERT_TRUE(until([] { return textbox_shown == fully_shown; }));
    tap(key::enter);
}

std::ostream& operator<<(std::ostream& stream, const Point& point) {
    return stream << '(' << point.x << ", " << point.y << ')';
}
