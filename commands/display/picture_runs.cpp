// The hidden-line and shading runs behind HIDE and SHADE.
#include "commands/display/picture_runs.h"

#include <cmath>

#include "cmdlang/input/input_levels.h"
#include "graphics/display_state.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/window_mapping.h"
#include "graphics/redraw/redraw.h"
#include "gwin/startup/device_settings.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "model/api/api_services.h"

namespace {

void hide_cursor_unless_held() {
    if (!redraw_state().cursor_held) curoff();
}

// The statistics lines: the count, then the time in hours, minutes and
// seconds (hours and minutes only when there are any).
void print_statistics(const double values[4]) {
    print_message_cont_by_value(16, 42);
    print_integer(static_cast<int>(values[0]));
    print_message_by_value(16, 43);
    const int hours = static_cast<int>(values[1]), minutes = static_cast<int>(values[2]);
    if (hours > 0) {
        print_integer(hours);
        print_message_cont_by_value(16, 44);
    }
    if (minutes > 0 || hours > 0) {
        print_integer(minutes);
        print_message_cont_by_value(16, 45);
    }
    print_real(values[3]);
    print_message_cont_by_value(16, 46);
}

// The steps after the engine: flush, split the time, print when asked.
PictureStatistics finish(const HideShadeOptions &options, int count, double seconds, int error) {
    const int flush = 1;
    display_flush(flush);
    PictureStatistics result;
    result.error = error;
    split_seconds(seconds, result.values);
    // Count, hours and minutes pass through single precision.
    result.values[0] = static_cast<float>(count);
    result.values[1] = static_cast<float>(result.values[1]);
    result.values[2] = static_cast<float>(result.values[2]);
    if (options.statistics && !messages_are_suppressed()) print_statistics(result.values);
    return result;
}

int current_approximation() {
    int n = 0;
    return get_current_approximation(&n);
}

}  // namespace

void split_seconds(double seconds, double values[4]) {
    const long whole = static_cast<long>(std::floor(seconds));
    const long hours = whole / 3600;
    const long minutes = whole / 60 - 60 * hours;
    values[1] = static_cast<double>(hours);
    values[2] = static_cast<double>(minutes);
    values[3] = seconds - 60.0 * static_cast<double>(whole / 60);
}

namespace {

// The picture of the window a hidden-line or shaded drawing replaces: the
// page cleared and decorated as CLEAR does (nothing while only a plot file
// is written).
void clear_picture() {
    const int which = display_state().viewports_on ? 1 : 0;
    refresh_window_page(1, which);
}

struct EngineRun {
    int count = 0, error = 0;
    double seconds = 0;
};

EngineRun hidden_line_draw(const HideShadeOptions &options) {
    hide_cursor_unless_held();
    int pen = options.pen, dash = options.dash, thick = options.thick, app = options.app;
    if (pen < 0) get_current_colour(&pen);
    if (dash < 0) get_current_dash(&dash);
    if (thick < 0) get_current_thickness(&thick);
    else if (thick > 0) --thick;
    if (app < 0) app = current_approximation();
    int pen_word = pack_pen_word(pen, dash, thick);
    const int pen_given = thick > 0 || pen > 0 || dash > 0 ? 1 : 0;
    EngineRun run;
    const int done = run_hidden_line(5, 0, "", pen_given, pen_word, options.alg, options.tiles_x, options.tiles_y, app,
                                     options.pix, &run.count, &run.seconds, &run.error);
    run.error = run.error || !done ? 1 : 0;
    return run;
}

EngineRun shade_draw(const HideShadeOptions &options, int perspective) {
    // The lighting mode: on a device of fewer than 32 colours, or when a
    // light is asked for.
    const int lighting = options.light || !device_settings().colour_table ? 1 : 0;
    const int app = options.app > 0 ? options.app : current_approximation();
    hide_cursor_unless_held();
    EngineRun run;
    const int done = run_shade(5, 0, "", lighting, perspective, options.alg, app, options.pix, &run.count,
                               &run.seconds, &run.error);
    run.error = run.error || !done ? 1 : 0;
    return run;
}

}  // namespace

PictureStatistics hidden_line_run(const HideShadeOptions &options) {
    clear_picture();
    const EngineRun run = hidden_line_draw(options);
    redraw_annotations();
    return finish(options, run.count, run.seconds, run.error);
}

PictureStatistics shade_run(const HideShadeOptions &options, int perspective) {
    clear_picture();
    const EngineRun run = shade_draw(options, perspective);
    redraw_annotations();
    return finish(options, run.count, run.seconds, run.error);
}

void display_mode_picture(int mode) {
    // The default options, as a plain HIDE or SHADE statement has them.
    HideShadeOptions options;
    options.app = current_approximation();
    clear_picture();
    const int perspective = view_state().is_3d;
    if (mode == 2 || mode == 3) shade_draw(options, perspective);
    if (mode == 1 || mode == 3) hidden_line_draw(options);
    redraw_annotations();
    const int flush = 1;
    display_flush(flush);
}
