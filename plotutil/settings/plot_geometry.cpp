// The fit scale, the placement of a plot and the paper table.
#include "plotutil/settings/plot_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "kernel/geometry/constants.h"
#include "plotutil/device/device_model.h"
#include "plotutil/device/device_ops.h"
#include "plotutil/drivers/hpgl/hpgl_driver.h"
#include "plotutil/drivers/hpgl2/hpb_driver.h"
#include "plotutil/plot_messages.h"
#include "plotutil/plot_settings.h"
#include "plotutil/plotfile/plot_scan.h"
#include "plotutil/plotfile/plot_transform.h"
#include "plotutil/settings/keyword_words.h"

namespace {

struct PaperEntry {
    const char *code;
    float width, height;
    int turn;
};
const PaperEntry kPapers[] = {
    {"A0", 118.9f, 84.1f, 0}, {"A1", 84.1f, 59.4f, 1},  {"A2", 59.4f, 42.0f, 0},    {"A3", 42.0f, 29.7f, 1},
    {"A4", 29.7f, 21.0f, 0},  {"A5", 21.0f, 14.8f, 1},  {"A6", 14.8f, 10.5f, 0},    {"A7", 10.5f, 7.4f, 1},
    {"A ", 27.9f, 21.6f, 0},  {"B ", 43.2f, 27.9f, 0},  {"C ", 55.9f, 43.2f, 0},    {"D ", 86.36f, 55.88f, 0},
    {"E ", 111.76f, 86.36f, 0}, {"B0", 141.4f, 100.0f, 0}, {"B1", 100.0f, 70.7f, 0}, {"B2", 70.7f, 50.0f, 0},
    {"B3", 50.0f, 35.3f, 0},  {"B4", 35.3f, 25.0f, 0},  {"B5", 25.0f, 17.6f, 0},    {"B6", 17.6f, 12.5f, 0},
    {"B7", 12.5f, 8.8f, 0},   {"B8", 8.8f, 6.2f, 0},    {"B9", 6.2f, 4.4f, 0},
};

const double kMaxPlotArea[2] = {8000, 200};
const double kPageGap = 0.25;

// A plotter configured with LONGAXIS gets the page size of every plot,
// then its pen again: the plot start left the pen for this moment.
void send_page_size() {
    const PlotSettings &ps = plot_settings();
    if (!device_model().long_axis) return;
    if (ps.driver_family == kFamilyHpgl2) hpb_page_size(&ps.page_size[0], &ps.page_size[1]);
    else if (ps.driver_family == kFamilyHpgl) hpgl_page_size(ps.page_size[0], ps.page_size[1]);
    else return;
    const DeviceState &d = device_state();
    if (d.current_pen >= 1) dev_select_pen(d.current_pen + d.turret_offset);
}

}  // namespace

PlotGeometry &plot_geometry() {
    static PlotGeometry g;
    return g;
}

bool paper_code_set() {
    const std::string &c = plot_settings().paper_code;
    return !c.empty() && c != "  ";
}

bool paper_size_lookup(const char *code_in, float size[6], int *turn) {
    std::string code(code_in);
    if (code.size() == 1) code += ' ';
    if (code.size() != 2) return false;
    for (int i = 0; i < 6; ++i) size[i] = 0;
    *turn = 0;
    if (code[0] == 'S' && code[1] >= '1' && code[1] <= '7') {
        const float *u = plot_settings().user_paper_sizes[code[1] - '1'];
        if (u[0] == 0) return false;
        std::copy(u, u + 6, size);
    } else if (code == "UP") {
        // The size comes from the SET SIZE line.
    } else {
        const PaperEntry *e = nullptr;
        for (const PaperEntry &p : kPapers)
            if (code == p.code) e = &p;
        if (!e) return false;
        size[0] = e->width;
        size[1] = e->height;
        *turn = e->turn;
    }
    if (device_model().paper_invert) *turn = !*turn;
    return true;
}

void plot_fit_scale(double w, double h, double *avail_w, double *avail_h, double box[4], double *scale) {
    PlotSettings &ps = plot_settings();
    PlotTransform &t = plot_transform();
    const double c = t.rotation_cos, s = t.rotation_sin;
    const double corners[4][2] = {{0, 0}, {w * c, w * s}, {w * c - h * s, w * s + h * c}, {-h * s, h * c}};
    box_empty(box);
    for (const auto &p : corners) box_include_point(box, p);
    bool derived = false;
    if (*avail_w <= 0) {
        const float *p = ps.paper_size;
        *avail_w = p[0] - ps.margins[2] - ps.margins[0] - p[2] - p[4];
        *avail_h = p[1] - ps.margins[3] - ps.margins[1] - p[3] - p[5];
        derived = true;
    }
    const double bw = box[2] - box[0], bh = box[3] - box[1];
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 1e37; };
    const double s1 = std::min(ratio(*avail_w, bw), ratio(*avail_h, bh));
    const double s2 = std::min(ratio(*avail_w, bh), ratio(*avail_h, bw));
    if (!ps.bestfit || s1 >= s2) {
        *scale = s1;
        return;
    }
    *scale = s2;
    if (!derived) {
        std::swap(t.rotation_sin, t.rotation_cos);
        t.rotation = kHalfPi;
    }
    plot_geometry().rotated_for_best_fit = true;
    ps.bestfit_note = true;
}

int plot_place(const char *option_word) {
    PlotSettings &ps = plot_settings();
    PlotTransform &t = plot_transform();
    PlotGeometry &g = plot_geometry();
    const NominatedFiles &nf = nominated_files();
    const bool scale_set = ps.scale_numerator != 0 && ps.scale_denominator != 0;
    const double set_scale = scale_set ? double(ps.scale_numerator) / ps.scale_denominator : 0;
    t.rotation = ps.rotation;
    t.rotation_sin = ps.rotation_sin;
    t.rotation_cos = ps.rotation_cos;
    box_empty(g.extent_box);
    const bool paper = paper_code_set();
    const float *p = ps.paper_size;
    const float *m = ps.margins;
    const float *v = ps.viewport;
    if (paper && p[0] > 0 && g.plot_option == kOptionOverlay) {
        if (!scale_set) {
            plot_print(" SCALE must be set to the same scale as original drawing . Use SET SCALE . \n");
            return 1;
        }
        t.scale = set_scale;
        t.pivot[0] = t.pivot[1] = t.origin[0] = t.origin[1] = 0;
        return 0;
    }
    if (paper) {
        const double usable_w = p[0] - p[2] - p[4] - m[0] - m[2];
        const double usable_h = p[1] - p[3] - p[5] - m[1] - m[3];
        t.origin[0] = p[2] + (v[0] + v[1]) / 2 * usable_w;
        t.origin[1] = p[3] + (v[2] + v[3]) / 2 * usable_h;
        if (device_model().origin_mode == 2) {
            t.origin[0] += m[0];
            t.origin[1] += m[1];
        }
        g.available[0] = (v[1] - v[0]) * usable_w;
        g.available[1] = (v[3] - v[2]) * usable_h;
    } else if (scale_set) {
        g.available[0] = kMaxPlotArea[0];
        g.available[1] = kMaxPlotArea[1];
    } else {
        plot_print(" Neither a SCALE nor a paper SIZE has been set.  Use SET SCALE  (or SET SIZE for automatic scaling.) \n");
        return 1;
    }
    static const KeywordTable kOptions({"SCREEN", "VIEWPORT", "BOX"}, 8);
    int option = kOptionBox;
    const std::string word = upper_word(option_word ? option_word : "");
    if (!word.empty()) {
        option = kOptions.find(word);
        g.plot_option = option;
        if (option == 0) {
            plot_print(" Unrecognised option /%s/ \n", word.c_str());
            return 1;
        }
        if (option < 0) {
            plot_print(" Ambiguous option /%s/ \n", word.c_str());
            return 1;
        }
    }
    double scale = 0;
    if (option == kOptionScreen || option == kOptionViewport) {
        if (!paper) {
            plot_print(" Cannot use this option unless paper SIZE is defined. \n");
            return 1;
        }
        t.pivot[0] = nf.max_object[0] / 2;
        t.pivot[1] = nf.max_object[1] / 2;
        plot_fit_scale(nf.max_object[0], nf.max_object[1], &g.available[0], &g.available[1], g.extent_box, &scale);
        if (option == kOptionViewport && scale_set) scale = set_scale;
    } else {
        const double *b = nf.box;
        const double w = box_is_empty(b) ? 0 : b[2] - b[0], h = box_is_empty(b) ? 0 : b[3] - b[1];
        const double x0 = box_is_empty(b) ? 0 : b[0], y0 = box_is_empty(b) ? 0 : b[1];
        t.pivot[0] = paper ? x0 + w / 2 : x0;
        t.pivot[1] = paper ? y0 + h / 2 : y0;
        plot_fit_scale(w, h, &g.available[0], &g.available[1], g.extent_box, &scale);
        if (scale_set) {
            scale = set_scale;
            if (!paper) {
                t.origin[0] = -g.extent_box[0] * scale;
                t.origin[1] = -g.extent_box[1] * scale;
            }
        }
    }
    t.scale = scale;
    g.plot_size[0] = g.extent_box[2] - g.extent_box[0];
    g.plot_size[1] = g.extent_box[3] - g.extent_box[1];
    if (!paper) {
        ps.page_size[0] = float(scale * g.plot_size[0] + kPageGap);
        ps.page_size[1] = float(scale * g.plot_size[1] + kPageGap);
    }
    send_page_size();
    return 0;
}
