// ETCH: the plot file read into primitives, placed like a merged model file
// (reference points A and B of the i and o numbers, scale, frame, offset to
// the current point) and made into items of the active stack.
#include "commands/files/plot_etch.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "cmdlang/coordinate_input.h"
#include "cmdlang/message_lines.h"
#include "commands/creation/commit.h"
#include "commands/files/action_names.h"
#include "commands/files/file_params.h"
#include "commands/files/file_retrieve.h"
#include "commands/files/placement_decode.h"
#include "commands/files/plot_records.h"
#include "kernel/arrays.h"
#include "kernel/file_units.h"
#include "kernel/flags.h"
#include "kernel/messages.h"
#include "kernel/point_records.h"
#include "kernel/word_files.h"
#include "model/item_builders.h"
#include "model/item_chain.h"
#include "model/public/velko_api.h"

namespace {

// The words of the file; the file-layer status of the open.
int read_words(const std::string &name, std::vector<int32_t> *words) {
    int unit = 0, status = 0;
    const int zero = 0;
    mfopen(unit_name(name).c_str(), &zero, &zero, &unit, &status);
    if (status) return status;
    int32_t block[256];
    for (;;) {
        int count = 256;
        const int n = mfread(&unit, block, &count);
        if (n <= 0) break;
        words->insert(words->end(), block, block + n);
    }
    int close_status = 0;
    mfclo(&unit, &close_status);
    return 0;
}

struct Placement {
    PlacementDecoded d;
    double offset[3] = {};
    bool translate = true;
    void apply(double x, double y, double out[3]) const {
        out[0] = x, out[1] = y, out[2] = 0;
        placement_transform_point(d, out);
        if (translate)
            for (int k = 0; k < 3; ++k) out[k] += offset[k];
    }
    // A direction turned by the frame (no scale, no offset).
    void turn(const double in[3], double out[3]) const {
        if (!d.frame_flag) {
            std::memcpy(out, in, 3 * sizeof(double));
            return;
        }
        for (int k = 0; k < 3; ++k) out[k] = in[0] * d.x_axis[k] + in[1] * d.y_axis[k] + in[2] * d.normal[k];
    }
};

// Makes one primitive into an item: 0 done, else the builder's error.
int make_item(const PlotPrimitive &p, const Placement &at) {
    int layer = p.layer, pen = p.pen, id = 0, error = 0;
    record_last_item_info();
    switch (p.kind) {
        case PlotPrimitive::kVector: {
            double start[3], end[3];
            at.apply(p.points[0], p.points[1], start);
            at.apply(p.points[2], p.points[3], end);
            set_vector_join_flag(p.joined ? 1 : 0);
            int count = 2, points = 0, flag = 0;
            addvec(&layer, &count, &points, &pen, &flag, start, end, &id, &error);
            set_vector_join_flag(error ? 0 : 1);
            return error;
        }
        case PlotPrimitive::kText: {
            double position[3];
            at.apply(p.points[0], p.points[1], position);
            int occurrence = 2, font = p.font, flags = 0, anchor = 9, lines = 1;
            int length = int(p.text.size());
            double height = p.height * (at.d.scale_flag ? std::fabs(at.d.scale[1]) : 1.0), ratio = p.ratio,
                   angle = p.angle;
            addann(position, &layer, &occurrence, &angle, &height, &ratio, &pen, &font, &flags, &anchor, &lines,
                   &length, p.text.c_str(), &id, &error);
            return error;
        }
        case PlotPrimitive::kArc: {
            double centre[3], start[3];
            at.apply(p.centre[0], p.centre[1], centre);
            at.apply(p.start[0], p.start[1], start);
            double direction[3] = {start[0] - centre[0], start[1] - centre[1], start[2] - centre[2]};
            const double radius = std::sqrt(direction[0] * direction[0] + direction[1] * direction[1] +
                                            direction[2] * direction[2]);
            if (radius <= 0) return 0;
            for (double &c : direction) c /= radius;
            const double up[3] = {0, 0, 1};
            double normal[3];
            at.turn(up, normal);
            double sweep = p.sweep;
            addarc(&layer, centre, direction, normal, &radius, &sweep, &pen, &id, &error);
            return error;
        }
        case PlotPrimitive::kPolygon: {
            const int count = int(p.points.size() / 2);
            std::vector<unsigned char> bytes(size_t(count) * kPointPenRecordSize);
            for (int k = 0; k < count; ++k) {
                PointPen v;
                at.apply(p.points[2 * size_t(k)], p.points[2 * size_t(k) + 1], v.point);
                v.word = p.pen > 0 ? p.pen : 1;
                point_pen_write(bytes.data(), k, v);
            }
            int size = kPointPenRecordSize, array = 0, status = 0, n = count, first = 1;
            maallc(&size, &n, &array, &status);
            if (status) return 1;
            mastor(&array, &first, &n, bytes.data());
            const double up[3] = {0, 0, 1};
            double normal[3];
            at.turn(up, normal);
            int kind = 2, style = p.fill, pair[2] = {p.tile, p.pen};
            addsur(&layer, &n, &array, normal, &kind, &style, pair, &id, &error);
            mafree(&array);
            return error;
        }
    }
    return 0;
}

}  // namespace

void plot_etch_run(int mode) {
    chain_mark();
    PlacementContext context = retrieve_placement_context();
    Placement at;
    insert_placement_decode(file_params(), context, &at.d);
    if (at.d.status) {
        set_iferr(3);
        return;
    }
    const std::string name = at.d.name;
    std::vector<int32_t> words;
    const int status = read_words(name, &words);
    if (status) {
        if (status == -1) {
            set_iferr(1);
            if (!kernel_flags().messages_suppressed) print_error_text(name.c_str(), int(name.size()));
        } else {
            report_error_code(name.c_str(), int(name.size()), status, 0);
        }
        return;
    }
    const int order = words.empty() ? 0 : plot_byte_order(words[0]);
    PlotReading reading;
    if (order) reading = plot_records_read(words, order == 2, at.d.layer);
    if (!order || reading.status) {
        // The older word-coded form is not read: it is refused like a bad record.
        report_error_code(name.c_str(), int(name.size()), 6, 0);
        set_iferr(3);
        return;
    }
    const int in = at.d.count_i >= 0 && at.d.count_i <= 5 ? at.d.count_i : 0;
    const int out = at.d.count_o >= 0 && at.d.count_o <= 5 ? at.d.count_o : 0;
    double a[3] = {reading.reference[in][0], reading.reference[in][1], 0};
    double b[3] = {reading.reference[out][0], reading.reference[out][1], 0};
    const bool at_origin = context.current_point[0] == 0 && context.current_point[1] == 0 &&
                           context.current_point[2] == 0;
    at.translate = !(at_origin && a[0] == 0 && a[1] == 0);
    placement_transform_point(at.d, a);
    placement_transform_point(at.d, b);
    for (int k = 0; k < 3; ++k) at.offset[k] = context.current_point[k] - a[k];
    if (at.translate)
        for (int k = 0; k < 3; ++k) b[k] += at.offset[k];
    smt_vec_set_cc(b);
    for (const PlotPrimitive &p : reading.primitives) {
        if (make_item(p, at)) {
            // The workspace refused an item: what was made stays, the rest
            // of the plot is not made.
            set_iferr(3);
            break;
        }
    }
    set_vector_join_flag(0);
    if (mode == kRetrieveEtch) {
        const int redraw = 1, active_only = 0;
        updstk(&redraw, &active_only);
    }
}
