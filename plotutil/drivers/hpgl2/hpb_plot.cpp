// The HP-GL/2 plot frame and drawing: driver reset, the begin-plot
// sequence, page end with copies, moves and draws through encoded
// polylines, pens and pen colours, circles and arcs.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "plotutil/device/device_model.h"
#include "plotutil/device/device_ops.h"
#include "plotutil/drivers/hpgl2/hpb_driver.h"
#include "plotutil/plot_messages.h"
#include "plotutil/plot_settings.h"

namespace {

// The file hpb_open_file noted as the output; closed at the plot's end.
std::FILE *&noted_file() {
    static std::FILE *file = nullptr;
    return file;
}

void close_noted_file() {
    if (noted_file()) std::fclose(noted_file());
    noted_file() = nullptr;
}

constexpr double kDegree = 3.14159265358979323846 / 180.0;

}  // namespace

void hpb_set_units(int character_set, int unit_code) {
    HpbDriverState &s = hpb_state();
    s.fill = 0;
    s.character_set = character_set < 0 ? 0 : character_set;
    switch (unit_code) {
    case 0: s.units = 1016; break;
    case 1: s.units = 400; break;
    case 2: s.units = 40; break;
    default: s.units = int16_t(unit_code < 0 ? -unit_code : 1); break;
    }
    s.units_f = float(s.units);
}

void hpb_open_device(const void *, int character_set, int unit_code) { hpb_set_units(character_set, unit_code); }

void hpb_begin_plot(int quality) {
    HpbDriverState &s = hpb_state();
    hpb_put_char(27);
    hpb_put_string("%0B;BP5,1;INAD1,277DT");
    hpb_put_char(3);
    hpb_put_char(';');
    s.rtl_enabled = true;
    hpb_put_string("SP1");
    char pens[24];
    std::snprintf(pens, sizeof pens, "NP%d", device_model().npens);
    hpb_string_parameter(pens);
    s.pe_open = false;
    s.absolute_next = true;
    s.symbols_sent = false;
    hpb_put_string("AC");
    hpb_put_int(int32_t(s.origin_x));
    hpb_put_char(',');
    hpb_put_int(int32_t(s.origin_y));
    s.current_x = s.current_y = 0;
    if (quality >= 0) {
        hpb_put_string("QL");
        hpb_put_int(quality > 100 ? 100 : quality);
    }
    hpb_put_string("TR1MC1");
    if (s.character_set != 0) {
        hpb_put_string("SD1,");
        hpb_put_int(s.character_set);
    }
    s.last_width = s.last_height = 0;
    s.direction = -9999;
    s.fill_mode = 1;
    s.current_pen = 1;
    s.fill_pen = -1;
}

void hpb_page_end() {
    HpbDriverState &s = hpb_state();
    hpb_end_pe();
    hpb_flush();
    if (s.copies > 1) {
        hpb_put_string("PUSP0PGRP");
        hpb_put_int(s.copies - 1);
        hpb_put_char(';');
    } else {
        hpb_put_string("PUSP0PG;");
    }
    hpb_flush();
}

void hpb_init(const void *, const void *, int character_set, int unit_code, const void *) {
    const int quality = plot_settings().quality;
    hpb_open_device(nullptr, character_set, unit_code);
    hpb_begin_plot(quality);
    const ControlSequence &init = device_model().initialise;
    if (init.count > 0) {
        const std::string text(init.bytes, size_t(init.count > 70 ? 70 : init.count));
        hpb_string_parameter(text.c_str());
        hpb_flush();
    }
    std::string colours(256 * 17 + 1, '\0');
    hpb_palette_string(&colours[0], int(colours.size()));
    if (colours[0] != 0) {
        hpb_flush();
        hpb_string_parameter(colours.c_str());
        hpb_flush();
    }
}

void hpb_set_offset(double x, double y) {
    HpbDriverState &s = hpb_state();
    s.origin_x = float(x);
    s.origin_y = float(y);
}

void hpb_set_copies(int copies) { hpb_state().copies = copies < 1 ? 1 : copies; }

void hpb_page_size(const float *length, const float *width) {
    hpb_put_string("PS");
    hpb_put_int(int32_t((*length + 0.25f) * 400));
    hpb_put_char(',');
    hpb_put_int(int32_t((*width + 0.25f) * 400));
    hpb_put_char(';');
}

void hpb_plot_to(double x, double y, int16_t code) {
    HpbDriverState &s = hpb_state();
    int n = code < 0 ? -code : code;
    if (n == 999) {
        hpb_page_end();
        close_noted_file();
        if (code == -999) hpb_begin_plot(-1);
        return;
    }
    if (n >= 10) n %= 10;
    hpb_pe_move(x, y, n == 2 ? 1 : 0);
    if (code < 0) {
        s.origin_x += s.units_f * float(x);
        s.origin_y += s.units_f * float(y);
    }
}

void hpb_select_pen(int pen) {
    HpbDriverState &s = hpb_state();
    if (pen < 0 || pen > 256 || pen == s.current_pen) return;
    hpb_end_pe();
    hpb_put_string("PUSP");
    hpb_put_int(pen);
    s.current_pen = pen;
}

void hpb_pen_colour(int pen, int red, int green, int blue) {
    if (pen < 0 || pen > 255) return;
    hpb_end_pe();
    hpb_put_string(pen == hpb_state().current_pen ? "PUPC" : "PC");
    const int values[4] = {pen, red, green, blue};
    for (int i = 0; i < 4; ++i) {
        if (i > 0) hpb_put_char(',');
        hpb_put_int(values[i]);
    }
}

void hpb_pen_colour_index(int pen, int index) {
    if (pen < 0 || pen > 255 || index < 0 || index >= kHpbPaletteSize) return;
    const unsigned char *rgb = hpb_palette(index);
    hpb_pen_colour(pen, rgb[0], rgb[1], rgb[2]);
}

void hpb_circle(double x, double y, double radius, double chord) {
    HpbDriverState &s = hpb_state();
    hpb_pe_move(x, y, 0);
    hpb_end_pe();
    const int32_t r = int32_t(s.units_f * float(radius));
    if (s.fill_mode == 1) {
        hpb_put_string("CI");
        hpb_put_int(r);
        hpb_put_char(',');
        hpb_put_real(chord);
    } else {
        hpb_put_string("PMCI");
        hpb_put_int(r);
        hpb_polygon_end(s.fill_mode);
    }
    s.absolute_next = true;
}

void hpb_arc(double x, double y, double radius, double start, double end, double chord) {
    HpbDriverState &s = hpb_state();
    const bool full = start == 0 && end == 360;
    const double a = start - 360 * std::floor(start / 360);
    const double e = end - 360 * std::floor(end / 360);
    const float sx = float(x) + float(radius) * std::cos(float(a * kDegree));
    const float sy = float(y) + float(radius) * std::sin(float(a * kDegree));
    const double sweep = a > e ? 360 - a + e : a == e ? (full ? 360 : 0) : e - a;
    hpb_pe_move(sx, sy, 0);
    hpb_end_pe();
    hpb_put_string("PDAA");
    hpb_put_int(hpb_device_x(x));
    hpb_put_char(',');
    hpb_put_int(hpb_device_y(y));
    hpb_put_char(',');
    hpb_put_real(sweep);
    hpb_put_char(',');
    hpb_put_real(chord);
    hpb_put_string("PU");
    s.absolute_next = true;
}

int hpb_open_file(const char *name, int character_set, int unit_code) {
    close_noted_file();
    noted_file() = std::fopen(name, "w");
    if (!noted_file()) {
        plot_print(" (E) Unable to open the output file-%s (%s) \n", name, std::strerror(errno));
        return 0;
    }
    hpb_set_units(character_set, unit_code);
    return 1;
}

void hpb_palette_string(char *buffer, int capacity) {
    std::string list;
    const PlotSettings &ps = plot_settings();
    for (int pen = 1; pen <= 255; ++pen) {
        float red = -1, green = -1, blue = -1;
        dev_get_colour(ps.pen_plot_colour[pen], &red, &green, &blue);
        if (red < 0) continue;
        char entry[48];
        std::snprintf(entry, sizeof entry, "PC%d,%d,%d,%d", pen, int(red) * 255 / 100, int(green) * 255 / 100,
                      int(blue) * 255 / 100);
        list += entry;
    }
    if (capacity <= 0) return;
    const size_t n = list.size() < size_t(capacity) ? list.size() : size_t(capacity) - 1;
    std::memcpy(buffer, list.data(), n);
    buffer[n] = 0;
}
