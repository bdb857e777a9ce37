// The numbers by which the parts of the sample game know each other.
#pragma once

namespace sample {

struct Spot {
    int map, x, y;
};

namespace map_id {
enum : int { village, shop, inn, meadow, cave };
}

// Each pair is the two sides of one way through.
namespace spot {
constexpr Spot start{map_id::village, 9, 14};
constexpr Spot shop_door{map_id::village, 11, 6}, shop_mat{map_id::shop, 7, 9};
constexpr Spot inn_door{map_id::village, 18, 6}, inn_mat{map_id::inn, 7, 9};
constexpr Spot village_exit{map_id::village, 25, 9}, meadow_entry{map_id::meadow, 0, 15};
constexpr Spot cave_mouth{map_id::meadow, 25, 3}, cave_entry{map_id::cave, 4, 27};

constexpr Spot grocers_counter{map_id::shop, 7, 5};
constexpr Spot innkeepers_counter{map_id::inn, 4, 5};
constexpr Spot sorrel{map_id::inn, 9, 4};
constexpr Spot bedside{map_id::inn, 11, 4};
constexpr Spot near_mooring{map_id::meadow, 20, 12}, far_mooring{map_id::meadow, 24, 9};
constexpr Spot meadow_chest{map_id::meadow, 5, 5};
constexpr Spot tablet{map_id::cave, 13, 13};
constexpr Spot crystals[] = {{map_id::cave, 17, 15}, {map_id::cave, 11, 16}, {map_id::cave, 4, 14}};
constexpr Spot gate{map_id::cave, 11, 12};
constexpr Spot spring{map_id::cave, 9, 9};
constexpr Spot cinder{map_id::cave, 11, 3};
} // namespace spot

namespace tag {
enum : int {
    light_stolen = 2,
    eager, // Wren's answer to the keeper
    sorrel_hired,
    has_sailed,
    read_tablet,
    crystal_lit, // one for each of the three, in the right order
    gate_open = crystal_lit + 3,
    gate_passed,
    wants_rest,
    chest_opened, // and one more for each further chest
};
}

namespace hero_id {
enum : int { wren, sorrel };
}

namespace item_id {
enum : int { lamp_pole, wand, cutlass, oilskin, wool_cap, tonic, honey, salts };
}

namespace attack_id {
enum : int { strike, flare, splash, downpour, mend, tonic, honey, salts, bump, spit, fire_breath };
}

namespace element {
enum : int { fire, water };
}

namespace formation_id {
enum : int { puddles, grumpcap, mixed, flitters, pebbleback, cinder };
}

namespace formation_set {
enum : int { meadow = 1, cave };
}

namespace backdrop {
enum : int { title, meadow, cave, homecoming, the_end };
}

namespace song {
enum : int { title, village, meadow, cave, battle, victory };
}

namespace sound {
enum : int { accept, cancel, cursor, hit, fire, water, heal, defeat, chime, rumble, roar };
}

// Those that are started from more than one place.
namespace script_id {
enum : int { ending = 100, reset_crystals };
}

} // namespace sample
