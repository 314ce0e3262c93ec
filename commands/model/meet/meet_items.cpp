// The meet worker of MEET and LOCALMEET: the figure of the statement and
// the drawn pieces of each partition item become curves, their crossings
// are ordered along the figure and written into the result targets.
#include "commands/model/meet/meet_items.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/model/meet/meet_params.h"
#include "graphics/redraw/redraw.h"
#include "kernel/state/flags.h"
#include "kernel/geometry/curve_crossings.h"
#include "kernel/messages/messages.h"
#include "model/store/item_access.h"
#include "model/store/model_stack.h"
#include "model/index/name_index.h"
#include "model/index/traversal.h"
#include "model/index/partitions.h"
#include "model/public/velko_api.h"
#include "model/store/item_chain.h"
#include "model/index/undo.h"
#include "commands/model/housekeeping/kill_items.h"

namespace {

// Both entry routes share meet_item_hits, which intersects one item with the figure held in
// meet_params(), so that block must be filled before a search. meet_items runs it over the
// traversed partition items, then sets the variables, the partition, the highlighting and IfYes in
// one pass. meet_path_items instead gathers a list of items, which meet_path_apply later erases or
// moves in or out of the partition, using only its arguments. In both searches positions along the
// figure decide the order, and the sign is applied after sorting. The tolerance below serves for
// finding crossings and for treating two points as one.
const double kTolerance = 1e-6;

// The pieces of the figure, each with the number it adds to the position
// along the figure of its crossings.
struct FigurePiece {
    MeetCurve curve;
    // The third side of a four-point figure has offset 2, so a crossing halfway along it lies at
    // 2.5. Figures made of one curve use 0.
    double offset;
};

// On false the caller must ignore the list: a two-point figure has already pushed its curve when
// the extent test fails. An unknown figure number also gives false.
bool figure_pieces(const MeetParams &m, std::vector<FigurePiece> *pieces) {
    const double(*p)[3] = m.points;
    const bool closed = m.line_mode == 1;
    switch (m.figure) {
        case 1:
            pieces->push_back({closed ? meet_line(p[0], p[1]) : meet_segment(p[0], p[1]), 0});
            // The sum is zero only when both points coincide exactly; no tolerance is applied
            // here.
            return std::abs(p[0][0] - p[1][0]) + std::abs(p[0][1] - p[1][1]) + std::abs(p[0][2] - p[1][2]) > 0;
        case 2: {
            MeetCurve circle;
            if (!meet_circle_through(p[0], p[1], p[2], closed, &circle)) return false;
            pieces->push_back({circle, 0});
            return true;
        }
        case 3:
            // The closed figure has a fourth side, where (k + 1) % 4 leads from p[3] back to p[0];
            // the open one stops at p[3]. Each side is a bounded segment in both cases.
            for (int k = 0; k < (closed ? 4 : 3); ++k) pieces->push_back({meet_segment(p[k], p[(k + 1) % 4]), double(k)});
            return true;
        default: return false;
    }
}

// The closed outline of the n points of a vertex array as segments.
void outline_curves(const ItemRecord *item, std::vector<MeetCurve> *curves) {
    const int n = item_vertex_count(item);
    // A single vertex would give a segment onto itself, hence n > 1. With n = 4 the last round, k
    // = 3, joins vertex 3 to vertex 0.
    for (int k = 0; k < n && n > 1; ++k) {
        double a[3], b[3];
        if (item_vertex(item, kFirstPolygon, k, a) && item_vertex(item, kFirstPolygon, (k + 1) % n, b))
            curves->push_back(meet_segment(a, b));
    }
}

// The drawn pieces of an item: vector series (the pen-down moves), the
// outlines of surfaces, solid bases and irregular solids, the axes of
// pipes, arcs and guide lines. Other types have no piece here.
void item_curves(const ItemRecord *item, std::vector<MeetCurve> *curves) {
    // Members of a joined group carry a negative type, so the sign has to go before the type is
    // compared.
    const int type = std::abs(item->type);
    switch (type) {
        case kVectorSeries: {
            const int n = item_vertex_count(item);
            for (int k = 1; k < n; ++k) {
                double a[3], b[3];
                int32_t pen = 0;
                // The pen word of vertex k governs the move from k - 1 to k. Four vertices with
                // pen words 1, 0, 1 at k = 1, 2, 3 give the segments 0-1 and 2-3. A word that
                // can't be read counts as pen up.
                if (!item_vertex_word(item, kFirstWords, k, &pen) || pen == 0) continue;
                if (item_vertex(item, kFirstPolygon, k - 1, a) && item_vertex(item, kFirstPolygon, k, b))
                    curves->push_back(meet_segment(a, b));
            }
            break;
        }
        case kSurface:
        case kSolid:
        case kIrregular: outline_curves(item, curves); break;
        case kArc: {
            double centre[3], start[3], normal[3];
            item_point(item, arc_layout::centre, centre);
            item_point(item, arc_layout::start_dir, start);
            item_point(item, arc_layout::normal, normal);
            curves->push_back(meet_arc(centre, start, normal, item_real(item, arc_layout::radius),
                                       item_real(item, arc_layout::sweep)));
            break;
        }
        case kLine: {
            double a[3], d[3], b[3];
            item_point(item, line_layout::point, a);
            item_point(item, line_layout::direction, d);
            // meet_line takes two points, so the second one is made by adding the direction to the
            // first; its length only sets the scale of the parameter.
            for (int k = 0; k < 3; ++k) b[k] = a[k] + d[k];
            curves->push_back(meet_line(a, b));
            break;
        }
        default:
            if (type >= kPipeFirst && type <= kPipeLast) {
                double a[3], b[3];
                item_point(item, pipe_layout::start, a);
                item_point(item, pipe_layout::end, b);
                curves->push_back(meet_segment(a, b));
            }
            break;
    }
}

double distance3(const double a[3], const double b[3]) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The id of the item itself, or of the head of its joined group.
int group_id(const std::vector<ItemRecord *> &items, size_t k) {
    while (k > 0 && items[k]->type < 0) --k;
    // The walk back relies on a head standing before its members in the list. For ids 101, 102,
    // 103 where the last two have negative types, each of the three gives 101.
    return items[k]->id;
}

void store_targets(const MeetParams &m, const std::vector<MeetHit> &hits, const std::vector<int> &ids) {
    if (m.number_given)
        hst_set_num(m.number_target.name, variable_ref_store_index(m.number_target), double(hits.size()));
    if (m.point_given && !hits.empty()) {
        // A positive index names an array element, and the hits fill the elements from there on:
        // index 5 with three hits writes 5, 6 and 7. The first element the store refuses ends the
        // loop. Without hits the point variable keeps its old value, while the number variable
        // does get 0.
        const int index = variable_ref_store_index(m.point_target);
        if (index > 0) {
            for (size_t k = 0; k < hits.size(); ++k)
                if (hst_set_pnt(m.point_target.name, index + int(k), hits[k].point) != 0) break;
        } else {
            // A plain variable or a register has room for one point, so it takes the first hit in
            // figure order, after any sign has been applied.
            hst_set_pnt(m.point_target.name, 0, hits.front().point);
        }
    }
    if (m.text_given) {
        std::string text;
        for (int id : ids) {
            const std::string next = (text.empty() ? "" : ",") + std::to_string(id);
            // The comma is counted with the id, so the list ends at a whole number and never in
            // the middle of one.
            if (text.size() + next.size() > 131) break;  // the store keeps 131 characters
            text += next;
        }
        hst_set_str(m.text_target.name, variable_ref_store_index(m.text_target), text.c_str());
    }
}

// Two points of the piece met at a point (see MeetHit).
void piece_points(const MeetCurve &c, const double at[3], MeetHit *hit) {
    if (c.circle) {
        const double *n = c.normal, *u = c.u;
        // w is normal x u, the direction a quarter turn on from the start. The arc's end is then
        // centre + radius * (cos(sweep) * u + sin(sweep) * w); a sweep of pi/2 ends at centre +
        // radius * w.
        const double w[3] = {n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2], n[0] * u[1] - n[1] * u[0]};
        const double cs = std::cos(c.sweep), sn = std::sin(c.sweep);
        for (int k = 0; k < 3; ++k) {
            hit->start[k] = c.centre[k] + c.radius * u[k];
            hit->end[k] = c.centre[k] + c.radius * (cs * u[k] + sn * w[k]);
        }
        // The margin lets a sweep that rounding left slightly short of 2 pi still count as whole.
        hit->full_circle = std::abs(c.sweep) >= 2 * M_PI - 1e-9;
    } else if (c.bounded_a && c.bounded_b) {
        std::memcpy(hit->start, c.a, sizeof hit->start);
        std::memcpy(hit->end, c.b, sizeof hit->end);
    } else {
        // An unbounded line has no ends to report, so the met point and the line's direction stand
        // in for them.
        const double d[3] = {c.b[0] - c.a[0], c.b[1] - c.a[1], c.b[2] - c.a[2]};
        const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        for (int k = 0; k < 3; ++k) {
            hit->start[k] = at[k];
            // Dividing by the length makes the step 50 units whatever the length of the stored
            // direction. A zero direction leaves end equal to start.
            hit->end[k] = at[k] + (length > 0 ? 50.0 * d[k] / length : 0.0);
        }
    }
}

char kind_letter(int type, bool full_circle) {
    if (type == kVectorSeries) return 'L';
    if (type == kLine) return 'G';
    if (type == kShapeCurve) return 'X';
    return full_circle ? 'O' : 'C';
}

}  // namespace

std::vector<MeetHit> meet_item_hits(const ItemRecord *item) {
    std::vector<MeetHit> hits;
    std::vector<FigurePiece> pieces;
    if (!figure_pieces(meet_params(), &pieces)) return hits;
    // A point item has no curve to cross, so it is met when its distance from a figure piece is
    // within the tolerance.
    if (std::abs(item->type) == kPoint) {
        double p[3];
        item_point(item, point_layout::position, p);
        for (const FigurePiece &piece : pieces) {
            double along = 0, distance = 0;
            // curve_nearest doesn't limit the distance itself; it only rejects points beyond the
            // ends, so the distance needs its own test.
            if (curve_nearest(piece.curve, p, kTolerance, &along, &distance) && distance <= kTolerance) {
                MeetHit hit{{p[0], p[1], p[2]}, item->id, piece.offset + along};
                std::memcpy(hit.start, p, sizeof hit.start);
                std::memcpy(hit.end, p, sizeof hit.end);
                hits.push_back(hit);
                // A point at a corner lies on two figure pieces; stopping at the first one reports
                // it once.
                break;
            }
        }
        return hits;
    }
    std::vector<MeetCurve> curves;
    item_curves(item, &curves);
    for (const FigurePiece &piece : pieces)
        for (const MeetCurve &curve : curves)
            for (const CurveCrossing &x : curve_crossings(piece.curve, curve, kTolerance)) {
                // A crossing at a joint of two pieces of the item is one point.
                const bool seen = std::any_of(hits.begin(), hits.end(), [&](const MeetHit &h) {
                    // The search covers hits from earlier figure pieces too. A crossing at the
                    // closing corner of a four-sided figure is found at position 0 on side 0 and
                    // again at 4 on side 3; the first is kept.
                    return distance3(h.point, x.point) <= kTolerance;
                });
                if (seen) continue;
                // The figure piece is passed first to curve_crossings, so x.along is measured on
                // the figure and the offset can be added to it.
                MeetHit hit{{x.point[0], x.point[1], x.point[2]}, item->id, piece.offset + x.along};
                piece_points(curve, x.point, &hit);
                hits.push_back(hit);
            }
    return hits;
}

extern "C" int meet_items(int mode) {
    const MeetParams &m = meet_params();
    ModelStack *stack = active_stack();
    std::vector<ItemRecord *> items;
    if (!stack || !stack->partitions_on || !traversal_items(stack, 3, 0, 0, nullptr, &items) || items.empty()) {
        print_message_by_value(13, 13);
        cmd_set_iferr_failed();
        return 0;
    }
    std::vector<FigurePiece> pieces;
    if (!figure_pieces(m, &pieces)) {
        cmd_report_line("The figure of the meet has no extent", kSeverityError, 0, 0, 1, 0);
        return 0;
    }
    std::vector<MeetHit> hits;
    for (size_t k = 0; k < items.size(); ++k)
        for (MeetHit hit : meet_item_hits(items[k])) {
            // meet_item_hits fills in the id of the item itself; replacing it with the head's lets
            // a joined group count as one item from here on.
            hit.item_id = group_id(items, k);
            // This runs before the sign is applied, so "+" and "-" choose among the hits within
            // the distance. The tolerance keeps a hit lying exactly at distance a.
            if (mode == 2 && m.a_given && distance3(hit.point, m.points[0]) > m.a + kTolerance) continue;
            hits.push_back(hit);
        }
    // Hits at equal positions stay in traversal order, which makes the choice of the first or last
    // repeatable.
    std::stable_sort(hits.begin(), hits.end(), [](const MeetHit &a, const MeetHit &b) { return a.along < b.along; });
    // The sign cuts the hits themselves, so the count, the ids, the partition and the highlighting
    // all follow from the one that is left.
    if (m.sign > 0 && hits.size() > 1) hits.erase(hits.begin() + 1, hits.end());
    if (m.sign < 0 && hits.size() > 1) hits.erase(hits.begin(), hits.end() - 1);

    std::vector<int> ids;
    // Ids are collected in figure order, each once: hits on 105, 101, 105 give 105, 101.
    for (const MeetHit &h : hits)
        if (std::find(ids.begin(), ids.end(), h.item_id) == ids.end()) ids.push_back(h.item_id);
    store_targets(m, hits, ids);

    std::vector<ItemRecord *> met;
    // ids holds the ids of group heads, so only items of positive type are compared; a head stands
    // for its whole group.
    for (ItemRecord *item : items)
        if (item->type > 0 && std::find(ids.begin(), ids.end(), item->id) != ids.end()) met.push_back(item);
    if (m.include) {
        // The items met are the partition; the others go back to the foreground.
        for (size_t k = 0; k < items.size(); ++k) {
            // Members are passed over because the index calls are made for heads only. With no
            // hits, ids is empty and all the heads leave the partition.
            if (items[k]->type < 0 || std::find(ids.begin(), ids.end(), items[k]->id) != ids.end()) continue;
            int status = 0;
            GenericIndexDeleteItem(3, "PARTITION", items[k], &status);
        }
    }
    if (m.highlight && !met.empty()) {
        const int count = static_cast<int>(met.size()), on = 1;
        draw_item_list(met.data(), count, on);
    }
    set_ifyes(hits.empty() ? 0 : 1);
    return 1;
}

bool meet_path_items(std::vector<MeetItem> *met) {
    met->clear();
    const MeetParams &m = meet_params();
    std::vector<FigurePiece> pieces;
    if (!figure_pieces(m, &pieces)) {
        cmd_report_line("The figure of the meet has no extent", kSeverityError, 0, 0, 1, 0);
        return false;
    }
    ModelStack *stack = active_stack();
    std::vector<ItemRecord *> items;
    // Having nothing to search is no error: the result is true with an empty list.
    if (!stack || !traversal_items(stack, 9, 0, 0, nullptr, &items)) return true;
    struct Found {
        MeetHit hit;
        const ItemRecord *piece;
    };
    std::vector<Found> found;
    for (size_t k = 0; k < items.size(); ++k) {
        if (item_reserved_index(items[k]) == kBackgroundIndex) continue;
        for (MeetHit hit : meet_item_hits(items[k])) {
            // The id becomes the head's, but the piece actually met is stored beside it, because
            // type and kind are taken from that piece.
            hit.item_id = group_id(items, k);
            found.push_back({hit, items[k]});
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Found &a, const Found &b) { return a.hit.along < b.hit.along; });
    for (const Found &f : found) {
        // found is sorted, so the first entry for an id is where the figure meets that item first;
        // later ones are dropped.
        const bool seen = std::any_of(met->begin(), met->end(), [&](const MeetItem &i) { return i.item_id == f.hit.item_id; });
        if (seen) continue;
        const int type = std::abs(f.piece->type);
        MeetItem item{f.hit.item_id, type, kind_letter(type, f.hit.full_circle != 0), {}, {}, {}};
        std::memcpy(item.point, f.hit.point, sizeof item.point);
        std::memcpy(item.start, f.hit.start, sizeof item.start);
        std::memcpy(item.end, f.hit.end, sizeof item.end);
        met->push_back(item);
    }
    // The sign picks among items, not hits. If the figure crosses A at 0.2, B at 0.5 and A again
    // at 0.9, the list is A, B and "-" keeps B, whereas meet_items would keep the hit on A at 0.9.
    if (m.sign > 0 && met->size() > 1) met->erase(met->begin() + 1, met->end());
    if (m.sign < 0 && met->size() > 1) met->erase(met->begin(), met->end() - 1);
    return true;
}

int meet_path_apply(const std::vector<MeetItem> &met, int include, int erase, int lines, int highlight) {
    // IfYes is set before any action, so it tells whether something was met even when a later step
    // returns 0.
    set_ifyes(met.empty() ? 0 : 1);
    if (met.empty()) return 1;
    // Erasing ends the call: include and highlight have no effect with it.
    if (erase) {
        bool removed = false;
        for (const MeetItem &i : met) {
            // The type tested is that of the piece met, which in a joined group may differ from
            // the head's.
            if (i.type == kVectorSeries && !lines) continue;
            erase_item_by_id(i.item_id);
            if (free_item_by_number(i.item_id)) removed = true;
        }
        // The change is noted once for the whole list, and only if at least one item was really
        // freed.
        if (removed) undo_note_change(1);
        return 1;
    }
    ModelStack *stack = active_stack();
    if (include == 0 || include > 0) {
        if (!stack->partitions_on && !partition_on()) return 0;
        // The reset comes before the loop, so that the items added below are the only ones left in
        // the partition.
        if (include == 0 && !partition_reset_all()) return 0;
    }
    std::vector<ItemRecord *> drawn;
    for (const MeetItem &i : met) {
        ItemRecord *item = item_find_by_id(i.item_id);
        // An id that no longer belongs to an item is passed over rather than failing the call.
        if (!item) continue;
        int status = 0;
        if (include < 0) {
            // The index an item is in is checked first, so an item already in the foreground isn't
            // deleted from the partition, nor, below, one already in the partition added again.
            if (item_reserved_index(item) == kPartitionIndex) GenericIndexDeleteItem(3, "PARTITION", item, &status);
        } else if (item_reserved_index(item) != kPartitionIndex) {
            GenericIndexAddItem(5, "PARTITION", item, &status);
        }
        if (status != 0) return 0;
        drawn.push_back(item);
    }
    if (include >= 0) set_partition_active(1);
    if (highlight && !drawn.empty()) {
        const int count = static_cast<int>(drawn.size()), on = 1;
        draw_item_list(drawn.data(), count, on);
    }
    return 1;
}
