// Builders of the items with vertex arrays: surface, solid, irregular solid
// and vector series (with its appending to the series last built).
#include <cmath>

#include "kernel/geometry/constants.h"
#include "kernel/geometry/point_records.h"
#include "kernel/geometry/vectors.h"
#include "model/build/item_build.h"
#include "model/build/item_builders.h"
#include "model/store/item_layout.h"
#include "model/store/item_resize.h"
#include "model/store/model_stack.h"

namespace {

// Packs vertices and pen words into one block per item, with points and words in separate arrays
// behind a fixed part that records their offsets. The builders check and read their input before
// calling item_start, fill the zeroed block it returns, and pass it to item_commit, which links it
// into the active stack's chain. A vector series given as a single segment may instead grow the
// last item of that chain; the flag declared here switches this on for all later calls. Results
// are 1 for success and 0 for failure, and the surface builder adds 2 for geometry it refuses.
int g_vector_join = 0;

// Vertex counts beyond this cannot be laid out (and no caller gathers them).
const int kMaxVertices = 1 << 24;

// Copies the points and the words of count vertex records into the block.
void put_vertices(unsigned char *block, size_t points_at, size_t words_at, const std::vector<unsigned char> &records,
                  int count) {
    for (int k = 0; k < count; ++k) {
        PointPen r = point_pen_read(records.data(), k);
        // Record k is split over two arrays, so vertex 2 lands at points_at + 48 and words_at + 8;
        // the caller must have sized both for count vertices.
        block_set_point(block, points_at + 24 * size_t(k), r.point);
        block_set_int(block, words_at + 4 * size_t(k), r.word);
    }
}

// The further pen words of a solid or irregular solid: a kernel array of
// count words (pen_mode > 0) or one word for every edge (pen_mode < 0).
bool further_pens(int pen_mode, int pens, int count, std::vector<int32_t> *words) {
    if (pen_mode > 0) {
        std::vector<unsigned char> bytes;
        if (!read_kernel_array(pens, 4, count, &bytes)) return false;
        words->resize(size_t(count));
        std::memcpy(words->data(), bytes.data(), bytes.size());
    } else {
        // The single word is repeated so that both forms yield count words and share one block
        // layout. Callers skip this function for pen_mode 0, which would otherwise end up in this
        // branch.
        words->assign(size_t(count), pens);
    }
    return true;
}

int32_t solid_flag_word(int flag, bool pens_present, int edge_flag, int style) {
    // Style starts at bit 3, and bit 2 is inverted: it is set when edge_flag is zero. Flag 1, pens
    // present, edge_flag 0 and style 2 give 1 + 2 + 4 + 16 = 23.
    return int32_t((uint32_t(flag) & 1u) | (pens_present ? 2u : 0u) | (edge_flag == 0 ? 4u : 0u) |
                   (uint32_t(style) << 3));
}

bool beyond_limit(const double p[3]) {
    double limit = kernel_constants().large_value;
    return std::abs(p[0]) > limit || std::abs(p[1]) > limit || std::abs(p[2]) > limit;
}

// Appends a single segment to the vector series last in the chain when the
// rules allow it; true when done (*id is then the series' id).
bool append_to_last_series(int layer, int pen_word, const double start[3], const double end[3], int *id,
                           bool *failed) {
    *failed = false;
    ModelStack *stack = active_stack();
    ItemRecord *series = stack->tail;
    // Item_start stores the layer less one, hence the comparison with layer - 1. Only the tail is
    // considered, so any other item built in between, or a change of layer, starts a new series.
    if (!g_vector_join || !series || std::abs(series->type) != kVectorSeries || series->layer != layer - 1)
        return false;
    if ((item_membership(series) & 0xF) != new_item_membership()) return false;
    int32_t header = block_get_int(series->data, series_layout::header);
    int n = header & series_layout::max_points;
    size_t points_at = uint32_t(block_get_int(series->data, series_layout::points));
    size_t words_at = uint32_t(block_get_int(series->data, series_layout::words));
    // Only a series laid out as the builders lay it out can grow in place.
    if (points_at != series_layout::fixed || words_at != points_at + 24 * size_t(n)) return false;
    double last[3] = {0.0, 0.0, 0.0};
    if (n > 0) block_get_point(series->data, points_at + 24 * size_t(n - 1), last);
    // A segment that starts where the series ends adds just its end point; otherwise both points
    // go in. An empty series has no last point to compare, so it takes both.
    bool skip_start = n > 0 && vec_equal(last, start);
    int added = skip_start ? 1 : 2;
    if (n + added > series_layout::max_points) return false;

    // One insertion of the new points and words in front of the old words;
    // then the old words move down behind the grown point array.
    unsigned char *at = item_data_resize(series, series->data + words_at, 28 * added, 1);
    if (!at) {
        *failed = true;
        // Reporting the failure as done keeps the caller from building a separate series after the
        // resize was refused; it returns 0 instead.
        return true;
    }
    unsigned char *block = series->data;
    size_t new_words_at = points_at + 24 * size_t(n + added);
    // The insertion pushed the old words down by 28 bytes per added vertex, but the point array
    // grew by only 24, so they must move back 4 per vertex. With n = 3 and one added, they go from
    // points_at + 100 to points_at + 96. The ranges can overlap, hence memmove.
    std::memmove(block + new_words_at, block + words_at + 28 * size_t(added), 4 * size_t(n));
    size_t k = size_t(n);
    if (!skip_start) {
        block_set_point(block, points_at + 24 * k, start);
        block_set_int(block, new_words_at + 4 * k, 0);
        ++k;
    }
    block_set_point(block, points_at + 24 * k, end);
    block_set_int(block, new_words_at + 4 * k, pen_word);
    block_set_int(block, series_layout::words, int32_t(new_words_at));
    // The count sits in the low bits, so adding to the whole word leaves the flag bits alone; the
    // earlier check against max_points prevents a carry into them.
    block_set_int(block, series_layout::header, int32_t(uint32_t(header) + uint32_t(added)));
    // Item_commit is not run on this path, so the stack must be marked modified here; no new id is
    // drawn and the caller gets the existing one.
    stack->modified = 1;
    if (id) *id = series->id;
    return true;
}

}  // namespace

extern "C" {

void set_vector_join_flag(int on) { g_vector_join = on ? 1 : 0; }
int get_vector_join_flag(void) { return g_vector_join; }

int build_surface_item(int layer, int count, int vertices, const double normal[3], int flags, int style,
                       const int *display, int *id) {
    if (count < 1 || count > kMaxVertices) return 0;
    std::vector<unsigned char> records;
    if (!read_kernel_array(vertices, kPointPenRecordSize, count, &records)) return 0;
    for (int k = 0; k < count; ++k)
        if (beyond_limit(point_pen_read(records.data(), k).point)) return 2;
    if (count >= 3) {
        PointPen a = point_pen_read(records.data(), 0), b = point_pen_read(records.data(), 1),
                 c = point_pen_read(records.data(), 2);
        int three = 3;
        // Refused only when the first three points all coincide; one equal pair among them passes,
        // and surfaces of one or two vertices skip the test. No item exists yet, so nothing needs
        // releasing.
        if (vec_equal_tol(a.point, b.point, three) && vec_equal_tol(b.point, c.point, three)) return 2;
    }
    size_t n = size_t(count);
    ItemRecord *item = item_start(kSurface, layer, surface_layout::fixed + 28 * n);
    if (!item) return 0;
    size_t points_at = surface_layout::fixed, words_at = points_at + 24 * n;
    block_set_point(item->data, surface_layout::normal, normal);
    block_set_int(item->data, surface_layout::count, count);
    block_set_int(item->data, surface_layout::style, int32_t((uint32_t(flags) & 7u) + 8u * uint32_t(style)));
    block_set_int(item->data, surface_layout::points, int32_t(points_at));
    block_set_int(item->data, surface_layout::words, int32_t(words_at));
    put_vertices(item->data, points_at, words_at, records, count);
    return item_commit(item, display, id);
}

int build_solid_item(int layer, int count, const double normal[3], int vertices, int edge_flag, int pen_mode,
                     int style, const double direction[3], double depth, int flag, int pens, const int *display,
                     int *id) {
    if (count < 1 || count > kMaxVertices) return 0;
    std::vector<unsigned char> records;
    if (!read_kernel_array(vertices, kPointPenRecordSize, count, &records)) return 0;
    std::vector<int32_t> extra;
    if (pen_mode != 0 && !further_pens(pen_mode, pens, count, &extra)) return 0;
    size_t n = size_t(count);
    size_t points_at = solid_layout::fixed, words_at = points_at + 24 * n, extra_at = words_at + 4 * n;
    ItemRecord *item = item_start(kSolid, layer, extra_at + 4 * extra.size());
    if (!item) return 0;
    double base_normal[3] = {normal[0], normal[1], normal[2]};
    // The stored normal never points along the direction: normal (0,0,1) with direction (0,0,1)
    // has dot product 1 and becomes (0,0,-1). A perpendicular normal stays as given. The copy
    // leaves the caller's array untouched.
    if (vec_dot(base_normal, direction) > 0.0) vec_negate(base_normal);
    block_set_point(item->data, solid_layout::normal, base_normal);
    block_set_point(item->data, solid_layout::direction, direction);
    block_set_real(item->data, solid_layout::depth, depth);
    block_set_int(item->data, solid_layout::count, count);
    block_set_int(item->data, solid_layout::flags, solid_flag_word(flag, pen_mode != 0, edge_flag, style));
    block_set_int(item->data, solid_layout::points, int32_t(points_at));
    block_set_int(item->data, solid_layout::words, int32_t(words_at));
    // Offset 0 marks the absence of further pens; a real array cannot start there because at least
    // one vertex precedes it.
    block_set_int(item->data, solid_layout::extra_words, extra.empty() ? 0 : int32_t(extra_at));
    put_vertices(item->data, points_at, words_at, records, count);
    if (!extra.empty()) std::memcpy(item->data + extra_at, extra.data(), 4 * extra.size());
    return item_commit(item, display, id);
}

int build_irregular_item(int layer, int count, const double normal[3], const double second[3], int first_polygon,
                         int second_polygon, int edge_flag, int pen_mode, int style, int flag, int pens,
                         const int *display, int *id) {
    if (count < 1 || count > kMaxVertices) return 0;
    std::vector<unsigned char> first, other;
    if (!read_kernel_array(first_polygon, kPointPenRecordSize, count, &first) ||
        !read_kernel_array(second_polygon, kPointPenRecordSize, count, &other))
        return 0;
    std::vector<int32_t> extra;
    if (pen_mode != 0 && !further_pens(pen_mode, pens, count, &extra)) return 0;
    size_t n = size_t(count);
    // Both point arrays precede both word arrays. For n = 4, counted from points1, the second
    // points start at 96, the words at 192 and 208, and further pens at 224. A vertex takes at
    // most 60 bytes, so 2^24 of them need 1,006,632,960, which keeps the offsets within a signed
    // 32-bit word.
    size_t points1 = irregular_layout::fixed, points2 = points1 + 24 * n, words1 = points2 + 24 * n,
           words2 = words1 + 4 * n, extra_at = words2 + 4 * n;
    ItemRecord *item = item_start(kIrregular, layer, extra_at + 4 * extra.size());
    if (!item) return 0;
    block_set_point(item->data, irregular_layout::normal, normal);
    block_set_point(item->data, irregular_layout::second, second);
    block_set_int(item->data, irregular_layout::count, count);
    block_set_int(item->data, irregular_layout::flags, solid_flag_word(flag, pen_mode != 0, edge_flag, style));
    block_set_int(item->data, irregular_layout::points1, int32_t(points1));
    block_set_int(item->data, irregular_layout::points2, int32_t(points2));
    block_set_int(item->data, irregular_layout::words1, int32_t(words1));
    block_set_int(item->data, irregular_layout::words2, int32_t(words2));
    block_set_int(item->data, irregular_layout::extra_words, extra.empty() ? 0 : int32_t(extra_at));
    put_vertices(item->data, points1, words1, first, count);
    put_vertices(item->data, points2, words2, other, count);
    if (!extra.empty()) std::memcpy(item->data + extra_at, extra.data(), 4 * extra.size());
    return item_commit(item, display, id);
}

int build_vector_series_item(int layer, int count, int points, int pen_word, int flag, const double start[3],
                             const double end[3], int *id) {
    std::vector<unsigned char> records;
    // A zero handle selects the single segment from start to end, and the count passed in is then
    // ignored. If it cannot be appended, it becomes a new series of two vertices.
    if (points == 0) {
        bool failed = false;
        if (append_to_last_series(layer, pen_word, start, end, id, &failed)) return failed ? 0 : 1;
        count = 2;
        records.assign(2 * kPointPenRecordSize, 0);
        PointPen a, b;
        std::memcpy(a.point, start, 24);
        std::memcpy(b.point, end, 24);
        b.word = pen_word;
        point_pen_write(records.data(), 0, a);
        point_pen_write(records.data(), 1, b);
    } else {
        // The limit applies to the count as passed. After the read, trailing vertices with a word
        // of zero or less are dropped, though one vertex always stays: words 0, 3, 3, 0 leave
        // three.
        if (count < 1 || count > series_layout::max_points) return 0;
        if (!read_kernel_array(points, kPointPenRecordSize, count, &records)) return 0;
        while (count > 1 && point_pen_read(records.data(), count - 1).word <= 0) --count;
    }
    size_t n = size_t(count);
    size_t points_at = series_layout::fixed, words_at = points_at + 24 * n;
    ItemRecord *item = item_start(kVectorSeries, layer, words_at + 4 * n);
    if (!item) return 0;
    block_set_int(item->data, series_layout::header, int32_t(uint32_t(count) + 4096u * uint32_t(flag)));
    block_set_int(item->data, series_layout::points, int32_t(points_at));
    block_set_int(item->data, series_layout::words, int32_t(words_at));
    put_vertices(item->data, points_at, words_at, records, count);
    return item_commit(item, nullptr, id);
}
}
