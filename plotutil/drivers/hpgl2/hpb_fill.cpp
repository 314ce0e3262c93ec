// Filled areas of the HP-GL/2 driver: the fill mode that makes circles
// filled, the shading fill type, the pattern's anchor corner and the end
// of a polygon definition that fills it with the fill pen.
#include <cmath>

#include "plotutil/drivers/hpgl2/hpb_driver.h"

void hpb_set_fill_mode(int mode) {
    if (mode >= 1 && mode <= 3) hpb_state().fill_mode = mode;
}

// Only shading (type 10) is sent; a shading outside 0..100 is taken as 50.
void hpb_fill_type(int type, int pen, double shading, double) {
    HpbDriverState &s = hpb_state();
    hpb_end_pe();
    if (pen >= -1 && pen <= 255) s.fill_pen = pen;
    if (type != 10) return;
    if (!(shading >= 0 && shading <= 100)) shading = 50;
    hpb_put_string("FT10,");
    hpb_put_real(shading);
}

void hpb_anchor_corner(double x, double y) {
    hpb_end_pe();
    hpb_put_string("AC");
    hpb_put_int(hpb_device_x(x));
    hpb_put_char(',');
    hpb_put_int(hpb_device_y(y));
}

// The fill pen is selected only for the fill; the current pen comes back.
void hpb_polygon_end(int mode) {
    const HpbDriverState &s = hpb_state();
    hpb_end_pe();
    hpb_put_string("PM2");
    if (mode != 2 && mode != 3) return;
    if (s.fill_pen >= 0 && s.fill_pen != s.current_pen) {
        hpb_put_string("PUSP");
        hpb_put_int(s.fill_pen);
        hpb_put_string("FPSP");
        hpb_put_int(s.current_pen);
    } else {
        hpb_put_string("PUFP");
    }
    if (mode == 3) hpb_put_string("EP");
}
