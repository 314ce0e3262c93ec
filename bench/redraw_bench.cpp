// The redraw benchmark: 100,000 visible lines drawn into an off-screen
// graphics window of 1280 x 1024 pixels through the window layer's line
// service (GIF_line, the path a redraw takes), beside Cairo drawing the
// same lines into an image surface of the same size itself (no
// antialiasing, one-pixel lines through the pixel centres, one stroke per
// line), for three kinds of lines. Prints the times in processor seconds,
// each the best of RUNS runs (default 3); argument 1 is the number of lines.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "graphics/window_layer.h"
#include "gwin/gdi_drawing.h"
#include "gwin/graphics_targets.h"

namespace {

constexpr int kWidth = 1280, kHeight = 1024;

struct Line {
    int x1, y1, x2, y2;
};

double cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The kinds of lines drawn, each the same on every run (a fixed linear
// congruential sequence), both ends always in the window: "long" lines of
// every slope between any two pixels, "short" ones of at most 16 pixels
// each way (the segments of curves and text), and "rows", lines across the
// whole window (a model's horizontal lines after fitting the view).
std::vector<Line> make_lines(const std::string &kind, int n) {
    std::vector<Line> lines(size_t(std::max(n, 0)));
    uint32_t state = 12345;
    auto next = [&state](int range) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % uint32_t(range));
    };
    for (Line &l : lines) {
        if (kind == "short") {
            const int x = 16 + next(kWidth - 32), y = 16 + next(kHeight - 32);
            l = Line{x, y, x + next(33) - 16, y + next(33) - 16};
        } else if (kind == "rows") {
            const int y = next(kHeight);
            l = Line{0, y, kWidth - 1, y};
        } else {
            l = Line{next(kWidth), next(kHeight), next(kWidth), next(kHeight)};
        }
    }
    return lines;
}

template <typename Draw>
double best_of(int runs, Draw draw) {
    double best = -1;
    for (int i = 0; i < runs; ++i) {
        const double start = cpu_seconds();
        draw();
        const double took = cpu_seconds() - start;
        if (best < 0 || took < best) best = took;
    }
    return best;
}

// The best times of drawing the lines through the window layer and through
// Cairo.
std::pair<double, double> time_lines(const std::vector<Line> &lines, int runs) {
    if (!gwin_open_offscreen(1, kWidth, kHeight)) {
        std::fprintf(stderr, "the off-screen window cannot be opened\n");
        std::exit(1);
    }
    GIF2_set_pen_colour(1);
    const double ours = best_of(runs, [&] {
        for (const Line &l : lines) GIF_line(kTargetWindow, l.x1, l.y1, l.x2, l.y2);
    });
    gwin_close_all();

    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t *cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, 1.0);
    cairo_set_source_rgb(cr, 1, 1, 1);
    const double reference = best_of(runs, [&] {
        for (const Line &l : lines) {
            cairo_move_to(cr, l.x1 + 0.5, l.y1 + 0.5);
            cairo_line_to(cr, l.x2 + 0.5, l.y2 + 0.5);
            cairo_stroke(cr);
        }
        cairo_surface_flush(s);
    });
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return {ours, reference};
}

}  // namespace

// Prints "kind ours reference" for each kind of lines.
int main(int argc, char **argv) {
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    const char *runs_text = std::getenv("RUNS");
    const int runs = runs_text ? std::max(1, std::atoi(runs_text)) : 3;
    for (const char *kind : {"long", "short", "rows"}) {
        const std::pair<double, double> t = time_lines(make_lines(kind, n), runs);
        std::printf("%s %.4f %.4f\n", kind, t.first, t.second);
    }
    gwin_release_static_data();
    return 0;
}
