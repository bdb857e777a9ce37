/*
 * Reads text drawings into images of palette entries and hands them out by name. load_art has to
 * run first: it lists the colours, then builds the pieces from them, and until then a lookup of a
 * piece fails. Listed letters and mix_colour draw on one counter of used entries, so both add to
 * the same master palette. A piece keeps its master colours for good; picture works on a copy,
 * which it cuts down to 16 colours and numbers at the first request.
 */
#include "game/art.h"

#include "game/text_file.h"

#include <algorithm>
#include <climits>

namespace sample {
namespace {

std::map<char, int> letters{{'.', 0}};
// The next free entry. It starts at 1 because entry 0 is clear.
int colours_used = 1;
std::map<std::string, std::vector<Image>> pieces;
std::map<std::string, int> picture_numbers;

Palette& master_palette() {
    return game.master_palettes[0].colours;
}

int add_colour(std::uint32_t value) {
    master_palette().at(colours_used) = value;
    return colours_used++;
}

// The square of the distance, as it only ranks colours and meets a squared limit. A difference of
// 5 in each channel gives 75.
int distance(std::uint32_t a, std::uint32_t b) {
    const int red = red_of(a) - red_of(b), green = green_of(a) - green_of(b),
              blue = blue_of(a) - blue_of(b);
    return red * red + green * green + blue * blue;
}

std::vector<Image> drawn_piece(const Section& section) {
    const Line& top = section.lines.at(0);
    const int width = text_length(top[0]), height = static_cast<int>(section.lines.size());
    std::vector<Image> frames(top.size(), Image(width, height));
    for (int y = 0; y < height; ++y) {
        const Line& line = section.lines[y];
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            // Checked before the pixels are read, so that no index below runs past a short row. A
            // missing or extra frame fails too.
            if (line.size() != frames.size() || text_length(line[frame]) != width)
                fail(concat("row ", y + 1, " of ", section.name, " is not as wide as the first"));
            for (int x = 0; x < width; ++x)
                frames[frame].set(x, y, colour(line[frame][x]));
        }
    }
    return frames;
}

std::vector<Image> recoloured_piece(const Line& arguments) {
    // Maps entries, not letters. Each pixel is looked up once, so A to B and B to A swap without
    // chaining.
    std::map<int, int> changes;
    for (std::size_t i = 0; i < arguments.at(1).size(); ++i)
        changes[colour(arguments[1][i])] = colour(arguments.at(2).at(i));
    std::vector<Image> frames = frames_of(arguments[0]);
    for (Image& frame : frames)
        for (std::uint8_t& pixel : frame.pixels)
            if (changes.contains(pixel))
                pixel = static_cast<std::uint8_t>(changes[pixel]);
    return frames;
}

// Up, right, down and left, two frames each.
std::vector<Image> walkabout_frames(const std::vector<Image>& drawn) {
    // Six drawn frames are two each of up, right and down, and the right ones are mirrored for
    // left. Fewer are repeated unmirrored: two give 0 1 0 1 0 1 0 1.
    std::vector<Image> frames;
    for (std::size_t frame = 0; frame < 6; ++frame)
        frames.push_back(drawn[frame % drawn.size()]);
    for (const int right : {2, 3})
        frames.push_back(drawn.size() == 6 ? mirrored(frames[right]) : frames[right]);
    return frames;
}

// Turns the frames' colours into those of a 16-colour palette.
Palette16 take_palette(std::vector<Image>& frames, const std::string& piece) {
    // A colour's place in this list is its new number, and clear stays 0. Pixels 0, 37, 12, 37
    // become 0, 1, 2, 1.
    std::vector<int> used{0};
    for (Image& frame : frames) {
        for (std::uint8_t& pixel : frame.pixels) {
            if (std::find(used.begin(), used.end(), pixel) == used.end())
                used.push_back(pixel);
            pixel = static_cast<std::uint8_t>(std::find(used.begin(), used.end(), pixel) -
                                              used.begin());
        }
    }
    Palette16 palette{};
    // Must come before the copy, which would otherwise run past the palette's end.
    if (used.size() > palette.size())
        fail(piece + " has more than 15 colours");
    std::copy(used.begin(), used.end(), palette.begin());
    return palette;
}

} // namespace

void load_art() {
    master_palette() = {};
    game.palettes = {};
    game.picture_tables = {};
    game.tilesets = {};

    for (const Line& line : read_lines("art/palette.txt"))
        letters[line[0][0]] =
            add_colour(static_cast<std::uint32_t>(std::stoi(line.at(1), nullptr, 16)));
    // A recoloured piece copies its source at once, so the source must stand in an earlier file or
    // higher up in the same one.
    for (const char* file : {"ground", "nature", "village", "indoors", "vistas", "walkabouts",
                             "heroes", "enemies", "effects"})
        for (const Section& section : read_sections(concat("art/", file, ".txt")))
            pieces[section.name] = section.arguments.empty() ? drawn_piece(section)
                                                             : recoloured_piece(section.arguments);
}

const std::vector<Image>& frames_of(const std::string& piece) {
    if (!pieces.contains(piece))
        fail("no art is called " + piece);
    return pieces[piece];
}

const Image& art(const std::string& piece) {
    return frames_of(piece).front();
}

int colour(char letter) {
    // Without this check, an unknown letter would be added as 0 and drawn as clear.
    if (!letters.contains(letter))
        fail(concat("no colour is called ", letter));
    return letters[letter];
}

int mix_colour(std::uint32_t wanted) {
    constexpr int close_enough = 75;
    int best = 1, best_distance = INT_MAX;
    // Starts at 1, so a wanted colour never turns into clear. On a tie the lowest entry wins.
    for (int entry = 1; entry < colours_used; ++entry) {
        if (const int apart = distance(wanted, rgb_of(entry)); apart < best_distance) {
            best = entry;
            best_distance = apart;
        }
    }
    return best_distance <= close_enough || colours_used == palette_size ? best
                                                                         : add_colour(wanted);
}

std::uint32_t rgb_of(int entry) {
    return master_palette()[entry];
}

Image mirrored(const Image& image) {
    Image mirror(image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            mirror.set(image.width - 1 - x, y, image.get(x, y));
    return mirror;
}

Image part_of(const Image& image, int left, int top, int width, int height) {
    Image part(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            part.set(x, y, image.get(left + x, top + y));
    return part;
}

int picture(SpriteKind kind, const std::string& piece) {
    if (!picture_numbers.contains(piece)) {
        std::vector<Image> frames = frames_of(piece);
        if (kind == SpriteKind::walkabout)
            frames = walkabout_frames(frames);
        // Rewrites the frames as well as giving their palette, so it must run before they are
        // added.
        const int palette = game.palettes.add(take_palette(frames, piece));
        picture_numbers[piece] = game.pictures(kind).add({frames, palette});
    }
    return picture_numbers[piece];
}

int scatter(int x, int y, int count) {
    std::uint32_t bits = static_cast<std::uint32_t>(x * 7919 + y * 104729 + 1) * 2654435761U;
    bits = (bits ^ bits >> 15) * 2654435761U;
    // Takes the high bits, which the multiplication mixes best. The count must be above zero.
    return static_cast<int>((bits >> 16) % static_cast<std::uint32_t>(count));
}

} // namespace sample
