// Runs a blocking part of the program, such as a screen, a battle or the whole player, in lock-step
// with a test:
//
//     Stage stage([&] { result = item_screen(); });
//     stage.tap(key::down);
//     EXPECT_TRUE(stage.shows("Potion"));
//     stage.tap(key::escape);
//     EXPECT_TRUE(stage.finished());
//
// Between calls the program is paused, so the test may read and write its globals. A frame is one
// keypoll, and the pause comes in the sleep that follows. Fades are run through without pausing.
#pragma once

#include "engine/scancodes.h"
#include "platform/scripted/machine.h"
#include "support/screen.h"

#include <condition_variable>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <thread>

using platform::scripted::machine;

class Stage {
public:
    static constexpr int patience = 2000; // frames

    // Runs the procedure to the end of its first frame. The keyboard starts with no key down, and a
    // key map and distinct interface colours are supplied unless the test has set its own.
    explicit Stage(std::function<void()> procedure);
    // Unwinds a procedure that is still running.
    ~Stage();

    void frames(int count = 1);
    // Runs frames until the condition holds. False when it gives up or the procedure ends first.
    [[nodiscard]] bool until(const std::function<bool()>& condition, int limit = patience);
    [[nodiscard]] bool until_shown(std::string_view text, int limit = patience);
    [[nodiscard]] bool until_finished(int limit = patience);

    // These take effect with the next frame and run none.
    void press(int scancode);
    void release(int scancode);

    // One frame for each tap, which that frame sees as a new press.
    void tap(int scancode, int times = 1);
    void tap(std::initializer_list<int> scancodes);
    // Down for that many frames, and up again for the next one.
    void hold(int scancode, int frame_count);
    // The close button, and one frame.
    void close_window();

    // The procedure has returned, or has ended the process.
    bool finished() const {
        return finished_;
    }
    std::optional<int> exit_code() const {
        return exit_code_;
    }

    // What is in the window; see also support/screen.h.
    bool shows(std::string_view text) const;
    std::optional<FoundText> find(std::string_view text) const;
    int colour_of(std::string_view text) const; // -1 when it is not shown
    int pixel(int x, int y) const;
    Palette palette() const;
    void save_image(const std::string& file) const;

private:
    enum class Turn { test, program };

    void run_until(std::function<bool()> should_pause);
    void on_sleep(int milliseconds);
    void hand_over(Turn to);

    std::function<bool()> should_pause_; // asked at the end of each frame
    int polls_at_last_frame_ = 0;
    bool stopping_ = false;
    bool finished_ = false;
    std::optional<int> exit_code_;

    std::mutex mutex_;
    std::condition_variable turn_changed_;
    Turn turn_ = Turn::program;
    std::thread thread_;
};
