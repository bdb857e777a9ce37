/*
 * Loads a vehicle's record as a state in which nothing is being ridden yet.
 */
#include "gamedata/vehicles.h"

#include "engine/debug_log.h"
#include "engine/files.h"
#include "engine/records.h"
#include "gamedata/game_paths.h"
#include "gamedata/lump_bytes.h"

#include <algorithm>

std::optional<VehicleState> load_vehicle(int id) {
    constexpr int record_bytes = 80;
    const std::string lump = game_lump(".veh");
    // Rounded up, so that a last record cut short still counts: 170 bytes make 3 vehicles.
    if (!indexcheck(id, (filelength(lump) + record_bytes - 1) / record_bytes, "vehicle"))
        return std::nullopt;
    VehicleState vehicle{};
    wordsload(lump, record_offset(id, record_bytes), vehicle);
    // Clears words 0 to 7, which belong to the ride and not to the record.
    std::fill_n(vehicle.begin(), vehicle_word::speed, 0);
    return vehicle;
}
