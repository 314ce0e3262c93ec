// The nominated raster image on a DARO plotter: sized for the scale or the
// paper, turned and resampled when that asks for it, one device colour per
// image colour, then one raster block per pixel row (runs of five or more
// equal values as run instructions, the rest as literal spans), each row
// followed by a move of one pixel along x that starts a new segment.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "images/image_record.h"
#include "plotutil/device/device_model.h"
#include "plotutil/device/device_ops.h"
#include "plotutil/device/plot_output.h"
#include "plotutil/drivers/daro/daro_driver.h"
#include "plotutil/drivers/daro/daro_requests.h"
#include "plotutil/drivers/plot_services.h"
#include "plotutil/plot_messages.h"
#include "plotutil/plot_settings.h"
#include "plotutil/plotfile/plot_scan.h"
#include "plotutil/image_plots/raster_setup.h"
#include "plotutil/settings/colour_table.h"
#include "plotutil/settings/plot_geometry.h"

namespace {

// Turns the image held in the raster state into device instructions. daro_raster_plot has
// raster_size_daro choose the size, factor and turn, reshapes the image, defines the colours and
// then passes the rows to daro_raster_row_values, which compresses and sends them. The colours
// must be defined before the rows, whose values are the numbers of those colours. Image rows
// advance along the plot's x axis, so the image height gives the x size and its width the y size.
void op(int operation, int a1 = 0, int a2 = 0) { daro_operation(&a1, &a2, operation, nullptr); }
void reserve(int n) { op(6, n); }
void code(int c) { op(0, c); }
void number(int v, int digits) { op(7, v, digits); }
void delta(int a, int b) { op(2, a, b); }

int radix() {
    int a1 = 0, a2 = 0, operation = 12;
    daro_operation(&a1, &a2, operation, nullptr);
    return a1;
}

void progress(int value) {
    if (!plot_settings().quiet) plot_stub_noop1(&value);
}

void send_literal(const int *values, int count) {
    if (count <= 0) return;
    daro_raster_values(values, count, 2);
}

void send_run(int length, int value, int r) {
    // k is the number of radix digits the length needs, and m counts the places after itself: k,
    // the length and a two-digit value. With radix 95 a run of 200 gives k = 2, m = 5 and 8
    // reserved places.
    const int k = length < r ? 1 : length < r * r ? 2 : 3;
    const int m = k + 3;
    reserve(m + 3);
    code(14);
    code(43);
    code(m);
    code(k);
    number(length, k);
    number(value, 2);
}

}  // namespace

void raster_size_daro(const float *pixel_x, const float *pixel_y, float *x_size, float *y_size, float *factor,
                      int *turn, int *status) {
    const RasterState &r = raster_state();
    const PlotSettings &ps = plot_settings();
    *status = 0;
    *turn = 0;
    // A margin of 0.25 is taken off both paper sides, so a side of 0.25 or less counts as no paper
    // size.
    const float p1 = ps.paper_size[0] - 0.25f, p2 = ps.paper_size[1] - 0.25f;
    if (!raster_size_computable(status)) return;
    const float nx = float(r.height) * *pixel_x, ny = float(r.width) * *pixel_y;
    const float base = device_model().daro_steps[2];
    // A scale takes precedence over the paper size.
    if (ps.scale_numerator > 0 && ps.scale_denominator > 0 && base > 0) {
        // A height of 1000 at scale 1/2, with 100 steps per unit and equal resolutions, gives an x
        // size of 5. If the pixels as set would make it 10, the factor, which first holds the
        // scale, ends as the resampling ratio 0.5.
        const float t = float(device_model().device_dpi) / ps.raster_dpi;
        *factor = float(ps.scale_numerator) / float(ps.scale_denominator);
        *x_size = float(r.height) * *factor / base * t;
        *y_size = float(r.width) * *factor / base * t;
        *factor = std::min(ny > 0 ? *y_size / ny : 1, nx > 0 ? *x_size / nx : 1);
    } else if (p1 > 0 && p2 > 0) {
        *x_size = nx;
        *y_size = ny;
        *factor = std::min(ny > 0 ? p1 / ny : 1, nx > 0 ? p2 / nx : 1);
        *turn = ny < nx && p2 < p1 ? 1 : 0;
    } else {
        plot_print("\n WARNING: Neither a SCALE nor a paper SIZE has been set.\n");
        *status = -1;
        *x_size = nx;
        *y_size = ny;
    }
    // The size is recorded even after the warning, when the status already tells the caller not to
    // plot.
    NominatedFiles &nf = nominated_files();
    nf.box[0] = nf.box[1] = 0;
    nf.box[2] = *x_size;
    nf.box[3] = *y_size;
    plot_geometry().plot_size[0] = *x_size;
    plot_geometry().plot_size[1] = *y_size;
}

void daro_raster_row_values(float pixel_x, float pixel_y, int rows, int columns, const int *values) {
    float f = 0, ignored = 0;
    const int query = 1005;
    daro_move_request(&f, &ignored, query);
    float sx = f * pixel_x, sy = f * pixel_y;
    int ix = int(sx), iy = int(sy);
    // A pixel smaller than one device step in either direction sends nothing.
    if (ix < 1 || iy < 1) return;
    // The float is capped along with the whole part, so that the fraction computed from both comes
    // out as 0.
    if (ix > 4095) ix = 4095, sx = 4095;
    if (iy > 4095) iy = 4095, sy = 4095;
    if (columns < 1 || columns > 32767 || rows < 1 || rows > 32767) return;
    // The rest of the pixel size is sent in 4096ths of a step: 2.5 steps become 2 and 2048.
    const int fx = int(std::trunc(sx * 4096 - float(ix) * 4096));
    const int fy = int(std::trunc(sy * 4096 - float(iy) * 4096));
    const int r = radix();
    reserve(24);
    code(14);
    code(42);
    delta(ix, iy);
    if (fx == 0 && fy == 0) {
        code(38);
        code(0);
    } else {
        delta(fx, fy);
    }
    code(2);
    delta(rows, columns);

    // With both factors at most 32767 the product fits in a 32-bit int.
    const int n = rows * columns;
    int literal = 0, literal_count = 0;  // the pending literal span
    int run = 0, length = 1;             // the current run
    // Runs shorter than five join the pending literal span, which ends where the current run
    // begins. For 7 7 3 3 3 3 3 9 the fifth 3 sends the literal 7 7, the 9 sends the run of 3s,
    // and the 9 itself is left for the code after the loop.
    for (int i = 1; i < n; ++i) {
        if (values[i] == values[run]) {
            // The literal must leave as soon as the run qualifies, because its values come before
            // the run in the row.
            if (++length == 5 && literal_count > 0) {
                send_literal(values + literal, literal_count);
                literal_count = 0;
            }
            continue;
        }
        if (length >= 5) {
            send_run(length, values[run], r);
        } else {
            if (literal_count == 0) literal = run;
            literal_count += length;
        }
        run = i;
        length = 1;
    }
    // A last run of one value joins the literal span, so no value is lost.
    if (length < 2) {
        if (literal_count == 0) literal = run;
        literal_count += length;
        length = 0;
    }
    // The literal precedes the last run in the row, so it goes first. A closing run of two to four
    // values is sent as a run, unlike one inside the row.
    send_literal(values + literal, literal_count);
    if (length >= 2) send_run(length, values[run], r);
}

void daro_raster_row(const float *pixel_x, const float *pixel_y, const int *rows, const int *columns,
                     const int *values) {
    daro_raster_row_values(*pixel_x, *pixel_y, *rows, *columns, values);
}

int daro_raster_plot() {
    RasterState &rs = raster_state();
    PlotSettings &ps = plot_settings();
    float px = ps.pixel_size[0], py = ps.pixel_size[1];
    const int pattern = get_colour_pattern();
    progress(-1);
    if (!rs.image || (rs.image->kind != kImageBitmap && rs.image->kind != kImageMapped)) {
        plot_print("\n Image type not recognized \n");
        return -1;
    }
    float x = 0, y = 0, factor = 1;
    int turn = 0, status = 0;
    raster_size_daro(&px, &py, &x, &y, &factor, &turn, &status);
    // No usable size counts as refused, not as a failure, hence 0.
    if (status < 0) return 0;
    if (turn) raster_rotate(&rs.image, -90, &status);
    // The pixel size stays the same; the plot is fitted by changing the number of pixels.
    if (factor != 1.0f) raster_zoom(&rs.image, factor, factor, 0, &status);
    // Image and width are read after turning and zooming, since both may change them.
    const ImageRecord *image = rs.image;
    const int width = int(image->width);
    // At least one element is requested, because malloc may return null for size 0 and that would
    // look like a lack of memory.
    int *values = static_cast<int *>(std::malloc(sizeof(int) * size_t(std::max(width, 1))));
    if (!values) {
        image_memory_exhausted();
        return -1;
    }
    const bool bitmap = image->kind == kImageBitmap;
    int patterns[4] = {};
    if (bitmap) {
        // Colour 1 is white and 2 black; the inverse setting swaps the two inks while the pixel
        // values stay as they are.
        const float white = ps.inverse ? 0.f : 1.f, black = 1 - white;
        daro_define_colour(2, white, white, white, 1, pattern, patterns, 1);
        daro_define_colour(2, black, black, black, 2, pattern, patterns, 1);
    } else {
        const ColourEntry *c = colour_tables().colours;
        // Table entries hold percentages, and the numbers start at 1 to match the pixel values
        // raised by one below.
        for (int k = 1; k <= image->used && k < kColourEntries; ++k)
            daro_define_colour(2, c[k].rgb[0] / 100.f, c[k].rgb[1] / 100.f, c[k].rgb[2] / 100.f, k, pattern,
                               patterns, 1);
    }
    const size_t stride = image_row_bytes(image);
    for (unsigned row = 0; row < image->height; ++row) {
        const unsigned char *p = image->data + size_t(row) * stride;
        // Bitmap pixels are read from the highest bit down: pixel 10 is mask 0x20 of byte 1, and a
        // set bit gives colour 1, a clear one 2.
        for (int i = 0; i < width; ++i)
            values[i] = bitmap ? ((p[i / 8] & (0x80 >> (i & 7))) ? 1 : 2)
                               : int(pixel_get(p + size_t(i) * size_t(image->pixel_length), image->pixel_length)) + 1;
        daro_raster_row_values(px, py, 1, width, values);
        // The origin moves along with the rows, so the step is one pixel and not row * px.
        float step_x = px, step_y = 0;
        const int new_origin = -3;
        daro_move_request(&step_x, &step_y, new_origin);
        int flag = 0;
        plot_interrupt_flag(&flag);
        // An interrupt takes effect after a complete row and still passes through the release of
        // the buffer and the image; the result is 0 as for a full plot.
        if (flag) break;
        progress(1);
    }
    std::free(values);
    progress(0);
    raster_image_free(&rs.image);
    return 0;
}
