/*
 * Turns places and menu entries of the sample game into key presses, choosing each from the state
 * the program is in at that moment. The walking methods hand a goal to follow_route, which
 * searches anew for a shortest route before every step, presses one arrow and fights any battle
 * that begins. The loops that wait for the game have limits, and passing one raises a fatal
 * assertion. Such an assertion leaves just the method it stands in, so a test that must stop there
 * has to check for it.
 */
#include "play/guide.h"

#include "engine/ui_colors.h"
#include "gamedata/maps.h"
#include "gamedata/play_state.h"
#include "gamedata/walkers.h"
#include "rules/sounds.h"
#include "script/instances.h"
#include "support/files.h"
#include "world/textbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace {

// Indexed by facing, so the order must be that of the direction numbers.
constexpr std::array<int, direction::count> arrows{key::up, key::right, key::down, key::left};

std::vector<std::string> copied_sample() {
    write_bytes("sample.rpg", read_bytes(SAMPLE_GAME));
    return {"sample.rpg"};
}

Point neighbour(Point tile, int facing) {
    move_point_by_dir(tile.x, tile.y, facing, 1);
    return tile;
}

// A wall can stand on either side of the border between two tiles: a step right tests the right
// bit of this tile and the left bit of the next. The range checks come first because passability
// is then read at the target. A person who is activated by being stepped on doesn't block the way.
bool can_step(Point from, int facing) {
    const Point to = neighbour(from, facing);
    const auto in_the_way = [to](const NpcInstance& npc) {
        return npc_shown(npc) && npc_kind(npc).activation != Activation::step_on &&
               tile_of({npc.x, npc.y}) == to;
    };
    return is_index(to.x, map_pass.width) && is_index(to.y, map_pass.height) &&
           !has_bit(passability_at(from), facing) &&
           !has_bit(passability_at(to), turned(facing, 2)) &&
           std::none_of(npc_instances.begin(), npc_instances.end(), in_the_way);
}

// The direction in which a shortest route from the leader to a goal begins.
std::optional<int> first_step(const std::function<bool(Point)>& is_goal) {
    // A breadth-first search, in which every entry carries the direction its route set out in. The
    // leader's own tile has none yet, so a goal there gives nullopt, just as an unreachable goal
    // does. Callers must test for the first case themselves.
    std::vector<bool> seen(map_pass.cells.size());
    std::deque<std::pair<Point, std::optional<int>>> frontier{{leader_tile(), std::nullopt}};
    for (; !frontier.empty(); frontier.pop_front()) {
        const auto [tile, first] = frontier.front();
        if (is_goal(tile))
            return first;
        for (int facing = 0; facing < direction::count; ++facing) {
            const Point next = neighbour(tile, facing);
            if (can_step(tile, facing) && !seen[next.y * map_pass.width + next.x]) {
                // Marking a tile when it's queued, not when it's reached, keeps several neighbours
                // from queueing it again.
                seen[next.y * map_pass.width + next.x] = true;
                frontier.emplace_back(next, first.value_or(facing));
            }
        }
    }
    return std::nullopt;
}

std::optional<int> direction_to(Point from, const sample::Spot& spot) {
    for (int facing = 0; facing < direction::count; ++facing)
        if (neighbour(from, facing) == Point{spot.x, spot.y})
            return facing;
    return std::nullopt;
}

} // namespace

// The argument is evaluated before the base class is constructed, so the copy is in place when
// Player starts.
Guide::Guide() : Player(copied_sample()) {}

void Guide::follow_route(const std::function<bool(Point)>& is_goal) {
    const int map = current_map;
    // A change of map also ends the walk, since the goal's coordinates mean nothing on another
    // map. That is how a door counts as reached.
    for (int steps = 0; current_map == map && !is_goal(leader_tile()); ++steps) {
        ASSERT_LT(steps, 200) << "stuck at " << leader_tile() << " on map " << map;
        if (const std::optional<int> facing = first_step(is_goal))
            walk(arrows[*facing]);
        else
            frames(); // someone may be standing in the way
        if (in_battle())
            fight();
    }
}

void Guide::go_to(const sample::Spot& spot) {
    ASSERT_EQ(current_map, spot.map);
    follow_route([&](Point tile) { return tile == Point{spot.x, spot.y}; });
}

void Guide::face(const sample::Spot& spot) {
    ASSERT_EQ(current_map, spot.map);
    follow_route([&](Point tile) { return direction_to(tile, spot).has_value(); });
    // The last press turns the leader towards the spot. The fallback matters just when the walk
    // ended without reaching a neighbouring tile.
    walk(arrows[direction_to(leader_tile(), spot).value_or(direction::up)]);
}

void Guide::use(const sample::Spot& spot) {
    face(spot);
    tap(key::enter);
}

void Guide::read_until(const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
        ASSERT_LT(frame, patience) << "at text box " << textbox_number;
        if (textbox_shown == fully_shown)
            tap(key::enter);
        else
            frames();
    }
}

void Guide::read_on() {
    read_until([] { return textbox_shown == 0 && nowscript < 0; });
    settle();
}

void Guide::choose(std::string_view entry) {
    ASSERT_TRUE(until_shown(entry, 10)) << entry;
    frames(); // a menu's cursor may take a frame to appear
    const auto under_cursor = [&] {
        const int colour = colour_of(entry);
        return colour == ui_colors[ui::selected] || colour == ui_colors[ui::selected_alternate];
    };
    // Down is the one direction tried, so an entry above the cursor is found only if the menu
    // wraps. The selected entry flashes between two colours, and either counts.
    for (int moves = 0; !under_cursor(); ++moves) {
        ASSERT_LT(moves, 20) << entry;
        tap(key::down);
    }
    tap(key::enter);
}

bool Guide::in_battle() const {
    // Victory music counts as battle too, so that fight also dismisses the results.
    return current_song == sample::song::battle || current_song == sample::song::victory;
}

void Guide::fight() {
    for (int frame = 0; in_battle(); ++frame) {
        ASSERT_LT(frame, 5 * patience);
        if (shows("Weather")) {
            // These keys pick Weather and its first spell. If the list with (CANCEL) is still
            // open, the spell wasn't taken, and the next keys leave the list and go up to Strike
            // instead.
            tap({key::down, key::enter, key::enter});
            if (shows("(CANCEL)"))
                tap({key::escape, key::up, key::enter});
        }
        if (shows("Strike") || current_song == sample::song::victory)
            tap(key::enter);
        frames();
    }
    settle();
}
