// The sections of SHOW, each with its exact texts.
#include "plotutil/settings/show_command.h"

#include <cmath>
#include <cstring>
#include <string>

#include "kernel/geometry/constants.h"
#include "plotutil/device/device_model.h"
#include "plotutil/device/device_ops.h"
#include "plotutil/plot_messages.h"
#include "plotutil/plot_settings.h"
#include "plotutil/plotfile/plot_scan.h"
#include "plotutil/plotfile/plot_transform.h"
#include "plotutil/settings/colour_table.h"
#include "plotutil/settings/keyword_words.h"
#include "plotutil/settings/pen_switches.h"
#include "plotutil/settings/plot_geometry.h"
#include "plotutil/text_temps.h"

namespace {

enum Key {
    kMessageLevel = 1, kSize, kPaper, kPlotter, kScale, kFiles, kTables, kPens, kFonts, kFragments, kPause, kBestfit,
    kRounding, kOptions, kElastic, kColours, kTiles, kResolution, kRotation, kArc, kChord, kDeferred, kAll
};

const KeywordTable &keywords() {
    static const KeywordTable t({"MESSAGE-LEVEL", "SIZE", "PAPER", "PLOTTER", "SCALE", "FILES", "TABLES", "PENS",
                                 "FONTS", "FRAGMENTS", "PAUSE", "BESTFIT", "ROUNDING", "OPTIONS", "ELASTIC", "COLOURS",
                                 "TILES", "RESOLUTION", "ROTATION", "ARC", "CHORD", "DEFERRED", "ALL"},
                                16);
    return t;
}

std::string before_comma(const std::string &s) { return s.substr(0, s.find(',')); }

bool files_nominated() { return nominated_files().count > 0; }

// The largest scale at which the nominated drawings fit the usable paper;
// the turn of a best fit is reported, the transform stays as it was.
double max_scale(bool *turned) {
    const NominatedFiles &nf = nominated_files();
    const PlotTransform kept = plot_transform();
    plot_transform().rotation_sin = plot_settings().rotation_sin;
    plot_transform().rotation_cos = plot_settings().rotation_cos;
    plot_settings().bestfit_note = false;
    double w = 0, h = 0, avail_w = 0, avail_h = 0, box[4], scale = 0;
    if (!box_is_empty(nf.box)) {
        w = nf.box[2] - nf.box[0];
        h = nf.box[3] - nf.box[1];
    }
    plot_fit_scale(w, h, &avail_w, &avail_h, box, &scale);
    plot_transform() = kept;
    *turned = plot_settings().bestfit_note;
    plot_settings().bestfit_note = false;
    return scale;
}

void show_max_scale(int digits) {
    bool turned = false;
    const double f = max_scale(&turned);
    const char *note = digits == 2 ? (turned ? " - using bestfit" : "                ") : "";
    if (digits == 2) {
        if (f > 1)
            plot_print(" MAX SCALE factor = %.2f %s %s \n", f, " : 1 (expansion)", note);
        else if (f == 1)
            plot_print(" MAX SCALE factor = %.2f %s %s \n", f, " : 1            ", note);
        else
            plot_print(" MAX SCALE factor = 1:%.2f %s %s \n", 1 / f, " (reduction)    ", note);
        return;
    }
    const char *text = turned ? " - using bestfit" : "                ";
    if (f > 1)
        plot_print(" MAX SCALE factor = %.3f : 1 (expansion) %s \n", f, text);
    else if (f == 1)
        plot_print(" MAX SCALE factor = %.3f %s \n", f, text);
    else
        plot_print(" MAX SCALE factor = 1:%.3f (reduction) %s \n", 1 / f, text);
}

void show_size() {
    const PlotSettings &ps = plot_settings();
    const NominatedFiles &nf = nominated_files();
    if (files_nominated()) {
        const double w = box_is_empty(nf.box) ? 0 : nf.box[2] - nf.box[0];
        const double h = box_is_empty(nf.box) ? 0 : nf.box[3] - nf.box[1];
        plot_print("\n Plot FILE sizes ... \n");
        plot_print(" Max. object size = %.2f by %.2f Cm. \n", nf.max_object[0], nf.max_object[1]);
        plot_print(" Box size = %.2f by %.2f Cm. \n", w, h);
    }
    if (paper_code_set()) {
        const float *p = ps.paper_size;
        plot_print(" Paper SIZE = %s (%s) \n Dimensions = %.2f %.2f cms. \n", ps.paper_code.c_str(),
                   ps.paper_format == 2 ? "PORTRAIT" : "LANDSCAPE", double(p[0]), double(p[1]));
        plot_print(" Drawing area offsets (from corners) ... \n BL = %.2g %.2g , TR = %.2g %.2g cms \n", double(p[2]),
                   double(p[3]), double(p[4]), double(p[5]));
        plot_print(" MARGIN Size (Cm.):  Left %2.f, Bottom %.2f, Right %.2f, Top %.2f \n", double(ps.margins[0]),
                   double(ps.margins[1]), double(ps.margins[2]), double(ps.margins[3]));
        if ((ps.scale_numerator == 0 || ps.scale_denominator == 0) && files_nominated()) show_max_scale(2);
    } else {
        plot_print(" No paper SIZE defined. \n");
    }
    plot_print("  User defined paper sizes :\n");
    for (int k = 0; k < kUserPaperSizes; ++k) {
        const float *u = ps.user_paper_sizes[k];
        if (u[0] == 0) continue;
        plot_print(" Paper S%d  %.2f %.2f %.2f %.2f %.2f %.2f \n", k + 1, double(u[0]), double(u[1]), double(u[2]),
                   double(u[3]), double(u[4]), double(u[5]));
    }
    float largest[2], gap, step;
    dev_query_limits(&largest[0], &largest[1], &gap, &step);
    plot_print(" Plotter dimensions : %.2f by %.2f cm.\n", double(largest[0]), double(largest[1]));
}

void show_scale() {
    const PlotSettings &ps = plot_settings();
    if (ps.scale_numerator != 0 && ps.scale_denominator != 0) {
        const double f = double(ps.scale_numerator) / ps.scale_denominator;
        if (f > 1)
            plot_print(" SCALE factor = %.3f %s \n", f, " : 1 (expansion)");
        else if (f == 1)
            plot_print(" SCALE factor = %.3f %s \n", f, " : 1            ");
        else
            plot_print(" SCALE factor = 1:%.3f %s \n", 1 / f, " (reduction)    ");
        return;
    }
    plot_print(" SCALE is undefined (Default = Maximum) \n");
    if (!paper_code_set())
        plot_print(" NO scale or paper given \n");
    else if (!files_nominated())
        plot_print(" No files have been nominated \n");
    else
        show_max_scale(3);
}

void show_files() {
    const NominatedFiles &nf = nominated_files();
    if (nf.count == 0) {
        plot_print(" No files currently nominated. \n");
        return;
    }
    plot_print("\n Current files ... \n");
    for (int k = 0; k < nf.count; ++k) plot_print(" %s \n", before_comma(nf.names[k]).c_str());
    plot_print(" Total number of files : %ld \n", long(nf.count));
}

void show_names(const char *heading, const std::vector<std::string> &names) {
    plot_print(heading, long(names.size()));
    std::string line;
    for (size_t i = 0; i < names.size(); ++i) {
        line += "    " + names[i] + " ";
        if (i % 4 == 3) {
            plot_print("%s\n", line.c_str());
            line.clear();
        }
    }
    if (!line.empty()) plot_print("%s\n", line.c_str());
}

std::string name_at(const std::vector<std::string> &names, int index) {
    return index >= 1 && size_t(index) <= names.size() ? names[size_t(index - 1)] : std::string();
}

void show_pens() {
    const PlotSettings &ps = plot_settings();
    plot_print(" Pen Colour            Col-Plot          Type                    Width (mm)  F  S  A \n");
    plot_print(" --- -----------       --------          ---------------         ----------  --------\n");
    const int n = std::min(std::max(device_model().npens, 1), kPenCount);
    for (int pen = 1; pen <= n; ++pen) {
        const bool used = nominated_files().pen_used[pen];
        const int type = ps.pen_type[pen] & 0xff;
        if (!used && type == 0) continue;
        const std::string colour = ps.pen_colour[pen] == 0 ? "<Default>       " : padded_field(name_at(ps.colour_names, ps.pen_colour[pen]), 16);
        const std::string type_name = padded_field(name_at(ps.pen_type_names, type), 16);
        const char *note = !used ? "<not used>      " : (!pen_switches().pen_enabled[pen] ? "<Disabled>      " : "                ");
        plot_print(" %2ld  %s  %4ld              %s        %8.3f  %3ld%3ld%3ld %s \n", long(pen), colour.c_str(),
                   long(ps.pen_plot_colour[pen]), type_name.c_str(), double(ps.pen_width[pen]),
                   long(ps.pen_motion[pen][0]), long(ps.pen_motion[pen][1]), long(ps.pen_motion[pen][2]), note);
    }
}

void show_fonts() {
    const PlotSettings &ps = plot_settings();
    if (ps.default_font == -99)
        plot_print(" Default font undefined.\n");
    else if (ps.default_font < 0)
        plot_print("  Default font : Software font %ld \n", long(-ps.default_font));
    else
        plot_print("  Default font : Hardware font %ld \n", long(ps.default_font));
    const int max = device_model().hardware_font_max;
    if (max < 0)
        plot_print(" No hardware fonts available. \n");
    else if (max == 0)
        plot_print(" Hardware font 0 available. \n");
    else
        plot_print(" Hardware fonts 0 to %ld available.\n", long(max));
    for (int f = 1; f <= 15; ++f) {
        const int m = ps.font_map[f];
        if (m == 0) continue;
        plot_print(" Font  %ld is now Font %ld - %s \n", long(f), long(m), m < 0 ? "Software font undefined" : "Hardware font");
    }
}

std::string comma_list(const bool *flags) {
    std::string list;
    for (int pen = 1; pen <= kPenCount; ++pen)
        if (flags[pen]) list += (list.empty() ? "" : ",") + std::to_string(pen);
    return list + ".";
}

void show_fragments() {
    const PenSwitches &s = pen_switches();
    plot_print(" FRAGMENTS Used  Enabled/disabled \n");
    for (int f = 0; f <= kMaxFragment; ++f)
        if (fragment_present(f) || fragment_disabled(f))
            plot_print("            %3ld  %s \n", long(f), fragment_disabled(f) ? "<Disabled>      " : "<Enabled>       ");
    bool disabled[kPenCount + 1] = {};
    bool any = false;
    for (int pen = 1; pen <= kPenCount; ++pen) any |= (disabled[pen] = !s.pen_enabled[pen]);
    if (any) plot_print(" Disabled pens : %s \n", comma_list(disabled).c_str());
    if (!s.vectors) plot_print(" Vectors    DISABLED\n");
    if (!s.text) plot_print(" Text       DISABLED\n");
    if (!s.hatching) plot_print(" Hatching   DISABLED\n");
    if (!s.thickness) plot_print(" Thickness  DISABLED\n");
}

void show_output_channel() {
    const PlotSettings &ps = plot_settings();
    std::string line;
    if (ps.output_mode == 1)
        line = " Output is online to device : " + ps.output_destination;
    else if (ps.output_mode == 2)
        line = " Output is spooled to spooler : " + ps.output_destination;
    else if (!before_comma(ps.output_file_name).empty())
        line = " Output is to file : " + before_comma(ps.output_file_name);
    else
        line = std::string(" No filename given for output                   ").substr(0, 48);
    plot_print(" %s \n", line.c_str());
}

// One section; false when the command ends after it (PLOTTER).
bool section(int key) {
    const PlotSettings &ps = plot_settings();
    switch (key) {
    case kMessageLevel: plot_print(" Message level=%ld \n", long(ps.message_level)); break;
    case kSize: show_size(); break;
    case kPaper:
        if (ps.paper_type.empty())
            plot_print(" No paper type specified. \n");
        else
            plot_print(" Paper type = %s \n", ps.paper_type.c_str());
        break;
    case kPlotter: return false;
    case kScale: show_scale(); break;
    case kFiles: show_files(); break;
    case kTables:
        show_names(" Colour table %ld entries. \n", ps.colour_names);
        show_names(" Pen type table %ld entries. \n", ps.pen_type_names);
        break;
    case kPens: show_pens(); break;
    case kFonts: show_fonts(); break;
    case kFragments: show_fragments(); break;
    case kPause:
        if (ps.output_mode != 1) break;
        if (ps.pause_on)
            plot_print(" Pausing on pens : %s \n", comma_list(ps.pause_pens).c_str());
        else
            plot_print(" Pausing is switched OFF \n");
        break;
    case kBestfit: plot_print(" Bestfit is %s \n", ps.bestfit ? "ON " : "OFF"); break;
    case kRounding: plot_print(" Rounding is %s \n", ps.rounding ? "ON " : "OFF"); break;
    case kOptions:
        if (ps.output_mode == 2) plot_print(" Spool options : %s \n", ps.spool_options.c_str());
        break;
    case kElastic:
        if (device_state().elastic_capable) plot_print(" Elastic plot is %s \n", ps.elastic ? "ON " : "OFF");
        break;
    case kColours: cmd_colour(1); break;
    case kTiles: cmd_tile(1); break;
    case kResolution: plot_print(" Raster DPI is %.2f \n", double(ps.raster_dpi)); break;
    case kRotation: plot_print(" Rotation angle is %.1f \n", ps.rotation * kDegreesPerRadian); break;
    case kArc: plot_print(ps.hardware_arcs == 0 ? " Circles/arcs are software \n" : " Circles/arcs are firmware \n"); break;
    case kChord: plot_print(" The value of the chord is %.1f \n", ps.chord); break;
    case kDeferred: plot_print(ps.deferred ? " The deffered mode is on\n" : " The deffered mode is off\n"); break;
    case kAll:
        show_output_channel();
        for (int k : {kMessageLevel, kSize, kPaper, kPlotter, kScale, kFiles, kTables, kPens, kFonts, kFragments, kPause,
                      kBestfit, kRounding, kOptions, kElastic})
            if (k != kPlotter) section(k);
        break;
    default: break;
    }
    return true;
}

After handle(const LineWord &keyword) {
    const std::string word = upper_word(keyword.text);
    const int key = keywords().find(word);
    if (!keyword_found(key, word)) return After::kEnds;
    return section(key) ? After::kNext : After::kEnds;
}

}  // namespace

void show_command() { keyword_command("    Show >", handle); }
