// Riding a vehicle. A ride goes through phases: mounting, rising, riding, falling, the landing
// test, walking off and dismounting. Several can follow one another within a frame.
#pragma once

// Starts the ride, unless the leader's tile does not allow it.
void mount_vehicle(int vehicle, int instance);

// What a frame of the ride asks for: nothing (0), the main menu, a text box or a script.
struct VehicleAction {
    bool main_menu = false;
    int event = 0; // a text box, or minus a script
};

// Once a frame while riding.
VehicleAction update_vehicle();

// Shows the event's text box or starts its script.
void run_vehicle_event(int event, const char* trigger);

// Ends the ride at once; nothing happens when there is none.
void force_dismount();

// The party is getting on or off, so it is seen and the vehicle stays where it is.
bool party_beside_vehicle();
