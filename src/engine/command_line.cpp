/*
 * Sorts the program's arguments into options, which go straight to the display code, and paths,
 * which are kept for cmdlinearg. Help and version texts are gathered while parsing and shown after
 * the last argument, on the console and, if there is a visible display, in a window drawn here.
 * Showing them ends the process, so cmdlineparse returns only when neither was asked for.
 */
#include "engine/command_line.h"

#include "engine/display.h"
#include "engine/font.h"
#include "engine/keys.h"
#include "engine/numbers.h"
#include "engine/pacing.h"
#include "platform/process.h"
#include "platform/window.h"

#include <charconv>

namespace {

// Further paths are dropped without a message.
constexpr std::size_t max_paths = 8;

// Both spellings lack the leading '-' or '/'. The name is also what cmdlineparse compares and
// hands to displayoptionset, so a change here must be made there too.
struct Option {
    std::string_view letter, name;
};
constexpr std::array<Option, 8> options = {{{"w", "windowed"},
                                            {"f", "fullscreen"},
                                            {"v", "version"},
                                            {"?", "help"},
                                            {"s", "smooth"},
                                            {"z", "zoom"},
                                            {"b", "border"},
                                            {"d", "depth"}}};

// The window of the help and version texts.
constexpr int text_window_width = 640, text_window_height = 480;
constexpr int text_margin = 16, text_line_height = 16;
constexpr int text_poll_ms = 25;

// Paths only, in the order given. Each cmdlineparse starts the list afresh.
std::vector<std::string> cmdline_args;

// The long name of the option that an argument names, else nothing.
std::string_view option_name(std::string_view argument) {
    // substr(1) throws on an empty argument; cmdlineparse stops before it gets to one.
    for (const Option& option : options)
        if (argument.substr(1) == option.letter || argument.substr(1) == option.name)
            return option.name;
    return {};
}

// "/zoom" is an option, "/games/quest.rpg" a path.
bool is_option(const std::string& argument) {
    // A '-' makes even an unknown word an option, so it never ends up among the paths. A '/' does
    // so only before a known name.
    return argument[0] == '-' || (argument[0] == '/' && !option_name(argument).empty());
}

// Also false for an empty text, whose text[0] is the terminating zero.
bool starts_with_digit(const std::string& text) {
    return in_range(text[0], '0', '9');
}

// Stops at the first character that is no digit, so "2x" gives 2. A number too large for an int
// leaves the 0.
int leading_integer(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Ends with a line break, so that the help text can follow when both are asked for.
std::string version_text() {
    return concat("VELDRAKE wip ", VELDRAKE_BUILD_DATE, '.', VELDRAKE_BUILD_NUMBER,
                  " graphics: sdl2, music: sdl2_mixer\r\n",
                  "This is the player of the VELDRAKE role-playing-game engine.\r\n"
                  "It is a work in progress and comes without any warranty.\r\n"
                  "Each game belongs to its author and has its own terms of use.\r\n"
                  "Start it with -help for a list of its options.\r\n");
}

std::string help_text() {
    return "-? -help            Display this help screen\r\n"
           "-v -version         Show version and build info\r\n"
           "-f -fullscreen      Start in full-screen mode if possible\r\n"
           "-w -windowed        Start in windowed mode (default)\r\n" +
           displayoptionhelp() + "\r\n";
}

// The lines are too wide for a page, so they are drawn here: 1 for ink, 0 for paper.
std::vector<std::uint8_t> picture_of_text(std::string_view text) {
    std::vector<std::uint8_t> picture(text_window_width * text_window_height);
    int left = text_margin, top = text_margin;
    // Unsigned, so that characters above 127 don't turn into negative glyph numbers.
    for (const unsigned char character : text) {
        if (character == '\n') {
            left = text_margin;
            // Text past the right or bottom edge is left out; lines don't wrap.
            top += text_line_height;
        } else if (left < text_window_width && top < text_window_height) {
            for (int x = 0; x < character_width; ++x)
                for (int y = 0; y < character_height; ++y)
                    picture[(top + y) * text_window_width + left + x] =
                        glyphpixel(builtin_font, character, x, y) ? 1 : 0;
            left += character_width;
        }
    }
    return picture;
}

// Without a window the text has still been printed, so a failure here just returns.
void show_until_key(std::string_view text) {
    if (!platform::set_window_mode({text_window_width, text_window_height}))
        return;
    // The picture's values index this palette: 0 is black paper, 1 light grey ink.
    platform::set_window_palette(Palette{rgb(0, 0, 0), rgb(224, 224, 224)});
    platform::show_picture(picture_of_text(text));
    keythreadstart();
    // Polls before the first test, so that it sees current key states. Closing the window counts
    // as an answer too.
    do {
        keypoll();
        sleepresponsive(text_poll_ms);
    } while (first_key_pressed(key::escape, key::last) == key::none &&
             !key_down(key::window_close));
}

} // namespace

void cmdlineparse(const std::vector<std::string>& arguments) {
    cmdline_args.clear();
    std::string text;
    // An empty argument ends the list, and whatever follows it is ignored.
    for (std::size_t at = 0; at < arguments.size() && !arguments[at].empty(); ++at) {
        if (!is_option(arguments[at])) {
            if (cmdline_args.size() < max_paths)
                cmdline_args.push_back(arguments[at]);
            continue;
        }
        const std::string_view name = option_name(arguments[at]);
        if (name == "windowed" || name == "fullscreen")
            displaywindowedset(name == "windowed");
        else if (name == "version")
            text += version_text();
        else if (name == "help")
            text += help_text();
        else if (name == "smooth")
            displayoptionset(name, 1);
        else if (at + 1 < arguments.size() && starts_with_digit(arguments[at + 1]))
            displayoptionset(name, leading_integer(arguments[++at])); // unknown ones do nothing
    }
    // Only after the loop, so that "-v -?" shows both texts together.
    if (!text.empty())
        cmdlinetextshow(text);
}

int cmdlineargcount() {
    return static_cast<int>(cmdline_args.size());
}

std::string cmdlinearg(int number) {
    return in_range(number, 1, cmdlineargcount()) ? cmdline_args[number - 1] : std::string();
}

// The exit comes whether or not a window could be shown, which is what lets the header declare
// this as never returning.
void cmdlinetextshow(const std::string& text) {
    platform::print_line(text.ends_with('\n') ? text.substr(0, text.size() - 1) : text);
    if (platform::find_display() == platform::Display::visible)
        show_until_key(text);
    platform::exit_process(0);
}

std::string shortversiontext() {
    return concat("VELDRAKE wip ", VELDRAKE_BUILD_DATE, " sdl2/sdl2_mixer");
}

void windowedtoggle() {
    displaywindowedflip();
}

void windowtitleset(const std::string& title) {
    displaytitleset(title);
}
