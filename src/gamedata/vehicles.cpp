#include "gamedata/vehicles.h"

#include "engine/records.h"
#include "gamedata/game_paths.h"
#include "gamedata/lump_bytes.h"

#include <algorithm>

VehicleState load_vehicle(int id) {
    constexpr int record_bytes = 80;
    VehicleState vehicle{};
    wordsload(game_lump(".veh"), record_offset(id, record_bytes), vehicle);
    std::fill_n(vehicle.begin(), vehicle_word::speed, 0);
    return vehicle;
}
