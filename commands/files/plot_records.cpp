// The record loop of a plot file read into primitives, with the definitions
// and attribute texts in the order the records give them.
#include "commands/files/plot_records.h"
#include "commands/files/plot_word_reader.h"

#include <cmath>
#include <cstring>

#include "cmdlang/coordinates/working_plane.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/pen_word.h"
#include "model/model_files/model_file_format.h"

namespace {

// Turns the words of a record plot into a list of primitives. The caller asks plot_byte_order
// about the first word and passes the answer on as the swapped flag; plot_records_read then walks
// the words once, a negative word naming a record and any other being the pen of a vector.
// Position, joined state, pen form and layer carry over from record to record, so the order of
// reading matters. Counts, pens and table indexes are checked before a primitive is kept, and the
// first bad one ends the reading.
constexpr int kTableEntries = 256;  // the hatch-definition table holds entries 1..256
constexpr int kMaxTextChars = 1024;
constexpr int kMaxAttributeChars = 255;
// An attribute text of sub-code k >= 0 goes to text slot k + 5; items have
// slots 1..15.
constexpr int kLastAttributeSubCode = 15 - 5;


// With full pens the word is kept whole. Otherwise just its low byte counts, as a colour with dash
// and thickness 0: 259 gives colour 3.
int pen_of(int32_t value, bool full) {
    if (full) return value;
    int colour = value & 0xff, word = 0;
    word = pack_pen_word(colour, 0, 0);
    return word;
}

// Packs 255 into all three fields to get the upper bound that plot_records_read puts on pen words
// before it uses them.
int largest_pen_word() {
    int max = 255, word = 0;
    word = pack_pen_word(max, max, max);
    return word;
}

// The text records' font is kept in the dash part of the pen.
void text_pen(int *pen, int *font) {
    // Dash 4 gives font 3, while 0 and 1 both give font 0. The dash is then cleared so that the
    // font number is not taken for a line pattern.
    int colour = 0, dash = 0, thickness = 0;
    unpack_pen_word(*pen, &colour, &dash, &thickness);
    *font = dash > 1 ? dash - 1 : 0;
    dash = 0;
    *pen = pack_pen_word(colour, dash, thickness);
}

}  // namespace

// Gives 1 when the word is a known mark as stored, 2 when it is one after swapping and 0 for
// neither, where plot_file_load turns to the word-coded reader.
int plot_byte_order(int32_t first_word) {
    for (int32_t mark : {-4, -3, -50, -60}) {
        if (first_word == mark) return 1;
        if (swap_word(first_word) == mark) return 2;
    }
    return 0;
}

// A layer other than 0 from the caller holds for the whole plot; with 0 the file may set it by
// record -11. On a bad record the result has status 1 and still holds the primitives read before
// it.
PlotReading plot_records_read(const std::vector<int32_t> &words, bool swapped, int layer) {
    PlotReading out;
    PlotWordReader in(words, swapped);
    const int largest = largest_pen_word();
    bool full_pens = false, units_seen = false, joined = false;
    double x = 0, y = 0;
    auto bad = [&out] {
        out.status = 1;
        return out;
    };
    int32_t record;
    while (in.word(&record)) {
        if (record >= 0) {
            double p[2];
            if (record > largest || !in.reals(p, 2)) return bad();
            const int pen = pen_of(record, full_pens);
            int null_pen = 0, zero = 0;
            null_pen = pack_pen_word(zero, zero, zero);
            // A zero record or a pen that packs to nothing is a move: without full pens 256 has
            // low byte 0, so it moves too.
            if (record == 0 || pen == null_pen) {
                joined = false;
            } else {
                PlotPrimitive v;
                v.pen = pen;
                v.layer = layer;
                v.points = {x, y, p[0], p[1]};
                // A joined vector starts where the one before ended, so the drawing can skip its
                // move. After a move to (0,0), vectors to (10,0) and (10,5) come out unjoined,
                // then joined.
                v.joined = joined;
                out.primitives.push_back(v);
                joined = true;
            }
            x = p[0], y = p[1];
            continue;
        }
        switch (record) {
            case -1: {  // text
                int32_t n, pen;
                double r[3];
                if (!in.word(&n) || !in.word(&pen) || !in.reals(r, 3)) return bad();
                if (n < 0 || n > kMaxTextChars || pen < 0 || pen > largest) return bad();
                PlotPrimitive t;
                if (!in.chars(n, &t.text)) return bad();
                joined = false;
                // The characters are already consumed, so a text of zero size is dropped with the
                // reader at the next record. The test also guards the division for the ratio.
                if (r[0] == 0 || r[1] == 0) break;
                t.kind = PlotPrimitive::kText;
                t.pen = pen_of(pen, full_pens);
                text_pen(&t.pen, &t.font);
                t.layer = layer;
                t.points = {x, y};
                t.height = r[0];
                t.ratio = r[1] / r[0];
                t.angle = r[2];
                out.primitives.push_back(t);
                break;
            }
            case -2:
            case -10: {  // dash definitions: the older form has four reals
                int32_t d;
                PlotPrimitive def;
                def.kind = PlotPrimitive::kDash;
                // Six zeros first, so the four-real form leaves the last two at 0 and the
                // drawing's test for six values still holds.
                def.values.assign(6, 0.0);
                if (!in.word(&d) || d < 1 || d > kDashMax || !in.reals(def.values.data(), record == -2 ? 4 : 6))
                    return bad();
                def.index = d;
                out.primitives.push_back(def);
                break;
            }
            case -3:
            case -50:
            case -60: {
                double r[4];
                if (!in.reals(r, 4)) return bad();
                // Once set, this stays on for the rest of the words, even after a later -3 header.
                if (record != -3) full_pens = true;
                out.header_seen = true;
                // Point 0 is the file's own reference point, 1 to 4 are the window corners and 5
                // is the centre. A 200 by 100 header gives corners (0,0), (200,0), (200,100),
                // (0,100) and centre (100,50).
                const double ref[5][2] = {{r[2], r[3]}, {0, 0}, {r[0], 0}, {r[0], r[1]}, {0, r[1]}};
                std::memcpy(out.reference, ref, sizeof ref);
                out.reference[5][0] = (ref[1][0] + ref[3][0]) / 2;
                out.reference[5][1] = (ref[1][1] + ref[3][1]) / 2;
                x = y = 0;
                joined = false;
                break;
            }
            case -4: {  // end of plot: a merged plot may follow in the block
                if (in.inside_block()) {
                    int32_t next;
                    if (!in.word(&next)) return out;
                    // The merged plot's header reals are skipped, so the reference points,
                    // position and pen form of the plot so far stay in force. Any other word is
                    // handed back before moving to the next block.
                    if (next == -3) {
                        in.skip(4);
                        break;
                    }
                    in.back();
                }
                in.next_block();
                if (in.at_end()) return out;
                break;
            }
            case -5: {
                int32_t u;
                if (!in.word(&u)) return bad();
                // The first units record wins; later ones are read and dropped.
                if (!units_seen) out.units = u, units_seen = true;
                break;
            }
            case -6:
                if (!in.skip(4)) return bad();
                break;
            case -7:
            case -8: {
                int32_t pen;
                double r[6] = {};
                if (!in.word(&pen) || pen < 0 || pen > largest || !in.reals(r, record == -7 ? 3 : 6)) return bad();
                PlotPrimitive a;
                a.kind = PlotPrimitive::kArc;
                a.pen = pen_of(pen, full_pens);
                a.layer = layer;
                a.centre[0] = r[0], a.centre[1] = r[1], a.radius = r[2];
                if (record == -7) {
                    // A full circle gets a start point to the right of its centre and a sweep of
                    // two pi, which the drawing recognises as closed.
                    a.start[0] = r[0] + r[2], a.start[1] = r[1], a.sweep = kTableTwoPi;
                } else {
                    a.start[0] = r[3], a.start[1] = r[4], a.sweep = r[5];
                }
                if (a.radius > 0) out.primitives.push_back(a);
                joined = false;
                break;
            }
            case -9:
            case -12: {
                int32_t n, h, tile = 0, pen = 0;
                bool block = true;
                if (record == -9) {
                    int32_t c;
                    if (!in.word(&c)) return bad();
                    // One word holds both numbers: 773 is 3 * 256 + 5, so fill index 3 and 5
                    // points. Negative results fail the checks below.
                    h = c / 256, n = c % 256;
                } else {
                    if (!in.word(&n) || !in.word(&h) || !in.word(&tile) || !in.word(&pen)) return bad();
                    // Record -12 carries its definition block just when the fill index is not 0,
                    // whereas -9 always has one.
                    block = h != 0;
                }
                if (h < 0 || h > kTableEntries) return bad();
                if (block) {
                    // The definition block: two pen words and ten reals.
                    PlotPrimitive def;
                    def.kind = PlotPrimitive::kHatch;
                    def.index = h;
                    def.values.assign(10, 0.0);
                    int32_t pens[2];
                    if (!in.word(&pens[0]) || !in.word(&pens[1]) || !in.reals(def.values.data(), 10)) return bad();
                    def.pens[0] = pens[0], def.pens[1] = pens[1];
                    // A fill index of 0 names no table entry: the first pen
                    // word of the block is the polygon's tile/shade word.
                    if (h == 0) tile = pens[0];
                    else out.primitives.push_back(def);
                }
                // The point count is checked against the words left before
                // anything is sized by it.
                if (n < 0 || size_t(n) * 2 > in.remaining() || pen < 0 || pen > largest) return bad();
                PlotPrimitive g;
                g.kind = PlotPrimitive::kPolygon;
                g.points.resize(2 * size_t(n));
                if (!in.reals(g.points.data(), 2 * n)) return bad();
                g.fill = h, g.tile = tile, g.pen = pen;
                g.layer = layer;
                // Fewer than three points enclose no area, so the polygon is read past but not
                // kept; its hatch definition, if any, stays in the list.
                if (n >= 3) out.primitives.push_back(g);
                joined = false;
                break;
            }
            case -11: {
                int32_t fragment;
                if (!in.word(&fragment)) return bad();
                // The first non-zero value in range sets the layer for the primitives after it,
                // and later ones are ignored. A value outside 0..256 is passed over without
                // failing the plot.
                if (layer == 0 && fragment >= 0 && fragment <= 256) layer = fragment;
                break;
            }
            case -13: {  // attribute text of the item made last
                int32_t n, k;
                // Sub-codes are checked at the upper end only, against the last text slot;
                // negative ones pass through in sub_code.
                if (!in.word(&n) || !in.word(&k) || n < 0 || n > kMaxAttributeChars || k > kLastAttributeSubCode ||
                    !in.skip(3))
                    return bad();
                PlotPrimitive a;
                a.kind = PlotPrimitive::kAttribute;
                if (!in.chars(n, &a.text)) return bad();
                // The count may include the text's terminating zero.
                const size_t zero = a.text.find('\0');
                if (zero != std::string::npos) a.text.resize(zero);
                a.sub_code = k;
                out.primitives.push_back(a);
                break;
            }
            // An unknown record has no known length, so the start of the next one cannot be found
            // and reading must stop.
            default: return bad();
        }
    }
    return out;  // the words ended without an end record
}
