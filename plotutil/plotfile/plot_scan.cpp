// The plot-file scan and FILE: every record of a nominated file is read
// once, checked against what it can hold, listed at the message level
// asked for, and gathered into the totals of the nominated files. A count
// that runs past the end of the file refuses the file; nothing is read
// beyond the words the file has.
#include "plotutil/plotfile/plot_scan.h"
#include "plotutil/image_plots/raster_setup.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "kernel/file_layer/file_names.h"
#include "kernel/state/pen_word.h"
#include "plotutil/command_line.h"
#include "plotutil/device/device_model.h"
#include "plotutil/plot_messages.h"
#include "plotutil/plotfile/plot_transform.h"
#include "plotutil/plotfile/plot_words.h"

namespace {

// What one scan keeps while it reads.
struct Scan {
    // The word that opened the current record; refuse() prints it as CC, so it has to be set
    // before the record's body is read.
    int32_t type = 0;
    int last_read = 0;
    // Drawing centimetres per file unit; it stays 1 until a units record sets it, and applies only
    // to coordinates converted after that.
    double factor = 1.0;
    double current[2] = {};
    // A move is held back here and in move_point until something is drawn from it, so moves that
    // lead nowhere do not widen the box.
    bool after_move = false;
    double move_point[2] = {};
};

Scan &scan() {
    static Scan s;
    return s;
}

// The next n words, in the machine's byte order; false on a short read.
bool words(int32_t *out, int n) {
    int read = 0;
    plot_read_words_in_order(out, n, nominated_files().swapped, &read);
    scan().last_read = read;
    return read == n;
}

// The pen count by which fill and hatch codes are divided. A device count outside 1..256 is
// replaced by 256, so the divisor is never zero.
int npens() {
    const int n = device_model().npens;
    return n > 0 && n <= kPenCount ? n : kPenCount;
}

// A pen the files use, and one that waits for a turret position.
void mark_pen(int pen) {
    // Pen 0 and pens beyond the tables are passed over, so callers may hand in a pen just as it
    // was unpacked.
    if (pen < 1 || pen > kPenCount) return;
    nominated_files().pen_used[pen] = true;
    int &map = plot_settings().pen_map[pen];
    // Only an unset entry becomes -1; a pen that already has a map value keeps it.
    if (map == 0) map = -1;
}

void split(int32_t word, int *pen, int *dash, int *thickness) {
    const int w = word;
    unpack_pen_word(w, pen, dash, thickness);
}

// A file coordinate to drawing centimetres.
double convert(double c, int axis) {
    const NominatedFiles &nf = nominated_files();
    // Scale first, then shift: the header origin has itself been multiplied by the factor in
    // units_record. With factor 0.1 and a scaled origin of 5, file coordinate 250 gives 25 - 5 =
    // 20.
    return c * scan().factor - (plot_settings().origin_flag ? nf.header[2 + axis] : 0.0);
}

// Widens the box of the file being scanned only. The box over all nominated files is touched by
// accept_box, once the file has been read to its end.
void include(double x, double y) {
    const double p[2] = {x, y};
    box_include_point(nominated_files().file_box, p);
}

int level() { return plot_settings().message_level; }

// Reports where the reader stands and what it last got. It changes no state, so the caller must
// still return its own failure value.
void refuse() {
    const PlotWordReader &r = plot_word_reader();
    plot_print(" File format/read error \n Disk block no. %ld Word no. %ld (dec.) \n CC = %ld \n No of Words read = %ld \n",
               r.blocks_read, long(r.position), long(scan().type), long(scan().last_read));
}

// A record whose counts run past the end of the file.
bool cut_short() {
    // The result is false in every case, so a reader can report and fail in one step with "return
    // cut_short()".
    plot_print(" (E) A record runs past the end of the file \n");
    refuse();
    return false;
}

// Reads the four reals that follow a header word: the extents in header[0..1], the origin in
// header[2..3]. The caller has already consumed the header word. label_format is applied to one
// value at a time, so it must hold exactly one conversion for a double.
bool read_header(const char *label_format) {
    int32_t w[4];
    if (!words(w, 4)) return cut_short();
    NominatedFiles &nf = nominated_files();
    for (int i = 0; i < 4; ++i) nf.header[i] = plot_word_real(w[i]);
    // With the origin flag set the extents become relative to the origin, to match what convert()
    // does to coordinates: extent 30 with origin 5 is kept as 25.
    if (plot_settings().origin_flag) {
        nf.header[0] -= nf.header[2];
        nf.header[1] -= nf.header[3];
    }
    if (level() >= 2) {
        std::string line;
        char item[64];
        for (double v : nf.header) {
            std::snprintf(item, sizeof item, label_format, v);
            line += item;
        }
        plot_print("%s \n", line.c_str());
    }
    return true;
}

bool fill_block(int32_t block[12]) { return words(block, 12); }

bool vertices(int count) {
    // The count is compared with the words left before the vector is sized, so a damaged count
    // cannot ask for memory the file could never fill. Callers have already ruled out negative
    // counts.
    if (count > 0 && long(count) * 2 > plot_words_left()) return cut_short();
    std::vector<int32_t> v(size_t(count) * 2);
    if (count > 0 && !words(v.data(), count * 2)) return cut_short();
    // The box takes converted points, while the listing below prints the values as they stand in
    // the file.
    for (int i = 0; i < count; ++i) include(convert(plot_word_real(v[2 * i]), 0), convert(plot_word_real(v[2 * i + 1]), 1));
    if (level() >= 3) {
        std::string line = "     Polygon ...( ";
        char item[40];
        for (int i = 0; i < count * 2; ++i) {
            std::snprintf(item, sizeof item, "%g ", plot_word_real(v[size_t(i)]));
            line += item;
        }
        plot_print("%s\n", line.c_str());
    }
    return true;
}

// Lists the two hatch families of a 12-word fill block: words 0 and 1 are their codes, 2 and 3
// their angles, 4 to 7 the gaps of the first and 8 to 11 those of the second. Each code packs
// three values. With 16 pens, code 547 has low part 547 % 256 = 35, giving pen 35 % 16 = 3 and
// dash 35 / 16 = 2, and thickness 547 / 256 + 1 = 3.
void list_hatch(const int32_t block[12]) {
    const int n = npens();
    for (int f = 0; f < 2; ++f) {
        const double angle = plot_word_real(block[2 + f]);
        // An angle of -999 marks a family that is not in use.
        if (angle == -999.0) continue;
        const long magnitude = std::labs(long(block[f]));
        const long low = magnitude % 256;
        std::string gaps;
        char item[40];
        for (int g = 0; g < 4; ++g) {
            std::snprintf(item, sizeof item, "%.6g ", plot_word_real(block[4 + 4 * f + g]));
            gaps += item;
        }
        plot_print("    Hatch family %d : pen %ld dash %ld thickness %ld angle %.6g \n    %s \n", f + 1, low % n, low / n,
                   magnitude / 256 + 1, angle, gaps.c_str());
    }
}

// Reads both polygon layouts into the same count, hatch and tile values, then checks, marks pens
// and lists them in common. The vertices are the last part of either layout, so vertices() must
// come last for the reader to stop at the next record.
bool polygon(bool filled_form) {
    const int n = npens();
    int32_t head[4] = {};
    int32_t block[12] = {};
    int count, hatch, tile, tiling = 0;
    if (filled_form) {
        if (!words(head, 1)) return cut_short();
        // One word carries both values: 260 means 260 % 256 = 4 vertices and hatch 260 / 256 = 1.
        // A negative word can leave a negative count, which the range check below refuses.
        count = head[0] % 256;
        hatch = head[0] / 256;
        // In this layout the fill block follows whatever the hatch value is; in the other it is
        // there only when hatch is not zero.
        if (!fill_block(block)) return cut_short();
        tile = 0;
        if (block[0] == INT32_MIN) {
            // A solid fill's code is its negated pen and shade: this one
            // has no positive counterpart.
            plot_print(" (E) Record %ld gives an impossible fill code %ld \n", long(scan().type), long(block[0]));
            refuse();
            return false;
        }
        // A negative first word means a solid fill, not a hatch. Its magnitude is pen plus pen
        // count times shade: with 256 pens, -515 is pen 3 with shade 2. Clearing hatch keeps the
        // block from being marked and listed as hatch families too.
        if (block[0] < 0) {
            tile = -block[0];
            hatch = 0;
        }
    } else {
        if (!words(head, 4)) return cut_short();
        count = head[0];
        hatch = head[1];
        tile = head[2];
        tiling = head[3];
        if (hatch != 0 && !fill_block(block)) return cut_short();
    }
    // This has to precede vertices(), which turns the count into a vector size.
    if (count > kMaxPolygonVertices || count < 0) {
        plot_print(" Error - Number of polygon vertices (%ld) exceeds limit (%ld) \n", long(count), long(kMaxPolygonVertices));
        refuse();
        return false;
    }
    if (tile != 0 && tile % n > 0) mark_pen(tile % n);
    if (hatch != 0) {
        mark_pen(int(std::labs(long(block[0])) % n));
        // The second family's pen counts only when the first code is positive and the second angle
        // is not the -999 of an unused family.
        if (block[0] > 0 && plot_word_real(block[3]) != -999.0) mark_pen(int(std::labs(long(block[1])) % n));
    }
    if (level() >= 3) {
        plot_print(" (%ld) Polygon : %ld points. \n", long(scan().type), long(count));
        if (tile > 0) {
            if (tile / n == 0)
                plot_print("    Solid fill, pen %ld \n", long(tile % n));
            else
                plot_print("    Solid fill, pen %ld Shade %ld \n", long(tile % n), long(tile / n));
        }
        if (hatch != 0) list_hatch(block);
        if (tiling > 0) plot_print("    Tiling pattern no %ld \n", long(tiling));
    }
    return vertices(count);
}

// The words that hold count characters, four to a word; a count near the
// largest integer does not wrap round.
int text_words(int32_t count) { return count > 0 ? int((int64_t(count) + 3) / 4) : 0; }

// Reads a text record: character count, pen word, height, width and angle, then the characters
// packed four to a word. Five characters take (5 + 3) / 4 = 2 words. The text starts at the
// current point left by the last vector or arc, and does not move it.
bool text_record() {
    int32_t head[5];
    if (!words(head, 5)) return cut_short();
    const int count = head[0];
    const int nwords = text_words(count);
    if (nwords > kMaxTextWords) {
        plot_print(" Text record too long. (%ld words.) \n", long(nwords));
        refuse();
        return false;
    }
    // Without characters there is nothing more to read, and neither the pen nor the box is
    // affected.
    if (nwords == 0) return true;
    if (nwords > plot_words_left()) return cut_short();
    std::vector<int32_t> chars(static_cast<size_t>(nwords));
    if (!words(chars.data(), nwords)) return cut_short();
    int pen, dash, thickness;
    split(head[1], &pen, &dash, &thickness);
    mark_pen(pen);
    double height = plot_word_real(head[2]), width = plot_word_real(head[3]);
    const double angle = plot_word_real(head[4]);
    // A positive height means that height and width are in file units and follow the units factor.
    // Otherwise both are negated millimetres, independent of the units: -5 becomes 0.5 cm.
    if (height > 0) {
        height *= scan().factor;
        width *= scan().factor;
    } else {
        height = -height / 10;
        width = -width / 10;
    }
    // The box takes the four corners of the turned text rectangle: width times count along the
    // angle (in radians), height at right angles to it. Ten characters 0.5 wide and 1 high at
    // angle 0 from (0,0) reach (5,1).
    const double *p = scan().current;
    const double c = std::cos(angle), s = std::sin(angle), run = width * count;
    include(p[0], p[1]);
    include(p[0] + run * c, p[1] + run * s);
    include(p[0] - height * s, p[1] + height * c);
    include(p[0] + run * c - height * s, p[1] + run * s + height * c);
    if (level() >= 3) {
        // The font is held in bits 4 to 7 of the pen word, and 0 is listed as font 1; a word of
        // 0x35 gives font 3.
        const int font = std::max(1, int((uint32_t(head[1]) >> 4) & 0xf));
        plot_print(" (%ld) Text : %ld characters, pen %ld font %ld thickness %ld height %.6g width %.6g angle %.6g \n",
                   long(scan().type), long(count), long(pen), long(font), long(head[1] / 256 + 1), plot_word_real(head[2]),
                   plot_word_real(head[3]), angle);
        // The characters as stored, whichever byte order the file has.
        std::string text;
        for (int32_t w : chars) {
            // words() has already turned the bytes round in a swapped file, which is right for
            // numbers but reverses each group of four characters, so they are turned back here.
            const int32_t stored = nominated_files().swapped ? plot_word_swapped(w) : w;
            text.append(reinterpret_cast<const char *>(&stored), 4);
        }
        // Drops the padding of the last word and limits the listing to 255 characters; the next
        // step ends it at the first zero byte, if there is one.
        text.resize(std::min<size_t>(size_t(count), 255));
        text = text.substr(0, text.find('\0'));
        plot_print(" %s \n", text.c_str());
    }
    return true;
}

// The attribute text the writer puts after the draws of an item: the
// layout of a text record with a sub-code; it draws nothing.
bool attribute_text_record() {
    // All five head words are read although only the count is used, and the characters are read
    // although they are not shown: the next record begins right after them.
    int32_t head[5];
    if (!words(head, 5)) return cut_short();
    const int nwords = text_words(head[0]);
    if (nwords > kMaxTextWords) {
        plot_print(" Text record too long. (%ld words.) \n", long(nwords));
        refuse();
        return false;
    }
    if (nwords > plot_words_left()) return cut_short();
    // The extra element keeps the vector from being empty when the record holds no characters.
    std::vector<int32_t> chars(static_cast<size_t>(nwords) + 1);
    if (nwords > 0 && !words(chars.data(), nwords)) return cut_short();
    if (level() >= 3) plot_print(" (%ld) Attribute text : %ld characters \n", long(scan().type), long(head[0]));
    return true;
}

bool unknown_record(int32_t type) {
    int32_t size;
    if (!words(&size, 1)) return cut_short();
    // The size counts the type word and the size word themselves, so 2 is the least possible and a
    // size of 5 leaves 3 data words.
    if (size < 2) {
        plot_print(" (E) Record %ld gives an impossible size %ld \n", long(type), long(size));
        refuse();
        return false;
    }
    if (long(size) - 2 > plot_words_left()) return cut_short();
    if (level() >= 1) plot_print(" Unknown Entry Type : %ld Size %ld Ignored \n", long(type), long(size));
    if (size > 2) {
        plot_print(" Data :\n");
        // The data words are read at every message level, since skipping them would make the scan
        // take data for the next record type.
        for (int32_t i = 0; i < size - 2; ++i) {
            int32_t w;
            if (!words(&w, 1)) return cut_short();
            if (level() >= 2) plot_print("%ld \n", long(w));
        }
    }
    return true;
}

// A vector has no code of its own: its type word is the pen word, and pen 0 makes it a move.
bool vector_record(int32_t type) {
    int32_t xy[2];
    if (!words(xy, 2)) return cut_short();
    const double x = convert(plot_word_real(xy[0]), 0), y = convert(plot_word_real(xy[1]), 1);
    Scan &s = scan();
    int pen, dash, thickness;
    split(type, &pen, &dash, &thickness);
    if (type == 0 || pen == 0) {
        s.after_move = true;
        s.move_point[0] = x;
        s.move_point[1] = y;
    } else {
        // The start of a stroke enters the box only now that a draw leaves it. After an earlier
        // draw the start is already in the box as that draw's end.
        if (s.after_move) include(s.move_point[0], s.move_point[1]);
        include(x, y);
        mark_pen(pen);
        s.after_move = false;
    }
    // Moves and draws alike set the current point, from which a following text record is measured.
    s.current[0] = x;
    s.current[1] = y;
    if (level() >= 4)
        plot_print(" (%ld) Vector : Pen %ld Dash %ld Thickness %ld (%.6g,%.6g)\n", long(type), long(pen), long(dash),
                   long(thickness), plot_word_real(xy[0]), plot_word_real(xy[1]));
    return true;
}

// Both forms begin with pen word, centre and radius; an arc adds its start point and angle. The
// circle's box is centre plus and minus radius, while the arc's comes from arc_extents, as it may
// cover only part of the circle.
bool circle_or_arc(bool arc) {
    int32_t w[7];
    if (!words(w, arc ? 7 : 4)) return cut_short();
    int pen, dash, thickness;
    split(w[0], &pen, &dash, &thickness);
    mark_pen(pen);
    const double centre[2] = {convert(plot_word_real(w[1]), 0), convert(plot_word_real(w[2]), 1)};
    // The radius is a length, so it is scaled but not shifted by the origin as convert() would do.
    const double r = plot_word_real(w[3]) * scan().factor;
    if (!arc) {
        include(centre[0] - r, centre[1] - r);
        include(centre[0] + r, centre[1] + r);
        if (level() >= 3)
            plot_print(" (%ld) Circle : pen %ld dash %ld thickness %ld centre (%.6g,%.6g) radius %.6g \n", long(scan().type),
                       long(pen), long(dash), long(thickness), plot_word_real(w[1]), plot_word_real(w[2]), plot_word_real(w[3]));
        return true;
    }
    const double start[2] = {convert(plot_word_real(w[4]), 0), convert(plot_word_real(w[5]), 1)};
    double box[4], end[2], a0, a1;
    arc_extents(start, centre, plot_word_real(w[6]), box, end, &a0, &a1);
    include(box[0], box[1]);
    include(box[2], box[3]);
    // The arc's end becomes the current point, as the end of a vector does; a circle leaves the
    // current point alone.
    scan().current[0] = end[0];
    scan().current[1] = end[1];
    if (level() >= 3)
        plot_print(" (%ld) Arc : pen %ld dash %ld thickness %ld centre (%.6g,%.6g) start (%.6g,%.6g) radius %.6g angle %.6g \n",
                   long(scan().type), long(pen), long(dash), long(thickness), plot_word_real(w[1]), plot_word_real(w[2]),
                   plot_word_real(w[4]), plot_word_real(w[5]), plot_word_real(w[3]), plot_word_real(w[6]));
    return true;
}

// Checks and lists a dash pattern without storing it. The pattern number is read first, alone, so
// that one outside 1..256 is refused before its lengths are read; the short form has four lengths
// and is listed with two zeros to fill up six.
bool dash_record(bool six) {
    int32_t w[7] = {};
    if (!words(w, 1)) return cut_short();
    if (w[0] < 1 || w[0] > 256) {
        refuse();
        return false;
    }
    if (!words(w + 1, six ? 6 : 4)) return cut_short();
    if (level() >= 2) {
        std::string line;
        char item[40];
        for (int i = 1; i <= 6; ++i) {
            std::snprintf(item, sizeof item, "%.5g ", i <= (six ? 6 : 4) ? plot_word_real(w[i]) : 0.0);
            line += item;
        }
        plot_print(" (%ld) Define dash pattern %ld %s \n", long(scan().type), long(w[0]), line.c_str());
    }
    return true;
}

bool units_record() {
    int32_t w;
    if (!words(&w, 1)) return cut_short();
    const double f = plot_units_factor(w);
    if (f <= 0) {
        plot_print(" Invalid Units code found  (%ld) \n", long(w));
        refuse();
        return false;
    }
    // The header was read in file units, so it is brought to centimetres here along with setting
    // the factor: with 2.54, an extent of 10 becomes 25.4. The largest extents over the files are
    // then taken from the scaled values.
    scan().factor = f;
    NominatedFiles &nf = nominated_files();
    for (double &h : nf.header) h *= f;
    nf.max_object[0] = std::max(nf.max_object[0], nf.header[0]);
    nf.max_object[1] = std::max(nf.max_object[1], nf.header[1]);
    if (level() >= 2) plot_print(" (%ld) Units : code %ld factor %.6g \n", long(scan().type), long(w), f);
    return true;
}

bool fragment_record(bool *as_unknown) {
    int32_t w;
    if (!words(&w, 1)) return cut_short();
    if (w < 0 || w > kMaxFragment) {
        plot_print(" Error - Invalid fragment number record : %ld \n", long(w));
        *as_unknown = true;
        return true;
    }
    // One bit for each fragment, 32 to a word: fragment 70 sets bit 6 of word 2. fragment_present
    // reads it back the same way.
    nominated_files().fragments[w / 32] |= 1u << (w % 32);
    if (level() >= 3) plot_print(" (%ld) Fragment : %ld \n", long(scan().type), long(w));
    return true;
}

// After an end of plot: 1 the file ended (accepted), 2 a merged plot
// header follows, 0 refused.
int end_of_plot() {
    plot_print(" End of plot %ld \n", long(nominated_files().count));
    for (;;) {
        int32_t w;
        // Here running out of words is the normal end of the file, unlike anywhere else in the
        // scan.
        if (!words(&w, 1)) return 1;
        // Zero words after the end are taken as filling and skipped; the first other word must be
        // a header, or the file is refused.
        if (w == 0) continue;
        scan().type = w;
        if (w == kPlotMergedHeader || w == kPlotHeader) {
            if (level() >= 2) plot_print(" Merged plot file begins.. \n (%ld) Extents :  Origin : ", long(w));
            return read_header(" %.6g ") ? 2 : 0;
        }
        refuse();
        return 0;
    }
}

void accept_box() {
    NominatedFiles &nf = nominated_files();
    if (level() >= 2) plot_print(" ------- End of file. --------- \n");
    // An empty box has no drawn point, so its limits must not be merged into the common box.
    if (box_is_empty(nf.file_box)) return;
    const double lo[2] = {nf.file_box[0], nf.file_box[1]}, hi[2] = {nf.file_box[2], nf.file_box[3]};
    box_include_point(nf.box, lo);
    box_include_point(nf.box, hi);
}

// What one record after the header leaves: the scan goes on, the file is
// refused, or the file ended as it should.
enum { kRecordNext, kRecordRefused, kRecordEndOfFile };

// Reads the body of one record, whose type word the caller has consumed. Types from 0 up are
// vectors; negative ones select a reader, and a code without one goes to unknown_record, which
// skips it by its size. A reader has to consume its record exactly, because nothing marks where
// the next one begins.
int read_record(int32_t type) {
    bool ok = true, as_unknown = false;
    if (type >= 0) {
        ok = vector_record(type);
    } else {
        switch (type) {
        case kPlotText: ok = text_record(); break;
        case kPlotDashPatternShort: ok = dash_record(false); break;
        case kPlotDashPattern: ok = dash_record(true); break;
        case kPlotMergedHeader:
            if (level() >= 2) plot_print(" Merged plot file begins.. \n (%ld) Extents :  Origin : ", long(type));
            ok = read_header(" %.6g ");
            break;
        case kPlotEnd: {
            const int end = end_of_plot();
            if (end == 0) return kRecordRefused;
            if (end == 1) return kRecordEndOfFile;
            // A merged header has already been read by end_of_plot, so the scan simply goes on
            // with the records after it.
            break;
        }
        case kPlotUnits: ok = units_record(); break;
        case kPlotViewport: {
            int32_t w[4];
            // The viewport words are read and listed but not kept.
            ok = words(w, 4) || cut_short();
            if (ok && level() >= 2)
                plot_print(" (%ld) Screen Viewport  %.3g %.3g %.3g %.3g  \n", long(type), plot_word_real(w[0]), plot_word_real(w[1]),
                           plot_word_real(w[2]), plot_word_real(w[3]));
            break;
        }
        case kPlotCircle: ok = circle_or_arc(false); break;
        case kPlotArc: ok = circle_or_arc(true); break;
        case kPlotFilledPolygon: ok = polygon(true); break;
        case kPlotFragment: ok = fragment_record(&as_unknown); break;
        case kPlotPolygon: ok = polygon(false); break;
        case kPlotAttributeText: ok = attribute_text_record(); break;
        default: ok = unknown_record(type); break;
        }
    }
    if (ok && as_unknown) ok = unknown_record(type);
    return ok ? kRecordNext : kRecordRefused;
}


}  // namespace

NominatedFiles &nominated_files() {
    static NominatedFiles files;
    return files;
}

void nominated_files_reset() { nominated_files() = NominatedFiles(); }

bool fragment_present(int fragment) {
    // The range is tested before the number is used as an index, so any number may be asked for.
    if (fragment < 0 || fragment > kMaxFragment) return false;
    return (nominated_files().fragments[fragment / 32] >> (fragment % 32)) & 1u;
}

// Scans the file that is already open; 1 accepts it, 0 refuses it. The scan state, the file's box
// and the byte order start afresh for each file, while pens, fragments and the record total build
// up over all of them.
int plot_file_scan() {
    NominatedFiles &nf = nominated_files();
    scan() = Scan();
    box_empty(nf.file_box);
    nf.swapped = false;
    plot_words_rewind();
    if (plot_word_reader().file_bytes % 4 != 0) {
        plot_print(" (E) The plot file does not hold whole words (%ld bytes) \n", plot_word_reader().file_bytes);
        refuse();
        return 0;
    }
    int32_t first;
    int read = 0;
    // The first word is read as it stands, because the byte order is not known until it has been
    // compared with a header in both orders. Once swapped is set, words() turns all later words
    // round.
    plot_read_words(&first, 1, &read);
    scan().last_read = read;
    if (read == 0) {
        plot_print(" ** Warning : File is empty ! \n");
        return 1;
    }
    if (!plot_word_is_header(first)) {
        if (plot_word_is_header(plot_word_swapped(first))) {
            nf.swapped = true;
            first = plot_word_swapped(first);
        } else {
            scan().type = first;
            refuse();
            return 0;
        }
    }
    scan().type = first;
    ++nf.total_records;
    if (first == kPlotEnd) {
        // Nothing drawn: the writer's file of the single end word.
        const int end = end_of_plot();
        if (end == 0) return 0;
        if (end == 1) {
            accept_box();
            return 1;
        }
    } else {
        if (level() >= 2) plot_print(" (%ld) Extents :  Origin : \n", long(first));
        if (!read_header("%g ")) return 0;
    }
    // Fragment 0 counts as present in every file that gets this far, without a fragment record for
    // it.
    nf.fragments[0] |= 1u;
    for (;;) {
        int32_t type;
        // A file that stops between records is refused: only the end record leads to a normal end
        // of file.
        if (!words(&type, 1)) {
            refuse();
            return 0;
        }
        scan().type = type;
        ++nf.total_records;
        if (level() >= 4) plot_print(" +%ld \n", nf.total_records);
        // One record; an allocation that fails refuses the file, naming the
        // record, and the program goes on.
        int outcome = kRecordRefused;
        try {
            outcome = read_record(type);
        } catch (const std::bad_alloc &) {
            plot_print(" (E) Not enough memory to read record %ld \n", long(type));
            refuse();
        }
        if (outcome == kRecordRefused) return 0;
        if (outcome == kRecordEndOfFile) {
            accept_box();
            return 1;
        }
    }
}

namespace {

// Gives up to three characters after the first dot in the last part of the path, so
// "scans.d/map.tiff" gives "tif" and a dot in a folder name does not count. Without a dot the
// result is empty.
std::string kind_of(const std::string &name) {
    const size_t slash = name.find_last_of('/');
    const size_t dot = name.find('.', slash == std::string::npos ? 0 : slash + 1);
    return dot == std::string::npos ? std::string() : name.substr(dot + 1, 3);
}

}  // namespace

// Takes names from the command line until one is missing or was the last. A plot file is scanned
// at once and stays nominated only if it opens and passes; a failure drops that name and the loop
// goes on to the next. A raster file is handed to raster_nominate and ends the command.
void cmd_file_nominate() {
    NominatedFiles &nf = nominated_files();
    for (;;) {
        char token[kCommandLineLength + 1];
        int length = 0;
        char delimiter = 0;
        next_token(token, &length, &delimiter);
        if (length == 0) return;
        if (nf.count >= kMaxNominatedFiles) {
            plot_print(" Too many files nominated. \n");
            return;
        }
        if (length > kNominatedNameLength) {
            plot_print(" The specified name is too long: max is 96 characters \n");
            return;
        }
        std::string name(token, size_t(length));
        const size_t slash = name.find_last_of('/');
        if (name.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos) name += ".plo";
        const std::string kind = kind_of(name);
        if (kind == "RAS" || kind == "ras" || kind == "TIF" || kind == "tif" || kind == "GIF" || kind == "gif") {
            // A raster file has to be the only one nominated, so it is refused as soon as any
            // other is held.
            if (nf.count > 0) {
                plot_print(" Too many files nominated. \n");
                return;
            }
            const int family = plot_settings().driver_family;
            if (family != kFamilyDaro && family != kFamilyHpgl2) {
                const bool gif = kind == "GIF" || kind == "gif";
                plot_print(" \n%sRaster operations not permitted with this driver \n", gif ? "" : " ");
                return;
            }
            raster_nominate(name, kind[0] == 'G' || kind[0] == 'g' ? 'G' : kind[0] == 'T' || kind[0] == 't' ? 'T' : 'R');
            return;
        }
        // Tested again because the added ".plo" can take a name over the limit: 94 typed
        // characters become 98.
        if (name.size() > kNominatedNameLength) {
            plot_print(" The specified name is too long: max is 96 characters \n");
            return;
        }
        // The name is entered before the scan so that the count printed by end_of_plot includes
        // this file; both failure paths below take it out again.
        nf.names[nf.count++] = name + ",";
        const std::string host = velko::layer_search_path(name);
        if (!plot_words_open(host)) {
            plot_print(" \n ERROR %d In attempting to open file %s \n", errno, name.c_str());
            plot_print(" \n");
            nf.names[--nf.count].clear();
            continue;
        }
        const int ok = plot_file_scan();
        // The file is closed before the result is looked at, so a refused one is not left open.
        plot_words_close();
        if (!ok) {
            plot_print(" Invalid file format. \n");
            nf.names[--nf.count].clear();
        }
        if (delimiter == 0) return;
    }
}
