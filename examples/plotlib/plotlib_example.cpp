// A program drawing through the plotting utility's HP-GL/2 library into a
// file: a star of 20,000 points, far more than a device's polygon buffer
// takes, filled band by band; a filled rectangle and wedge, a polyline, an
// elliptic arc, an ellipse filled and edged, and a spline through six
// points.
//
//   velko-plotlib-example [output file [polygon limit]]
//
// The output file is plotlib.plt unless named; the polygon limit (the most
// points the device's polygon buffer takes) is the library's 512 unless
// given.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>

#include "kernel/file_layer/file_replace.h"
#include "kernel/file_layer/file_status.h"
#include "plotutil/drivers/hpgl2/hpb_driver.h"

namespace {

velko::FileReplacement g_output;
int g_write_status = 0;

void write_out(int count, const char *bytes) {
    if (count > 0 && std::fwrite(bytes, 1, size_t(count), g_output.fp) != size_t(count)) g_write_status = -1;
}

// The star {8/3}: eight corners on a circle, each joined to the third
// after it, every side cut into 2500 points. Its middle is wound three
// times round and so filled by the odd-even rule.
void star(double cx, double cy, double r, std::vector<float> &x, std::vector<float> &y) {
    const int corners = 8, step = 3, per_side = 2500;
    for (int k = 0; k < corners; ++k) {
        const double a0 = 2 * M_PI * (k * step % corners) / corners, a1 = 2 * M_PI * ((k + 1) * step % corners) / corners;
        const double x0 = cx + r * std::cos(a0), y0 = cy + r * std::sin(a0);
        const double x1 = cx + r * std::cos(a1), y1 = cy + r * std::sin(a1);
        for (int i = 0; i < per_side; ++i) {
            const double t = double(i) / per_side;
            x.push_back(float(x0 + t * (x1 - x0)));
            y.push_back(float(y0 + t * (y1 - y0)));
        }
    }
}

}  // namespace

int main(int argc, char **argv) {
    const std::string name = argc > 1 ? argv[1] : "plotlib.plt";
    if (velko::replacement_open(name, &g_output) != kFileDone) {
        std::fprintf(stderr, "(E) Cannot write %s: %s\n", name.c_str(), std::strerror(errno));
        return 1;
    }
    hpb_set_sink(write_out);
    hpb_open_device(nullptr, 0, 1);  // centimetres
    hpb_begin_plot(-1, -1, 0, 0, 0, 0, 0, 0, -1, 0, 0);
    hpb_select_pen(1);

    if (argc > 2) hpb_set_polygon_limit(std::atoi(argv[2]));
    hpb_set_fill_mode(2);
    hpb_fill_type(10, -1, 100, 0);
    std::vector<float> x, y;
    star(12, 12, 10, x, y);
    int sizes[1] = {int(x.size())};
    hpb_polygon(x.data(), y.data(), sizes, 1);

    hpb_fill_type(10, 1, 100, 0);
    hpb_rectangle(25, 2, 32, 7);
    hpb_wedge(28, 13, 4, 30, 300);
    // A zigzag as one polyline and a quarter of an ellipse turned by 30
    // degrees, both open.
    const float zx[5] = {25, 26.5, 28, 29.5, 31}, zy[5] = {7.5, 8.5, 7.5, 8.5, 7.5};
    hpb_polyline(zx, zy, 5);
    hpb_elliptic_arc(28, 27, 30, 3, 1.5, 0, 90);
    hpb_set_fill_mode(3);
    hpb_ellipse(28, 23, 20, 4, 2);
    float sx[6] = {2, 6, 10, 14, 18, 22}, sy[6] = {24, 27, 24, 27, 24, 27};
    hpb_spline(sx, sy, 6);
    hpb_plot_to(0, 0, 999);

    const int status = velko::replacement_commit(&g_output, g_write_status);
    if (status != kFileDone) {
        std::fprintf(stderr, "(E) Cannot write %s (status %d)\n", name.c_str(), status);
        return 1;
    }
    return 0;
}
