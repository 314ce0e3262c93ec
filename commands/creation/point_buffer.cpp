// The point buffer of line, face and solid definitions: the point rules,
// backing up, the split and side pens, and the line's vector series.
#include "commands/creation/point_buffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/creation/commit.h"
#include "commands/creation/creation_params.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/display_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/view_projection.h"
#include "graphics/viewports/viewports.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/pen_word.h"
#include "kernel/geometry/point_records.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"
#include "model/public/velko_api.h"

namespace {

double distance(const double a[3], const double b[3]) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

PointBufferRecord &last_record() { return point_buffer().records[size_t(point_buffer().last)]; }

// A new record, or the last one overwritten. A side pen already given to
// the new record by a side-pen list stays.
PointBufferRecord &next_record(bool overwrite) {
    PointBuffer &b = point_buffer();
    if (!overwrite) {
        ++b.last;
        PointBufferRecord &r = b.records[size_t(b.last)];
        const int side = b.last < b.side_pen_count ? r.side_pen : 0;
        r = PointBufferRecord{};
        r.side_pen = side;
    }
    return last_record();
}

// The records 0..count-1 as 28-byte (point, edge pen word) elements of a
// new kernel array; 0 when it cannot be allocated.
int records_array(int count) {
    int size = kPointPenRecordSize, handle = 0, status = 0;
    kernel_array_alloc(size, count, &handle, &status);
    if (status != 0) return 0;
    std::vector<unsigned char> bytes(size_t(count) * kPointPenRecordSize);
    for (int k = 0; k < count; ++k) {
        PointPen r;
        const PointBufferRecord &rec = point_buffer().records[size_t(k)];
        std::memcpy(r.point, rec.point, sizeof r.point);
        r.word = rec.edge_pen;
        point_pen_write(bytes.data(), k, r);
    }
    kernel_array_store(handle, 1, count, bytes.data());
    return handle;
}

}  // namespace

PointBuffer &point_buffer() {
    static PointBuffer buffer;
    return buffer;
}

namespace {

// The records of a released buffer, kept for the next statement: a record
// is cleared when it is taken (next_record) and side pens count only up to
// side_pen_count, so what a former line left in them is never read, and
// every line statement is spared allocating and clearing the whole buffer.
std::vector<PointBufferRecord> &spare_records() {
    static std::vector<PointBufferRecord> spare;
    return spare;
}

}  // namespace

FaceSetup &face_setup() {
    static FaceSetup setup;
    return setup;
}

extern "C" {

void buffer_start(int fragment) {
    PointBuffer &b = point_buffer();
    if (b.records.empty()) {
        b.records.swap(spare_records());
        if (b.records.size() != size_t(kPointBufferRecords)) b.records.assign(kPointBufferRecords, PointBufferRecord{});
    }
    FaceSetup &f = face_setup();
    f = FaceSetup{};
    f.fragment = fragment;
    b.records[0] = PointBufferRecord{};
    b.last = b.split = b.side_pen_count = 0;
    b.no_side_edges = 0;
}

void face_start(int fragment, int hatch, int colour, int tile, int render, int orientation,
                const double direction[3]) {
    buffer_start(fragment);
    FaceSetup &f = face_setup();
    f.hatch = hatch;
    f.colour = colour;
    f.tile = tile;
    f.render = render;
    f.orientation = orientation;
    std::memcpy(f.direction, direction, sizeof f.direction);
    f.face_kind = 2;
    f.fill_word = 0;
    PointBuffer &b = point_buffer();
    b.side_pens_given = 0;
    b.forced_irregular = 0;
    chain_mark();
}

void buffer_add_point(int pen, int dash, int thickness, const double previous[3], const double current[3],
                      int always_new) {
    PointBuffer &b = point_buffer();
    if (b.records.empty()) return;  // no buffer: the point is lost
    const bool split_pending = b.split != 0;
    const double length = distance(previous, current);
    if (!split_pending && length < kIgnoredSegment) return;
    // A full buffer: the line so far becomes its own series and goes on in
    // a fresh buffer. Two records may follow (a move and the point), so the
    // commit comes while both still fit.
    if (b.last >= kPointBufferRecords - 2) {
        const int fragment = face_setup().fragment;
        line_execute();
        buffer_start(fragment);
    }
    const int first_new = b.last;
    if (distance(previous, last_record().point) >= kMoveDistance) {
        PointBufferRecord &move = next_record(last_record().edge_pen == 0);
        move.edge_pen = 0;
        std::memcpy(move.point, previous, sizeof move.point);
    }
    if (!(length < kMoveDistance && !split_pending)) {
        if (pen != 0) {
            int drawn = pen;
            if (drawn == -2) drawn = split_pending ? -1 : 0;
            PointBufferRecord &r = next_record(false);
            if (drawn != 0) r.edge_pen = pack_pen_word(drawn, dash, thickness);
            std::memcpy(r.point, current, sizeof r.point);
        } else {
            PointBufferRecord &r = next_record(last_record().edge_pen == 0 && !always_new);
            r.edge_pen = 0;
            std::memcpy(r.point, current, sizeof r.point);
        }
    }
    if (!split_pending && b.last != first_new) buffer_draw_segments(first_new, b.last, 0);
    b.no_side_edges = 0;
    if (split_pending) {
        int &side = b.records[0].side_pen;
        if (pen == 1 && dash == 0) {
            side = 0;
        } else if (pen == -2) {
            b.no_side_edges = 1;
        } else {
            int word = pack_pen_word(pen, dash, 0);
            side = -word;
        }
    }
}

void buffer_add_point_entry(int pen, int dash, int thickness, const double previous[3], const double current[3],
                            int always_new) {
    buffer_add_point(pen, dash, thickness, previous, current, always_new);
}

void buffer_back(int n) {
    PointBuffer &b = point_buffer();
    if (b.records.empty() || n <= 0) return;
    const int old_last = b.last;
    b.last = std::max(0, b.last - n);
    buffer_draw_segments(b.last, old_last, 1);
    if (b.split > b.last) b.split = 0;
    smt_vec_set_cc(last_record().point);
}

int buffer_mark_split(void) {
    PointBuffer &b = point_buffer();
    if (b.records.empty() || b.last == 0) return 0;
    b.split = b.last;
    return 1;
}

void set_side_pen(int pen, int dash) {
    FaceSetup &f = face_setup();
    int magnitude = dash < 0 ? -dash : dash, word = 0;
    word = pack_pen_word(pen, magnitude, 0);
    f.side_pen = dash < 0 ? -word : word;
    f.side_dash = dash;
}

void apply_side_pens(int n) {
    PointBuffer &b = point_buffer();
    if (b.records.empty() || n <= 0) return;
    const int word = face_setup().side_pen;
    const int from = b.side_pen_count;
    b.side_pen_count += n;
    const int to = std::min(std::max(b.side_pen_count, b.last + 1), kPointBufferRecords);
    for (int k = from; k < to; ++k) b.records[size_t(k)].side_pen = word;
    b.side_pens_given = 1;
}

void buffer_draw_segments(int a, int b, int erase) {
    const PointBuffer &buffer = point_buffer();
    if (buffer.records.empty() || a >= b || display_state().graphics_output_off || text_page_hides_model()) return;
    b = std::min(b, kPointBufferRecords - 1);
    curoff();
    const int saved = get_highlight_word();
    const int highlight = erase ? 1 : 0;
    if (erase) set_highlight(highlight);
    int more = 1, viewport = 0;
    for (;;) {
        next_viewport(&more, &viewport);
        if (!more) break;
        const int move = 0;
        int drawn = 0;
        world_move_draw(buffer.records[size_t(a)].point, move, &drawn);
        for (int k = a + 1; k <= b; ++k) {
            const PointBufferRecord &r = buffer.records[size_t(k)];
            world_move_draw(r.point, r.edge_pen, &drawn);
        }
    }
    if (erase) {
        set_highlight(0);
        set_highlight_word(saved);
    }
    const int plain = 0;
    set_refresh_pending(1);
    display_flush(plain);
}

void set_topped(int flag) { face_setup().topped = flag; }

void force_irregular(void) { point_buffer().forced_irregular = 1; }

void buffer_release(void) {
    PointBuffer &b = point_buffer();
    if (b.records.size() == size_t(kPointBufferRecords)) spare_records().swap(b.records);
    b.records.clear();
    b.last = b.split = b.side_pen_count = 0;
}

void line_execute(void) {
    PointBuffer &b = point_buffer();
    if (b.records.empty()) return;
    // A line that never left its first point builds nothing.
    if (b.last == 0) {
        buffer_release();
        return;
    }
    chain_mark();
    int count = b.last + 1;
    int handle = records_array(count);
    if (handle) {
        record_last_item_info();
        int layer = face_setup().fragment, pen = 0, flag = 0, id = 0;
        const double unused[3] = {0, 0, 0};
        // A refused series takes back what was made since the chain mark.
        if (!build_vector_series_item(layer, count, handle, pen, flag, unused, unused, &id))
            items_delete_by_mode(2, 0, 0, "");
        commit_new_items(true, true);
        kernel_array_free(handle);
    }
    buffer_release();
}

void line_cancel(void) {
    PointBuffer &b = point_buffer();
    if (b.records.empty()) return;
    double first[3];
    std::memcpy(first, b.records[0].point, sizeof first);
    buffer_draw_segments(0, b.last, 1);
    buffer_release();
    smt_vec_set_cc(first);
}

}  // extern "C"
