// The planar items of the polygon operations: reading a surface's, solid's
// or irregular solid's profile (points, pen words, side values) and building
// a new item of the same kind from result regions, with the template's
// leading words, membership word, index names and attribute area.
#include <cstring>

#include "hiddenline/polygon/poly_internal.h"
#include "kernel/state/pen_word.h"
#include "model/store/item_access.h"
#include "model/store/model_memory.h"

namespace {

// The profile entries of one region, in ProfileLayout order.
struct LayoutEntries {
    std::vector<double> points;  // model coordinates
    std::vector<int> pens;
    std::vector<const ClipVertex *> vertices;  // the vertex each entry comes from
};

void push_entry(LayoutEntries *out, const double p[3], int pen, const ClipVertex *v) {
    out->points.insert(out->points.end(), p, p + 3);
    out->pens.push_back(pen);
    out->vertices.push_back(v);
}

int vertex_pen(const ClipVertex *v) {
    int colour = clip_colour(v), dash = clip_dash(v), thickness = clip_thickness(v), word = 0;
    word = pack_pen_word(colour, dash, thickness);
    return word;
}

// The region's contours as a profile, each contour turned to run
// counter-clockwise about the item's normal (the working frame has the
// normal on its depth axis, which makes the engine's counter-clockwise run
// the other way round about it): after the outer contour, when holes
// follow, its last entry is copied to the end of the list and its own pen
// set to -1; after each hole its first point is repeated with -1 and, when
// another hole follows, the outer contour's last point with -1.
void region_layout(const ClipRegion *region, const PolyFrame &frame, LayoutEntries *out) {
    const ClipContour *outer = region->first;
    double outer_last[3] = {0, 0, 0};
    int outer_last_pen = 0;
    const ClipVertex *outer_last_vertex = nullptr;
    for (const ClipContour *c = outer; c; c = c->next) {
        const ClipVertex *v = c->first;
        double first_point[3];
        poly_from_frame(frame, v->point->x, v->point->z, first_point);
        do {
            // Walking backwards, the edge that starts at v is the one that
            // ended at it, whose pen and sources its previous vertex holds.
            double p[3];
            poly_from_frame(frame, v->point->x, v->point->z, p);
            push_entry(out, p, vertex_pen(v->previous), v->previous);
            v = v->previous;
        } while (v != c->first);
        if (c == outer) {
            if (!c->next) break;
            std::memcpy(outer_last, &out->points[out->points.size() - 3], sizeof outer_last);
            outer_last_pen = out->pens.back();
            outer_last_vertex = out->vertices.back();
            out->pens.back() = -1;
        } else {
            push_entry(out, first_point, -1, c->first);
            if (c->next) push_entry(out, outer_last, -1, outer_last_vertex);
        }
    }
    if (outer->next) push_entry(out, outer_last, outer_last_pen, outer_last_vertex);
}

// The side value of a result entry: side_value for an edge made by the
// punch, the template's own value for its edges, else first_pen.
int side_value_of(const ClipVertex *v, const ItemProfile &templ, int side_value, int first_pen) {
    int id = v->source_first;
    if (id > templ.count) return side_value;
    if (!templ.sides.empty() && id != 0) return templ.sides[size_t(id - 1)];
    return first_pen;
}

// A detached record of the template's type and layer with a block of
// body_bytes followed by the template's membership word, names and
// attribute area; null when memory runs out.
ItemRecord *start_like(const ItemRecord *templ, size_t body_bytes) {
    const size_t tail = templ->size - templ->member_off;
    ItemRecord *item = item_record_new(0);
    if (!item) return nullptr;
    item->data = static_cast<unsigned char *>(model_malloc_item(body_bytes + tail));
    if (!item->data) {
        item_record_release(item, 0);
        return nullptr;
    }
    std::memset(item->data, 0, body_bytes);
    std::memcpy(item->data + body_bytes, templ->data + templ->member_off, tail);
    item->size = uint32_t(body_bytes + tail);
    item->type = templ->type < 0 ? -templ->type : templ->type;
    item->layer = templ->layer;
    item->id = 0;
    item->occurrence = kAllOccurrences;
    item->member_off = uint32_t(body_bytes);
    item->attr_off = templ->attr_off ? uint32_t(body_bytes + (templ->attr_off - templ->member_off)) : 0;
    return item;
}

void write_points(ItemRecord *item, size_t at, const std::vector<double> &points) {
    std::memcpy(item->data + at, points.data(), points.size() * sizeof(double));
}

void write_words(ItemRecord *item, size_t at, const std::vector<int> &words) {
    for (size_t k = 0; k < words.size(); ++k) block_set_int(item->data, at + 4 * k, words[k]);
}

// The flag word of a new solid or irregular solid (bit 0 set, bit 1 when
// side values are written) and its side values behind the other arrays.
void write_flags_and_sides(ItemRecord *it, const ItemRecord *templ, size_t flags_at, size_t sides_word,
                           size_t sides_at, bool sides, const LayoutEntries &e, const ItemProfile &tp,
                           int side_value, int first_pen) {
    int flags = block_get_int(templ->data, flags_at) | 1;
    block_set_int(it->data, flags_at, sides ? flags | 2 : flags & ~2);
    if (!sides) return;
    block_set_int(it->data, sides_word, int32_t(sides_at));
    for (size_t k = 0; k < e.vertices.size(); ++k)
        block_set_int(it->data, sides_at + 4 * k, side_value_of(e.vertices[k], tp, side_value, first_pen));
}

}  // namespace

bool poly_read_profile(const ItemRecord *item, int which, ItemProfile *out) {
    const int type = item->type < 0 ? -item->type : item->type;
    out->count = item_vertex_count(item);
    out->points.assign(size_t(out->count) * 3, 0.0);
    out->pens.assign(size_t(out->count), 0);
    out->sides.clear();
    size_t normal_at = 0, flags_at = 0;
    if (type == kSolid) flags_at = solid_layout::flags;
    if (type == kIrregular) {
        flags_at = irregular_layout::flags;
        if (which == 1) normal_at = irregular_layout::second;
    }
    if (type != kSurface && type != kSolid && type != kIrregular) return false;
    item_point(item, normal_at, out->normal);
    if (which == 1)
        for (double &c : out->normal) c = -c;
    const VertexArray array = which == 1 ? kSecondPolygon : kFirstPolygon;
    const WordArray words = which == 1 ? kSecondWords : kFirstWords;
    for (int k = 0; k < out->count; ++k) {
        int32_t w = 0;
        if (!item_vertex(item, array, k, &out->points[size_t(k) * 3]) || !item_vertex_word(item, words, k, &w))
            return false;
        out->pens[size_t(k)] = w;
    }
    if (flags_at && (item_int(item, flags_at) & 2)) {
        out->sides.assign(size_t(out->count), 0);
        for (int k = 0; k < out->count; ++k) {
            int32_t w = 0;
            if (!item_vertex_word(item, kFurtherWords, k, &w)) {
                out->sides.clear();
                break;
            }
            out->sides[size_t(k)] = w;
        }
    }
    return true;
}

int poly_make_surface(const ItemRecord *templ, const ClipRegion *region, const PolyFrame &frame, ItemRecord **item) {
    LayoutEntries e;
    region_layout(region, frame, &e);
    const size_t n = e.pens.size();
    const size_t points_at = surface_layout::fixed, words_at = points_at + 24 * n;
    ItemRecord *it = start_like(templ, words_at + 4 * n);
    if (!it) return 0;
    std::memcpy(it->data, templ->data, surface_layout::points);  // normal, count, style word
    block_set_int(it->data, surface_layout::count, int32_t(n));
    block_set_int(it->data, surface_layout::points, int32_t(points_at));
    block_set_int(it->data, surface_layout::words, int32_t(words_at));
    write_points(it, points_at, e.points);
    write_words(it, words_at, e.pens);
    *item = it;
    return 1;
}

int poly_make_solid(const ItemRecord *templ, const ClipRegion *region, const PolyFrame &frame, int side_flag,
                    int first_pen, int side_value, ItemRecord **item) {
    ItemProfile tp;
    if (!poly_read_profile(templ, 0, &tp)) return 0;
    LayoutEntries e;
    region_layout(region, frame, &e);
    const size_t n = e.pens.size();
    const bool sides = side_flag || !tp.sides.empty();
    const size_t points_at = solid_layout::fixed, words_at = points_at + 24 * n, sides_at = words_at + 4 * n;
    ItemRecord *it = start_like(templ, sides_at + (sides ? 4 * n : 0));
    if (!it) return 0;
    std::memcpy(it->data, templ->data, solid_layout::count);  // the seven doubles
    block_set_int(it->data, solid_layout::count, int32_t(n));
    block_set_int(it->data, solid_layout::points, int32_t(points_at));
    block_set_int(it->data, solid_layout::words, int32_t(words_at));
    write_points(it, points_at, e.points);
    write_words(it, words_at, e.pens);
    write_flags_and_sides(it, templ, solid_layout::flags, solid_layout::extra_words, sides_at, sides, e, tp,
                          side_value, first_pen);
    *item = it;
    return 1;
}

int poly_make_irregular(const ItemRecord *templ, const ClipRegion *first, const ClipRegion *second,
                        const PolyFrame &frame1, const PolyFrame &frame2, int side_flag, int first_pen,
                        int side_value, ItemRecord **item) {
    ItemProfile tp;
    if (!poly_read_profile(templ, 0, &tp)) return 0;
    LayoutEntries e1, e2;
    region_layout(first, frame1, &e1);
    region_layout(second, frame2, &e2);
    const size_t n = e1.pens.size();
    if (e2.pens.size() != n) return 0;
    const bool sides = side_flag || !tp.sides.empty();
    const size_t p1 = irregular_layout::fixed, p2 = p1 + 24 * n, w1 = p2 + 24 * n, w2 = w1 + 4 * n, s = w2 + 4 * n;
    ItemRecord *it = start_like(templ, s + (sides ? 4 * n : 0));
    if (!it) return 0;
    std::memcpy(it->data, templ->data, irregular_layout::count);  // both normals
    block_set_int(it->data, irregular_layout::count, int32_t(n));
    block_set_int(it->data, irregular_layout::points1, int32_t(p1));
    block_set_int(it->data, irregular_layout::points2, int32_t(p2));
    block_set_int(it->data, irregular_layout::words1, int32_t(w1));
    block_set_int(it->data, irregular_layout::words2, int32_t(w2));
    write_points(it, p1, e1.points);
    write_points(it, p2, e2.points);
    write_words(it, w1, e1.pens);
    write_words(it, w2, e2.pens);
    write_flags_and_sides(it, templ, irregular_layout::flags, irregular_layout::extra_words, s, sides, e1, tp,
                          side_value, first_pen);
    *item = it;
    return 1;
}
