// ETCH: the plot file (record form in either byte order, or the older
// word-coded form) read into primitives, placed like a merged model file
// (reference points A and B of the i and o numbers, scale with the plot's
// unit factor, frame, offset to the current point) and made into items of
// the active stack; the definitions it carries kept with "hatch"; items that
// no longer fit the workspace written to numbered part files and brought
// back as submodels.
#include "commands/files/plot_etch.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/coordinates/working_plane.h"
#include "commands/creation/commit.h"
#include "commands/files/action_names.h"
#include "commands/files/file_params.h"
#include "commands/files/file_retrieve.h"
#include "commands/files/placement_decode.h"
#include "commands/files/plot_records.h"
#include "graphics/plot/plot_attributes.h"
#include "graphics/styles/hatches.h"
#include "graphics/projection/view_parameters.h"
#include "kernel/containers/arrays.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/state/pen_word.h"
#include "kernel/geometry/point_records.h"
#include "kernel/state/settings.h"
#include "kernel/state/startup.h"
#include "kernel/geometry/units.h"
#include "kernel/file_layer/word_files.h"
#include "model/build/item_builders.h"
#include "model/edit/items_set.h"
#include "model/store/item_chain.h"
#include "model/model_files/item_list_file.h"
#include "model/store/model_memory.h"
#include "model/store/model_stack.h"
#include "model/index/partitions.h"
#include "model/public/velko_api.h"
#include "model/geometry/service_hooks.h"

namespace {

struct Placement {
    PlacementDecoded d;
    double offset[3] = {};
    bool translate = true;
    int pen_parts[3] = {-1, -1, -1};  // pen, dash, thickness given by the statement (-1: not given)
    // A pen word of the plot with the parts the statement gives replaced.
    int pen(int word) const {
        if (pen_parts[0] < 0 && pen_parts[1] < 0 && pen_parts[2] < 0) return word;
        int parts[3];
        unpack_pen_word(word, &parts[0], &parts[1], &parts[2]);
        for (int k = 0; k < 3; ++k)
            if (pen_parts[k] >= 0) parts[k] = pen_parts[k];
        word = pack_pen_word(parts[0], parts[1], parts[2]);
        return word;
    }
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

// What making a primitive gave.
enum MakeResult { kMade, kRefused, kNothingMade };

// Makes one primitive into an item.
MakeResult make_item(const PlotPrimitive &p, const Placement &at) {
    int layer = p.layer, pen = at.pen(p.pen), id = 0, error = 0;
    record_last_item_info();
    switch (p.kind) {
        case PlotPrimitive::kVector: {
            double start[3], end[3];
            at.apply(p.points[0], p.points[1], start);
            at.apply(p.points[2], p.points[3], end);
            set_vector_join_flag(p.joined ? 1 : 0);
            int count = 2, points = 0, flag = 0;
            error = !build_vector_series_item(layer, count, points, pen, flag, start, end, &id);
            set_vector_join_flag(error ? 0 : 1);
            return error ? kRefused : kMade;
        }
        case PlotPrimitive::kText: {
            double position[3];
            at.apply(p.points[0], p.points[1], position);
            int occurrence = 2, font = p.font, flags = 0, anchor = 9, lines = 1;
            int length = int(p.text.size());
            double height = p.height * (at.d.scale_flag ? std::fabs(at.d.scale[1]) : 1.0), ratio = p.ratio,
                   angle = p.angle;
            error = !build_annotation_item(position, layer, occurrence, angle, height, ratio, pen, font, flags, anchor,
                                           lines, &length, p.text.c_str(), &id);
            return error ? kRefused : kMade;
        }
        case PlotPrimitive::kArc: {
            double centre[3], start[3];
            at.apply(p.centre[0], p.centre[1], centre);
            at.apply(p.start[0], p.start[1], start);
            double direction[3] = {start[0] - centre[0], start[1] - centre[1], start[2] - centre[2]};
            const double radius = std::sqrt(direction[0] * direction[0] + direction[1] * direction[1] +
                                            direction[2] * direction[2]);
            if (radius <= 0) return kNothingMade;
            for (double &c : direction) c /= radius;
            const double up[3] = {0, 0, 1};
            double normal[3];
            at.turn(up, normal);
            double sweep = p.sweep;
            error = !build_arc_item(layer, centre, direction, normal, radius, sweep, pen, &id);
            return error ? kRefused : kMade;
        }
        case PlotPrimitive::kPolygon: {
            const int count = int(p.points.size() / 2);
            std::vector<unsigned char> bytes(size_t(count) * kPointPenRecordSize);
            for (int k = 0; k < count; ++k) {
                PointPen v;
                at.apply(p.points[2 * size_t(k)], p.points[2 * size_t(k) + 1], v.point);
                v.word = pen > 0 ? pen : 1;
                point_pen_write(bytes.data(), k, v);
            }
            int size = kPointPenRecordSize, array = 0, status = 0, n = count;
            kernel_array_alloc(size, n, &array, &status);
            if (status) return kRefused;
            kernel_array_store(array, 1, n, bytes.data());
            const double up[3] = {0, 0, 1};
            double normal[3];
            at.turn(up, normal);
            int kind = 2, style = p.fill, pair[2] = {p.tile, pen};
            const int made = build_surface_item(layer, n, array, normal, kind, style, pair, &id);
            kernel_array_free(array);
            // Result 2 (a polygon the builder cannot use) skips it.
            return made == 2 ? kNothingMade : made == 0 ? kRefused : kMade;
        }
        default: return kNothingMade;
    }
}

// The part files of one reading: the spill state of the model file layer.
struct PartFiles {
    int parts = 0, first = 1, dot = 0, extension_length = 0;
    char extension[16] = {};
    int made = 0;  // items made since the last part was written
};

// Makes one primitive; when the workspace refuses it after items were made
// in the current part, those items go to the next part file and the
// primitive is tried once more. kRefused when it failed for good.
MakeResult make_with_parts(const PlotPrimitive &p, const Placement &at, PartFiles *parts) {
    MakeResult result = make_item(p, at);
    if (result == kRefused) {
        if (parts->made == 0) return kRefused;
        if (!item_list_spill_part(&parts->parts, &parts->first, &parts->dot, &parts->extension_length,
                                  parts->extension))
            return kRefused;
        parts->made = 0;
        set_vector_join_flag(0);
        model_clear_out_of_memory();
        PlotPrimitive again = p;
        again.joined = false;
        result = make_item(again, at);
    }
    if (result == kMade) ++parts->made;
    return result;
}

// The factor from the plot's unit to the model's (1 without a units record
// or for an unknown code).
double plot_unit_scale(int units_word) {
    if (!units_word) return 1.0;
    const std::string code = plot_unit_code(units_word);
    if (code.empty()) return 1.0;
    return ratio_of_units(code.c_str(), view_state().units);
}

// The refresh after an etch is on unless PATCH4235 is "NO" or "no"; read
// once.
bool refresh_after_etch() {
    static const int on = read_switch("PATCH4235", kOnUnlessNo);
    return on != 0;
}

// The partitions' redraw request: partitions are switched on first.
void partitions_refresh_on() {
    if (!active_stack()->partitions_on && !partition_on()) {
        set_iferr(3);
        return;
    }
    if (model_store_hooks().partitions_refresh) model_store_hooks().partitions_refresh();
}

// The hatch entry of a hatched polygon of the word-coded form: an entry
// whose first family has the polygon's pen and angle and whose first gaps
// are its values (all within 0.001; at most four values count), with no
// second family; else the highest entry this reading has not used yet is
// defined so. 0 when this reading has used every entry.
int coded_hatch_index(const PlotPrimitive &p, std::vector<bool> *used) {
    const double tolerance = 0.001;
    double gaps[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    for (size_t k = 0; k < p.values.size() && k < 4; ++k) gaps[k] = p.values[k];
    for (int h = 1; h <= kHatchEntries; ++h) {
        const HatchEntry *e = hatch_entry_at(h);
        if (!e->defined || e->pens[0] != p.pens[0] || std::fabs(e->angles[1] - kNoFamily) > tolerance ||
            std::fabs(e->angles[0] - p.hatch_angle) > tolerance)
            continue;
        bool same = true;
        for (int k = 0; k < 4; ++k) same = same && std::fabs(e->gaps[k] - gaps[k]) <= tolerance;
        if (!same) continue;
        (*used)[size_t(h)] = true;
        return h;
    }
    for (int h = kHatchEntries; h >= 1; --h) {
        if ((*used)[size_t(h)]) continue;
        const int pens[2] = {p.pens[0], 0};
        const double angles[2] = {p.hatch_angle, kNoFamily};
        hatch_table_set(h, pens, angles, gaps);
        (*used)[size_t(h)] = true;
        return h;
    }
    return 0;
}

}  // namespace

int plot_definitions_keep(const PlotPrimitive &p) {
    if (p.kind == PlotPrimitive::kDash) {
        if (p.index < 1 || p.index > kDashMax || p.values.size() != 6) return 0;
        for (int k = 0; k < 6; ++k) dash_table().pattern[p.index][k] = float(p.values[size_t(k)]);
        return 1;
    }
    return 0;
}

void plot_etch_run(int mode) {
    chain_mark();
    PlacementContext context = retrieve_placement_context();
    Placement at;
    insert_placement_decode(file_params(), context, &at.d);
    if (at.d.status) {
        set_iferr(3);
        return;
    }
    // The part files of this plot are named after its split name; without
    // one the first overflow asks for a base name.
    std::string split = file_params().second_name;
    if (!split.empty() && split.back() == ',') split.pop_back();
    set_current_model_file_name(split.c_str());
    const bool keep = file_params().hatch_flag != 0;
    for (int k = 0; k < 3; ++k)
        if (file_params().pen_group[k] > 0) at.pen_parts[k] = file_params().pen_group[k] - 1;
    const std::string name = at.d.name;
    std::vector<int32_t> words;
    const int status = plot_file_words(unit_name(name), &words);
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
    const PlotReading reading =
        order ? plot_records_read(words, order == 2, at.d.layer) : plot_coded_read(words, at.d.layer);
    if (reading.status) {
        report_error_code(name.c_str(), int(name.size()), 6, 0);
        set_iferr(3);
        return;
    }
    // A plot drawn in other units is scaled to the model's.
    const double factor = plot_unit_scale(reading.units);
    if (factor != 1.0) {
        for (double &s : at.d.scale) s *= factor;
        at.d.scale_flag = 1;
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

    PartFiles parts;
    bool made_any = false, failed = false, hatch_table_full = false;
    // The coded form's hatches go into the table for this reading only,
    // unless the statement keeps the definitions.
    std::vector<bool> used_entries(kHatchEntries + 1, false);
    const std::vector<HatchEntry> saved_hatches = hatch_table_save();
    for (const PlotPrimitive &p : reading.primitives) {
        if (end_of_command_reset()) {
            // The user asked for a break: what was made stays.
            failed = true;
            break;
        }
        switch (p.kind) {
            case PlotPrimitive::kDash:
                if (keep) plot_definitions_keep(p);
                continue;
            case PlotPrimitive::kHatch:
                // Two pen words, then the two angles and the eight gaps.
                if (keep && p.values.size() == 10)
                    hatch_table_set(p.index, p.pens, p.values.data(), p.values.data() + 2);
                continue;
            case PlotPrimitive::kAttribute:
                // Only an item of this plot takes its attribute texts.
                if (made_any) item_set_attribute_text(p.sub_code, p.text.c_str());
                continue;
            default: break;
        }
        PlotPrimitive looked_up;
        if (p.hatch_lookup) {
            looked_up = p;
            looked_up.fill = coded_hatch_index(p, &used_entries);
            if (looked_up.fill == 0) {
                // Every entry of the table is taken by this plot already.
                hatch_table_full = true;
                continue;
            }
            looked_up.hatch_lookup = false;
        }
        const MakeResult result = make_with_parts(p.hatch_lookup ? looked_up : p, at, &parts);
        if (result == kRefused) {
            // The workspace refused an item for good: what was made stays,
            // the rest of the plot is not made.
            failed = true;
            break;
        }
        made_any = made_any || result == kMade;
    }
    set_vector_join_flag(0);
    if (parts.parts > 0 &&
        !item_list_spill_finish(parts.made, &parts.parts, &parts.dot, &parts.extension_length, parts.extension,
                                at.d.layer))
        failed = true;
    if (made_any && file_params().pen_group[3] > 0) {
        // The colour the statement gives becomes the fill of the new items.
        const int fill[2] = {at.d.colour, -1};
        items_set_fill(2, 0, "", fill);
    }
    if (reading.coded && !keep) hatch_table_restore(saved_hatches);
    if (hatch_table_full) {
        model_message(16, 233);
        failed = true;
    }
    if (failed) set_iferr(3);
    if (at.d.position_flag) {
        // The reference points 1..5, placed like the plot.
        std::vector<ModelHeaderInfo::NumberedPoint> points(5);
        for (int k = 1; k <= 5; ++k) {
            points[size_t(k - 1)].number = k;
            at.apply(reading.reference[k][0], reading.reference[k][1], points[size_t(k - 1)].p);
        }
        retrieve_show_points(points);
    }
    if (mode == kRetrieveEtch) {
        const int redraw = 1, active_only = 0;
        commit_new_items(redraw, active_only);
        if (refresh_after_etch()) partitions_refresh_on();
    }
}
