// Frames, their caches, 4-bit sprite arrays and tile maps.
#include "engine/nibble_sprites.h"
#include "engine/pages.h"
#include "engine/random.h"
#include "engine/sprite_cache.h"
#include "engine/text.h"
#include "engine/tile_map.h"
#include "support/files.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>

namespace {

using testing::Each;
using testing::ElementsAre;

constexpr std::uint8_t backdrop = 200;

Bytes row_on_page(int x, int y, int length, int page = 0) {
    const auto start = page_buffers[page].begin() + y * page_width + x;
    return Bytes(start, start + length);
}

SpriteFrame frame_of(int width, int height, const Bytes& image) {
    SpriteFrame frame{width, height, image, {}};
    framemaskzero(frame);
    return frame;
}

TEST(FrameDrawing, AgreesWithAPixelByPixelModelWhereverItIsDrawn) {
    SpriteFrame frame = framecreate(23, 5);
    std::ranges::generate(frame.image, [] { return random_below(16); });
    std::fill_n(frame.image.begin() + 23, 9, 0);
    framemaskzero(frame);
    // Colour 15 becomes 0 and is still drawn in transparent mode, because the model tests the
    // frame's own value and not the recoloured one.
    const SpritePalette palette = {90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 80, 81, 82, 83, 84, 0};
    const int places[] = {INT_MIN, -39, -5, -1, 0, 7, 197, 311, 319, 320, INT_MAX - 3, INT_MAX};
    // Scale 1 comes up in about half of the rounds. At x = INT_MIN and scale INT_MAX, column 0 of
    // the page lies 2147483648 pixels into the frame, and 2147483648 / 2147483647 = 1, so frame
    // column 1 fills the page.
    const int scales[] = {1, 1, 1, 2, 3, INT_MAX};
    const ClipRect clips[] = {{}, {3, 2, 12, 9}, {INT_MIN, -4, INT_MAX, 900}, {9, 0, 8, 199}};

    for (int round = 0; round < 400; ++round) {
        const int x = places[random_below(12)], y = places[random_below(7)];
        const int scale = scales[random_below(6)];
        const bool transparent = random_chance(50), recoloured = random_chance(50);
        const ClipRect clip = clip_rect = clips[random_below(4)];
        Page expected;
        for (int at = 0; at < page_bytes; ++at) {
            // 64 bits, because px - x with x = INT_MIN does not fit in an int. Pixels left of x
            // are ruled out before the division, which would round -1 / 2 to 0 and count them as
            // part of the frame.
            const std::int64_t px = at % page_width, py = at / page_width;
            expected[at] = backdrop;
            if (px < std::max(x, clip.left) || py < std::max(y, clip.top) || px > clip.right ||
                py > clip.bottom || (px - x) / scale >= 23 || (py - y) / scale >= 5)
                continue;
            const int value = frame.image[(py - y) / scale * 23 + (px - x) / scale];
            if (value != 0 || !transparent)
                expected[at] = recoloured ? palette[value] : value;
        }
        page_buffers[1].fill(backdrop);
        framedrawscaled(&frame, recoloured ? &palette : nullptr, x, y, scale, transparent, 1);
        ASSERT_TRUE(page_buffers[1] == expected) << x << ", " << y << " at scale " << scale;
    }
}

// With scale 0 and a palette, pixel 0 stays 200 though transparency is off. Scale 2 obeys the flag
// and gives 50, 50, 51, 51. Without a palette 0 and 1 are drawn as they are, and scale -3 draws
// nothing.
TEST(FrameDrawing, UnscaledWithAPaletteIsAlwaysTransparent) {
    const SpriteFrame frame = frame_of(2, 1, {0, 1});
    const SpritePalette palette = {50, 51};
    page_buffers[2].fill(backdrop);
    // The calls pass page -1, which stands for this page.
    work_page = 2;
    framedraw(&frame, &palette, 0, 0, 0, false, -1);
    framedraw(&frame, &palette, 2, 0, 2, false, -1);
    framedraw(&frame, nullptr, 6, 0, 1, false, -1);
    framedraw(&frame, nullptr, 9, 0, -3, false, -1);
    framedraw(nullptr, nullptr, 0, 0, 1, true, -1);
    EXPECT_THAT(row_on_page(0, 0, 10, 2), ElementsAre(200, 51, 50, 50, 51, 51, 0, 1, 200, 200));
    EXPECT_THAT(log_lines(), ElementsAre("trying to draw null sprite"));
}

TEST(Frames, AreMirroredAndCaptured) {
    const SpriteFrame frame = frame_of(3, 2, {0, 2, 3, 4, 5, 6});
    EXPECT_THAT(frameflipx(frame).image, ElementsAre(3, 2, 0, 6, 5, 4));
    EXPECT_THAT(frameflipx(frame).mask, ElementsAre(0, 0, 255, 0, 0, 0));
    EXPECT_THAT(frameflipy(frame).image, ElementsAre(4, 5, 6, 0, 2, 3));
    EXPECT_THAT(frameflipy(frame).mask, ElementsAre(0, 0, 0, 255, 0, 0));

    page_buffers[0][1] = 9;
    const SpriteFrame captured = framecapture(0, -1, 0, 3, 1, true);
    EXPECT_THAT(captured.image, ElementsAre(0, 0, 9));
    EXPECT_THAT(captured.mask, ElementsAre(0, 255, 0)); // opaque outside the page
}

// What is left of the picture, "." where it is gone.
std::string dissolved(int total, int tick, int style) {
    const SpriteFrame frame =
        framedissolve({4, 3, text_bytes("abcdefghijkl"), {}}, total, tick, style);
    std::string left;
    for (int at = 0; at < 12; ++at)
        left += frame.mask[at] ? '.' : static_cast<char>(frame.image[at]);
    return left;
}

TEST(Dissolve, FollowsItsStyle) {
    using namespace dissolve_style;
    // At tick 2 the diagonal style has removed the pixels with x + y up to 2: a, b, c, e, f and i.
    // Sink moves the rows down, so at tick 3 of 6 two rows are empty and abcd stands at the
    // bottom. A total of 0 counts as finished, and the unknown style 77 removes nothing.
    const struct {
        int total, tick, style;
        const char* left;
    } cases[] = {
        {8, 2, checkerboard, ".b.de.ghijkl"}, {8, 4, checkerboard, ".b.de.g..j.l"},
        {8, 6, checkerboard, "......g..j.l"}, {8, 0, diagonal, ".bcdefghijkl"},
        {8, 2, diagonal, "...d..gh.jkl"},     {6, 1, sink, "abcdefghijkl"},
        {6, 3, sink, "........abcd"},         {6, INT_MIN, sink, "abcdefghijkl"},
        {1, INT_MAX, sink, "............"},   {0, 0, checkerboard, "............"},
        {8, 8, 77, "abcdefghijkl"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dissolved(c.total, c.tick, c.style), c.left) << c.style << " at " << c.tick;
}

TEST(Dissolve, ScatterExtendsOnePatternAndLeavesTheGeneratorAlone) {
    random_seed(5);
    const double next_draw = random_fraction();
    random_seed(5);
    const std::string early = dissolved(4, 1, dissolve_style::scatter);
    const std::string late = dissolved(4, 4, dissolve_style::scatter);
    EXPECT_EQ(random_fraction(), next_draw);
    EXPECT_EQ(std::ranges::count(early, '.'), 3); // one in each row
    EXPECT_GT(std::ranges::count(late, '.'), 3);
    for (int at = 0; at < 12; ++at)
        EXPECT_TRUE(early[at] != '.' || late[at] == '.');
}

TEST(SpriteCache, ReadsColumnsAndSharesARecord) {
    // Record 1 starts at byte 4, as two 2 by 2 frames take four bytes. 0x12 and 0x30 are the
    // columns 1, 2 and 3, 0, which make the rows 1, 3 and 2, 0. The file ends after 0x45, so the
    // last column of frame 1 is 0.
    write_bytes("game.pt0", {9, 9, 9, 9, 0x12, 0x30, 0x45});
    FrameSetRef first = frameload("game.pt0", 1, 2, 2, 2);
    // The folder is not part of the key "game.pt0#1", so this finds the loaded record although no
    // such file was written.
    FrameSetRef second = frameload("elsewhere/game.pt0", 1, 2, 2, 2);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(framecacheusage().users, 2);
    EXPECT_THAT(frameat(first, 0)->image, ElementsAre(1, 3, 2, 0));
    EXPECT_THAT(frameat(first, 0)->mask, ElementsAre(0, 0, 0, 255));
    EXPECT_EQ(frameat(first, 2), nullptr);
    EXPECT_FALSE(frameload("missing.pt0", 0, 1, 2, 2));

    frameunload(second);
    EXPECT_EQ(framecachefind("game.pt0#1"), first);
    framecacheclear();
    EXPECT_FALSE(framecachefind("game.pt0#1"));
    EXPECT_THAT(frameat(first, 1)->image, ElementsAre(4, 0, 5, 0)); // outlives the cache
}

TEST(SpriteCache, ReusesTheLastUnusedEntryOrGrows) {
    write_bytes("s", {0});
    std::vector<FrameSetRef> held;
    // The size of held is also the next record number. Unloaded handles keep their place in it, so
    // no record is loaded twice.
    const auto fill_to = [&held](int count) {
        for (int record = static_cast<int>(held.size()); record < count; ++record)
            held.push_back(frameload("s", record, 1, 2, 2));
        return framecacheusage().capacity;
    };
    fill_to(51);
    // Entries 3 and 7 are now unused but still cached. Record 51 takes the later one, so "s#7" is
    // gone and "s#3" is found. Record 52 takes the other, and record 53 makes the cache grow.
    frameunload(held[3]);
    frameunload(held[7]);
    EXPECT_EQ(fill_to(52), 51);
    EXPECT_TRUE(framecachefind("s#3"));
    EXPECT_FALSE(framecachefind("s#7"));
    // The capacities fit 1.3 times the old one plus 5, cut to a whole number: 51 gives 71, 71
    // gives 97 and 97 gives 131.
    EXPECT_EQ(fill_to(54), 71);
    EXPECT_EQ(fill_to(74), 97);
    EXPECT_EQ(fill_to(100), 131);

    std::vector<SpritePaletteRef> palettes;
    spritepaletteload("s", 0, 0); // unused, but in entry 0
    // Numbers 1 to 50 fill the other entries. Number 51 makes the cache grow instead of taking
    // entry 0, although nothing holds that.
    for (int number = 1; number <= 51; ++number)
        palettes.push_back(spritepaletteload("s", number, 0));
    EXPECT_TRUE(spritepalettecachefind("s#0:0"));
    EXPECT_EQ(spritepalettecacheusage().capacity, 71);
}

TEST(SpriteCache, ReadsBothPaletteLayouts) {
    Bytes bytes(100);
    // A byte's value is its own offset, so a colour tells where it was read. In the old layout
    // palette 2 starts at 7 + 2 * 16 = 39; in the new one the last colour of palette 3 is at 16 +
    // 3 * 16 + 15 = 79.
    std::ranges::generate(bytes, [offset = 0]() mutable { return offset++; });
    write_bytes("old.pal", bytes);
    std::ranges::copy(word_bytes({4444, 3}), bytes.begin());
    write_bytes("new.pal", bytes);
    EXPECT_EQ(spritepaletteload("old.pal", 2, 0)->front(), 39);
    EXPECT_EQ(spritepaletteload("new.pal", 3, 0)->back(), 79);
    // Palette 4 would still lie inside the 100 bytes; the stored last number, 3, rules it out.
    EXPECT_FALSE(spritepaletteload("new.pal", 4, 0));
    EXPECT_FALSE(spritepaletteload("missing.pal", 0, 0));
}

TEST(NibbleSprites, AreDrawnDownTheColumns) {
    // After width and height come the colours down the columns, 1, 2 and 0, 3, high digits first.
    // The palette starts at the second word, low byte first, so colours 0 to 3 stand for 10 to 13.
    const std::vector<int> sprite = {2, 2, 0x1203};
    const std::vector<int> palettes = {0, 0x0B0A, 0x0D0C};
    page_buffers[0].fill(backdrop);
    nibspritedraw(sprite, 0, palettes, 2, 0, 0, 0);
    nibspritedrawmirror(sprite, 0, palettes, 2, 2, 0, 0, false);
    nibspritedraw2x(sprite, palettes, 2, 4, -1, 0);
    EXPECT_THAT(row_on_page(0, 0, 8), ElementsAre(11, 200, 10, 11, 11, 11, 200, 200));
    EXPECT_THAT(row_on_page(0, 1, 8), ElementsAre(12, 13, 13, 12, 12, 12, 13, 13));

    page_buffers[0].fill(backdrop);
    nibspritedraw4x(std::vector{INT_MAX, INT_MAX, -1}, palettes, 2, 0, 0, 0);
    nibspritedraw(sprite, 2, palettes, 2, 0, 0, 0);
    EXPECT_THAT(page_buffers[0], Each(backdrop));
}

TEST(NibbleSprites, MoveBetweenArraysAndPages) {
    std::ranges::copy(Bytes{0x81, 0x23, 0x45}, page_buffers[2].begin() + 319);
    std::vector<int> sprite(5, 7);
    nibspritefrompage(sprite, 1, 319, 0, 3, 2, 2);
    EXPECT_THAT(sprite, ElementsAre(7, 3, 2, 0x8123 - 0x10000, 0x4500));
    nibspritetopage(sprite, 1, 318, 199, 0);
    EXPECT_THAT(row_on_page(318, 199, 2), ElementsAre(0x81, 0x23));

    // A capture takes one colour per pixel and keeps its low four bits: 0x23 and 0x45 in row 1
    // give 3 and 5, and the columns 0, 3 and 0, 5 pack into 0x0305.
    nibspritecapture(sprite, 0, 0, 0, 2, 2, 2);
    EXPECT_THAT(std::span(sprite).first(3), ElementsAre(2, 2, 0x0305));

    sprite = {0x0102, 0x0304, 0x05FF, 0, 0};
    nibspriteswapbytes(sprite, 3, 4);
    EXPECT_THAT(sprite, ElementsAre(3, 4, 0x0201, 0x0403, 0xFF05 - 0x10000));
}

// Tile t has colour t + 1 throughout, except that tile 9 is empty.
TilesetRecord numbered_tileset() {
    for (int at = 0; at < page_bytes; ++at) {
        const int tile = at / page_width / 20 * 16 + at % page_width / 20;
        page_buffers[3][at] = tile == 9 ? 0 : tile + 1;
    }
    TilesetRecord tileset;
    tilesetfrompage(tileset.tiles, 3);
    pageclear(3);
    return tileset;
}

TEST(TileMap, LooksUpEdgesAndOverheadTiles) {
    // Cells lie layer by layer, so 10, 11 is layer 0 and 30, 0 is layer 2. The 128 in the
    // passability map makes x = 0 overhead. Tile 0 on layer 1 counts as no tile.
    TileMap tiles = {2, 1, {10, 11, 0, 21, 30, 0}};
    TileMap pass = {0, 0, {128, 15}};
    mapbind(tiles, pass);
    using enum Overhead;
    const struct {
        int edge, x, layer;
        Overhead overhead;
        int tile;
    } cases[] = {
        {5, 0, 0, included, 10},    {5, 0, 0, left_out, -1},    {5, 0, 0, only, 10},
        {5, 1, 1, left_out, 21},    {5, 1, 1, only, -1},        {5, 0, 1, included, -1},
        {5, -1, 0, left_out, 5},    {5, 2, 0, only, -1},        {5, 2, 1, included, -1},
        {-1, -1, 0, included, 11},  {-1, INT_MIN, 2, only, 30}, {-7, 2, 0, included, 153},
        {300, 2, 0, included, 140},
    };
    for (const auto& c : cases) {
        // Edge -1 wraps, so x = -1 is column 1. Edge -7 becomes 153 and 300 becomes 140, both by a
        // step of 160.
        mapedgeset(c.edge);
        EXPECT_EQ(maptilelookup(c.x, 0, c.layer, c.overhead), c.tile) << &c - cases;
    }

    mappasswrite(1, 0, 0x140);
    maptilewrite(2, 0, 0, 99);
    maptilewrite(0, 0, 3, 99);
    maptilewrite(1, 0, 2, 31);
    EXPECT_THAT(pass.cells, ElementsAre(128, 0x40));
    EXPECT_THAT(tiles.cells, ElementsAre(10, 11, 0, 21, 30, 31));
}

TEST(TileMap, DrawsScrolledAnimatedLayersInsideTheView) {
    TilesetRecord tileset = numbered_tileset();
    // Tile 200 belongs to the first program: 200 - 160 + 150 = 190, which wraps to 30. Tile 209
    // belongs to the second: 209 - 208 - 3 = -2, which wraps to 158.
    tileset.programs[0][tile_anim_word::start_tile] = 150;
    tileset.states[1].offset = -3;
    TileMap map = {3, 1, {17, 200, 209, 9, 0, 0}};
    // The view leaves 5 lines free above and 10 below, so rows 5 to 189 are drawn. At x = -7 the
    // first seven columns show the edge tile. Tile 9 on layer 1 is empty and lets tile 17 show.
    mapbind(map, map, 5, 10);
    mapedgeset(5);
    for (int layer = 0; layer < tile_layer_count; ++layer)
        mapdraw(-7, 0, layer, Overhead::included, tileset, 0, layer > 0);

    EXPECT_THAT(row_on_page(6, 5, 2), ElementsAre(5 + 1, 17 + 1));
    EXPECT_THAT(row_on_page(46, 19, 2), ElementsAre(30 + 1, 158 + 1));
    EXPECT_THAT(row_on_page(0, 189, page_width), Each(5 + 1));
    EXPECT_THAT(row_on_page(0, 4, page_width), Each(0));
    EXPECT_THAT(row_on_page(0, 190, page_width), Each(0));
    EXPECT_EQ(clip_rect.bottom, 199);

    map = {};
    mapbind(map, map);
    mapedgeset(map_edge_wraps);
    mapdraw(INT_MIN, INT_MAX, 0, Overhead::left_out, tileset, 0, false);
    EXPECT_THAT(page_buffers[0], Each(1));
}

TEST(TileMap, MinimapFitsTheScreenAndSeesThroughLayers) {
    TilesetRecord tileset = numbered_tileset();
    SpriteFrame picture;
    // The zoom is the smaller of 320 / width and 200 / height, held between 1 and 20: 32 by 50
    // gives 10 and 4, so 4.
    for (const auto [width, height, zoom] :
         {std::array{320, 200, 1}, {400, 10, 1}, {32, 50, 4}, {15, 9, 20}, {0, 0, 20}}) {
        EXPECT_EQ(minimapbuild(picture, {width, height, {}}, tileset, minimap_zoom_to_fit), zoom);
        EXPECT_EQ(picture.width, width * zoom);
    }

    tileset.programs[1][tile_anim_word::start_tile] = 40;
    // The minimap does not follow this offset: tile 210 shows as 210 - 208 + 40 = 42, colour 43.
    // The empty tile 9 lets the 2 below it show.
    tileset.states[1].offset = 1;
    minimapbuild(picture, {3, 1, {0, 2, 3, 0, 9, 4, 0, 0, 210}}, tileset, 2);
    EXPECT_THAT(picture.image, ElementsAre(1, 1, 3, 3, 43, 43, 1, 1, 3, 3, 43, 43));
}

TEST(TileAnimation, RunsItsProgram) {
    using namespace tile_anim_operation;
    using tile_anim_operation::wait; // rather than the system call
    constexpr int set_tag = 2, clear_tag = 3;
    // Up and down move by 16 tiles. At the end of its steps a program starts again from offset 0,
    // so "right 1, wait 2" stays at 1. The third program fills nine places and never waits: it
    // goes round without that reset, ten operations at a time. That gives 100 + 1 + 10 + 100 =
    // 211, then 1 + 10 + 100 + 1 more, 323.
    const struct {
        int pause_condition;
        std::vector<int> steps; // operation, argument, ...
        std::vector<int> offsets;
    } cases[] = {
        {0, {right, 1, wait, 2}, {1, 1, 1, 1}},
        {0, {down, 1, wait, 1, left, 3, wait, 2, up, 2, wait, 1}, {16, 13, 13, -19, 16}},
        {0, {right, 100, right, 1, 7, 0, 7, 0, 7, 0, 7, 0, 7, 0, 7, 0, right, 10}, {211, 323}},
        {0,
         {wait, 1, right, 1, if_tag, set_tag, wait, 1, if_tag, clear_tag, right, 5},
         {0, 1, 0, 1}},
        {set_tag, {right, 1, wait, 1}, {0, 0}},
    };
    for (const auto& c : cases) {
        TileAnimPrograms programs{};
        programs[1][tile_anim_word::pause_condition] = c.pause_condition;
        for (std::size_t i = 0; i < c.steps.size(); ++i)
            programs[1][(i % 2 ? tile_anim_word::arguments : tile_anim_word::operations) + i / 2] =
                c.steps[i];
        TileAnimStates states{};
        std::vector<int> offsets;
        while (offsets.size() < c.offsets.size()) {
            // Condition 2 holds and 3 does not. A failed condition sends the program back to its
            // start, so "right 5" is not reached. A pause condition that holds keeps the offset at
            // 0.
            tileanimstep(states, programs,
                         [](int condition, bool) { return condition == set_tag; });
            offsets.push_back(states[1].offset);
        }
        EXPECT_EQ(offsets, c.offsets);
    }
}

} // namespace
