// TOOLBAR, RIBBON, SPLASH, THEME, HOOK, XEVENT, SHAPE, WINFONT, GIN and
// DYNAINPUT: records, checks and statement ends.
#include "commands/panel/window_decorations.h"

#include "commands/panel/panel_params.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/projection/window_mapping.h"
#include "gwin/input/event_store.h"
#include "gwin/panels/control_ops.h"
#include "gwin/input/poll_wait.h"
#include "gwin/input/input_services.h"
#include "gwin/public/velko_gwin.h"
#include "gwin/window_table.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"

namespace {

constexpr size_t kTextMax = 132, kAddMax = 511;

}  // namespace

ToolbarParams &toolbar_params() {
    static ToolbarParams p;
    return p;
}

RibbonParams &ribbon_params() {
    static RibbonParams p;
    return p;
}

WinFontParams &winfont_params() {
    static WinFontParams p;
    return p;
}

DynamicInputParams &dynainput_params() {
    static DynamicInputParams p;
    return p;
}

void toolbar_params_reset(void) { toolbar_params() = ToolbarParams(); }

void toolbar_params_apply(void) {
    const ToolbarParams &p = toolbar_params();
    if (p.state == -1) {
        panel_error_line("Toolbar command syntax incorrect");
    } else if (p.state == 0) {
        if (p.id == -1) panel_error_line("Toolbar id not supplied");
        else gwin_shell().remove_toolbar(p.id);
    } else if (p.file.empty()) {
        panel_error_line("Toolbar kiro file not supplied");
    } else {
        gwin_shell().load_toolbar(p.id, p.file);
    }
}

void ribbon_params_reset(void) { ribbon_params() = RibbonParams(); }

void ribbon_params_set_operation(int operation) { ribbon_params().request.operation = operation; }

int ribbon_params_set_gallery_text(int operation, const char *text) {
    RibbonParams &p = ribbon_params();
    if (!p.gallery) return panel_refuse("Bad command parameters");
    p.request.operation = operation;
    if (operation == 2) {
        p.request.add = std::string(text).substr(0, kAddMax);
        p.add_given = 1;
    } else {
        p.request.title = std::string(text).substr(0, kTextMax);
    }
    return 1;
}

int ribbon_params_set_delete(int index) {
    RibbonParams &p = ribbon_params();
    if (!p.gallery) return panel_refuse("Bad command parameters");
    p.request.operation = 6;
    p.request.remove_index = index;
    return 1;
}

int ribbon_params_set_action(const char *text) {
    RibbonParams &p = ribbon_params();
    if (!p.gallery || !p.add_given) return panel_refuse("Bad command parameters");
    p.request.action = std::string(text).substr(0, kTextMax - 1);
    return 1;
}

int ribbon_params_set_position(int value) {
    if (value < 1) return panel_refuse("Bad position value");
    ribbon_params().request.position = value - 1;
    return 1;
}

void ribbon_params_set_window_state(int maximize) {
    RibbonRequest &r = ribbon_params().request;
    r.operation = 7;
    r.maximize = maximize;
    gwin_shell().ribbon_operation(r);
}

void ribbon_params_apply(void) {
    RibbonRequest r = ribbon_params().request;
    if (r.operation == 7) return;  // done when the word was read
    if (r.operation == 0) {
        if (r.file.empty()) {
            panel_error_line("Bad command parameters");
            return;
        }
        r.file = panel_full_name(r.file);
    }
    gwin_shell().ribbon_operation(r);
}

void splash_apply(const char *text) { gwin_shell().show_splash(std::string(text).substr(0, kTextMax - 1)); }

void theme_apply(int theme) { GUI_set_theme(theme); }

void hook_apply(int sense, const char *command) {
    GIF_initializeHook(sense, std::string(command).substr(0, kTextMax - 1).c_str());
}

void xevent_apply(void) { report_dummy_command("XEVENT", ""); }

void xevent_set(int value) {
    if (check_range_message(value, 0, 1024)) xevent_apply();
}

void shape_set_cursor(int value) {
    if (!check_range_message(value, -1, 155)) return;
    const int code = 1;
    GUI_set_poll_cursor(value, code);
}

void winfont_params_reset(void) { winfont_params() = WinFontParams(); }

void winfont_params_apply(void) {
    const WinFontParams &p = winfont_params();
    if (!p.given) {
        int width = 0, height = 0;
        GIF2_choose_font(&width, &height, 1);
        return;
    }
    if (GIF2_create_font(p.face.c_str(), p.height, p.bold, p.italic, p.underline) != 0)
        panel_error_line("Font not found or wrong parameters");
}

void gin_apply(const double point[3], int pick) {
    // The start point's pixel under the current view becomes the last
    // cursor request, from which the next graphic input draws its rubber
    // band; with pick it is also where a click that times out lands.
    double v[3], x, y;
    world_to_view(point, v);
    view_xy(v, &x, &y);
    const ViewParameters &view = view_parameters();
    if (x < view.xmin || x > view.xmax || y < view.ymin || y > view.ymax) {
        panel_error_line("The start point of graphic input lies outside the window");
        set_iferr(3);
        return;
    }
    int px = 0, py = 0;
    window_to_pixel(x, y, &px, &py);
    store_cursor_request(&px, &py);
    if (!pick) return;
    PointerEventRecord &r = pointer_event_record();
    get_cursor_request(&r.anchor_x, &r.anchor_y);
}

void dynainput_params_reset(void) { dynainput_params() = DynamicInputParams(); }

void dynainput_params_set_colour(int *field, const double percent[3]) {
    for (int k = 0; k < 3; ++k) field[k] = int(percent[k] * 2.55);
}

void dynainput_params_apply(void) {
    const DynamicInputParams &p = dynainput_params();
    GIF2_set_dynainput_fields(p.mode);
    if ((p.mode == 1 || p.mode == 2) && p.width1 == 0) {
        panel_error_line("Bad width for first edit control in dynamic input");
        return;
    }
    GIF2_set_dynainput_width1(p.width1);
    if (p.mode == 2 && p.width2 == 0) {
        panel_error_line("Bad width for second edit control in dynamic input");
        return;
    }
    GIF2_set_dynainput_width2(p.width2);
    GIF2_set_dynainput_background(p.background[0], p.background[1], p.background[2]);
    GIF2_set_dynainput_text_colour(p.text[0], p.text[1], p.text[2]);
    GIF2_set_dynainput_hook_value(p.key);
}
