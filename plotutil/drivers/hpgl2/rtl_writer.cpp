// The RTL raster writer: the raster start sequence, scaling by 16.16
// fixed-point sums, grey conversion, ordered dithering into bit planes and
// the end of the raster. The buffers of one image are allocated once in
// rtl_begin; the vertical sums carry their remainder from one image to the
// next, so images plotted one after the other keep their row spacing.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

#include "plotutil/drivers/hpgl2/hpb_driver.h"
#include "plotutil/drivers/hpgl2/rtl_raster.h"
#include "plotutil/drivers/hpgl2/rtl_writer_state.h"
#include "plotutil/plot_messages.h"

namespace {

// The 8 by 8 base of the thresholds; the matrix repeats it in four tiles
// raised by 0, 1, 3 and 2. One entry is 0 and so never sets a bit.
constexpr unsigned char kBase[8][8] = {
    {251, 235, 107, 11, 79, 39, 75, 203},  {219, 139, 59, 119, 183, 167, 23, 155},
    {91, 35, 71, 199, 247, 231, 103, 7},   {179, 163, 19, 151, 215, 135, 55, 115},
    {243, 227, 99, 3, 87, 31, 67, 195},    {211, 131, 51, 111, 175, 159, 15, 147},
    {83, 43, 63, 191, 239, 223, 95, 0},    {187, 171, 27, 143, 207, 127, 47, 123}};

using Writer = RtlWriterState;

Writer &writer() { return rtl_writer_state(); }

// Gamma correction of the thresholds: level i of 256 is (i / 255) to the
// power 1 / gamma, times 255, rounded; each threshold t becomes the first
// level from 1 up that reaches t, so the dither follows the device's
// response instead of a straight line.
void correct_gamma(Writer &w, double gamma) {
    // Entry 0 stays 0 and entry 255 comes out as 255, so the search below finds a level for any
    // threshold. With gamma 2 the exponent is 0.5 and level 63 is 127, so a threshold of 127
    // becomes 63 and mid-tones get fewer dots.
    unsigned char level[256] = {};
    const float exponent = 1.0f / float(gamma);
    for (int i = 1; i < 256; ++i) level[i] = static_cast<unsigned char>(std::pow(float(i) / 255.0f, exponent) * 255.0f + 0.5f);
    for (auto &row : w.matrix)
        for (unsigned char &t : row) {
            // Starting at 1 lifts the matrix's single 0 to 1, so after a correction that cell does
            // mark a pixel of value 0.
            int i = 1;
            while (i < 255 && level[i] < t) ++i;
            t = static_cast<unsigned char>(i);
        }
}

bool allocate(std::vector<unsigned char> &buffer, size_t size, unsigned char fill, const char *message) {
    if (size > rtl_allocation_limit()) {
        plot_print("%s", message);
        return false;
    }
    try {
        buffer.assign(size, fill);
    } catch (const std::bad_alloc &) {
        plot_print("%s", message);
        return false;
    }
    return true;
}

// Swapping with an empty vector gives the memory back, which clear() would not. The coder is reset
// along with the buffers because it holds raw pointers into them. The vertical sums and w.info are
// left alone: the sums must survive to the next image.
void release(Writer &w) {
    for (std::vector<unsigned char> *b : {&w.tmp_row, &w.tmp_destin, &w.out_row, &w.seed_r, &w.seed_g, &w.seed_b,
                                          &w.scaled, &w.horizontal, &w.plane[0], &w.plane[1], &w.plane[2]})
        std::vector<unsigned char>().swap(*b);
    w.coder = RtlRowCoder();
    w.active = false;
}

bool enabled() { return hpb_state().rtl_enabled; }

void send_escape(const char *text) {
    char sequence[48];
    std::snprintf(sequence, sizeof sequence, "%c%s", 27, text);
    hpb_string_parameter(sequence);
}

// One output row (red, green, blue bytes per pixel) to bit planes and out.
void emit(Writer &w, unsigned char *rgb) {
    const int n = w.info.output_pixels;
    // The grey value overwrites the caller's row. That is harmless when an enlarged row is emitted
    // several times, since the weights 2, 5 and 1 add up to 8 and a grey pixel gives itself again.
    // For example (200, 100, 40) gives 940 / 8 = 117, and 117 stays 117.
    if (!w.colour)
        for (int i = 0; i < n; ++i) {
            unsigned char *p = rgb + 3 * i;
            const unsigned char grey = static_cast<unsigned char>((2 * p[0] + 5 * p[1] + p[2]) / 8);
            p[0] = p[1] = p[2] = grey;
        }
    // The matrix row follows the output rows, not the input rows, so copies of one enlarged row
    // are dithered with different thresholds.
    const unsigned char *thresholds = w.matrix[w.info.dither_row % 16];
    const int planes = w.colour ? 3 : 1;
    for (int p = 0; p < planes; ++p) {
        unsigned char *out = w.plane[p].data();
        unsigned char byte = 0;
        int bit = 0, k = 0;
        for (int i = 0; i < n; ++i) {
            byte = static_cast<unsigned char>(byte << 1);
            // A set bit is a dot: darker values fall below more thresholds. A value of 255 can
            // never be below a byte, so white stays blank.
            if (rgb[3 * i + p] < thresholds[i % 16]) byte |= 1;
            if (++bit == 8) {
                out[k++] = byte;
                byte = 0;
                bit = 0;
            }
        }
        // The first pixel sits in the top bit, so a last partial byte is moved up and padded with
        // zeros. With 10 pixels, two bits are left over and shift by 6.
        if (bit > 0) out[k] = static_cast<unsigned char>(byte << (8 - bit));
    }
    if (w.colour) {
        unsigned char *rows[3] = {w.plane[0].data(), w.plane[1].data(), w.plane[2].data()};
        rtl_put_planes(w.coder, rows);
    } else {
        rtl_put_row(w.coder, w.plane[0].data());
    }
    w.info.mode = w.coder.mode;
    w.info.dither_row += 1;
}

}  // namespace

RtlWriterState &rtl_writer_state() {
    static RtlWriterState w;
    return w;
}

// Row 0, column 0 gives 251; the same cell one tile down (row 8) gives 254, the largest value, so
// the sum still fits the matrix's unsigned char.
int rtl_threshold(int r, int c) {
    static const int raise[2][2] = {{0, 1}, {3, 2}};
    return kBase[r % 8][c % 8] + raise[(r / 8) % 2][(c / 8) % 2];
}

size_t &rtl_allocation_limit() {
    static size_t limit = std::numeric_limits<size_t>::max();
    return limit;
}

int rtl_begin(double x, double y, double height, double width, int resolution, int rows, int pixels, int bits,
              int planes, double gamma, const int compression[4], int no_negative_motion) {
    Writer &w = writer();
    // This frees the buffers of an earlier image but sends nothing, so an image in progress needs
    // its rtl_end before the next rtl_begin.
    release(w);
    w.info = RtlImageInfo();
    // Answers success with active still false, so the rasrow and rtl_end calls that follow do
    // nothing.
    if (!enabled()) return 0;
    if (rows < 1 || pixels < 1) {
        plot_print("bad no. of rows or pixels/row specified!\n");
        return -1;
    }
    if (bits == 8) planes = 0;
    w.colour = planes > 0;
    w.bits = bits == 24 ? 24 : 8;
    w.rows = rows;
    w.pixels = pixels;
    const float inches_high = float(height * 0.39370078), inches_wide = float(width * 0.39370078);
    float sx = 1, sy = 1;
    // Both sizes must be above 0 for scaling; one alone is ignored. For 600 pixels over 10 cm at
    // 300 dots per inch, sx is 1181.1 / 600 = 1.9685, scale_x is 129007 and the row has 1181
    // output pixels.
    if (width > 0 && height > 0) {
        sx = float(resolution) * inches_wide / float(pixels);
        sy = float(resolution) * inches_high / float(rows);
    }
    RtlImageInfo &info = w.info;
    info.scaling = sx != 1.0f || sy != 1.0f;
    info.scale_x = int32_t(sx * 65536.0f);
    info.scale_y = int32_t(sy * 65536.0f);
    info.output_pixels = pixels;
    info.output_rows = rows;
    if (info.scaling) {
        // The product is taken in 64 bits because pixels times a 16.16 factor soon exceeds 32. The
        // shift rounds down, matching the number of whole units the sum in rasrow reaches.
        info.output_pixels = int((int64_t(pixels) * info.scale_x) >> 16);
        info.output_rows = int((int64_t(rows) * info.scale_y) >> 16);
    }
    info.bytes_per_row = (info.output_pixels + 7) / 8;

    // Every buffer is had before anything is sent, so a refusal leaves the
    // device in HP-GL/2.
    const size_t coded = 2 * size_t(info.bytes_per_row) + 128;
    const bool three = w.colour;
    bool ok = allocate(w.tmp_row, 3 * size_t(pixels), 0, "Error: couldn't allocate memory to tmp_row.\n") &&
              allocate(w.tmp_destin, coded, 0, "Error: couldn't allocate memory to tmp_destin.\n") &&
              allocate(w.out_row, coded, 0, "Error: couldn't allocate memory to out_row.\n") &&
              allocate(w.seed_r, coded, 0, "Error: couldn't allocate memory to seed_r.\n");
    if (ok && three)
        ok = allocate(w.seed_b, coded, 0, "Error: couldn't allocate memory to seed_b.\n") &&
             allocate(w.seed_g, coded, 0, "Error: couldn't allocate memory to seed_g.\n");
    const size_t scaled = 3 * size_t(info.output_pixels > 0 ? info.output_pixels : 1);
    // When rows are reduced, this buffer gathers minima and must start white; when they are
    // enlarged it is overwritten before each use.
    if (ok)
        ok = allocate(w.scaled, scaled, info.scale_y >= 65536 ? 0 : 255, "Scale_Data(2): Error allocating memory\n") &&
             allocate(w.horizontal, scaled, 255, "Scale_Data(2): Error allocating memory\n");
    for (int p = 0; ok && p < 3; ++p)
        ok = allocate(w.plane[p], size_t(info.bytes_per_row) + 1, 0, "Allocate_CMYK(1): Error allocating memory\n");
    if (!ok) {
        release(w);
        w.info = RtlImageInfo();
        return -1;
    }
    RtlRowCoder &c = w.coder;
    c.bytes_per_row = info.bytes_per_row;
    c.mode = 0;
    // Without a compression list only PackBits is offered besides unencoded rows, which are always
    // allowed so that a usable method exists.
    for (int m = 0; m < 4; ++m) c.offered[m] = compression ? compression[m] != 0 : m == kRtlPackBits;
    c.offered[kRtlUnencoded] = true;
    // These pointers stay valid only while the vectors keep their storage, so nothing may resize
    // them before release.
    c.out_row = w.out_row.data();
    c.work = w.tmp_destin.data();
    c.seed[0] = w.seed_r.data();
    c.seed[1] = three ? w.seed_g.data() : nullptr;
    c.seed[2] = three ? w.seed_b.data() : nullptr;
    // The matrix is rebuilt for every image, otherwise gamma corrections would pile up from one
    // image to the next.
    for (int r = 0; r < 16; ++r)
        for (int col = 0; col < 16; ++col) w.matrix[r][col] = static_cast<unsigned char>(rtl_threshold(r, col));
    if (gamma > 0 && gamma != 1) correct_gamma(w, gamma);
    w.active = true;

    // The pen is moved first because the raster starts at the pen position, and the PE is ended so
    // that the escapes do not land inside its data.
    hpb_pe_move(x, y, 0);
    hpb_end_pe();
    send_escape("%1A");
    send_escape("*v6W");
    // The 6 in the escape above counts exactly these bytes. They go out one at a time because the
    // zeros would end a text string.
    for (int b : {0, 0, three ? 3 : 1, 8, 8, 8}) hpb_put_char(b);
    char text[40];
    // The width is rounded up to whole bytes to agree with the rows sent: 1181 pixels are
    // announced as 1184.
    std::snprintf(text, sizeof text, "*r%dS", (info.output_pixels + 7) / 8 * 8);
    send_escape(text);
    if (no_negative_motion == 1) send_escape("&a1N");
    std::snprintf(text, sizeof text, "*t%dR", resolution);
    send_escape(text);
    send_escape("*r1A");
    return 0;
}

void rasrow(const unsigned char *row) {
    Writer &w = writer();
    if (!enabled() || !w.active) return;
    RtlImageInfo &info = w.info;
    const unsigned char *rgb = row;
    if (w.bits == 8) {
        for (int i = 0; i < w.pixels; ++i) w.tmp_row[size_t(3 * i)] = w.tmp_row[size_t(3 * i + 1)] = w.tmp_row[size_t(3 * i + 2)] = row[i];
        rgb = w.tmp_row.data();
    }
    if (!info.scaling) {
        // Copied because emit may overwrite its row with grey, and the caller's row must stay
        // untouched.
        std::copy(rgb, rgb + 3 * size_t(w.pixels), w.scaled.begin());
        emit(w, w.scaled.data());
        return;
    }
    // Horizontal: repeat pixels to enlarge, keep the darkest to reduce.
    unsigned char *h = w.horizontal.data();
    const int n = info.output_pixels;
    int32_t sum = 0;
    int k = 0;
    unsigned char darkest[3] = {255, 255, 255};
    for (int i = 0; i < w.pixels; ++i) {
        const unsigned char *p = rgb + 3 * i;
        // The sum counts output pixels in units of 65536 and starts at 0 in each row, so columns
        // line up. At a factor of 1.5 (98304) the first pixel is written once and leaves 32768,
        // the second is written twice and leaves 0.
        sum += info.scale_x;
        if (info.scale_x > 65535) {
            while (sum > 65535) {
                if (k < n)
                    for (int c = 0; c < 3; ++c) h[3 * k + c] = p[c];
                ++k;
                sum -= 65536;
            }
        } else {
            // The minimum is kept per colour, so one output pixel can mix values of different
            // input pixels. At a factor of 0.5 every second pixel completes one.
            for (int c = 0; c < 3; ++c)
                if (p[c] < darkest[c]) darkest[c] = p[c];
            if (sum > 65535) {
                if (k < n)
                    for (int c = 0; c < 3; ++c) h[3 * k + c] = darkest[c];
                ++k;
                sum -= 65536;
                darkest[0] = darkest[1] = darkest[2] = 255;
            }
        }
    }
    unsigned char *s = w.scaled.data();
    if (info.scale_y > 65535) {
        std::copy(h, h + 3 * n, s);
        // The remainder outlives the image, so the rows sent can differ from output_rows. Three
        // rows at 1.5 send 4 and leave half a row; three more then send 5.
        writer().enlarge_sum += info.scale_y;
        while (writer().enlarge_sum >= 65536) {
            emit(w, s);
            writer().enlarge_sum -= 65536;
        }
        return;
    }
    // Rows gather here until the sum reaches a full output row. The factor is below 1, so one
    // input row completes at most one output row.
    for (int i = 0; i < 3 * n; ++i)
        if (h[i] < s[i]) s[i] = h[i];
    writer().reduce_sum += info.scale_y;
    if (writer().reduce_sum >= 65536) {
        emit(w, s);
        writer().reduce_sum -= 65536;
        // Back to white only after emit, so the next group of rows starts its own minimum.
        std::fill(w.scaled.begin(), w.scaled.end(), static_cast<unsigned char>(255));
    }
}

void rtl_end() {
    Writer &w = writer();
    if (enabled() && w.active) {
        hpb_put_char('\n');
        send_escape("*rC");
        send_escape("%0B;");
    }
    // Runs even when no end sequence was sent, so the buffers are freed in any case.
    release(w);
}
