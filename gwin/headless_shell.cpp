// The headless shell: frames as records, message lines on standard output,
// timers on the text-only mode's event loop.
#include "gwin/headless_shell.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "gwin/window_events.h"
#include "gwin/window_table.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "platform/event_loop.h"

namespace {

// Event-loop timer ids of the window timers: kTimerBase + window x 16 +
// timer, clear of the macro threads' ids.
constexpr int kTimerBase = 20000, kTimersPerWindow = 16;

// Undoes the packing of timer_event_id. Timer 3 of the window with index 1 has id 20000 + 2 x 16 +
// 3 = 20035; here n is 35, which gives timer 35 % 16 = 3 and window number 35 / 16 = 2, the index
// plus one.
void timer_tick(int event_id) {
    const int n = event_id - kTimerBase;
    GwinEvent e;
    e.kind = GwinEventKind::kTimer;
    e.timer = n % kTimersPerWindow;
    gwin_post_event(n / kTimersPerWindow, e);
}

// The event-loop id of a window's timer, 0 when the window or the timer
// number lies outside the table.
int timer_event_id(WindowHandle window, int timer) {
    const int index = GIF2_get_window_id_from_handle(window);
    // Timer numbers stop at 15 because the tick takes them back as a remainder of 16: a timer 16
    // would come back as timer 0 of the next window.
    if (index >= kWindowTableSize || timer < 1 || timer >= kTimersPerWindow) return 0;
    return kTimerBase + (index + 1) * kTimersPerWindow + timer;
}

}  // namespace

// Frame 1 shares its frame handle with the main window and has only a drawing handle of its own,
// so gwindow_frame(1) gives the main window. It enters frames_, order_ and active_ together, which
// keeps the three in step from the start.
HeadlessShell::HeadlessShell(int main_width, int main_height)
    : main_width_(main_width), main_height_(main_height) {
    main_ = new_handle();
    message_ = new_handle();
    command_ = new_handle();
    Frame root;
    root.frame = main_;
    root.drawing = new_handle();
    root.title = "Graphic Window";
    root.client_width = main_width;
    root.client_height = main_height;
    root.placement = {0, 0, main_width, main_height};
    frames_[1] = root;
    order_.push_back(1);
    active_ = 1;
}

// The pointer leads into the map entry itself, so writes through it change the stored frame. It
// stays good while other frames are added, but not after this frame is erased.
HeadlessShell::Frame *HeadlessShell::frame(int id) {
    auto it = frames_.find(id);
    return it == frames_.end() ? nullptr : &it->second;
}

bool HeadlessShell::mdi() const {
    const int mode = GIF2_get_windowing_mode();
    return mode == kModeMdi || mode == kModeTabbedMdi;
}

bool HeadlessShell::frames_float() const { return mdi(); }

// A new frame is recorded but neither activated nor put into order_; activate_gwindow does both.
// Until then activate_next cannot choose it. A number below 1 or one already in use is refused.
WindowHandle HeadlessShell::create_gwindow_frame(int id, const std::string &title, int x, int y, int width,
                                                 int height) {
    if (id < 1 || frames_.count(id)) return kNoWindow;
    const Frame *active = frame(active_);
    // Outside the MDI modes a frame is maximised in any case; in them it follows the active frame,
    // and with none active it is not maximised.
    const bool maximised = !mdi() || (active && active->maximised);
    Frame f;
    f.frame = new_handle();
    f.drawing = new_handle();
    f.title = title;
    f.maximised = maximised;
    f.placement = {x, y, width, height};
    // With a main area of 800 x 600, a maximised frame asked for at 300 x 200 gets an 800 x 600
    // client area, while its placement still keeps 300 x 200.
    f.client_width = maximised ? main_width_ : width;
    f.client_height = maximised ? main_height_ : height;
    if (f.client_width <= 0 || f.client_height <= 0) return kNoWindow;
    frames_[id] = f;
    return f.drawing;
}

// There are no controls to host in this build.
WindowHandle HeadlessShell::create_activex_window(int, const std::string &, const std::string &, int, int, int,
                                                  int) {
    return kNoWindow;
}

void HeadlessShell::delete_gwindow_frame(int id) {
    if (!frames_.erase(id)) return;
    // The number must leave order_ along with its record, since activate_next looks up the listed
    // numbers with at(), which throws for a missing frame.
    order_.erase(std::remove(order_.begin(), order_.end(), id), order_.end());
    if (active_ == id) activate_next(id);
}

// Walks the activation order from its newest end and skips minimised frames: with order 1, 3, 2
// and frame 2 leaving, frame 3 becomes active. When no frame qualifies, active_ stays 0.
void HeadlessShell::activate_next(int leaving) {
    // Cleared first so that activate_gwindow sees a change and reports the new active window.
    active_ = 0;
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
        if (*it != leaving && !frames_.at(*it).minimised) {
            activate_gwindow(*it);
            // The loop must end here: activate_gwindow has rearranged order_, so the iterator can
            // no longer be used.
            return;
        }
}

int HeadlessShell::activate_gwindow(int id) {
    if (GIF2_get_windowing_mode() == kModeSingleFrame) return 0;
    Frame *f = frame(id);
    if (!f) return 0;
    f->minimised = 0;
    // Taking the number out before appending it keeps it in order_ once only, and adds a frame
    // that was not yet listed.
    order_.erase(std::remove(order_.begin(), order_.end(), id), order_.end());
    order_.push_back(id);
    // The window layer is told only when the active frame changes. active_ is stored before that
    // call, so a nested activation of the same frame would not report it again.
    if (active_ != id) {
        active_ = id;
        GIF2_set_window_active(id);
    }
    return 1;
}

void HeadlessShell::set_gwindow_title(int id, const std::string &title) {
    if (Frame *f = frame(id)) f->title = title;
}

// A value of -1 leaves that part of the placement alone: (50, -1, -1, 300) sets x to 50 and the
// height to 300 and keeps y and the width. The client size does not follow; place_drawing_window
// sets that.
void HeadlessShell::move_gwindow(int id, int x, int y, int width, int height) {
    Frame *f = frame(id);
    if (!f || GIF2_get_windowing_mode() == kModeSingleFrame) return;
    FramePlacement &p = f->placement;
    if (x != -1) p.x = x;
    if (y != -1) p.y = y;
    if (width != -1) p.width = width;
    if (height != -1) p.height = height;
}

// Cascading and tiling change only where frames lie on a screen; there is
// none to arrange them on.
void HeadlessShell::cascade_gwindows(int id) {
    if (mdi()) activate_gwindow(id);
}

void HeadlessShell::tile_gwindows(int, int id) {
    if (mdi()) activate_gwindow(id);
}

// Only the flags change. The placement and the client size keep their values.
int HeadlessShell::maximize_gwindow(int id) {
    Frame *f = frame(id);
    if (!f || !mdi()) return 0;
    f->maximised = 1;
    f->minimised = 0;
    return 1;
}

// The frame keeps its place in order_, but its flag makes activate_next pass over it until it is
// activated, maximised or restored.
int HeadlessShell::minimize_gwindow(int id) {
    Frame *f = frame(id);
    if (!f || !mdi()) return 0;
    f->minimised = 1;
    if (active_ == id) activate_next(id);
    return 1;
}

// Clears both flags, so a frame that was maximised before it was minimised comes back at neither
// state.
int HeadlessShell::restore_gwindow(int id) {
    Frame *f = frame(id);
    if (!f || !mdi()) return 0;
    f->maximised = 0;
    f->minimised = 0;
    return 1;
}

int HeadlessShell::show_gwindow(int id, int show_command) {
    Frame *f = frame(id);
    if (!f || !mdi()) return 0;
    f->visible = show_command != kShowHide;
    return 1;
}

// Each accepted call gives the frame a new drawing handle, even when the flag does not change. The
// old handle then matches no frame in client_size or place_drawing_window, so the caller has to go
// on with the returned one.
WindowHandle HeadlessShell::float_gwindow(int id, int flag) {
    Frame *f = frame(id);
    // Only 1 (float) and 0 (dock) are asked for; any other value floats
    // nothing.
    if (!f || !frames_float() || (flag != 0 && flag != 1)) return kNoWindow;
    f->floating = flag;
    f->drawing = new_handle();
    return f->drawing;
}

WindowHandle HeadlessShell::gwindow_frame(int id) {
    const Frame *f = frame(id);
    return f ? f->frame : kNoWindow;
}

FramePlacement HeadlessShell::frame_placement(int id) {
    const Frame *f = frame(id);
    return f ? f->placement : FramePlacement();
}

std::string HeadlessShell::frame_title(int id) {
    const Frame *f = frame(id);
    return f ? f->title : std::string();
}

// Matches drawing handles only: a frame handle, or that of the message or command window, gives 0
// and a size of 0 x 0.
int HeadlessShell::client_size(WindowHandle window, int *width, int *height) {
    for (const auto &entry : frames_)
        if (entry.second.drawing == window) {
            *width = entry.second.client_width;
            *height = entry.second.client_height;
            return 1;
        }
    *width = *height = 0;
    return 0;
}

// Stores the given size as the client area, whatever the maximised flag says, and also makes a
// hidden frame count as visible. An unknown handle changes nothing.
void HeadlessShell::place_drawing_window(WindowHandle window, int width, int height) {
    for (auto &entry : frames_)
        if (entry.second.drawing == window) {
            entry.second.client_width = width;
            entry.second.client_height = height;
            entry.second.visible = 1;
        }
}

// The mark is written only at the start of a line, so a line built from pieces carries it once: a
// red "bad " followed by "value" that ends the line prints "(E)bad value".
void HeadlessShell::write_piece(const std::string &text, int ends_line, const char *mark) {
    if (!line_open_ && mark) std::fputs(mark, stdout);
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (ends_line) std::fputc('\n', stdout);
    // Flushed at once so that an unfinished line shows too, even when the output is buffered.
    std::fflush(stdout);
    line_open_ = ends_line ? 0 : 1;
}

void HeadlessShell::message_line(const std::string &text, int ends_line, uint32_t colour) {
    const char *mark = colour == kMessageRed ? "(E)" : colour == kMessageBlue ? "(W)" : nullptr;
    write_piece(text, ends_line, mark);
}

void HeadlessShell::message_line_default(const std::string &text, int ends_line) {
    write_piece(text, ends_line, nullptr);
}

void HeadlessShell::error_box(const std::string &text, const std::string &) { vel_printf("(E) %s\n", text.c_str()); }

int HeadlessShell::question_box(const std::string &text, const std::string &title) {
    if (line_open_) write_piece("", 1, nullptr);  // the question stands on a line of its own
    write_piece(title + ": " + text, 1, nullptr);
    return kCannotAsk;
}

// The text is printed before the queue is looked at, so the output shows the box whether or not an
// answer was waiting.
int HeadlessShell::message_box(const std::string &text, const std::string &, unsigned) {
    message_box_as_lines(text.c_str());
    // An answer posted ahead (a script driving the program without a
    // screen, or a test) is the button chosen.
    GwinEvent answer;
    if (gwin_peek_event(0, GwinEventKind::kAnswer, 1, &answer)) return answer.key;
    return kCannotAsk;
}

namespace {

// The answer of a dialog posted ahead, as the headless dialogs take it.
int queued_answer(std::string *text) {
    // Three results: kCannotAsk with nothing queued, 0 for a cancel, 1 for an answer. The caller's
    // text is written only for 1.
    GwinEvent answer;
    if (!gwin_peek_event(0, GwinEventKind::kAnswer, 1, &answer)) return kCannotAsk;
    if (answer.key == 2) return 0;
    *text = answer.text;
    return 1;
}

}  // namespace

int HeadlessShell::prompt_dialog(const std::string &, const std::string &, const std::string &, std::string *answer) {
    return queued_answer(answer);
}

int HeadlessShell::file_dialog(const FileDialogRequest &, std::string *path) {
    const int got = queued_answer(path);
    // Only a missing answer is reported; a cancel returns 0 without a line.
    if (got == kCannotAsk) message_line_out("(E) The text-only mode has no file dialog.", -1);
    return got;
}

int HeadlessShell::folder_dialog(const std::string &, const std::string &, int, const std::string &,
                                 std::string *folder) {
    const int got = queued_answer(folder);
    if (got == kCannotAsk) message_line_out("(E) The text-only mode has no folder dialog.", -1);
    return got;
}

namespace {

// A line of its own, after any line still being built.
void shell_line(const std::string &text) { message_line_out(text.c_str(), -1); }

}  // namespace

int HeadlessShell::load_toolbar(int id, const std::string &file) {
    shell_line("(E) The shell has no toolbars: toolbar " + std::to_string(id) + " from " + file + " is not shown.");
    return 0;
}

void HeadlessShell::remove_toolbar(int id) {
    shell_line("(E) The shell has no toolbars: toolbar " + std::to_string(id) + ".");
}

int HeadlessShell::ribbon_operation(const RibbonRequest &request) {
    shell_line("(E) The shell has no ribbon (operation " + std::to_string(request.operation) + ").");
    return 0;
}

void HeadlessShell::show_splash(const std::string &text) {
    // An empty text prints nothing.
    if (!text.empty()) shell_line("(E) The shell has no splash window: " + text);
}

void HeadlessShell::set_theme(int theme) {
    shell_line("(E) The shell has no themes: theme " + std::to_string(theme) + ".");
}

int HeadlessShell::make_menubar(int, const MenuEntrySet &) {
    vel_printf("(E) The text-only mode has no menu bar.\n");
    return 0;
}

int HeadlessShell::show_popup_menu(const MenuEntrySet &, int, int) {
    vel_printf("(E) Popup menus cannot be shown in the text-only mode.\n");
    return 0;
}

// Returns 1 for a new name and 0 for one already registered; names are compared exactly, including
// case.
int HeadlessShell::register_window_class(const std::string &name) {
    if (std::find(classes_.begin(), classes_.end(), name) != classes_.end()) return 0;
    classes_.push_back(name);
    return 1;
}

// Cursors and fonts draw their handles from the same counter as the windows, so no two of them
// share a value. Nothing is recorded about them.
WindowHandle HeadlessShell::load_cursor(const std::string &, int) { return new_handle(); }

WindowHandle HeadlessShell::create_font(const FontRequest &) { return new_handle(); }

int HeadlessShell::set_timer(WindowHandle window, int timer, int period_ms) {
    const int id = timer_event_id(window, timer);
    if (!id || period_ms < 1) return 0;
    // All window timers share one callback; the id alone tells it which window and timer ticked.
    event_loop_set_timer(id, period_ms, timer_tick);
    return 1;
}

void HeadlessShell::kill_timer(WindowHandle window, int timer) {
    // An id of 0 means the pair is outside the table, so there is no timer to stop.
    if (const int id = timer_event_id(window, timer)) event_loop_kill_timer(id);
}

// Exit handlers and static destructors run and the standard streams are flushed, but the
// destructors of local objects still on the stack do not run.
void HeadlessShell::exit_now() { std::exit(0); }
