// Commands for game_palette. The screen shows a change once it is applied or faded to.
#include "commands/families.h"
#include "engine/video.h"
#include "gamedata/general.h"
#include "gamedata/palettes.h"

namespace {

using Entry = Index<palette_size>;
using NearestEntry = Clamped<0, palette_size - 1>;
using Component = Index<3>; // red, green, blue
using SixBits = Clamped<0, 63>;
using Change = Clamped<-64, 64>; // on the six-bit scale; any more would do the same

// Turns a step on the 0 to 63 scale into steps of a byte: 64 levels of 4 make up the 256 values.
constexpr int six_bit_step = 4;
constexpr std::uint32_t top_byte = 0xFF00'0000;

std::array<int, 3> components_of(std::uint32_t colour) {
    return {red_of(colour), green_of(colour), blue_of(colour)};
}

// Each component is held to a byte before packing, since a value such as 270 or -5 would spill
// into its neighbours. The top byte of the entry is kept as it was.
void repaint(std::uint32_t& colour, int red, int green, int blue) {
    const auto byte = [](int value) { return clampvalue(value, 0, 255); };
    colour = (colour & top_byte) | rgb(byte(red), byte(green), byte(blue));
}

void fade_to_colour(SixBits red, SixBits green, SixBits blue) {
    fadescreenout(component_from_6_bits(red), component_from_6_bits(green),
                  component_from_6_bits(blue));
}

// A number outside the game's master palettes leaves game_palette as it is.
void change_palette(int number) {
    if (in_range(number, 0, gen[gen_word::last_master_palette]))
        use_master_palette(number);
}

// A change of 10 adds 40 to a component, so 100 becomes 140, while 230 would reach 270 and stops
// at 255. At 64 the change is 256, enough to drive any component to its limit. When first is above
// last, nothing is changed.
void tweak_palette_range(Change red, Change green, Change blue, NearestEntry first,
                         NearestEntry last) {
    for (int entry = first; entry <= last; ++entry) {
        std::uint32_t& colour = game_palette[entry];
        repaint(colour, red_of(colour) + red * six_bit_step,
                green_of(colour) + green * six_bit_step, blue_of(colour) + blue * six_bit_step);
    }
}

void greyscale_range(NearestEntry first, NearestEntry last) {
    for (int entry = first; entry <= last; ++entry) {
        std::uint32_t& colour = game_palette[entry];
        // The plain mean of the three, with no weighting by brightness. Dividing by a
        // floating-point 3 keeps the fraction for the rounding: 10, 11 and 11 add up to 32 and
        // give 11, where whole-number division would give 10.
        const int grey = round_even((red_of(colour) + green_of(colour) + blue_of(colour)) / 3.0L);
        repaint(colour, grey, grey, grey);
    }
}

// The rounding makes a value that a script has set read back one higher. Games allow for it.
int colour_component(Entry entry, Component component) {
    // Kept as a floating-point number so that the division leaves a fraction to round. A byte of
    // 255 gives 63.75 and reads as 64, one above the highest value that SixBits lets a script set.
    const long double byte = components_of(game_palette[entry])[component];
    return round_even(byte / six_bit_step);
}

void set_colour_component(Entry entry, Component component, SixBits value) {
    // The entry is taken apart and put together again, so the two other components keep their full
    // bytes and are not rounded to six bits.
    std::array<int, 3> bytes = components_of(game_palette[entry]);
    bytes[component] = component_from_6_bits(value);
    repaint(game_palette[entry], bytes[0], bytes[1], bytes[2]);
}

void set_palette_entry(Entry entry, std::uint32_t colour) {
    // The top byte is set whatever the script passed, so a colour written without one is stored
    // the same as one from pack_colour.
    game_palette[entry] = top_byte | colour;
}

// With the top byte set, the result is negative as an int: black comes out as -16777216. Scripts
// can hand it back unchanged, as unpack_colour looks only at the three components.
int pack_colour(NearestByte red, NearestByte green, NearestByte blue) {
    return static_cast<int>(top_byte | rgb(red, green, blue));
}

int unpack_colour(std::uint32_t colour, Component component) {
    return components_of(colour)[component];
}

} // namespace

const CommandFamily palette_commands{
    {Command::fade_to_colour, fade_to_colour},
    {Command::fade_to_palette, fadescreenin},
    {Command::apply_palette, [] { paletteset(game_palette); }},
    {Command::reload_palette, [] { use_master_palette(gen[gen_word::master_palette]); }},
    {Command::change_palette, change_palette},
    {Command::tint_palette, tweak_palette_range},
    {Command::grey_palette, greyscale_range},
    {Command::colour_component, colour_component},
    {Command::set_colour_component, set_colour_component},
    {Command::palette_entry, [](Entry entry) { return static_cast<int>(game_palette[entry]); }},
    {Command::set_palette_entry, set_palette_entry},
    {Command::pack_colour, pack_colour},
    {Command::unpack_colour, unpack_colour},
};
