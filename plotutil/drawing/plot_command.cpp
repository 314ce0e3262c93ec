// The PLOT command (plotutil/drawing/plot_command.h).
#include "plotutil/drawing/plot_command.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "kernel/file_layer/file_names.h"
#include "plotutil/command_line.h"
#include "plotutil/console.h"
#include "plotutil/device/device_model.h"
#include "plotutil/device/device_ops.h"
#include "plotutil/device/plot_output.h"
#include "plotutil/drawing/draw_state.h"
#include "plotutil/drawing/plot_draw.h"
#include "plotutil/drawing/plot_frames.h"
#include "plotutil/plot_messages.h"
#include "plotutil/plot_settings.h"
#include "plotutil/plotfile/plot_scan.h"
#include "plotutil/plotfile/plot_transform.h"
#include "plotutil/plotfile/plot_words.h"
#include "plotutil/image_plots/raster_setup.h"
#include "plotutil/settings/pen_loading.h"
#include "plotutil/settings/pen_switches.h"
#include "plotutil/settings/plot_geometry.h"
#include "plotutil/settings/plotter_query.h"
#include "plotutil/settings/plotter_setup.h"
#include "plotutil/startup/console_messages.h"

namespace {

// Runs one plot from the checks on its input to the closing of its output. cmd_plot opens the
// output, begins the page and places the drawing; it then either sends an image through
// raster_plot_steps or gives the pens turret positions and has draw_files read the nominated files
// again for each pen pass of each panel. The pen map and the turret table steer those passes and
// plot_select_pen, so both must be filled before drawing starts. Once the page has begun the ways
// out lead through end_steps, except when the user refuses a plot going to a file, which is closed
// and deleted instead.
int positions() {
    const int n = plot_settings().turret_count;
    return n > 0 && n <= kTurretPositions ? n : kTurretPositions;
}

// Each drawn pen gets a turret position of its own, masked positions
// skipped; a pen that finds none gets the first turret.
void default_pen_positions() {
    PlotSettings &ps = plot_settings();
    TurretLoad &t = turret_load();
    const int n = positions();
    int counter = 0;
    bool masked_met = false;
    for (int i = 1; i <= kPenCount; ++i) {
        // Only pens that cmd_plot marked -1 are waiting for a position. A pen at 0 is not drawn
        // and keeps its entry, but it still advances the counter, so without masked positions pens
        // 1 and 4 land in positions 1 and 4.
        if (ps.pen_map[i] >= 0) {
            ++counter;
            continue;
        }
        const int before = counter;
        ++counter;
        while (counter <= n && ps.turret_masked[counter]) {
            t.turret_use[counter] = 0;
            masked_met = true;
            ++counter;
        }
        int position;
        // Pens numbered above the positions available share the first turret: with 8 positions,
        // pen 9 is drawn in the same pass as that turret's own pen.
        if (i > n)
            position = ps.first_turret;
        else if (!masked_met)
            position = i;
        else if (counter > n)
            position = ps.first_turret;
        else {
            position = counter;
            counter = before + 1;
        }
        // The first turret comes from the settings and may lie outside 1 to n; position 1 then
        // stands in, which keeps the index into turret_use valid.
        if (position < 1 || position > n) position = 1;
        // -1 marks the position as occupied without naming a pen. The pass loop only tests for 0,
        // and pen_map leads from the pen to its position.
        t.turret_use[position] = -1;
        ps.pen_map[i] = position;
    }
}

std::string user_name() { return std::string(); }

// The banner line of a sheet named by its paper code: code and format,
// cut to the 39 columns of the line.
void print_paper_code_size() {
    const PlotSettings &ps = plot_settings();
    // The fixed text takes 38 columns, so a two-letter code makes 40 and the cut to 39 drops just
    // the trailing blank of the format word.
    const std::string line = "Output size:      " + ps.paper_code + ", Format :" +
                             (ps.paper_format == 2 ? "PORTRAIT  " : "LANDSCAPE ");
    plot_print("%s\n", line.substr(0, 39).c_str());
}

// Prints what is about to be plotted, before the user is asked to confirm. It reads the settings
// and changes none; schedule selects the pen table, which lists the pens that are both used by the
// files and enabled.
void banner(bool schedule) {
    const PlotSettings &ps = plot_settings();
    const std::string user = user_name();
    plot_print("%s\n", user.empty() ? "Begin plot :" : ("Begin plot : User " + user).c_str());
    if (paper_code_set()) {
        print_paper_code_size();
    } else {
        const PlotGeometry &g = plot_geometry();
        char line[96];
        // A full line is 18 + 7 + 4 + 7 + 4 = 40 columns, so the cut below only bites when a size
        // outgrows its seven-column field.
        std::snprintf(line, sizeof line, "Output Size:      %7.2f by %7.2f Cm.", scale_length(g.plot_size[0]),
                      scale_length(g.plot_size[1]));
        plot_print("%s\n", std::string(line).substr(0, 40).c_str());
    }
    plot_print("%s\n", ps.paper_type.find_first_not_of(' ') == std::string::npos
                           ? "Paper type: <Default>"
                           : ("Paper type:" + ps.paper_type).c_str());
    if (!schedule) {
        plot_print("Pen schedule : < Default Pens >\n");
    } else {
        plot_print("Pen schedule: \n");
        for (int pen = 1; pen <= kPenCount; ++pen) {
            if (!nominated_files().pen_used[pen] || !pen_switches().pen_enabled[pen]) continue;
            auto name = [](const std::vector<std::string> &names, int index) {
                // Names are stored from 0 but numbered from 1. A number outside the list gives
                // <Default>, and padding before the cut makes each name exactly 15 columns wide.
                std::string s = index >= 1 && size_t(index) <= names.size() ? names[size_t(index - 1)] : "<Default>";
                s.resize(17, ' ');
                return s.substr(0, 15);
            };
            char head[16];
            // The blanks shrink as the number grows, so the head is 9 columns for pens 5, 12 and
            // 123 alike. With two names of 15 that makes 39, where the width column starts.
            std::snprintf(head, sizeof head, pen < 10 ? "Pen %d:   " : pen < 100 ? "Pen %d:  " : "Pen %d: ", pen);
            std::string line = std::string(head) + name(ps.colour_names, ps.pen_colour[pen]) +
                               name(ps.pen_type_names, ps.pen_type[pen] & 0xff);
            line.resize(39, ' ');
            char width[32];
            std::snprintf(width, sizeof width, "%7.2f mm.", double(ps.pen_width[pen]));
            plot_print("%s\n", (line + width).substr(0, 52).c_str());
        }
    }
    if (plot_geometry().plot_option == kOptionOverlay)
        plot_print("Plot Origin: %s\n", pen_switches().overlay_origin.c_str());
    else if (ps.elastic && ps.output_mode == 1)
        plot_print("Elastic plot:  Set the scaling points\n");
    else
        plot_print("Plot origin:  <Default >\n");
    plot_print(" \n");
    const double scale = plot_transform().scale;
    // The scale is paper over drawing: 2 prints as 2:1 and 0.5 as 1:2, while exactly 1 takes the
    // second form, 1:1. A scale of 0 or less prints nothing.
    if (scale > 1)
        plot_print(" Plotting at Scale = %.2g:1 \n", scale);
    else if (scale > 0)
        plot_print(" Plotting at Scale = 1:%.2g \n", 1 / scale);
}

void close_output_and_restore() {
    const PlotSettings &ps = plot_settings();
    // Mode 1 never opened an output, so there is nothing to close. A deferred plot in mode 0 keeps
    // its output open and its file name, so that a later plot can go on in it.
    if (ps.output_mode == 2 || (ps.output_mode == 0 && !ps.deferred)) plot_output_close();
    if (ps.output_mode == 0 && !ps.deferred) plot_output_mode_restore();
}

// The common way out once the page has begun, for finished, refused and interrupted plots alike.
// The interrupt flag is read first, because it is cleared at the end.
void end_steps() {
    int interrupted = 0;
    plot_interrupt_flag(&interrupted);
    if (interrupted) plot_message(1, 8);
    // The device ends its plot while the output is still open; closing first would leave its
    // closing commands nowhere to go.
    dev_end_plot();
    close_output_and_restore();
    PlotGeometry &g = plot_geometry();
    PlotSettings &ps = plot_settings();
    // Undoes the quarter turn made for the best fit, so that it does not carry over into the next
    // plot: a sine of 1 and a cosine of 0 become 0 and 1, and the angle goes back to 0. Devices
    // whose maker code starts with HP2 keep their values.
    if (g.rotated_for_best_fit && std::string(device_model().maker_code, 3) != "HP2") {
        std::swap(ps.rotation_sin, ps.rotation_cos);
        ps.rotation = 0;
    }
    g.rotated_for_best_fit = false;
    plot_interrupt_clear();
}

// Ctrl-C stops the plot, not the program, while PLOT runs.
struct CatchInterrupts {
    // The flag is cleared before catching starts, so an interrupt left from earlier cannot stop
    // this plot. The destructor gives Ctrl-C back on each return from cmd_plot.
    CatchInterrupts() {
        plot_interrupt_clear();
        plot_interrupt_catch(true);
    }
    ~CatchInterrupts() { plot_interrupt_catch(false); }
};

// One pass over every nominated file: 0 go on, 1 the plot stops.
int draw_files() {
    const NominatedFiles &nf = nominated_files();
    for (int f = 0; f < nf.count; ++f) {
        std::string name = nf.names[f];
        // A name may still carry the comma that separated it in the list of files; it would
        // otherwise be looked up as part of the name.
        if (!name.empty() && name.back() == ',') name.pop_back();
        if (!plot_words_open(velko::layer_search_path(name))) {
            plot_print(" Unable to open file %s \n", name.c_str());
            plot_print(" Plot aborted !.\n");
            return 1;
        }
        const int status = plot_draw_file();
        // Closed before the status is looked at, so that a file that stops the plot is not left
        // open.
        plot_words_close();
        if (status != 0) return 1;
    }
    return 0;
}

// The banner, the scale and the confirmation of a raster plot, then the
// image through the family's raster routine.
void raster_plot_steps() {
    PlotSettings &ps = plot_settings();
    const RasterState &r = raster_state();
    const std::string user = user_name();
    plot_print("%s\n", user.empty() ? "Begin raster plot: " : ("Begin raster plot: User " + user).c_str());
    char line[96];
    if (paper_code_set()) {
        print_paper_code_size();
    } else {
        const PlotGeometry &g = plot_geometry();
        std::snprintf(line, sizeof line, "Output size:      %7.2f by %7.2f Cm.", g.plot_size[0], g.plot_size[1]);
        plot_print("%s\n", std::string(line).substr(0, 40).c_str());
    }
    // As with the other lines here the cut equals the full width, 18 + 25 = 43 columns, and
    // shortens only numbers wider than their fields.
    std::snprintf(line, sizeof line, "File raster size: %7d by %7d pixels", r.width, r.height);
    plot_print("%s\n", std::string(line).substr(0, 43).c_str());
    std::snprintf(line, sizeof line, "Raster resolution: %7d DPI", int(ps.raster_dpi));
    plot_print("%s\n", std::string(line).substr(0, 30).c_str());
    plot_print("%s\n", ps.paper_type.find_first_not_of(' ') == std::string::npos
                           ? "Paper type: <Default>"
                           : ("Paper type:" + ps.paper_type).c_str());
    if (plot_geometry().plot_option == kOptionOverlay)
        plot_print("Plot origin: %s\n", pen_switches().overlay_origin.c_str());
    else
        plot_print("Plot origin:  <Default >\n");
    plot_print(" \n");

    // The scale the family's size computation works out (nothing is sent).
    double scale = 0;
    // Other families leave the scale at 0, and then no scale line is printed. The HPGL/2
    // computation gives one scale per axis, and the smaller one is shown.
    if (ps.driver_family == kFamilyHpgl2) {
        float x = 0, y = 0, xs = 0, ys = 0;
        int status = 0;
        raster_size_hpgl2(&x, &y, &xs, &ys, &status);
        scale = xs < ys ? xs : ys;
    } else if (ps.driver_family == kFamilyDaro) {
        float x = 0, y = 0, factor = 0;
        int turn = 0, status = 0;
        raster_size_daro(&ps.pixel_size[0], &ps.pixel_size[1], &x, &y, &factor, &turn, &status);
        scale = factor;
    }
    if (scale > 1)
        plot_print(" Plotting at Scale = %g:1 \n", scale);
    else if (scale > 0)
        plot_print(" Plotting at Scale = 1:%.2g \n", 1 / scale);
    plot_print(" \n");

    if (!ps.continuous) {
        plot_print(" C to Continue or A abort <C>");
        char answer[96] = {};
        const bool read = con_read_line(answer, sizeof answer) != 0;
        // Only an answer starting with A or a stops the plot; an empty line or a failed read goes
        // on. The return leaves the page open, and cmd_plot ends it.
        if (read && std::toupper(static_cast<unsigned char>(answer[0])) == 'A') {
            plot_print(" Aborting PLOT instructions\n \n");
            return;
        }
    }
    // The end steps end the page; the image must not end it before them.
    RasterState &image = raster_state();
    const bool kept = image.keep_plot_open;
    if (ps.driver_family == kFamilyHpgl2) image.keep_plot_open = true;
    dev_raster_plot();
    image.keep_plot_open = kept;
}

// The plot fitted to the area the plotter offers (ELASTIC on), placed at
// its middle; with ELASTIC off the device's scaling is turned off and the
// plot keeps its own scale. The fit works in drawing centimetres, so it
// takes the plot size as the geometry left it.
void elastic_steps() {
    const PlotSettings &ps = plot_settings();
    if (!device_state().elastic_capable) return;
    PlotGeometry &g = plot_geometry();
    PlotTransform &t = plot_transform();
    float area[2] = {float(g.available[0]), float(g.available[1])};
    float scale = float(t.scale);
    // 0 is elastic off, 1 the fixed form and 2 the form with scaling points. The call is made even
    // for 0, since the device has to be told to stop scaling.
    const int mode = ps.elastic ? (ps.elastic_fixed ? 1 : 2) : 0;
    dev_elastic_setup(mode, &area[0], &area[1], float(g.plot_size[0]), float(g.plot_size[1]), &scale);
    // The area and scale that came back count only with elastic on; otherwise the transform keeps
    // what plot_place worked out.
    if (!ps.elastic) return;
    g.available[0] = area[0];
    g.available[1] = area[1];
    t.scale = scale;
    t.origin[0] = t.origin[1] = 0;
}

// The MARK frames with a paper size, each in its own pen (solid) when the
// plot draws that pen.
void draw_frames() {
    const PlotSettings &ps = plot_settings();
    if (!paper_code_set()) return;
    const bool any_pen = ps.device_model.compare(0, 3, "580") == 0;
    const int *pens = pen_switches().mark_pens;
    for (int kind = kFrameCorners; kind <= kFrameViewport; ++kind) {
        const int pen = pens[kind - 1];
        if (pen <= 0) continue;
        // The pen is selected before any_pen is considered, so on the 580 models the frame is
        // drawn even when the pen is refused, in whatever pen is current.
        if (plot_select_pen(pen_word_pack(pen, 0, 0)) || any_pen) plot_draw_frame(kind);
    }
}

}  // namespace

void plot_output_mode_restore() {
    PlotSettings &ps = plot_settings();
    // Forgotten even when no mode was diverted, so the next plot in mode 0 must be given a name
    // again or cmd_plot turns it down.
    ps.output_file_name.clear();
    if (!ps.output_redirected) return;
    ps.output_mode_default = ps.output_mode;
    ps.output_redirected = false;
    plot_print(ps.output_mode == 1 ? " Output mode is now Online \n" : " Output mode is now Spooled \n");
    dev_set_output_mode(ps.output_mode);
}

void cmd_plot() {
    const CatchInterrupts catching;
    PlotSettings &ps = plot_settings();
    const NominatedFiles &nf = nominated_files();
    if (nf.count == 0) {
        plot_print(" * No files have been nominated ! \n");
        return;
    }
    if (ps.output_mode == 0 && ps.output_file_name.empty()) {
        plot_print(" No output file specified\n");
        return;
    }
    if (ps.output_mode != 1) {
        int status = 0;
        plot_output_open(&status);
        // The open has said why; nothing may pass for plotted.
        if (status != 0) return;
    }
    const bool scale_set = ps.scale_numerator != 0 && ps.scale_denominator != 0;
    // The user is asked for a page only online, with no scale set and no real paper code: an empty
    // code or one starting with X counts as none.
    const bool ask = ps.output_mode == 1 && !scale_set &&
                     (!paper_code_set() || ps.paper_code.empty() || ps.paper_code[0] == 'X');
    dev_query_page(ps.paper_size, ps.margins, ask ? 1 : 0);
    if (ps.copies > 0) dev_set_copies(ps.copies);
    dev_begin_plot_page(ps.paper_size[0], ps.paper_size[1]);
    // The code starts with X, so the page just given does not count as a chosen paper and the next
    // online plot asks again.
    if (ask && ps.paper_size[0] > 0) ps.paper_code = "XX";

    char option[kCommandLineLength + 1];
    int length = 0;
    char delimiter = 0;
    next_token(option, &length, &delimiter);
    // The page has begun by now, so even a failed placement has to end it. The returns above come
    // before the page and need no end steps.
    if (plot_place(length > 0 ? option : "") != 0) {
        end_steps();
        return;
    }

    if (raster_state().count > 0) {
        raster_plot_steps();
        end_steps();
        return;
    }

    TurretLoad &t = turret_load();
    // -1 means drawn but not yet placed, 0 not drawn. plot_select_pen refuses pens at 0 or below,
    // so the drawn ones must get a position before the passes.
    for (int i = 1; i <= kPenCount; ++i)
        ps.pen_map[i] = nf.pen_used[i] && pen_switches().pen_enabled[i] ? -1 : 0;
    for (int &use : t.turret_use) use = 0;
    int schedule = 0;
    // The answer steers the rest: 0 gives the plot up, 2 loads the turrets from the pen schedule,
    // and other values use the default positions.
    pen_find_duplicates(&schedule);
    if (schedule == 0) {
        end_steps();
        return;
    }
    if (schedule == 2) {
        int loaded = 0;
        pen_load_turrets(&loaded);
        if (!loaded) {
            end_steps();
            return;
        }
    } else {
        default_pen_positions();
    }
    banner(schedule == 2);

    if (!ps.continuous) {
        plot_print(" C to Continue or A abort <C>");
        char answer[96] = {};
        const bool read = con_read_line(answer, sizeof answer) != 0;
        if (read && std::toupper(static_cast<unsigned char>(answer[0])) == 'A') {
            plot_print(" Aborting PLOT instructions\n \n");
            // Online there is no file to remove, and a deferred output may already hold earlier
            // plots, so both end the page normally instead of deleting.
            if (ps.output_mode == 1 || ps.deferred) {
                end_steps();
                return;
            }
            // Worked out before plot_output_mode_restore, which clears the file name. The output
            // is closed before its file is removed.
            const std::string path = plot_output_host_path(ps.output_file_name.c_str());
            plot_output_close();
            if (std::remove(path.c_str()) != 0) plot_print(" Unable to delete this file\n");
            plot_output_mode_restore();
            plot_geometry().rotated_for_best_fit = false;
            return;
        }
        if (plot_geometry().plot_option == kOptionOverlay) {
            int status = 0;
            dev_read_origin(&status);
            if (status != 0) {
                end_steps();
                return;
            }
        }
    }
    // Must come before the scale is read below: an elastic fit replaces it, and the panels and the
    // closing message use the new one.
    elastic_steps();
    if (schedule != 2) {
        std::vector<TurretRecord> records(static_cast<size_t>(positions()));
        for (int p = 1; p <= positions(); ++p) {
            records[size_t(p - 1)].pen = p;
            for (int k = 0; k < 3; ++k) records[size_t(p - 1)].motion[k] = ps.pen_motion[p][k];
        }
        dev_define_turrets(records.data(), positions());
    }
    int panels = 1;
    const PlotGeometry &g = plot_geometry();
    // The panels cover the drawing as it comes out on the paper, with or
    // without a paper size. The scale the plot completes at is this one.
    const double scale = plot_transform().scale;
    dev_panels(&panels, float(scale_length(g.plot_size[0])), float(scale_length(g.plot_size[1])));
    if (panels < 1) panels = 1;

    DrawState &s = draw_state();
    for (int k = 1; k <= panels; ++k) {
        // Pass 0 lifts the turret test in plot_select_pen, so the frames of each panel are drawn
        // together before the first real pass.
        s.pen_pass = 0;
        draw_frames();
        for (int pass = 1; pass <= positions(); ++pass) {
            int flag = 0;
            plot_interrupt_flag(&flag);
            if (flag) {
                end_steps();
                return;
            }
            // Empty positions cost no reading of the files. With pens in positions 1 and 3 and two
            // panels, each file is read four times.
            if (t.turret_use[pass] == 0) continue;
            s.pen_pass = pass;
            if (ps.pause_on && !ps.continuous && !device_model().raster) {
                // With a schedule the table holds the pen's number; with default pens it holds
                // just -1, so the position itself serves as the number.
                const int pen = schedule == 2 ? t.turret_use[pass] : pass;
                if (pen >= 1 && pen < 16 && ps.pause_pens[pen]) {
                    dev_pen_home(1);
                    plot_print("PAUSING (Pen %2d) press return to continue", pen);
                    char answer[96];
                    con_read_line(answer, sizeof answer);
                }
            }
            if (draw_files() != 0) {
                end_steps();
                return;
            }
        }
        if (k < panels) dev_next_panel();
    }
    // Reached only when all panels and passes are done; an interrupted or failed plot leaves the
    // mark and the page offsets as they were.
    pen_switches().plotted = true;
    PenSwitches &sw = pen_switches();
    sw.page_offsets[2] = std::max(sw.page_offsets[2], ps.page_size[0]);
    sw.page_offsets[3] = std::max(sw.page_offsets[3], ps.page_size[1]);
    if (scale > 1)
        plot_print(" Plot completed  . Scale = %.2g:1 \n", scale);
    else if (scale > 0)
        plot_print(" Plot completed . Scale = 1:%.2g \n", 1 / scale);
    end_steps();
}
