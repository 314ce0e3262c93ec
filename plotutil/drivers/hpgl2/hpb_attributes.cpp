// Line and pen attributes of the HP-GL/2 driver: raster fill patterns, line
// ends, joins and types, screened vectors, pen velocity and pen width. Each
// routine sends only the values within the device's ranges and keeps no
// state of its own.
#include <cmath>

#include "plotutil/drivers/hpgl2/hpb_driver.h"

void hpb_define_raster_fill(int index, int width, int height, const int *pens) {
    hpb_end_pe();
    hpb_put_string("RF");
    if (index <= 0) return;
    hpb_put_int(index);
    if (width < 2 || height < 2 || !pens) return;
    hpb_put_char(',');
    hpb_put_int(width);
    hpb_put_char(',');
    hpb_put_int(height);
    for (int i = 0; i < width * height; ++i) {
        hpb_put_char(',');
        hpb_put_int(pens[i]);
    }
}

void hpb_line_attributes(int ends, int joins, int type) {
    hpb_end_pe();
    if (ends >= 1 && ends <= 4) {
        hpb_put_string("LA1,");
        hpb_put_int(ends);
    }
    if (joins >= 1 && joins <= 6) {
        hpb_put_string("LA2,");
        hpb_put_int(joins);
    }
    if (type >= 0 && type <= 8) {
        hpb_put_string("LT");
        hpb_put_int(type);
    } else if (type == 9) {
        hpb_put_string("LT");  // back to solid lines
    }
}

void hpb_screened_vectors(int kind, double first, double second) {
    hpb_end_pe();
    hpb_put_string("PU");
    if (kind == 0) {
        hpb_put_string("SV0");
    } else if (kind == 1) {
        hpb_put_string("SV1,");
        if (first >= 0 && first <= 100)
            hpb_put_real(first);
        else
            hpb_put_int(50);
    } else if (kind == 2 && first >= 0) {
        hpb_put_string("SV2,");
        hpb_put_int(int32_t(first));
        hpb_put_char(',');
        hpb_put_int(int32_t(second));
    }
}

void hpb_velocity(int pen, int velocity) {
    hpb_end_pe();
    hpb_put_string("VS");
    hpb_put_int(velocity);
    if (pen >= 0) {
        hpb_put_char(',');
        hpb_put_int(pen);
    }
}

// PW takes millimetres without a scaled window; in one it takes a percent
// of the window's diagonal, so each unit kind is turned into that.
void hpb_pen_width(int pen, double width, int kind) {
    HpbDriverState &s = hpb_state();
    hpb_end_pe();
    if (pen == s.current_pen || pen < 1) hpb_put_string("PU");
    double w = width;
    if (kind >= 1)
        w *= double(s.scale);
    else
        kind = -kind;
    double value = 0;
    const double diagonal =
        std::sqrt(double(s.window_width) * s.window_width + double(s.window_height) * s.window_height);
    switch (kind) {
    case 1: value = s.scaled_window ? w / 10 : w; break;
    case 2: value = s.scaled_window ? w / 100 : w * 0.0625; break;
    case 3: value = s.scaled_window ? w * 100 / diagonal : double(s.units) * w / 40; break;
    default: return;
    }
    hpb_put_string("PW");
    hpb_put_real(value);
    if (pen >= 0) {
        hpb_put_char(',');
        hpb_put_int(pen);
    }
}
