// The plot file writer: the 256-word block buffer, the header written with
// the first record, fragment records, and the record writers of the vector
// stream, circles, arcs, texts, polygons and attribute texts.
#include "graphics/plot/plot_writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "cmdlang/coordinates/working_plane.h"
#include "graphics/display_hooks.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/plot/plot_attributes.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/projection/window_mapping.h"
#include "graphics/styles/hatches.h"
#include "kernel/containers/arrays.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/pen_word.h"
#include "kernel/file_layer/word_files.h"

namespace {

// Turns drawing calls into a stream of 32-bit words and sends it to a word unit in fixed blocks.
// Callers set the unit and run plot_begin, then issue vectors and shapes, and finish with
// plot_end, which writes the partly filled block. Records pass through plot_put_record, which puts
// a pending header and a changed fragment number in front of them, and then through append, which
// fills the block. One shared state holds the block, the plot origin and the last vector point;
// shapes make that point unknown, so the order of calls decides which moves are written.
const double kSentinelX = -12345.0, kSentinelY = 65432.0;

// Narrows to single precision and copies the bits, so the word holds the float's pattern, not a
// rounded integer: 1.0 gives 0x3F800000.
int32_t real_word(double value) {
    const float f = static_cast<float>(value);
    int32_t w;
    std::memcpy(&w, &f, 4);
    return w;
}

// The units word: first letter in the most significant byte, the second (or
// a blank) next, blanks in the two low bytes.
int32_t units_word(const char *code) {
    const unsigned char first = code[0] ? static_cast<unsigned char>(code[0]) : ' ';
    // The second character is looked at only when the first is not the terminator, so an empty
    // code is not read past its end. "M" gives 0x4D202020.
    const unsigned char second = (code[0] && code[1]) ? static_cast<unsigned char>(code[1]) : ' ';
    return static_cast<int32_t>((uint32_t(first) << 24) | (uint32_t(second) << 16) | 0x2020u);
}

void write_words(const int32_t *words, int count) {
    PlotWriterState &s = plot_writer_state();
    int status = 0;
    mf_write_words(s.unit, words, count, &status);
    // Keeps the first failure; later blocks still go to the file layer, but their status does not
    // replace it.
    if (status && !s.write_status) s.write_status = status;
}

// Stores one word at the next free position; a full block goes to the file.
void append(int32_t word) {
    PlotWriterState &s = plot_writer_state();
    s.block[s.position - 1] = word;
    // Between calls position stays within 1..256: the 256th word makes it 257, which writes the
    // block and returns it to 1. plot_end relies on this to have room for its end word.
    if (++s.position > kPlotBlockWords) {
        write_words(s.block, kPlotBlockWords);
        s.position = 1;
    }
}

void append_words(const int32_t *words, int count) {
    for (int i = 0; i < count; ++i) append(words[i]);
}

// A fraction of the drawing area, 0 for an area without extent.
double fraction(double value, double extent) { return extent != 0.0 ? value / extent : 0.0; }

void write_header() {
    PlotWriterState &s = plot_writer_state();
    const PageRectangle &page = page_rectangle();
    // Leaves the pending state before the first append, which would otherwise index in front of
    // the block. The header takes 5 + 2 + 5 + 255 * 8 = 2052 words, so eight blocks are written
    // here and position ends at 5.
    s.position = 1;
    append(is_extended_plot() ? kPlotExtendedHeader : kPlotHeader);
    double origin_x = 0.0, origin_y = 0.0;
    const bool three_d = is_3d_view() != 0;
    if (!three_d) {
        const double zero[3] = {0, 0, 0};
        double v[3];
        // The world origin in view components 0 and 2, relative to the plot origin; a 3D view
        // keeps 0, 0.
        world_to_view(zero, v);
        origin_x = v[0] - s.x0;
        origin_y = v[2] - s.y0;
    }
    append(real_word(s.xmax - s.x0));
    append(real_word(s.ymax - s.y0));
    append(real_word(origin_x));
    append(real_word(origin_y));
    append(kPlotUnits);
    append(units_word(three_d ? "PP" : view_state().units));
    const double width = page.full_x1 - page.full_x0, height = page.full_y1 - page.full_y0;
    append(kPlotViewport);
    // The page rectangle grown by the frame margin, as fractions of the full area: x0 100, x1 900
    // and margin 10 in a full width of 0..1000 give 0.09 and 0.91.
    append(real_word(fraction(page.x0 - page.full_x0 - page.frame_margin, width)));
    append(real_word(fraction(page.x1 + page.frame_margin - page.full_x0, width)));
    append(real_word(fraction(page.y0 - page.full_y0 - page.frame_margin, height)));
    append(real_word(fraction(page.y1 + page.frame_margin - page.full_y0, height)));
    const double plain_dash = 0.02 * (page.x1 - page.x0);
    for (int k = 1; k <= kPlotLineStyles; ++k) {
        // A style the table leaves undefined is written as the plain dash.
        float elements[6] = {0, 0, 0, 0, 0, 0};
        if (k <= kDashMax) std::memcpy(elements, dash_table().pattern[k], sizeof elements);
        int32_t record[8] = {kPlotDashPattern, k};
        // A first element of about zero marks the style as undefined, which also covers numbers
        // above kDashMax. On a page 800 wide such a style gets 16, 16, 0, 0, 0, 0.
        if (std::fabs(elements[0]) <= 1e-7) {
            record[2] = record[3] = real_word(plain_dash);
            for (int i = 4; i < 8; ++i) record[i] = real_word(0.0);
        } else {
            std::memcpy(record + 2, elements, sizeof elements);
        }
        append_words(record, 8);
    }
}

// The characters text[first..last] with one blank after them, four to a
// word, the unused bytes of the last word zero.
void append_characters(const char *text, int first, int n) {
    const int words = (n + 3) / 4;
    std::vector<unsigned char> bytes(size_t(words) * 4, 0);
    std::memcpy(bytes.data(), text + first - 1, size_t(n));
    // Five characters take two words: five text bytes, a blank and two zeros. Four characters fill
    // their word, with no room for the blank.
    if (n % 4) bytes[size_t(n)] = ' ';
    for (int i = 0; i < words; ++i) {
        int32_t w;
        std::memcpy(&w, bytes.data() + 4 * i, 4);
        append(w);
    }
}

// The record's code words are written through plot_put_record so that the
// header and the fragment record come first; its characters follow.
void put_text_record(int32_t code, int n, int32_t second, double r1, double r2, double r3, const char *text,
                     int first) {
    const int32_t head[6] = {code, n, second, real_word(r1), real_word(r2), real_word(r3)};
    plot_put_record(head, 6);
    append_characters(text, first, n);
}

// After a record that is not part of the vector stream.
void after_shape_record() {
    PlotWriterState &s = plot_writer_state();
    // Forgets the vector point, so that the next plot_put_vector neither skips a point equal to it
    // nor writes a move back to where the pen was before the shape.
    s.last_x = kSentinelX;
    s.last_y = kSentinelY;
    plot_put_item_attributes();
}

bool last_point_known() {
    const PlotWriterState &s = plot_writer_state();
    return !(s.last_x == kSentinelX && s.last_y == kSentinelY);
}

// Callers test last_point_known first; otherwise the sentinel would go out as a real coordinate.
void put_move_to_last_point() {
    const PlotWriterState &s = plot_writer_state();
    const int32_t move[3] = {0, real_word(s.last_x - s.x0), real_word(s.last_y - s.y0)};
    plot_put_record(move, 3);
}

void put_vector_hook(int pen_word, double x, double y) { plot_put_vector(pen_word, x, y); }

}  // namespace

std::vector<double> kernel_array_xy(int handle, int count) {
    std::vector<double> xy;
    const int size = kernel_array_element_size(handle);
    // At least 16 bytes, so that copying two doubles stays inside the buffer even when the element
    // size is smaller.
    std::vector<unsigned char> element(size_t(std::max(size, 16)), 0);
    for (int i = 1; i <= count; ++i) {
        kernel_array_fetch(handle, i, 1, element.data());
        double p[2];
        std::memcpy(p, element.data(), sizeof p);
        xy.push_back(p[0]);
        xy.push_back(p[1]);
    }
    return xy;
}

PlotWriterState &plot_writer_state() {
    static PlotWriterState state;
    return state;
}

PlotFileHooks &plot_file_hooks() {
    static PlotFileHooks hooks;
    return hooks;
}

extern "C" {

void plot_file_open_close(int mode, const char *name, int *status) {
    if (!plot_file_hooks().open_close) {
        display_service_missing("plot file open and close");
        *status = 1;
        return;
    }
    plot_file_hooks().open_close(mode, name, status);
}

void set_plot_unit(const int *unit) { plot_writer_state().unit = *unit; }

void plot_begin(void) {
    PlotWriterState &s = plot_writer_state();
    const ViewParameters &v = view_parameters();
    s.x0 = v.xmin;
    s.y0 = v.ymin;
    s.xmax = v.xmax;
    s.ymax = v.ymax;
    s.last_pen = 0;
    s.last_fragment = 0;
    // Delays the header to the first record: page rectangle, units and dash patterns are read
    // then, while origin and extent stay as taken here.
    s.position = -1;
    s.last_x = kSentinelX;
    s.last_y = kSentinelY;
    s.write_status = 0;
}

void plot_put_record(const int32_t *words, int count) {
    PlotWriterState &s = plot_writer_state();
    // The header must precede the fragment test, since its words bypass this function. With
    // last_fragment starting at 0, a plot drawn wholly in fragment 0 gets no fragment record.
    if (s.position < 1) write_header();
    const int fragment = get_plot_fragment();
    if (fragment != s.last_fragment) {
        append(kPlotFragment);
        append(fragment);
        s.last_fragment = fragment;
    }
    append_words(words, count);
}

void plot_put_vector(int pen_word, double x, double y) {
    PlotWriterState &s = plot_writer_state();
    int zero_word = pack_pen_word(0, 0, 0);
    if (pen_word == zero_word) pen_word = 0;
    // Returns before last_pen changes. After a draw to (5, 5), a move to (5, 5) is dropped and a
    // draw to (9, 5) simply continues the line without a move record.
    if (x == s.last_x && y == s.last_y) return;
    const bool draw = pen_word > 0;
    if (draw) {
        // A move only remembers its point; it is written before the draw
        // that follows it. After a circle, arc, text or polygon the point is
        // unknown and the reader's current point is used instead.
        if (s.last_pen == 0 && last_point_known()) put_move_to_last_point();
        const int32_t record[3] = {pen_word, real_word(x - s.x0), real_word(y - s.y0)};
        plot_put_record(record, 3);
    }
    s.last_pen = draw ? pen_word : 0;
    s.last_x = x;
    s.last_y = y;
    if (draw) plot_put_item_attributes();
}

void plot_put_circle(double cx, double cy, double radius, int pen_word) {
    const PlotWriterState &s = plot_writer_state();
    const int32_t record[5] = {kPlotCircle, pen_word, real_word(cx - s.x0), real_word(cy - s.y0), real_word(radius)};
    plot_put_record(record, 5);
    after_shape_record();
}

void plot_put_arc(double cx, double cy, double sx, double sy, double radius, double angle, int pen_word) {
    // A sweep of 7.0 exceeds 2 pi (about 6.283) and becomes a circle, for which the start point is
    // not needed.
    if (angle >= kTwoPi || angle <= -kTwoPi) {
        plot_put_circle(cx, cy, radius, pen_word);
        return;
    }
    const PlotWriterState &s = plot_writer_state();
    const int32_t record[8] = {kPlotArc,           pen_word,           real_word(cx - s.x0),
                               real_word(cy - s.y0), real_word(radius), real_word(sx - s.x0),
                               real_word(sy - s.y0), real_word(angle)};
    plot_put_record(record, 8);
    after_shape_record();
}

void plot_put_text(const char *text, int first, int last, int pen_word, double height, double width_factor,
                   double angle, int font) {
    int n = last - first + 1;
    if (n < 1) return;
    // A longer record would be refused by the readers as a whole.
    n = std::min(n, kPlotMaxTextChars);
    // The text record has no position of its own, so this move places it. After a shape the point
    // is unknown and no move is written.
    if (last_point_known()) put_move_to_last_point();
    int pen, dash, thickness, word = 0;
    unpack_pen_word(pen_word, &pen, &dash, &thickness);
    word = pack_pen_word(pen, font, thickness);
    put_text_record(kPlotText, n, word, height, height * width_factor, angle, text, first);
    after_shape_record();
}

void plot_put_polygon(int count, int handle, const int fill[3], double scale, int is_3d, const double u[3],
                      const double v[3]) {
    const PlotWriterState &s = plot_writer_state();
    int hatch = fill[0];
    int pens[2] = {0, 0};
    double angles[2] = {-999.0, -999.0}, gaps[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    // An index the hatch table does not know becomes 0, which leaves out the whole fill block.
    if (hatch != 0 && !hatch_table_entry(hatch, pens, angles, gaps)) hatch = 0;
    // Recodes the solid word: negative becomes 0, zero becomes -1, positive values stay as they
    // are.
    const int solid = fill[1] < 0 ? 0 : (fill[1] == 0 ? -1 : fill[1]);
    std::vector<int32_t> words = {kPlotPolygon, count, hatch, solid, fill[2]};
    if (hatch != 0) {
        words.push_back(pens[0]);
        words.push_back(pens[1]);
        double factor[2] = {1.0, 1.0};
        for (int f = 0; f < 2; ++f)
            if (is_3d && angles[f] != -999.0) hatch_angle_in_plane(&angles[f], u, v, &factor[f]);
        words.push_back(real_word(angles[0]));
        words.push_back(real_word(angles[1]));
        // Gaps 0..3 belong to the first angle and 4..7 to the second, hence g / 4. An angle of
        // -999 is skipped above and keeps factor 1.
        for (int g = 0; g < 8; ++g) words.push_back(real_word(gaps[g] * scale * factor[g / 4]));
    }
    const std::vector<double> xy = kernel_array_xy(handle, count);
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        words.push_back(real_word(xy[i] - s.x0));
        words.push_back(real_word(xy[i + 1] - s.y0));
    }
    // Written in one call, so a fragment record cannot split it. Four points with a hatch make 5 +
    // 12 + 8 = 25 words.
    plot_put_record(words.data(), int(words.size()));
    after_shape_record();
}

void plot_put_attribute_text(const char *text, int first, int last, int sub_code) {
    int n = last - first + 1;
    if (n < 1) return;
    n = std::min(n, kPlotMaxTextChars);
    // The three reals fill the places of height, width and angle in the shared text layout.
    // after_shape_record is not called, so the vector point stays known and no further item
    // attributes are triggered.
    put_text_record(kPlotAttributeText, n, sub_code, 20.0, 20.0, 0.0, text, first);
}

void plot_end(void) {
    PlotWriterState &s = plot_writer_state();
    if (s.position < 1) s.position = 1;
    // Stored directly, not through append, so that position still equals the number of words to
    // write, even at 256.
    s.block[s.position - 1] = kPlotEnd;
    write_words(s.block, s.position);
    s.position = -1;
}

void attach_plot_writer(void) { display_hooks().plot_put_vector = put_vector_hook; }

}  // extern "C"
