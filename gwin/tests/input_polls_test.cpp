// The event store and the input polls: the button register, the polling
// values and text, the input poll taking only the events it reports, the
// wait for a changed position, the drag poll and the break-key check.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "cmdlang/functions/value_hooks.h"
#include "gwin/input/window_procedure.h"
#include "input_fixture.h"

namespace {

const ::testing::Environment *const kReleaseStaticData =
    ::testing::AddGlobalTestEnvironment(new ReleaseStaticData);

using EventStore = InputTest;
using InputPolls = InputTest;

TEST_F(EventStore, TheButtonRegisterKeepsTheFirstCodeOnce) {
    int reg = -5;
    get_button_register(&reg);
    EXPECT_EQ(reg, 0);
    set_button_register();
    GUI_record_button_event(1, 2, 3);
    GUI_set_event_code(11);
    get_button_register(&reg);
    EXPECT_EQ(reg, 3);
    get_button_register(&reg);
    EXPECT_EQ(reg, 0);  // read once, then 0 until emptied again
    set_button_register();
    get_button_register(&reg);
    EXPECT_EQ(reg, -1);
    GUI_set_key_event_code(105);
    get_button_register(&reg);
    EXPECT_EQ(reg, 105);
    EXPECT_EQ(pointer_event_record().event_code, 105);
    EXPECT_EQ(pointer_event_record().x, 1);  // a key code moves nothing
}

TEST_F(EventStore, PollingValuesAndTextAsTheLanguageReadsThem) {
    const struct {
        int code, value, which;
    } cases[] = {{1, 11, kPollLN}, {2, 12, kPollRN}, {3, 13, kPollMN}, {4, 14, kPollBN}, {5, 15, kPollWT},
                 {0, 20, kPollLN}, {9, 21, kPollLN}};
    for (const auto &c : cases) {
        set_polling_value(&c.code, &c.value);
        double v = -1;
        ASSERT_EQ(gwin_polling_value(c.which, &v), 1);
        EXPECT_EQ(v, c.value) << c.code;
    }
    GUI_set_event_code(6);
    double v = 0;
    gwin_polling_value(kPollVB, &v);
    EXPECT_EQ(v, 6);

    const std::string long_text(600, 'k');
    const int n = int(long_text.size());
    set_polling_text(long_text.c_str(), &n);
    EXPECT_EQ(gui_event_record().st_length, kPollingTextMax);
    char st[132];
    gwin_polling_text(st);
    EXPECT_EQ(std::string(st), std::string(131, 'k'));
}

TEST_F(EventStore, ThePollCodeChoosesTheCursorShape) {
    const struct {
        int code, shape;
    } cases[] = {{16, 6}, {18, 11}, {24, 10}, {36, 5}, {40, 4}, {122, 4}, {41, 29}, {58, 1}, {7, 7}, {50, 1}, {64, 1}};
    for (const auto &c : cases) {
        const int zero = 0;
        GUI_set_poll_cursor(zero, c.code);
        EXPECT_EQ(graphics_start_state().current_cursor, c.shape) << c.code;
    }
}

TEST_F(InputPolls, TheInputPollTakesOnlyWhatItReports) {
    window_layer_words().key_table[3] = 'k';
    gwin_post_event(1, event(GwinEventKind::kPaint));
    GwinEvent other_timer = event(GwinEventKind::kTimer);
    other_timer.timer = 1;
    gwin_post_event(1, other_timer);
    gwin_post_event(1, event(GwinEventKind::kPointerMove, 10, 11));
    click(1, 12, 13);
    key('k');
    key('z');
    int x = -1, y = -1, code = -9, key_out = 0;
    GIF2_input_poll(&x, &y, &code, &key_out);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 13);
    EXPECT_EQ(code, 1);  // the press and the release both seen: a click
    GIF2_input_poll(&x, &y, &code, &key_out);
    EXPECT_EQ(code, -2);
    EXPECT_EQ(key_out, 'k');
    GIF2_input_poll(&x, &y, &code, &key_out);
    EXPECT_EQ(code, -1);
    EXPECT_EQ(key_out, 'z');
    // The paint and the other timer are still there for the window procedure.
    EXPECT_EQ(gwin_pending_events(1), 2);
    GwinEvent e;
    EXPECT_EQ(gwin_peek_event(1, GwinEventKind::kPaint, 0, &e), 1);
    EXPECT_EQ(gwin_peek_event(1, GwinEventKind::kTimer, 0, &e), 1);
}

TEST_F(InputPolls, TheTimeLimitEndsAnInputPollWithCodeSix) {
    graphics_input_state().last_move_x = 33;
    graphics_input_state().last_move_y = 44;
    GIF2_set_poll_timer(1, 20);
    int x = 0, y = 0, code = 0, key = 0;
    GIF2_wait_input_change(&x, &y, &code, &key);  // no input: the limit ends it
    GIF2_set_poll_timer(0, 0);
    EXPECT_EQ(code, 6);
    EXPECT_EQ(x, 33);
    EXPECT_EQ(y, 44);
    // Nothing queued and no timer: the poll returns with its outputs kept.
    code = 77;
    GIF2_input_poll(&x, &y, &code, &key);
    EXPECT_EQ(code, 77);
}

TEST_F(InputPolls, TheWheelOfTheInputPollZoomsAtTheWindowPosition) {
    static int zoom[4];
    gwin_input_hooks().zoom_at = [](int x, int y, int a, int d) {
        zoom[0] = x;
        zoom[1] = y;
        zoom[2] = a;
        zoom[3] = d;
    };
    GwinEvent w = event(GwinEventKind::kWheel, 50, 60);
    w.delta = 2;
    gwin_post_event(1, w);
    int x = 0, y = 0, code = 3, key = 0;
    GIF2_input_poll(&x, &y, &code, &key);
    EXPECT_EQ(zoom[0], 50);
    EXPECT_EQ(zoom[1], 60);
    EXPECT_EQ(zoom[2], 40);
    EXPECT_EQ(zoom[3], 0);
    EXPECT_EQ(code, 3);
}

TEST_F(InputPolls, TheDragPollReportsTheHeldButton) {
    GwinEvent down = event(GwinEventKind::kButtonDown, 5, 5);
    down.button = 3;
    gwin_post_event(1, down);
    gwin_post_event(1, event(GwinEventKind::kPointerMove, 8, 9, kModRight));
    gwin_post_event(1, event(GwinEventKind::kPaint));
    int x = 0, y = 0, code = 0, key = 0;
    GIF2_drag_poll(&x, &y, &code, &key);
    EXPECT_EQ(x, 8);
    EXPECT_EQ(y, 9);
    EXPECT_EQ(code, 3);
    code = -1;  // forget the held button
    gwin_post_event(1, event(GwinEventKind::kPointerMove, 9, 9));
    GIF2_drag_poll_ref(&x, &y, &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(gwin_pending_events(1), 1);  // the paint stays
}

TEST_F(InputPolls, EscBreaksOnlyWhenAllowedAndAtMostEveryHalfSecond) {
    key('a');
    key(27);
    int c = 0;
    EXPECT_EQ(GIF2_peek_escape(&c), 1);
    EXPECT_EQ(c, 27);
    EXPECT_EQ(gwin_pending_events(1), 1);  // the other key stays
    graphics_start_state().escape_allowed = 0;
    key(27);
    EXPECT_EQ(GIF2_peek_escape(&c), 0);
    EXPECT_EQ(gwin_pending_events(1), 1);  // taken all the same
    graphics_start_state().escape_allowed = 1;

    key(27);
    int out = -1;
    GUI_poll_tick(&out);  // the first call starts the clock
    EXPECT_EQ(out, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(520));
    EXPECT_EQ(gwin_break_key_pressed(), 1);
    key(27);
    EXPECT_EQ(gwin_break_key_pressed(), 0);  // within 500 ms: not looked at
    EXPECT_EQ(gwin_pending_events(1), 2);
}

}  // namespace
