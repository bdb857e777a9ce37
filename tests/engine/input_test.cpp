// Keys, frame pacing, the controls, the mouse and the joystick.
#include "engine/controls.h"
#include "engine/hooks.h"
#include "engine/joystick.h"
#include "engine/keys.h"
#include "engine/mouse.h"
#include "engine/pacing.h"
#include "platform/process.h"
#include "support/files.h"
#include "support/stage.h"

#include <gmock/gmock.h>

using platform::report_key;
using testing::Each;
using testing::ElementsAre;

namespace {

class Input : public testing::Test {
protected:
    Input() {
        videoopen();
        controlsdefault();
        // The exit code tells the tests how the program was left: 98 with a fade, 99 without.
        engine_hooks.leave_program = [](bool fade) { platform::exit_process(fade ? 98 : 99); };
    }

    // Both reports come before the next poll, so the key is already up again when the frame looks
    // at it.
    static void tap(int scancode) {
        report_key(scancode, true);
        report_key(scancode, false);
    }

    static void frame() {
        setwait(frame_ms);
        dowait();
        keypoll();
    }

    // What `read` gives in each of the next frames.
    static std::vector<int> watch(int frames, const std::function<int()>& read) {
        std::vector<int> values;
        while (frames-- > 0) {
            frame();
            values.push_back(read());
        }
        return values;
    }

    static std::vector<int> watch_key(int scancode, int frames) {
        return watch(frames, [=] { return keyval(scancode); });
    }

    static std::vector<int> watch_control(int which, int frames) {
        return watch(frames, [=] {
            controlsread();
            return controls[which];
        });
    }

    // The loop has no end of its own, so it must run inside a Stage; called directly it would hang
    // the test.
    static void play() {
        for (;;) {
            frame();
            controlsread();
        }
    }
};

// The values are sums of bits: 1 for a key that is down, 4 for a new press and 2 for a frame in
// which it acts, by press or by repeat. With 4 and 3 the first repeat comes in the fifth frame,
// then in every third.
TEST_F(Input, AHeldKeyRepeatsAfterItsWait) {
    report_key(key::a, true);
    EXPECT_THAT(watch_key(key::a, 9), ElementsAre(7, 1, 1, 1, 1, 1, 1, 3, 3));
    report_key(key::b, true);
    EXPECT_THAT(watch(8, [] { return keyval(key::b, 4, 3); }), ElementsAre(7, 1, 1, 1, 3, 1, 1, 3));
    keyrepeatset(2, 1);
    report_key(key::c, true);
    EXPECT_THAT(watch_key(key::c, 2), ElementsAre(7, 3));

    // keyclear() hides the key for this frame. It is still held, so the next frame takes it for a
    // new press. The codes 128 and -2 lie outside the keys and read as 0.
    keyclear(key::c);
    EXPECT_EQ(keyval(key::c), 0);
    EXPECT_THAT(watch_key(key::c, 1), ElementsAre(7));
    EXPECT_EQ(keyval(128) + keyval(-2), 0);
}

TEST_F(Input, TheFirstRepeatingArrowSetsTheRhythmForAll) {
    report_key(key::right, true);
    watch_key(key::right, 19);
    report_key(key::down, true);
    frame();
    // The order of these calls matters. Asked first, down answers 7 by its own count. Once right
    // has answered without a repeat, down loses that bit in the same frame and gives 5. In the
    // next frame right repeats, and down goes along although it has been held for just two frames.
    EXPECT_EQ(keyval(key::down), 7);
    EXPECT_EQ(keyval(key::right, 8, 5), 1);
    EXPECT_EQ(keyval(key::down), 5);
    frame();
    EXPECT_EQ(keyval(key::right), 3);
    EXPECT_EQ(keyval(key::down), 3);
    EXPECT_EQ(keyval(key::up), 0);
}

TEST_F(Input, NoTapIsTooShortOrTooQuick) {
    tap(key::a);
    EXPECT_THAT(watch_key(key::a, 2), ElementsAre(6, 0));

    // All four taps arrive before a single frame. Those of down are spread over three frames, and
    // enter comes with the last of them instead of overtaking it: 1, 1, 11.
    for (const int scancode : {key::down, key::down, key::down, key::enter})
        tap(scancode);
    EXPECT_THAT(watch(5, [] { return key_pressed(key::down) + 10 * key_pressed(key::enter); }),
                ElementsAre(1, 1, 11, 0, 0));

    report_key(key::a, true);
    watch_key(key::a, 2);
    // The key is down in the frames before and after this, but the release in between must still
    // make it a new press.
    report_key(key::a, false);
    report_key(key::a, true);
    EXPECT_THAT(watch_key(key::a, 2), ElementsAre(7, 1));
}

TEST_F(Input, TapsDuringAFadeDoNotPlayBackAfterIt) {
    // Four waiting taps would otherwise play back over four frames; after the fade one is left.
    for (int count = 0; count < 4; ++count)
        tap(key::enter);
    palettefadecolour(0, 0, 0);
    EXPECT_THAT(watch_key(key::enter, 3), ElementsAre(6, 0, 0));
}

TEST_F(Input, ACloseRequestStaysUntilItIsRead) {
    machine.close_requested = true;
    keypoll();
    keypoll();
    EXPECT_THAT(watch_key(key::window_close, 2), ElementsAre(1, 0));
}

TEST_F(Input, ClosingEndsEveryKindOfLoopWithoutAFade) {
    // keywaitnew() has a default argument, which a function object cannot fill in, so it needs a
    // lambda.
    const std::function<void()> loops[] = {play, keywaitany, [] { keywaitnew(); },
                                           joystickcalibrate};
    for (const auto& loop : loops) {
        Stage stage(loop);
        stage.frames(3);
        stage.close_window();
        EXPECT_EQ(stage.exit_code(), 99);
    }
    Stage stage(play);
    // Page up stays held from here, so both page keys are down at the second escape.
    stage.press(key::page_up);
    stage.tap(key::escape);
    stage.press(key::page_down);
    stage.tap(key::escape);
    EXPECT_EQ(stage.exit_code(), 99);
}

TEST_F(Input, KeyWaitsIgnoreOldPressesAndMaySkipModifiers) {
    std::vector<int> keys;
    Stage stage([&] {
        // Q is over before the first wait begins. The braces run the three waits from left to
        // right: the first takes ctrl, the second passes over shift and returns z, and the third
        // accepts alt because of its argument.
        tap(key::q);
        sleepresponsive(100);
        keys = {keywaitany(), keywaitnew(), keywaitnew(true)};
    });
    stage.tap({key::ctrl, key::left_shift, key::z, key::alt});
    EXPECT_THAT(keys, ElementsAre(key::ctrl, key::z, key::alt));
}

TEST_F(Input, AFrameLastsItsPeriodWhateverItsWork) {
    setwait(55);
    // The 30 ms of work count towards the period, so the frame ends at 55 and not at 85. The
    // second dowait() has no period set: it logs this and does not wait.
    platform::sleep_ms(30);
    dowait();
    EXPECT_EQ(machine.elapsed_ms, 55);
    dowait();
    EXPECT_EQ(machine.elapsed_ms, 55);
    EXPECT_THAT(log_lines(), ElementsAre("dowait called without setwait"));
}

TEST_F(Input, ThePageViewerShowsAndEditsAnOffScreenPage) {
    page_buffers[3].fill(77);
    Stage stage(play);
    const auto view = [&](int digit) {
        stage.press(key::scroll_lock);
        stage.tap(digit);
        stage.release(key::scroll_lock);
    };
    view(key::digit_3);
    EXPECT_TRUE(stage.shows("Screen Page: 3"));
    EXPECT_EQ(stage.pixel(160, 100), 77);
    stage.tap(key::n);
    // The keys N, W and B write into the viewed page itself and not just into the picture on the
    // screen. This is the page's last row.
    EXPECT_THAT(std::span(page_buffers[3]).last(320).first(4), ElementsAre(77, 77, 1, 2));
    EXPECT_EQ(page_buffers[3][256], 0);

    view(key::digit_2);
    stage.tap(key::w);
    EXPECT_THAT(page_buffers[2], Each(15));
    view(key::digit_2);
    stage.tap(key::b);
    EXPECT_THAT(page_buffers[2], Each(0));
}

TEST_F(Input, EachKeyFeedsItsControls) {
    const std::pair<int, std::vector<int>> cases[] = {
        {key::up, {0}},    {key::down, {1}},  {key::left, {2}}, {key::right, {3}},
        {key::space, {4}}, {key::enter, {4}}, {key::ctrl, {4}}, {key::escape, {5, 6}},
        {key::alt, {5}},   {key::tab, {6}},   {key::j, {}},     {key::comma, {8}},
    };
    for (const auto& [scancode, expected] : cases) {
        tap(scancode);
        frame();
        controlsread();
        std::vector<int> pressed;
        for (int which = 0; which <= control::extra; ++which)
            if (control_pressed(which))
                pressed.push_back(which);
        EXPECT_EQ(pressed, expected) << scancode;
    }
    // While pause is held all controls read 0, even the one that enter feeds.
    report_key(key::pause, true);
    tap(key::enter);
    watch_control(control::use, 1);
    EXPECT_THAT(controls, Each(0));
}

TEST_F(Input, HotKeysActOncePerPress) {
    static int screenshots = 0;
    engine_hooks.save_screenshot = [] { ++screenshots; };
    Stage stage(play);
    // Twenty frames are long enough for the key to repeat, so a single screenshot shows that
    // repeats are ignored.
    stage.hold(key::f12, 20);
    EXPECT_EQ(screenshots, 1);
    stage.press(key::alt);
    stage.hold(key::enter, 8);
    EXPECT_TRUE(machine.window->fullscreen);
    stage.tap(key::enter);
    EXPECT_FALSE(machine.window->fullscreen);
}

TEST_F(Input, TheMouseIsClampedAndKeepsClicksBetweenReads) {
    MouseState mouse;
    // The mouse may move from 10 to 20 across and from 30 to 40 down, so 600, 2 becomes 20, 30.
    mouserectset(10, 20, 30, 40);
    platform::report_position(600, 2);
    // Button 2 goes down and up before the read, then button 1 goes down; the read still reports 2
    // + 1 = 3. The second read finds button 1 held and no new click.
    for (const int buttons : {2, 0, 1})
        platform::report_buttons(buttons);
    frame();
    EXPECT_EQ(mouseread(mouse), 3);
    EXPECT_THAT(mouse, testing::FieldsAre(20, 30, 3, 3));
    mousemove(15, 35);
    mouseread(mouse);
    EXPECT_THAT(mouse, testing::FieldsAre(15, 35, 1, 0));
}

TEST_F(Input, ACalibratedJoystickPlaysSequencesOfControls) {
    auto& stick = machine.joysticks[1];
    stick = {0, 0, 0};
    joystickprobe();
    engine_hooks.joystick_calibrated() = 1;
    EXPECT_THAT(watch_control(control::left, 1), ElementsAre(0)) << "with the default thresholds";

    // Axes are compared on a scale of 100, so -0.505 lies just past the threshold of -50. Buttons
    // are bits: 2 is button 1, here use, and 1 is button 0, here menu.
    joystick_config = {{}, -50, 50, -50, 50, 1, 0};
    stick = {0, 0, -0.505};
    EXPECT_THAT(watch_control(control::up, 4), ElementsAre(3, 2, 1, 2));
    stick = {0, 1, 0};
    EXPECT_THAT(watch_control(control::right, 4), ElementsAre(3, 1, 2, 1));
    stick = {2, 0, 0};
    EXPECT_THAT(watch_control(control::use, 6), ElementsAre(0, 2, 1, 0, 2, 1));
    stick = {1, 0, 0};
    EXPECT_THAT(watch_control(control::menu, 3), ElementsAre(0, 2, 2));
    // No button is down any more, yet cancel still runs through 2 and 1 before it ends.
    stick = {0, 0, 0};
    EXPECT_THAT(watch_control(control::cancel, 4), ElementsAre(0, 2, 1, 0));

    engine_hooks.joystick_calibrated() = 0;
    stick = {0, 0, 1};
    EXPECT_THAT(watch_control(control::down, 1), ElementsAre(0));
    stick.reset();
    watch_control(control::down, 1);
    EXPECT_THAT(joystick_present, Each(false));
}

TEST_F(Input, TheJoystickFileIsReadLeniently) {
    joystickconfigload();
    EXPECT_EQ(engine_hooks.joystick_calibrated(), 0);

    write_text("joyset.ini", "#UPTHRESH=1\r\nleftThresh=-33\nDOWNTHRESH =2\nUSEBUTTON= 7 \r\n"
                             "MENUBUTTON=-1" +
                                 std::string(96, '\n') + "RIGHTTHRESH=3");
    joystickconfigload();
    EXPECT_THAT(joystick_config, testing::FieldsAre(testing::_, 150, 650, -33, 650, 1, 0));
    EXPECT_EQ(engine_hooks.joystick_calibrated(), 1);
}

TEST_F(Input, CalibrationSavesThresholdsAThirdOfTheWayBack) {
    machine.joysticks[0].emplace();
    Stage stage(play);
    const auto open_screen = [&] {
        stage.press(key::ctrl);
        stage.tap(key::j);
        stage.release(key::ctrl);
    };
    const auto click_at = [&](const char* prompt, double x, double y) {
        EXPECT_TRUE(stage.shows(prompt)) << prompt;
        // The button is down for one frame and up for two, so that the next prompt does not meet
        // it still pressed.
        for (const int buttons : {2, 0, 0}) {
            machine.joysticks[0] = {buttons, x, y};
            stage.frames(1);
        }
    };
    open_screen();
    stage.tap(key::escape);
    EXPECT_EQ(engine_hooks.joystick_calibrated(), 0);

    open_screen();
    click_at("Center Joystick and Press Button", 1, 1); // too early to count
    stage.frames(10);
    EXPECT_TRUE(stage.shows("X= 100 Y= 100"));
    click_at("Center Joystick and Press Button", 0.25, 0);
    click_at("Push UP and Press Button", 0, -0.5);
    click_at("Push DOWN and Press Button", 0, 1);
    click_at("Push LEFT and Press Button", -0.25, 0);
    click_at("Push RIGHT and Press Button", 1, 0);
    click_at("Press the USE button", 0, 0);
    ASSERT_TRUE(stage.until([] { return engine_hooks.joystick_calibrated() == 1; }, 4));
    // Right was pushed from the centre at 25 to 100. A third of the 75 between them is 25, so its
    // threshold is 75. The button bit 2 is saved as button 1.
    EXPECT_EQ(read_text("joyset.ini"),
              "#Joystick/gamepad configuration\r\nUPTHRESH=-34\r\nDOWNTHRESH=67\r\n"
              "LEFTTHRESH=-8\r\nRIGHTTHRESH=75\r\nUSEBUTTON=1\r\nMENUBUTTON=0\r\n");
    EXPECT_TRUE(joystick_present[0]);
}

} // namespace
