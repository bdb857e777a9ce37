// The title, the battlefields and the ending, composed from gradients, ridges and pieces of art.
#include "game/art.h"

#include <cmath>

namespace sample {
namespace {

constexpr int width = 320, height = 200;
constexpr int horizon = 146; // of the sea
// The beam, the lighthouse and the light are all placed from this point, so they move together.
constexpr int lamp_x = 262, lamp_y = 62;

// Mixes each channel by itself; an amount of 0 gives the first colour and 1 the second.
std::uint32_t blend(std::uint32_t from, std::uint32_t to, double amount) {
    const auto part = [=](auto of) { return round_even(std::lerp(of(from), of(to), amount)); };
    return rgb(part(red_of), part(green_of), part(blue_of));
}

// Bands of colour from row `top` to row `bottom`, each dithered into the next.
void gradient(Image& page, int top, int bottom, const std::vector<std::uint32_t>& stops) {
    constexpr int band = 8;
    // Takes a row counted from the top of the gradient and rounds it down to its band, so row 13
    // has the colour of row 8.
    const auto colour_at = [&](int y) {
        // The cap keeps the next stop within the list. In the cave's 88 rows, the last two look
        // ahead to row 88 or beyond, which would otherwise give exactly 1 and read past the last
        // stop.
        const double along = std::min(0.999, static_cast<double>(y / band * band) / (bottom - top));
        // The whole part picks a stop and the fraction blends it into the next, so at least two
        // stops are needed. With three stops over 84 rows, row 40 gives 0.95: almost the second
        // colour.
        const double place = along * static_cast<double>(stops.size() - 1);
        const auto stop = static_cast<std::size_t>(place);
        return mix_colour(blend(stops[stop], stops[stop + 1], place - std::floor(place)));
    };
    for (int y = top; y < bottom; ++y) {
        // The second shade is taken two rows further down, so the two can differ only in the last
        // two rows of a band, where they form a chequerboard.
        const int shades[] = {colour_at(y - top), colour_at(y - top + 2)};
        for (int x = 0; x < width; ++x)
            page.set(x, y, shades[(x + y) % 2]);
    }
}

// Hills that rise up to `rise` pixels from row `foot`.
void ridge(Image& page, int foot, int rise, double waviness, std::uint32_t fill) {
    const int shade = mix_colour(fill);
    for (int x = 0; x < width; ++x) {
        // Adding the rise shifts the wave, so that ridges of different heights don't run in step.
        const double angle = x * waviness + rise;
        // The factor stays between 0.1 and 1, so a rise of 34 gives hills of about 3 to 34 pixels.
        const int top =
            round_even(rise * (0.55 + 0.3 * std::sin(angle) + 0.15 * std::sin(2.3 * angle)));
        page.fill(x, foot - top, 1, top, shade);
    }
}

// Short dashes: stars, waves, or marks on the ground.
void sprinkle(Image& page, int top, int bottom, int count, int longest, int shade) {
    // The shade goes into both coordinates, so that two colours sprinkled over the same rows land
    // in different places. The row stays from `top` to `bottom` - 1, and `bottom` must be greater
    // than `top`.
    for (int i = 0; i < count; ++i)
        page.fill(scatter(i, top + shade, width), top + scatter(shade, i, bottom - top),
                  1 + scatter(i, i, longest), 1, shade);
}

struct Placing {
    const char* piece;
    int x, y;
};

// Later pieces cover earlier ones, so list them from back to front. Only first frames are drawn;
// other frames have to be pasted directly.
void arrange(Image& page, std::initializer_list<Placing> placings) {
    for (const Placing& placing : placings)
        page.paste(art(placing.piece), placing.x, placing.y);
}

// Two nested wedges of light, from the lamp to the left edge.
void beam(Image& page) {
    // Remembers the lit colour for each entry, which saves a search of the whole palette for every
    // pixel.
    std::map<int, int> lit;
    for (const double spread : {0.17, 0.09}) {
        for (int x = 0; x < lamp_x; ++x) {
            // At the left edge the wide wedge reaches 48 pixels either way from row 94, so it
            // covers rows 46 to 142 and stays on the page.
            const int reach = 3 + round_even((lamp_x - x) * spread);
            const int middle = lamp_y + (lamp_x - x) / 8;
            for (int y = middle - reach; y <= middle + reach; ++y) {
                // In the inner wedge this is already a lit colour, so it is lightened twice: a red
                // of 0 goes to about 51 and then 92.
                const int unlit = page.get(x, y);
                if (!lit.contains(unlit))
                    lit[unlit] = mix_colour(blend(rgb_of(unlit), 0xFFF0A8, 0.2));
                page.set(x, y, lit[unlit]);
            }
        }
    }
}

// Evening over the cove, with the lighthouse on its headland.
Image cove() {
    Image page(width, height);
    gradient(page, 0, horizon, {0x141238, 0x2A2462, 0x5A3684, 0xB85C86, 0xF7A868});
    sprinkle(page, 0, 70, 50, 1, colour('5'));
    sprinkle(page, 0, 50, 16, 1, colour('w'));
    // Stands on the horizon, and the sea then starts at that very row, so no gap shows.
    ridge(page, horizon, 12, 0.021, 0x653C84);
    gradient(page, horizon, height, {0x8A5A94, 0x33408A, 0x18204E});
    sprinkle(page, horizon + 1, horizon + 16, 34, 9, colour('U'));
    sprinkle(page, horizon + 12, height, 60, 8, colour('B'));
    return page;
}

// Call it after the beam, which would otherwise tint the tower. The offsets put the lamp's point
// 30 pixels across and 28 down in the lighthouse piece.
void add_lighthouse(Image& page) {
    arrange(page, {{"headland", 190, 144}, {"lighthouse_at_dusk", lamp_x - 30, lamp_y - 28}});
}

void write_small(Image& page, std::string_view text, int left, int top, int shade) {
    for (const char character : text) {
        for (int column = 0; column < character_width; ++column) {
            // Each font entry holds two columns, the even one in the low byte, and a character
            // takes four entries. Column 5 is the high byte of its third entry. Bit 0 is the top
            // row.
            const int bits = game.font[4 * character + column / 2] >> 8 * (column % 2);
            for (int row = 0; row < character_height; ++row)
                if (has_bit(bits, row))
                    page.set(left + column, top + row, shade);
        }
        left += character_width;
    }
}

Image title() {
    Image page = cove();
    beam(page);
    add_lighthouse(page);
    arrange(page, {{"moon", 288, 8},
                   {"light", lamp_x - 10, lamp_y - 10},
                   {"word_the", 26, 16},
                   {"word_borrowed", 24, 34},
                   {"word_light", 76, 66}});
    page.paste(frames_of("boat")[2], 52, 146);
    page.paste(frames_of("wren")[4], 222, 132);
    // The shadow goes first, one pixel right and down, so that the bright text covers it.
    write_small(page, "Press Enter", 57, 181, colour('k'));
    write_small(page, "Press Enter", 56, 180, colour('Q'));
    return page;
}

Image homecoming() {
    Image page = cove();
    beam(page);
    add_lighthouse(page);
    arrange(page, {{"moon", 24, 12}, {"light", lamp_x - 10, lamp_y - 10}});
    arrange(page, {{"dusk_cloud", 140, 80}, {"dusk_cloud", 176, 82}});
    page.paste(mirrored(art("happy_cinder")), 154, 12);
    // The boats stand at x 26, 78 and 130; the middle one is 5 pixels lower and shows the other
    // frame.
    for (const int boat : {0, 1, 2})
        page.paste(frames_of("boat")[2 + boat % 2], 26 + 52 * boat, 136 + 5 * (boat % 2));
    page.paste(frames_of("wren")[4], 220, 133);
    page.paste(frames_of("keeper")[4], 284, 132);
    return page;
}

// Builds on the homecoming, so a change to that scene shows here too.
Image the_end() {
    Image page = homecoming();
    arrange(page, {{"word_the", 38, 56}, {"word_end", 46, 76}});
    return page;
}

Image meadow() {
    constexpr int skyline = 84;
    Image page(width, height);
    gradient(page, 0, skyline, {0x4A98DC, 0x8CCCEE, 0xE0F2EC});
    arrange(page, {{"cloud", 16, 30}, {"cloud", 150, 18}, {"cloud", 250, 38}});
    // The far, taller ridge comes first, so that the nearer one overlaps it.
    ridge(page, skyline, 34, 0.023, 0x8CB8C8);
    ridge(page, skyline, 18, 0.035, 0x5FA078);
    gradient(page, skyline, height, {0x8CCB60, 0x6DBB55, 0x58A84E});
    sprinkle(page, skyline + 4, height, 90, 3, colour('f'));
    sprinkle(page, skyline + 4, height, 60, 2, colour('h'));
    sprinkle(page, skyline + 30, height, 22, 2, colour('w'));
    arrange(page, {{"tree", 14, 34},
                   {"tree", -14, 42},
                   {"tree", 160, 32},
                   {"tree", 292, 38},
                   {"bush", 196, 74},
                   {"bush", 52, 74},
                   {"boulder", 140, 76},
                   {"bush", 4, 174},
                   {"bush", 20, 182},
                   {"boulder", 292, 172}});
    return page;
}

Image cave() {
    constexpr int floor = 88;
    Image page(width, height);
    gradient(page, 0, floor, {0x1A1626, 0x221E3C, 0x1E3C54});
    ridge(page, floor, 52, 0.07, 0x28284A);
    ridge(page, floor, 24, 0.11, 0x34345A);
    sprinkle(page, 20, floor, 26, 1, colour('K'));
    gradient(page, floor, height, {0x3A3657, 0x5C587E, 0x524F73, 0x34304E});
    sprinkle(page, floor + 4, height, 70, 5, colour('2'));
    sprinkle(page, floor + 16, height - 20, 40, 3, colour('4'));
    // Each is pushed up by 0 to 27 pixels, so that they hang down to different lengths.
    for (int x = -8; x < width; x += 17)
        page.paste(art("stalactite"), x, -scatter(x, 0, 28));
    arrange(page, {{"amethyst", 10, 76},
                   {"stalagmite", 28, 74},
                   {"stalagmite", 150, 74},
                   {"amethyst", 168, 77},
                   {"amethyst", 296, 78},
                   {"stalagmite", 2, 170},
                   {"amethyst", 20, 177},
                   {"stalagmite", 290, 174}});
    return page;
}

} // namespace

// Needs the art and the font to be loaded. The pages share the master palette, so their order
// decides which entries new colours get, and which pages must take the closest colour once it is
// full.
void add_backdrops() {
    game.backdrops[backdrop::title] = title();
    game.backdrops[backdrop::meadow] = meadow();
    game.backdrops[backdrop::cave] = cave();
    game.backdrops[backdrop::homecoming] = homecoming();
    game.backdrops[backdrop::the_end] = the_end();
}

} // namespace sample
