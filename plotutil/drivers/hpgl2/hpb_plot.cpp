// The HP-GL/2 plot frame and drawing: driver reset, the begin-plot
// sequence, page end with copies, moves and draws through encoded
// polylines, pens and pen colours, circles and arcs.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "kernel/geometry/constants.h"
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

// Clearing the pointer lets a later call find nothing to close, so the same file is not closed
// twice.
void close_noted_file() {
    if (noted_file()) std::fclose(noted_file());
    noted_file() = nullptr;
}

}  // namespace

void hpb_set_units(int character_set, int unit_code) {
    HpbDriverState &s = hpb_state();
    // Bytes still waiting in the buffer are dropped, so an earlier plot has to be flushed before
    // the units are set.
    s.fill = 0;
    s.character_set = character_set < 0 ? 0 : character_set;
    s.cutter_mode = -1;
    s.polygon_limit = 512;
    switch (unit_code) {
    case 0: s.units = 1016; break;
    case 1: s.units = 400; break;
    case 2: s.units = 40; break;
    // A negative code gives the units directly, so -100 means 100 device units per user unit;
    // codes above 2 fall back to 1.
    default: s.units = int16_t(unit_code < 0 ? -unit_code : 1); break;
    }
    s.units_f = float(s.units);
}

void hpb_open_device(const void *, int character_set, int unit_code) { hpb_set_units(character_set, unit_code); }

// The window, when given and at least one user unit each way, is scaled
// (SC) onto the page so that it fills it: the float units per user unit
// change, the integer units of the unit code stay.
void hpb_begin_plot(double length, double width, int window, double x0, double y0, double x1, double y1,
                    int media, int quality, int rotation, int transparency) {
    HpbDriverState &s = hpb_state();
    hpb_put_char(27);
    // The sign of rotation selects the mode and its magnitude the angle. Stand-alone output
    // without a turn needs a negative value that is no right angle, such as -1: it stores 1, for
    // which no RO is sent.
    if (rotation >= 0) {
        hpb_put_string("%0B;BP5,1;INAD1,277DT");
        s.plot_rotation = rotation;
        s.rtl_enabled = true;
    } else {
        // Stand-alone HP-GL/2: no RTL around it, so no raster either.
        hpb_put_string("%-1BBPINAD1,277DT");
        s.plot_rotation = -rotation;
        s.rtl_enabled = false;
    }
    // This byte completes the DT instruction and becomes the label terminator, the same byte 3
    // that hpb_number puts after its digits.
    hpb_put_char(3);
    hpb_put_char(';');
    auto page_units = [&](double v) {
        if (v <= 0) return int32_t(0);
        const float u = float(s.units) * float(v);
        // The limit is applied while the value is still a float, before the conversion to an
        // integer. Ten user units at 1016 give 10160.
        return u >= 609600.0f ? int32_t(609600) : int32_t(u);
    };
    // Without a page size this length still serves as the basis for scaling a window.
    int32_t x_size = 50000;
    if (length > 0 || width > 0) {
        x_size = page_units(length);
        const int32_t y_size = page_units(width);
        hpb_put_string("SP1PS");
        hpb_put_int(x_size);
        if (y_size > 0) {
            hpb_put_char(',');
            hpb_put_int(y_size);
        }
    } else {
        hpb_put_string("SP1");
    }
    char pens[24];
    std::snprintf(pens, sizeof pens, "NP%d", device_model().npens);
    hpb_string_parameter(pens);
    s.pe_open = false;
    // The device position is unknown after the reset, so the first absolute move must not be sent
    // as a difference.
    s.absolute_next = true;
    s.symbols_sent = false;
    s.label_origin = 1;
    s.data_ref_x = s.data_ref_y = 0;
    s.data_factor_x = s.data_factor_y = 1;
    s.scale = 1;
    const float fx0 = float(x0), fy0 = float(y0), fx1 = float(x1), fy1 = float(y1);
    if (window != 0 && fx0 + 1 <= fx1 && fy0 + 1 <= fy1) {
        const float w = fx1 - fx0, h = fy1 - fy0;
        const float by_x = float(x_size) / w, by_y = 40000.0f / h;
        // The larger ratio wins: a window of 100 by 100 on a length of 50000 gives 500 and 400, so
        // both axes use 500 units per user unit.
        s.units_f = by_x > by_y ? by_x : by_y;
        hpb_put_string("SC0,");
        hpb_put_real(double(s.units_f * w));
        hpb_put_string(",0,");
        hpb_put_real(double(s.units_f * h));
        hpb_put_string(",1");
        s.scaled_window = true;
        s.window_width = w;
        s.window_height = h;
        hpb_put_string("WU1");
    } else {
        s.scaled_window = false;
        // A window in the previous plot may have changed the float units, so they are taken again
        // from the integer ones.
        s.units_f = float(s.units);
    }
    // The origin is not reset here, so an offset set earlier, or moved by a negative plot code,
    // carries over into this plot.
    hpb_put_string("AC");
    hpb_put_int(int32_t(s.origin_x));
    hpb_put_char(',');
    hpb_put_int(int32_t(s.origin_y));
    s.current_x = int32_t(s.units_f * fx0 * s.scale);
    s.current_y = int32_t(s.units_f * fy0 * s.scale);
    if (media >= 1 && media <= 5) {
        hpb_put_string("MT");
        hpb_put_int(media);
    }
    if (quality >= 0) {
        hpb_put_string("QL");
        hpb_put_int(quality > 100 ? 100 : quality);
    }
    if (s.plot_rotation == 90 || s.plot_rotation == 180 || s.plot_rotation == 270) {
        hpb_put_string("RO");
        hpb_put_int(s.plot_rotation);
    }
    if (transparency == 0) hpb_put_string("TR1MC1");
    if (transparency == 1) hpb_put_string("TR0MC0");
    if (s.character_set != 0) {
        hpb_put_string("SD1,");
        hpb_put_int(s.character_set);
    }
    s.default_width = s.default_height = s.default_direction = 0;
    s.last_width = s.last_height = 0;
    // No label angle up to 360 degrees matches this value, so the first label sends its direction.
    // The zero sizes above do the same for the text size.
    s.direction = -9999;
    s.text_continues = false;
    s.standard_font = true;
    s.fill_mode = 1;
    // Matches the SP1 already sent; hpb_select_pen relies on it to skip a pen that is already
    // selected.
    s.current_pen = 1;
    s.fill_pen = -1;
}

// The negative sizes and the zero window and media leave out PS, SC and MT. Rotation 0 keeps RTL
// enabled, and transparency 0 still sends TR1MC1.
void hpb_begin_plot(int quality) { hpb_begin_plot(-1, -1, 0, 0, 0, 0, 0, 0, quality, 0, 0); }

void hpb_begin_file(int character_set, int unit_code, const char *name) {
    hpb_open_file(name, character_set, unit_code);
    hpb_begin_plot(-1);
}

void hpb_begin_device(int, int, const void *) {
    hpb_open_device(nullptr, 0, 0);
    hpb_begin_plot(-1);
}

// The old page has to end first, because beginning a plot resets the pen and polyline state.
// Units, copies, cutter mode and origin stay as they were.
void hpb_next_plot(double length, double width, int window, double x0, double y0, double x1, double y1,
                   int media, int quality, int rotation, int transparency) {
    hpb_page_end();
    hpb_begin_plot(length, width, window, x0, y0, x1, y1, media, quality, rotation, transparency);
}

// Mode 0 makes the page end send EC1 and mode 1 EC; other values send neither. Setting the units
// resets the mode, so call this after opening the output.
void hpb_set_cutter_mode(int mode) { hpb_state().cutter_mode = mode == 0 || mode == 1 ? mode : -1; }

// Beginning a plot sets the scale back to 1, so this belongs after it. Values that are not
// positive become 1, since hpb_where divides by the scale.
void hpb_set_scale(double scale) { hpb_state().scale = scale > 0 ? float(scale) : 1.0f; }

void hpb_set_data_window(double ref_x, double factor_x, double ref_y, double factor_y) {
    HpbDriverState &s = hpb_state();
    s.data_ref_x = float(ref_x);
    s.data_ref_y = float(ref_y);
    // hpb_plot_to divides by these factors, so tiny and negative ones are replaced by 1.
    s.data_factor_x = factor_x <= 0.00001 ? 1.0f : float(factor_x);
    s.data_factor_y = factor_y <= 0.00001 ? 1.0f : float(factor_y);
}

void hpb_input_window(double x0, double y0, double x1, double y1) {
    hpb_end_pe();
    hpb_put_string("IW");
    const int32_t values[4] = {hpb_device_x(x0), hpb_device_y(y0), hpb_device_x(x1), hpb_device_y(y1)};
    for (int i = 0; i < 4; ++i) {
        if (i > 0) hpb_put_char(',');
        hpb_put_int(values[i]);
    }
}

void hpb_page_end() {
    HpbDriverState &s = hpb_state();
    hpb_end_pe();
    hpb_flush();
    if (s.cutter_mode == 0) hpb_put_string("EC1");
    if (s.cutter_mode == 1) hpb_put_string("EC");
    if (s.copies > 1) {
        hpb_put_string("PUSP0PGRP");
        // The page itself counts as the first copy: three copies send RP2.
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
        // At most 70 bytes are taken, and since they are passed on as a C string, output stops at
        // the first zero byte.
        const std::string text(init.bytes, size_t(init.count > 70 ? 70 : init.count));
        hpb_string_parameter(text.c_str());
        hpb_flush();
    }
    // The longest entry, "PC255,255,255,255", has 17 characters, so the 255 pens and the closing
    // zero fit.
    std::string colours(256 * 17 + 1, '\0');
    hpb_palette_string(&colours[0], int(colours.size()));
    if (colours[0] != 0) {
        hpb_flush();
        hpb_string_parameter(colours.c_str());
        hpb_flush();
    }
}

// The offset is in device units, not user units, as it is added after scaling.
void hpb_set_offset(double x, double y) {
    HpbDriverState &s = hpb_state();
    s.origin_x = float(x);
    s.origin_y = float(y);
}

void hpb_set_copies(int copies) { hpb_state().copies = copies < 1 ? 1 : copies; }

void hpb_page_size(const float *length, const float *width) {
    hpb_put_string("PS");
    // Adds a quarter unit of margin and uses a fixed 400 units whatever the unit code: a length of
    // 10 is sent as 4100.
    hpb_put_int(int32_t((*length + 0.25f) * 400));
    hpb_put_char(',');
    hpb_put_int(int32_t((*width + 0.25f) * 400));
    hpb_put_char(';');
}

void hpb_plot_to(double x, double y, int16_t code) {
    HpbDriverState &s = hpb_state();
    int n = code < 0 ? -code : code;
    // Both signs end the page and close the noted file; -999 then starts a new plot with default
    // settings.
    if (n == 999) {
        hpb_page_end();
        close_noted_file();
        if (code == -999) hpb_begin_plot(-1);
        return;
    }
    // Codes from 10 up take data values: with reference 10 and factor 5, x = 30 becomes 4, and
    // code 12 then draws like code 2.
    if (n >= 10) {
        x = (x - double(s.data_ref_x)) / double(s.data_factor_x);
        y = (y - double(s.data_ref_y)) / double(s.data_factor_y);
        n %= 10;
    }
    hpb_pe_move(x, y, n == 2 ? 1 : 0);
    // The reached point becomes the new origin, after the move so that the move still uses the old
    // one. At 400 units and scale 1, code -3 at x = 2 shifts the origin by 800.
    if (code < 0) {
        s.origin_x += s.units_f * float(x) * s.scale;
        s.origin_y += s.units_f * float(y) * s.scale;
    }
}

void hpb_select_pen(int pen) {
    HpbDriverState &s = hpb_state();
    // Pens out of range are ignored, as is the current pen, which avoids a needless pen change.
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
    // Checked here because hpb_palette answers a bad index with entry 0, which would recolour the
    // pen instead of leaving it alone.
    if (pen < 0 || pen > 255 || index < 0 || index >= kHpbPaletteSize) return;
    const unsigned char *rgb = hpb_palette(index);
    hpb_pen_colour(pen, rgb[0], rgb[1], rgb[2]);
}

void hpb_circle(double x, double y, double radius, double chord) {
    HpbDriverState &s = hpb_state();
    hpb_pe_move(x, y, 0);
    hpb_end_pe();
    const int32_t r = int32_t(s.units_f * float(radius) * s.scale);
    s.text_continues = false;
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
    // The next absolute move is sent as such rather than as a step from the recorded centre.
    s.absolute_next = true;
}

void hpb_arc(double x, double y, double radius, double start, double end, double chord) {
    HpbDriverState &s = hpb_state();
    // Tested on the raw angles, since reducing 360 to 0 makes a full circle look like an empty
    // arc.
    const bool full = start == 0 && end == 360;
    const double a = start - 360 * std::floor(start / 360);
    const double e = end - 360 * std::floor(end / 360);
    const float sx = float(x) + float(radius) * std::cos(float(a * kRadiansPerDegree));
    const float sy = float(y) + float(radius) * std::sin(float(a * kRadiansPerDegree));
    // The sweep is never negative: 350 to 10 gives 20, 0 to 360 gives 360, and 90 to 90 gives 0.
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
    // The pen stops at the arc's end while the state still holds its start, so a relative step
    // from there would be wrong.
    s.absolute_next = true;
    s.text_continues = false;
}

// Returns 1 on success and 0 on failure. A previously noted file is closed in either case, but
// units and buffer are reset only once the new one is open.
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
        // The preset -1 remains negative when no colour is supplied, and such a pen gets no entry.
        if (red < 0) continue;
        char entry[48];
        // Percentages are cut to whole numbers and scaled with integer division, so 50 becomes
        // 127.
        std::snprintf(entry, sizeof entry, "PC%d,%d,%d,%d", pen, int(red) * 255 / 100, int(green) * 255 / 100,
                      int(blue) * 255 / 100);
        list += entry;
    }
    if (capacity <= 0) return;
    // A list that is too long is cut at the capacity, possibly within an entry, but the result
    // still ends in a zero byte.
    const size_t n = list.size() < size_t(capacity) ? list.size() : size_t(capacity) - 1;
    std::memcpy(buffer, list.data(), n);
    buffer[n] = 0;
}
