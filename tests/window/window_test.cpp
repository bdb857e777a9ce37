// The real program in a real window: Xvfb is the screen, xdotool the keyboard, and SDL's disk
// driver the sound device.

#include "builder/game.h"
#include "gamedata/palettes.h"
#include "support/background.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace builder;

namespace {

// The quotes keep a program path with spaces in one piece. The arguments stay outside them, so
// they can hold redirections such as 2>errors.
std::string player_command(const std::string& arguments) {
    return concat("'", VELDRAKE_PROGRAM, "' ", arguments);
}

// The virtual screen is a member, so it exists before SetUp and until the test is over. The
// variables set here are inherited by the player that a test starts later.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen_.ready);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "sound.raw", 1);
        std::filesystem::create_directory("temp");
        // The player gets a subfolder of its own for temporary files. The test's files lie beside
        // it, so an empty "temp" at the end shows that the player cleaned up.
        setenv("TEMP", (scratch_folder() + "temp").c_str(), 1);
    }

    // Whether the page pixel comes to show this colour of the built-in palette.
    static bool comes_to_show(int x, int y, int colour) {
        Palette palette;
        builtinmasterpalette(palette);
        // Each try takes a new screenshot, because the player runs at its own pace in another
        // process.
        return eventually([&] {
            Background("import -window root -depth 8 screen.rgb").exit_code();
            const Bytes screen = read_bytes("screen.rgb");
            // A page pixel covers two by two screen pixels, a screen row has 640 of them, and each
            // takes three bytes. Page pixel (100, 100) is therefore found at 3 * (200 * 640 + 200)
            // = 384600.
            const std::size_t at = 3 * (2 * y * 640 + 2 * x);
            // A missing or short screenshot counts as not yet showing the colour, and leads to
            // another try.
            return at < screen.size() &&
                   rgb(screen[at], screen[at + 1], screen[at + 2]) == palette[colour];
        });
    }

    static void xdotool(const std::string& arguments) {
        ASSERT_EQ(Background("xdotool " + arguments).exit_code(), 0);
    }

    VirtualScreen screen_;
};

bool sound_was_heard() {
    const std::vector<int> samples = read_words("sound.raw");
    // Quiet samples of up to 100 do not count, so a file of silence is not taken for music.
    return std::any_of(samples.begin(), samples.end(), [](int sample) { return sample > 100; });
}

TEST_F(RealWindow, PlaysAGameFromItsTitle) {
    // Keys are dropped during a fade, and these bright colours are reached only at its very end.
    constexpr int title_colour = 89;
    constexpr int corner_tile = 144;
    Game game;
    game.set_option(Option::no_title_screen, false);
    game.backdrops[0] = plain_backdrop(title_colour);
    game.songs[0];
    // Such numbers are one above the index, so 1 stands for songs[0].
    game.general[gen_word::title_music] = 1;
    game.maps[0] = Map(16, 10);
    game.maps[0].at(0, 0).tiles[0] = corner_tile;
    // The leader starts on (5, 5), so one step to the right brings it next to this NPC and facing
    // it.
    game.maps[0].add_npc({.text_box = game.boxes.add(make_box("Hello"))}, 7, 5);
    game.boxes[1].flags = bits_of(textbox_flag::solid);
    game.sounds[0];
    game.general[gen_word::textbox_line_sound] = 1;
    ASSERT_TRUE(game.write_archive("game.rpg"));

    Background player(player_command("game.rpg"));
    ASSERT_TRUE(comes_to_show(100, 100, title_colour));
    EXPECT_TRUE(eventually(sound_was_heard));
    xdotool("mousemove 320 200 sleep 0.5 key Return");
    ASSERT_TRUE(comes_to_show(0, 0, plain_tile_colour(corner_tile)));

    // One tap is one step, however short it is.
    xdotool("sleep 0.5 key Right");
    // Tiles are 20 pixels wide and this map just fills the page, so the point lies at the right
    // edge of the leader's first tile. It shows bare floor only when the leader has left.
    ASSERT_TRUE(comes_to_show(119, 110, plain_tile_colour(0)));
    xdotool("sleep 0.5 key space");
    EXPECT_TRUE(comes_to_show(160, 60, defaultuicolors[ui::panel_fill]));

    // Page Up, Page Down and Escape held down together end the program. They are never released,
    // as the player is gone by then.
    xdotool("keydown Prior keydown Next keydown Escape");
    EXPECT_EQ(player.exit_code(), 0);
    EXPECT_TRUE(std::filesystem::is_empty("temp"));
}

TEST_F(RealWindow, EndsCleanlyOnASignalEvenInTheErrorBox) {
    // A file without any content cannot be opened as a game, which brings up the error box.
    write_bytes("empty.rpg", {});
    Background player(player_command("empty.rpg"));
    ASSERT_TRUE(comes_to_show(160, 150, defaultuicolors[ui::box_fill(box_style::warning)]));
    player.terminate();
    // A process killed outright by the signal would not give 0, so this shows that the player
    // caught it and left in the normal way.
    EXPECT_EQ(player.exit_code(), 0);
    EXPECT_TRUE(std::filesystem::is_empty("temp"));
}

TEST(NoDisplay, IsReportedButTheHelpStillPrints) {
    // These are the ways in which SDL could still find a display or be told to do without one. The
    // test also uses no fixture, so no virtual screen is started.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"})
        unsetenv(name);
    EXPECT_EQ(Background(player_command("2>errors")).exit_code(), 1);
    EXPECT_NE(read_text("errors").find("display"), std::string::npos);
    // The environment is the same as for the failure above, so the help must be printed without a
    // display being opened.
    EXPECT_EQ(Background(player_command("-help >help")).exit_code(), 0);
    EXPECT_TRUE(read_text("help").starts_with("-? -help"));
}

} // namespace
