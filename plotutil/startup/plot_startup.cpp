// plot_system_start, plot_run_start and plot_shutdown; DO and HELP.
#include "plotutil/startup/plot_startup.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kernel/file_layer/file_locations.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "plotutil/command_line.h"
#include "plotutil/console.h"
#include "plotutil/device/dcf_reader.h"
#include "plotutil/device/device_model.h"
#include "plotutil/device/device_ops.h"
#include "plotutil/device/plot_output.h"
#include "plotutil/drivers/daro/daro_driver.h"
#include "plotutil/drivers/duz/duz_driver.h"
#include "plotutil/drivers/hpgl/hpgl_driver.h"
#include "plotutil/drivers/hpgl2/hpb_driver.h"
#include "plotutil/drivers/plot_services.h"
#include "plotutil/plot_hooks.h"
#include "plotutil/drawing/draw_state.h"
#include "plotutil/drawing/line_render.h"
#include "plotutil/drawing/plot_command.h"
#include "plotutil/drawing/stroke_fonts.h"
#include "plotutil/plot_messages.h"
#include "plotutil/plot_settings.h"
#include "plotutil/image_plots/raster_setup.h"
#include "plotutil/startup/common_settings.h"
#include "plotutil/startup/console_messages.h"
#include "plotutil/startup/program_options.h"
#include "plotutil/startup/terminal.h"
#include "plotutil/plotfile/plot_scan.h"
#include "plotutil/settings/colour_table.h"
#include "plotutil/settings/directory_commands.h"
#include "plotutil/settings/pen_switches.h"
#include "plotutil/settings/reset_command.h"
#include "plotutil/settings/set_command.h"
#include "plotutil/settings/show_command.h"

namespace {

const char kPaperCodeText[] = "A0A1A2A3A4A5A6A7A B C D E B0B1B2B3B4B5B6B7B8B9S1S2S3S4S5S6S7UP";
const char *const kColourNames[] = {"BLACK", "RED", "BLUE", "GREEN", "YELLOW", "ORANGE", "BROWN", "CYAN", "MAGENTA",
                                    "VIOLET", "CARMINE", "CRIMSON-LAKE", "BURNT-SIENNA", "PAYNES-GREY", "COBALT-BLUE",
                                    "HOOKERS-GREEN", "RAW-SIENNA", "PURPLE-LAKE", "SEPIA", "EMERALD-GREEN",
                                    "INDIAN-RED", "PRUSSIAN-BLUE", "VANDYKE-BROWN", "SAP-GREEN", "BRICK-RED", "NEUTRAL"};
const char *const kPenTypes[] = {"BIRO", "BALL", "INK", "FELT", "NYLON"};

// A setting through the common library's lookup, without its blank.
std::string setting(const char *name) {
    char value[kSettingValueMax + 2];
    int length = 0;
    setting_text(name, value, sizeof value, &length);
    std::string v(value, size_t(length));
    const size_t e = v.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : v.substr(0, e + 1);
}

// The lines the kernel's own code prints reach the utility's console.
void kernel_lines_to_console(const std::string &line) { con_println(line.c_str()); }

FILE *open_existing(const std::string &name) {
    const std::string path = velko::layer_search_path(name);
    return std::fopen(path.c_str(), "r");
}

void initial_values() {
    PlotSettings &ps = plot_settings();
    ps.continuous = false;
    ps.turret_count = 0;
    ps.first_turret = 1;
    ps.rounding = true;
    ps.no_reversal = true;
    ps.output_redirected = false;
    for (int k = 0; k < kPaperCodes; ++k) ps.paper_codes[k] = std::string(kPaperCodeText + 2 * k, 2);
    ps.colour_names.assign(std::begin(kColourNames), std::end(kColourNames));
    ps.pen_type_names.assign(std::begin(kPenTypes), std::end(kPenTypes));
    for (int k = 0; k <= kPenCount; ++k) ps.pen_plot_colour[k] = k;
    ps.paper_type.clear();
    ps.paper_code.clear();
    for (float &v : ps.paper_size) v = 0;
    for (float &m : ps.margins) m = 1.0f;
    ps.default_font = -99;
}

void dev_finish_slot() { dev_finish(); }
void dev_close_slot(int forget) { dev_close(forget); }

}  // namespace

std::string plot_add_extension(const std::string &name, const char *extension) {
    const size_t slash = name.find_last_of('/');
    if (name.find('.', slash == std::string::npos ? 0 : slash + 1) != std::string::npos) return name;
    std::string ext = extension;
    for (char &c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name + "." + ext;
}

std::string command_file_argument() {
    std::string last;
    const std::vector<std::string> &args = con_args();
    for (size_t i = 1; i < args.size(); ++i)
        if (!args[i].empty() && args[i][0] != '-') last = args[i].substr(0, 80);
    return last;
}

int plot_system_start(const char *maker, int maker_length) {
    PlotSettings &ps = plot_settings();
    device_model_reset();
    device_state_reset();
    plot_file_params_init();
    int status = 0;
    driver_banner_reset(ps.driver_family, &status);
    initial_values();
    tty_set_mode(0);
    int layer = 12345;  // names keep their case
    mf_init_locations(&layer);
    if (layer != 0) {
        plot_print(" Cannot open the file IO, Error code %d \n", layer);
        return layer;
    }
    std::string help = setting("vantohelp").substr(0, 48);
    if (!help.empty() && help.back() != '/') help += '/';
    ps.help_directory = help;
    ps.login_file_name = setting("vantologin");
    int catalogue = 0;
    utility_message_file(1, &catalogue);

    char value[81] = {};
    int found = 0;
    opt_get("PLOTTER ", value, sizeof value, &found);
    std::string model = found > 0 ? std::string(value) : setting("PLOTTER");
    model = model.substr(0, 8);
    for (char &c : model) c = char(std::toupper(static_cast<unsigned char>(c)));
    ps.model_name = model;

    char version = ' ';
    dcf_read(model.c_str(), int(model.size()), &version, maker, maker_length, &status);
    if (status < 0) return status;
    ps.output_mode_default = ps.output_mode;
    if (ps.output_mode == 1) {
        int open_status = 0;
        plot_output_open(&open_status);
        if (open_status != 0) ps.output_mode = 0;
    }
    device_model_setup(ps.device_model.c_str(), ps.device_model_length > 0 ? int(ps.device_model.size()) : 0, &version,
                       ps.output_mode, &status);
    if (status != 0) {
        plot_print("PLTINT Initialisation error %d \n", status);
        return status;
    }
    colour_tables_reset();
    plot_start_values();
    plot_run_start(&status);
    return status;
}

void plot_run_start(int *status) {
    PlotSettings &ps = plot_settings();
    *status = 0;
    dev_query_origin_mode();
    const int fonts = dev_query_hardware_fonts();
    const int hardware_text = fonts >= 0 ? dev_query_hardware_text() : 0;
    if (fonts < 0) ps.default_font = -1;
    float limits[4];
    dev_query_limits(&limits[0], &limits[1], &limits[2], &limits[3]);
    dev_query_paper_invert();
    float width = 0;
    dev_query_pens(&width);
    for (int pen = 1; pen <= kPenCount; ++pen)
        if (device_model().pen_width[pen] == 0) device_model().pen_width[pen] = width;
    dev_query_output_form();
    dev_query_hardware_dashes();
    dev_query_fill();
    // Slot 1 starts with the program's own stroke font; without it text
    // needs the device's.
    font_slots_reset();
    draw_state_reset();
    if (!hardware_text && font_slot_name(1).empty()) {
        plot_print(" TEXT not available : No font file found and \n no hardware TEXT available. \n");
        *status = -1;
        dev_finish();
        return;
    }
    command_input_reset();
    CommandInput &in = command_input();
    if (!ps.login_file_name.empty()) in.login_file = open_existing(plot_add_extension(ps.login_file_name, "CMD"));
    const std::string argument = command_file_argument();
    if (!argument.empty()) {
        const std::string name = plot_add_extension(argument, "CMD");
        in.do_files[0] = open_existing(name);
        if (!in.do_files[0]) plot_print(" Unable to open file %s \n", name.c_str());
    }
}

void plot_shutdown() {
    command_input_reset();
    const PlotSettings &ps = plot_settings();
    if (ps.output_mode == 1 || plot_output_stream() > 0) plot_output_close();
    plot_output_reset();
    plot_stub_noop3();
    int status = 0;
    utility_message_file(0, &status);
    std::fflush(stdout);
    tty_newline();
    // Back to the folder the run started in; a failure is not reported.
    const int home = 0;
    mf_chdir("", home, &status);
}

void do_command() {
    CommandInput &in = command_input();
    if (in.do_depth >= kDoLevels) {
        plot_print(" Maximum number of nested do loops is 10. /DO/ command ignored .\n");
        return;
    }
    char word[kCommandLineLength + 1];
    int length = 0;
    char delimiter = 0;
    next_token(word, &length, &delimiter);
    if (length == 0) return;
    const std::string name = plot_add_extension(std::string(word, size_t(length)), "CMD").substr(0, 47);
    FILE *file = open_existing(name);
    if (!file) {
        plot_print(" Unable to open file %s \n", name.c_str());
        return;
    }
    in.do_depth += 1;
    in.do_files[in.do_depth] = file;
}

void help_command(const char *topic) {
    const PlotSettings &ps = plot_settings();
    std::string folder = ps.help_directory.substr(0, ps.help_directory.find(' '));
    const std::string name = (folder + topic + ".hlp").substr(0, 128);
    FILE *file = open_existing(name);
    if (!file) {
        plot_print(" Unable to open file %s \n", topic);
        return;
    }
    char line[kCommandLineLength + 2];
    int shown = 0;
    while (std::fgets(line, sizeof line, file)) {
        std::string text(line);
        const bool whole = !text.empty() && text.back() == '\n';
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (!whole && !std::feof(file)) {  // a line longer than a record: the rest is dropped
            int c;
            while ((c = std::fgetc(file)) != EOF && c != '\n') {
            }
        }
        plot_print("%s\n", text.c_str());
        if (++shown % 23 != 0) continue;
        plot_print("Type C to continue , A to abort , R to restart:");
        char answer[kCommandLineLength + 2] = {};
        if (!con_read_line(answer, sizeof answer)) break;  // the end of input stops the paging
        const char first = char(std::toupper(static_cast<unsigned char>(answer[0])));
        if (first == 'A') break;
        if (first == 'R') std::rewind(file);
    }
    std::fclose(file);
}

void plot_system_install() {
    set_output_sink(kernel_lines_to_console);
    duz_driver_install();
    raster_setup_install();
    daro_driver_install();
    hpgl_driver_install();
    hpgl2_driver_install();
    PlotSystemHooks &hooks = plot_system_hooks();
    hooks.plot_system_start = plot_system_start;
    hooks.plot_shutdown = plot_shutdown;
    hooks.do_command = do_command;
    hooks.help_command = help_command;
    hooks.dev_finish = dev_finish_slot;
    hooks.dev_close = dev_close_slot;
    hooks.set_command = set_command;
    hooks.show_command = show_command;
    hooks.reset_command = reset_command;
    hooks.file_command = cmd_file_nominate;
    hooks.plot_command = cmd_plot;
    hooks.font_command = cmd_font;
    hooks.mark_command = cmd_mark;
    hooks.enable_command = [] { cmd_enable(1); };
    hooks.disable_command = [] { cmd_enable(0); };
    hooks.page_command = [] { cmd_page(1); };
    hooks.move_command = [] { cmd_page(0); };
    hooks.feed_command = cmd_feed;
    hooks.overlay_command = cmd_overlay;
    hooks.colour_command = [] { cmd_colour(0); };
    hooks.tile_command = [] { cmd_tile(0); };
    hooks.directory_command = cmd_directory;
    hooks.path_command = cmd_path;
    device_data_hooks().colour = colour_table_get;
    device_data_hooks().dash_lengths = plot_dash_lengths;
}
