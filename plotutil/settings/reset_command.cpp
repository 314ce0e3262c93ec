// The groups of RESET and the start values of a run.
#include "plotutil/settings/reset_command.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "kernel/file_layer/file_names.h"
#include "plotutil/command_line.h"
#include "plotutil/device/device_model.h"
#include "plotutil/plot_messages.h"
#include "plotutil/plot_settings.h"
#include "plotutil/plotfile/plot_scan.h"
#include "plotutil/plotfile/plot_transform.h"
#include "plotutil/plotfile/plot_words.h"
#include "plotutil/image_plots/raster_setup.h"
#include "plotutil/settings/colour_table.h"
#include "plotutil/settings/keyword_words.h"
#include "plotutil/settings/pen_switches.h"
#include "plotutil/settings/plot_geometry.h"
#include "plotutil/startup/plot_startup.h"

namespace {

enum Group { kMessageLevel = 1, kForce, kSpeed, kAcceleration, kScale, kViewport, kFont, kOrigin, kMargin, kPause,
             kFile, kColor, kPens };

const KeywordTable &keywords() {
    static const KeywordTable t({"MESSAGE-LEVEL", "FORCE", "SPEED", "ACCELERATION", "SCALE", "VIEWPORT", "FONT",
                                 "ORIGIN", "MARGIN", "PAUSE", "FILE", "COLOR", "PENS"},
                                16);
    return t;
}

void raster_values() {
    PlotSettings &ps = plot_settings();
    ps.inverse = false;
    ps.raster_scale = 4;
    ps.raster_origin = 1;
    ps.raster_gamma = 22;
    for (int &b : ps.raster_balance) b = 100;
    ps.raster_interpolation = 1;
    ps.image_rotation = 0;
    ps.raster_position[0] = ps.raster_position[1] = 0;
    ps.under_colour_removal = 1;
    ps.gcr_level = 2;
    ps.gcr_threshold = 50;
    ps.pixel_size[0] = 0.032f;
    ps.pixel_size[1] = 0.0322f;
    ps.raster_dpi = -999;
    if (ps.driver_family == kFamilyDaro) {
        ps.colour_pattern = 4;
        ps.pixel_size[0] = ps.pixel_size[1] = 0.02f;
    }
}

void reset_group(int group) {
    PlotSettings &ps = plot_settings();
    switch (group) {
    case kMessageLevel: ps.message_level = 0; break;
    case kForce:
    case kSpeed:
    case kAcceleration:
        for (int pen = 1; pen <= kPenCount; ++pen) ps.pen_motion[pen][group - kForce] = 0;
        break;
    case kScale: ps.scale_numerator = ps.scale_denominator = 0; break;
    case kViewport:
        ps.viewport[0] = ps.viewport[2] = 0;
        ps.viewport[1] = ps.viewport[3] = 1;
        break;
    case kFont:
        for (int &f : ps.font_map) f = 0;
        ps.default_font = -99;
        break;
    case kOrigin: ps.origin_flag = 0; break;
    case kMargin: dev_query_margins(ps.margins); break;
    case kPause:
        ps.pause_on = 0;
        for (int &s : ps.pause_steps) s = 0;
        break;
    case kFile:
        nominated_files_reset();
        raster_state_reset();
        plot_words_close();
        plot_transform().units_factor = 1.0;
        plot_geometry().plot_option = kOptionNone;
        ps.scale_numerator = ps.scale_denominator = 0;
        ps.page_size[0] = ps.page_size[1] = 0;
        reset_group(kColor);
        break;
    case kColor:
        for (int pen = 1; pen <= kPenCount; ++pen) ps.pen_colour[pen] = 0;
        colour_table_undefine();
        reset_group(kPens);
        break;
    case kPens:
        for (int pen = 1; pen <= kPenCount; ++pen) {
            ps.pen_map[pen] = ps.pen_colour[pen] = ps.pen_type[pen] = 0;
            ps.pen_width[pen] = 0.1f;
        }
        break;
    default: break;
    }
}

void reset_all() {
    PlotSettings &ps = plot_settings();
    for (int g = kMessageLevel; g <= kPens; ++g) reset_group(g);
    ps.paper_code = "  ";
    ps.paper_size[0] = ps.paper_size[1] = 0;
    ps.copies = 1;
    ps.rotation = ps.rotation_sin = 0;
    ps.rotation_cos = 1;
    plot_transform().rotation = plot_transform().rotation_sin = 0;
    plot_transform().rotation_cos = 1;
    ps.raster_quality = 0;
    ps.spool_options_length = ps.spool_options_length_default;
    ps.raster_dpi = -999;
    ps.page_size[0] = ps.page_size[1] = 0;
    ps.scale_numerator = ps.scale_denominator = 0;
    if (std::strncmp(device_model().maker_code, "HP", 2) == 0) {
        ps.hardware_circles = ps.hardware_arcs = 0;
        ps.chord = 5;
    } else {
        ps.hardware_circles = ps.hardware_arcs = 1;
    }
    PenSwitches &s = pen_switches();
    for (int &m : s.mark_pens) m = 0;
    s.text = s.vectors = s.hatching = s.thickness = true;
    ps.bestfit_note = false;
    ps.bestfit = ps.bestfit_default;
    ps.deferred = ps.deferred_default;
    for (int pen = 1; pen <= kPenCount; ++pen) {
        nominated_files().pen_used[pen] = false;
        s.pen_enabled[pen] = true;
    }
    ps.rounding = true;
    ps.no_reversal = true;
    ps.elastic_fixed = 1;
    colour_table_undefine();
}

FILE *open_existing(const std::string &name) {
    return std::fopen(velko::layer_search_path(name).c_str(), "r");
}

// The login file and the command file of the command line start again,
// but not from inside themselves: a file that is still open is the one
// being read (or waits beneath a DO level) and is left to go on.
void restart_start_files() {
    PlotSettings &ps = plot_settings();
    CommandInput &in = command_input();
    if (ps.login_file_name.empty() || in.login_file || in.do_files[0]) return;
    in.login_file = open_existing(plot_add_extension(ps.login_file_name, "CMD"));
    const std::string argument = command_file_argument();
    if (argument.empty()) return;
    const std::string name = plot_add_extension(argument, "CMD");
    in.do_files[0] = open_existing(name);
    if (!in.do_files[0]) plot_print(" Unable to open file %s \n", name.c_str());
}

}  // namespace

void plot_start_values() {
    raster_values();
    reset_all();
}

void reset_command() {
    raster_values();
    const LineWord first = line_word();
    const std::string word = upper_word(first.text);
    if (first.empty() || word == "ALL") {
        reset_all();
        if (word == "ALL")
            plot_settings().login_file_name.clear();
        else
            restart_start_files();
        return;
    }
    for (LineWord w = first; !w.empty(); w = line_word()) {
        const std::string k = upper_word(w.text);
        const int group = keywords().find(k);
        if (!keyword_found(group, k)) return;
        reset_group(group);
        raster_values();
    }
}
