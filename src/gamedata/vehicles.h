// Vehicles: their records in ".veh", and the state of the one being ridden.
#pragma once

#include "engine/numbers.h"

#include <array>
#include <optional>

// Words 8..21 are those of the vehicle's record. All are 0 while nothing is ridden.
using VehicleState = std::array<int, 22>;
inline VehicleState vehicle_state{};

namespace vehicle_word {
constexpr int riding = 0; // -1 or 0
constexpr int npc = 5;    // its instance; always a valid index
constexpr int phase_bits = 6;
constexpr int walking_speed = 7; // the leader's, before mounting
constexpr int speed = 8;
constexpr int option_bits = 9;
constexpr int formation_set = 11; // positive: used everywhere; negative: no random battles
constexpr int use_action = 12;    // this and the next: a script, or a vehicle_key_action
constexpr int cancel_action = 13;
constexpr int riding_tag = 14;
constexpr int mount_action = 15; // this and the next: a text box, or minus a script
constexpr int dismount_action = 16;
constexpr int ignores_walls_on = 17; // this and the next three: a pass_rule
constexpr int blocked_by = 18;
constexpr int mounts_from = 19;
constexpr int lands_on = 20;
constexpr int height = 21; // in pixels; 0: it stays on the ground
} // namespace vehicle_word

namespace vehicle_key_action {
constexpr int nothing = -2;
constexpr int main_menu = -1;
constexpr int dismount = 0;
} // namespace vehicle_key_action

// Tests of a tile's two vehicle bits. Any other value leaves the answer to whoever asks.
namespace pass_rule {
constexpr int a = 1;
constexpr int b = 2;
constexpr int a_and_b = 3;
constexpr int a_or_b = 4;
constexpr int not_a = 5;
constexpr int not_b = 6;
constexpr int neither = 7;
constexpr int always = 8;
} // namespace pass_rule

enum class VehiclePhase { mounting, rising, falling, landing_test, dismounting, walking_off };

enum class VehicleOption {
    ignores_obstacles = 0,
    triggers_step_on_npcs = 2,
    uses_doors,
    shows_leader,
    shows_party,
    steps_off,   // the party leaves its tile when dismounting
    lands_ahead, // with steps_off: onto the tile ahead, which must pass the landing test
    no_shadow,
};

inline bool riding() {
    return vehicle_state[vehicle_word::riding] != 0;
}

inline bool vehicle_option(VehicleOption option) {
    return has_bit(vehicle_state[vehicle_word::option_bits], static_cast<int>(option));
}

inline bool in_phase(VehiclePhase phase) {
    return has_bit(vehicle_state[vehicle_word::phase_bits], static_cast<int>(phase));
}

// The record's words 8..21; the others are 0. A vehicle that the game does not have is logged.
std::optional<VehicleState> load_vehicle(int id);
