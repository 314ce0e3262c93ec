// File retrieval into the active stack: the header of a model file read for
// its box, reference points, numbered points and sequence mark, the
// placement computed from the decoded parameters, and the file merged or
// referred to through the submodel builder; UPDATE's model in update; the
// instance names and sequence numbers that partitioned models give the new
// items; the numbered points shown.
#include "commands/files/file_retrieve.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/creation/commit.h"
#include "commands/files/action_names.h"
#include "commands/files/model_description.h"
#include "commands/files/placement_decode.h"
#include "commands/files/plot_etch.h"
#include "graphics/views/point_markers.h"
#include "kernel/geometry/constants.h"
#include "kernel/file_layer/file_openers.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/state/hooks.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/variable_state.h"
#include "kernel/file_layer/word_files.h"
#include "model/build/placed_item_rules.h"
#include "model/edit/items_set.h"
#include "model/store/item_chain.h"
#include "model/model_files/model_file_hooks.h"
#include "model/model_files/model_file_format.h"
#include "model/store/model_stack.h"
#include "model/index/partitions.h"
#include "model/public/velko_api.h"
#include "model/geometry/service_hooks.h"

namespace {

// The header is read up to this many bytes (about 2300 numbered points).
constexpr int kHeaderReadMax = 65536;

int32_t word_at(const unsigned char *bytes, size_t at, bool swap) {
    int32_t w;
    std::memcpy(&w, bytes + at, 4);
    return swap ? swap_word(w) : w;
}

double double_at(const unsigned char *bytes, size_t at, bool swap) {
    unsigned char b[8];
    std::memcpy(b, bytes + at, 8);
    if (swap)
        for (int k = 0; k < 4; ++k) std::swap(b[k], b[7 - k]);
    double d;
    std::memcpy(&d, b, 8);
    return d;
}

double float_at(const unsigned char *bytes, size_t at, bool swap) {
    const int32_t w = word_at(bytes, at, swap);
    float f;
    std::memcpy(&f, &w, 4);
    return f;
}

bool ask(int group, int number) { return confirm_by_message(group, number) != 0; }

bool messages_shown() { return !kernel_flags().messages_suppressed; }

// The instance name new items of a partitioned model take: the default
// instance name while a model is in update with instance naming on.
std::string instance_name() {
    const RetrieveState &state = retrieve_state();
    if (!state.in_update || !state.instance_naming) return std::string();
    return state.default_instance_name.substr(0, 16);
}

// Sets the instance name (length -1 leaves it, 0 clears it) and, with a
// number flag of 1, the next sequence number of the workspace's counter on
// the submodels of selection mode.
void set_instance_texts(int mode, int length, const std::string &name, int number_flag) {
    int counter = workspace_model_info().sequence;
    items_set_text(mode, 0, "", length, name.c_str(), number_flag, &counter);
    workspace_model_info().sequence = counter;
}

// The numbered points of the file within first..last, placed like the file.
void show_points(const ModelHeaderInfo &header, const PlacementDecoded &d, const double offset[3], bool translate,
                 int first, int last) {
    std::vector<ModelHeaderInfo::NumberedPoint> shown;
    for (const ModelHeaderInfo::NumberedPoint &point : header.points) {
        if (point.number < first || point.number > last) continue;
        ModelHeaderInfo::NumberedPoint placed = point;
        placement_transform_point(d, placed.p);
        if (translate)
            for (int k = 0; k < 3; ++k) placed.p[k] += offset[k];
        shown.push_back(placed);
    }
    retrieve_show_points(shown);
}

bool is_origin(const double p[3]) { return p[0] == 0.0 && p[1] == 0.0 && p[2] == 0.0; }

// Reads the start of a model file; the file-layer status of the open.
int read_header_bytes(const std::string &name, std::vector<unsigned char> *bytes) {
    int unit = 0, status = 0;
    const int zero = 0;
    mfopen(unit_name(name).c_str(), &zero, &zero, &unit, &status);
    if (status) return status;
    bytes->assign(kHeaderReadMax, 0);
    int got = 0;
    while (got < kHeaderReadMax) {
        int want = kHeaderReadMax - got;
        const int n = mf_read_bytes(unit, bytes->data() + got, want);
        if (n <= 0) break;
        got += n;
    }
    bytes->resize(size_t(got));
    int close_status = 0;
    mf_close(unit, &close_status);
    return 0;
}

// Brings the model file in: 1 when something was placed.
int retrieve_model(int mode) {
    RetrieveState &state = retrieve_state();
    FileCommandParams &params = file_params();
    PlacementContext context = retrieve_placement_context();
    PlacementDecoded d;
    insert_placement_decode(params, context, &d);
    if (d.status) {
        set_iferr(3);
        return 0;
    }
    const std::string name = d.name;
    if (mode == kRetrieveUpdate && state.in_update && messages_shown()) {
        print_text_line((std::string(message_text(11, 6)) + " " + state.update_name).c_str());
        if (!ask(11, 7)) {
            set_iferr(3);
            return 0;
        }
    }
    if (mode == kRetrieveUpdate) {
        // An update brings the file in where it was saved from.
        context.current_point[0] = context.current_point[1] = context.current_point[2] = 0;
        smt_vec_set_cc(context.current_point);
    }

    std::vector<unsigned char> bytes;
    const int status = read_header_bytes(name, &bytes);
    if (status == -1) {
        if (mode == kRetrieveUpdate) {
            if (messages_shown()) print_error_text(name.c_str(), int(name.size()));
            if (!ask(11, 9)) return 0;
            // A new, empty model in update.
            if (active_stack()->partitions_on) {
                // The items kept in the background and the foreground are
                // no instances of the new model.
                set_instance_texts(4, 0, "", -1);
                set_instance_texts(5, 0, "", -1);
            } else {
                // What is shown goes to the background.
                background_append(0);
                workspace_model_info_reset();
            }
            state.in_update = 1;
            state.update_name = name;
            return 0;
        }
        set_iferr(1);
        if (messages_shown()) print_error_text(name.c_str(), int(name.size()));
        return 0;
    }
    if (status) {
        report_error_code(name.c_str(), int(name.size()), status, 0);
        return 0;
    }
    ModelHeaderInfo header;
    if (!model_header_info(bytes.data(), int(bytes.size()), d.count_i, d.count_o, &header)) {
        if (messages_shown()) {
            print_text_line((std::string(message_text(1, 29)) + " " + name).c_str());
        }
        set_iferr(3);
        return 0;
    }

    const bool refer = mode != kRetrieveUpdate && d.plain_insert;
    const bool workspace_empty = active_stack()->head == nullptr;
    int sequence_mark = 0;
    if (!refer && (workspace_empty || mode == kRetrieveUpdate)) {
        // The file's description and sequence mark become the workspace's.
        if (const unsigned char *text = model_description_field(bytes.data(), int(bytes.size())))
            std::memcpy(workspace_model_info().description, text, 8);
        sequence_mark = header.sequence_mark;
    }
    const bool partitioned = active_stack()->partitions_on != 0;
    if (!refer && partitioned) {
        if (mode == kRetrieveUpdate) {
            // The model in update names its own instances afresh.
            set_instance_texts(9, 0, "", -1);
        } else if (state.in_update) {
            // Merging into a model in update: asked first (questions off or
            // no way to ask in the text-only mode: it goes on).
            if (messages_shown()) {
                print_message_by_value(11, 33);
                message_flush();
            }
            if (!ask(11, 7)) {
                set_iferr(3);
                return 0;
            }
        }
    }
    // The numbered points shown: always for an update, else with "p" (all)
    // or a numbered point (that one).
    int highest_p = 0;
    get_highest_numbered_vars(nullptr, nullptr, &highest_p);
    int first_shown = 1, last_shown = highest_p;
    if (file_params().position_kind == 2) first_shown = last_shown = d.point_number;
    const bool show = (mode == kRetrieveUpdate || d.position_flag) && !header.points.empty();

    std::memcpy(state.in_point, header.a, sizeof state.in_point);
    std::memcpy(state.out_point, header.b, sizeof state.out_point);
    state.in_found = header.found_a;
    state.out_found = header.found_b;

    // The placement: A and B transformed, the offset moves A to the
    // current point, and the current point ends at B.
    double a[3], b[3];
    std::memcpy(a, header.a, sizeof a);
    std::memcpy(b, header.b, sizeof b);
    const bool translate = !(is_origin(context.current_point) && is_origin(a));
    placement_transform_point(d, a);
    placement_transform_point(d, b);
    double offset[3];
    for (int k = 0; k < 3; ++k) offset[k] = context.current_point[k] - a[k];
    if (translate)
        for (int k = 0; k < 3; ++k) a[k] += offset[k], b[k] += offset[k];
    else
        offset[0] = offset[1] = offset[2] = 0;
    smt_vec_set_cc(b);

    if (mode == kRetrieveUpdate) background_append(0);
    double axes[9];
    for (int k = 0; k < 3; ++k) axes[k] = d.x_axis[k], axes[3 + k] = d.y_axis[k], axes[6 + k] = d.normal[k];
    std::string file = unit_name(name);
    int name_length = int(file.size()) - 1, expand = refer ? 0 : 1, option = refer ? 0 : d.ind;
    int id = 0, second = 0;
    ModelLoaderState &loaded = model_loader_state();
    loaded.records_passed_over = loaded.ended_inside_record = 0;
    record_last_item_info();
    const bool made = add_submodel_item(offset, d.layer, d.scale_flag, d.scale, d.frame_flag, axes, d.pen_word,
                                        name_length, file.c_str(), header.box, d.colour, d.tr, expand, option, &id,
                                        &second) != 0;
    // A file that ends inside a record gives nothing (or, cut in its
    // header, no items) and says nothing itself; records passed over were
    // reported by the reader. Either way the model did not come in whole.
    if (loaded.ended_inside_record && messages_shown())
        print_text_line((std::string(message_text(11, 34)) + " " + name).c_str());
    const bool damaged = loaded.ended_inside_record || loaded.records_passed_over;
    if (!made) {
        set_iferr(3);
        return 0;
    }
    state.first_new_item = id;
    if (partitioned) {
        // The new items carry the instance name and the workspace's
        // sequence number: a referring instance takes the next number, the
        // items of a merge the counter (an update's from the file's mark,
        // which it keeps on the items when the file has one).
        const std::string instance = instance_name();
        const int length = instance.empty() ? -1 : int(instance.size());
        if (refer) {
            set_instance_texts(2, length, instance, 1);
        } else {
            if (mode == kRetrieveUpdate) workspace_model_info().sequence = sequence_mark;
            set_instance_texts(2, length, instance, mode == kRetrieveUpdate && sequence_mark ? -1 : 1);
        }
    }
    if (show) show_points(header, d, offset, translate, first_shown, last_shown);
    if (mode == kRetrieveUpdate) {
        // Partitions stay as they are: items made while the model is in
        // update must join the foreground that SAVE writes back, or the
        // save would leave them out of the file.
        state.in_update = 1;
        state.update_name = name;
    }
    if (damaged) set_iferr(3);
    return 1;
}

}  // namespace

// A point placed by the scale (when given) and the frame (rows X, Y, Z,
// when given).
void placement_transform_point(const PlacementDecoded &d, double p[3]) {
    if (d.scale_flag)
        for (int k = 0; k < 3; ++k) p[k] *= d.scale[k];
    if (d.frame_flag) {
        double r[3];
        for (int k = 0; k < 3; ++k) r[k] = p[0] * d.x_axis[k] + p[1] * d.y_axis[k] + p[2] * d.normal[k];
        std::memcpy(p, r, sizeof r);
    }
}

PlacementContext retrieve_placement_context() {
    PlacementContext c;
    smt_vec_get_cc(c.current_point);
    double axes[9];
    if (kernel_hooks().working_plane_axes && kernel_hooks().working_plane_axes(axes)) {
        std::memcpy(c.plane_u, axes, 3 * sizeof(double));
        std::memcpy(c.plane_v, axes + 3, 3 * sizeof(double));
    }
    c.angle_factor = angle_unit_factor();
    return c;
}

void retrieve_show_points(const std::vector<ModelHeaderInfo::NumberedPoint> &points) {
    int highest_p = 0;
    get_highest_numbered_vars(nullptr, nullptr, &highest_p);
    bool stored = false;
    for (const ModelHeaderInfo::NumberedPoint &point : points) {
        if (point.number < 1 || point.number > highest_p) {
            if (messages_shown()) {
                print_message_by_value(3, 53);
                const std::string text = std::to_string(point.number);
                message_text_out_separated(text.c_str(), int(text.size()));
                message_flush();
            }
            continue;
        }
        const std::string name = "P" + std::to_string(point.number);
        const int length = int(name.size());
        int status = 0;
        modpva(name.c_str(), &length, point.p, &status);
        stored = stored || status == 0;
    }
    if (stored) mark_all_point_variables();
}

RetrieveState &retrieve_state() {
    static RetrieveState state;
    return state;
}

int model_header_info(const unsigned char *bytes, int got, int in_number, int out_number, ModelHeaderInfo *info) {
    *info = ModelHeaderInfo();
    if (got < 4) return 0;
    int32_t mark;
    std::memcpy(&mark, bytes, 4);
    if (!model_mark_layout(mark, &info->layout, &info->swapped)) return 0;
    const bool swap = info->swapped != 0;
    size_t box_at, count_at, record_bytes;
    if (info->layout == 9) box_at = 4, count_at = 28, record_bytes = 16;
    else if (info->layout == 10) box_at = 4, count_at = 52, record_bytes = 28;
    else box_at = 16, count_at = 64, record_bytes = 28;
    if (size_t(got) < count_at + 4) return 0;
    for (int k = 0; k < 6; ++k)
        info->box[k] = info->layout == 9 ? float_at(bytes, box_at + 4 * size_t(k), swap)
                                         : double_at(bytes, box_at + 8 * size_t(k), swap);
    const int32_t count = word_at(bytes, count_at, swap);
    if (count < 0) return 0;
    info->point_count = count;
    for (int32_t r = 0; r < count; ++r) {
        const size_t at = count_at + 4 + size_t(r) * record_bytes;
        if (at + record_bytes > size_t(got)) break;  // records past the block are not looked at
        const int32_t number = word_at(bytes, at, swap);
        if (number == -1 && !info->has_model_record) {
            info->has_model_record = 1;
            info->sequence_mark = word_at(bytes, at + 4, swap);
            continue;
        }
        if (number <= 0) continue;
        double p[3];
        for (int k = 0; k < 3; ++k)
            p[k] = info->layout == 9 ? float_at(bytes, at + 4 + 4 * size_t(k), swap)
                                     : double_at(bytes, at + 4 + 8 * size_t(k), swap);
        info->points.push_back({number, {p[0], p[1], p[2]}});
        if (number == in_number && !info->found_a) std::memcpy(info->a, p, sizeof p), info->found_a = 1;
        if (number == out_number && !info->found_b) std::memcpy(info->b, p, sizeof p), info->found_b = 1;
    }
    return 1;
}

extern "C" {

void file_retrieve(int mode) {
    if (mode == kRetrieveStrip) {
        // The face-strip builder that places fittings does not exist yet.
        service_missing("fittings along a face strip");
        set_iferr(3);
        return;
    }
    if (mode == kRetrievePipe) {
        // A fitting of a pipe route: its items belong to the route's
        // definition, whose chain mark and commit they share.
        retrieve_model(mode);
        return;
    }
    if (mode != kRetrieveGet && mode != kRetrieveUpdate) return;
    chain_mark();
    retrieve_state().first_new_item = 0;
    if (retrieve_model(mode)) {
        const int redraw = 1, active_only = 0;
        commit_new_items(redraw, active_only);
    }
}

void plot_file_etch(int mode) { plot_etch_run(mode); }

void retrieve_state_clear_update(void) {
    RetrieveState &state = retrieve_state();
    state.in_update = 0;
    state.update_name.clear();
    state.first_new_item = 0;
}

}  // extern "C"
