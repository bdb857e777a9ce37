// The calibration screen: the player centres the stick, pushes it four ways and picks a button.
#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/hooks.h"
#include "engine/joystick.h"
#include "engine/keys.h"
#include "engine/numbers.h"
#include "engine/pacing.h"
#include "engine/pages.h"
#include "engine/ui_colors.h"
#include "engine/video.h"

namespace {

// The order matters: a click moves on by adding 1, prompts is indexed by the step, and draw treats
// push_up to push_right as one range.
enum Step { centre, push_up, push_down, push_left, push_right, pick_button, finish };

struct Prompt {
    std::string_view message;
    int arrow_x = 0, arrow_y = 0;
};
constexpr std::array<Prompt, finish + 1> prompts = {{
    {"Center Joystick and Press Button"},
    {"Push UP and Press Button", 124, 40},
    {"Push DOWN and Press Button", 124, 150},
    {"Push LEFT and Press Button", 14, 105},
    {"Push RIGHT and Press Button", 224, 105},
    {"Press the USE button"},
    {""},
}};

constexpr int opening_frames = 10;
constexpr int closing_frames = 4;

// A click lasts for one frame, the one in which both buttons are found released after a press.
enum class Button { up, down, clicked };

struct Calibration {
    int step = centre;
    int countdown = opening_frames;
    Button button = Button::up;
    int centre_x = 0, centre_y = 0;
};

// Whichever button was pressed last becomes the use button, and the other the menu button.
Button follow_buttons(Button button) {
    // Only a press that starts from up assigns the buttons, and with both down at once the first
    // wins. A second button added while one is held changes nothing.
    const auto [first, second] = joystick_config.state.pressed;
    if (button == Button::down)
        return first || second ? Button::down : Button::clicked;
    if (button == Button::clicked || (!first && !second))
        return Button::up;
    joystick_config.use_button = first ? 0 : 1;
    joystick_config.menu_button = first ? 1 : 0;
    return Button::down;
}

// A third of the way back from the pushed position to the centre.
int threshold(int pushed, int centred) {
    // With the centre at 10 and a push to 100 this is (10000 - 2970) / 100 = 70.3, so 70. A push
    // to -90 from a centre of 0 gives -60.
    return round_even((100 * pushed + 33 * (centred - pushed)) / 100.0L);
}

// Acts on the reading of the frame in which the button came up, so the stick has to stay pushed
// until the release.
void take_click(Calibration& screen) {
    JoystickConfig& config = joystick_config;
    switch (screen.step) {
    case centre:
        // The countdown drops before a click is taken, so from 10 it discards clicks in the first
        // nine frames, such as the release of a button held when the screen opened.
        if (screen.countdown > 0)
            return;
        screen.centre_x = config.state.x;
        screen.centre_y = config.state.y;
        break;
    case push_up:
        config.up_threshold = threshold(config.state.y, screen.centre_y);
        break;
    case push_down:
        config.down_threshold = threshold(config.state.y, screen.centre_y);
        break;
    case push_left:
        config.left_threshold = threshold(config.state.x, screen.centre_x);
        break;
    case push_right:
        config.right_threshold = threshold(config.state.x, screen.centre_x);
        break;
    case pick_button:
        // The press itself has already set use_button in follow_buttons. The countdown only keeps
        // the finish step on screen for a few frames before the loop ends.
        screen.countdown = closing_frames;
        break;
    default:
        return;
    }
    ++screen.step;
}

void draw(const Calibration& screen, int blink) {
    const JoystickState& stick = joystick_config.state;
    const Prompt& prompt = prompts[screen.step];
    centerbox(160, 100, 100, 80, box_style::panel, draw_page);
    centerbox(160, 100, 20, 20, box_style::warning, draw_page);
    // Until the centre is taken there is nothing to measure from. The division moves the marker 10
    // pixels for a reading 100 away from the centre.
    if (screen.step != centre)
        centerbox(round_even(160 + (stick.x - screen.centre_x) / 10.0L),
                  round_even(100 + (stick.y - screen.centre_y) / 10.0L), 10, 10, box_style::plain,
                  draw_page);
    if (in_range(screen.step, push_up, push_right))
        textoutlined("This way!", prompt.arrow_x, prompt.arrow_y, ui_colors[ui::hint], draw_page);
    textoutlined("Calibrate Joystick", 88, 8, ui_colors[ui::heading], draw_page);
    const int colour = ui_colors[ui::selected + blink];
    textaround(prompt.message, 160, 174, colour, draw_page);
    // The reading is an on-screen number, so each value brings its leading blank.
    textaround(concat("X=", numbertext(stick.x), " Y=", numbertext(stick.y)), 160, 184, colour,
               draw_page);
}

} // namespace

void joystickcalibrate() {
    Calibration screen;
    keypoll();
    for (int blink = 1;; blink ^= 1) {
        setwait(frame_ms);
        keypoll();
        leaveifclosed();
        // Leaves without writing the file or setting joystick_calibrated, but thresholds and
        // buttons taken so far stay in joystick_config.
        if (key_pressed(key::escape))
            return;
        if (!joystickread(joystick_config.state, 0))
            joystickread(joystick_config.state, 1);

        screen.button = follow_buttons(screen.button);
        screen.countdown = maxvalue(screen.countdown - 1, 0);
        if (screen.step == finish && screen.countdown == 0)
            break;
        if (screen.button == Button::clicked)
            take_click(screen);

        draw(screen, blink);
        pageflip();
        pageclear(draw_page);
        dowait();
    }
    joystickconfigsave();
    engine_hooks.joystick_calibrated() = 1;
}
