// The lines of a pipe detailing file: for each traced run, its straight
// pipes (a plain pipe running into a bend of its size is one line up to the
// bend's corner), bends, reducing and special pipes and components, each
// line with its sizes, end points, bend radius or roll angle, kind text and
// direction text.
#include <cmath>
#include <cstdlib>
#include <string>

#include "commands/files/detailing/detailing_run.h"
#include "kernel/geometry/constants.h"
#include "kernel/messages/output.h"
#include "kernel/geometry/vectors.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/api/api_inquiry.h"
#include "model/public/velko_api.h"

namespace {

// One line as written: fields 1 to 14.
struct DetailLine {
    int run = 0;
    double size = 0;
    double start[3] = {0, 0, 0};
    double end[3] = {0, 0, 0};
    double second = 0;
    double angle = 0;
    std::string kind = "P1";
    double branch_size = 0;
    double branch_angle = 0;
};

std::string real_text(double v) {
    char buffer[64];
    int length = 0;
    format_real(v, buffer, 1, &length);
    return std::string(buffer, size_t(length));
}

// "E1.5000&N2.0000": the axes that moved by more than the tolerance.
std::string direction_text(const double start[3], const double end[3]) {
    static const char positive[] = "ENU", negative[] = "WSD";
    std::string text;
    for (int k = 0; k < 3; ++k) {
        const double d = end[k] - start[k];
        if (std::fabs(d) <= kPieceTolerance) continue;
        if (!text.empty()) text += '&';
        text += d > 0 ? positive[k] : negative[k];
        std::string size = real_text(std::fabs(d));
        size.pop_back();  // the blank after the number
        text += size;
    }
    return text.empty() ? "E0" : text;
}

std::string line_text(const DetailLine &l) {
    std::string text = std::to_string(l.run) + " " + real_text(l.size);
    for (const double *p : {l.start, l.end})
        for (int k = 0; k < 3; ++k) text += real_text(p[k]);
    text += real_text(l.second) + real_text(l.angle);
    text += l.kind + " " + direction_text(l.start, l.end) + " ";
    text += real_text(l.branch_size) + real_text(l.branch_angle);
    return text;
}

double angle_between(const double u[3], const double v[3]) {
    double a[3], b[3];
    const double zero[3] = {0, 0, 0};
    ros3d(zero, u, a);
    ros3d(zero, v, b);
    double c = vec_dot(a, b);
    c = c > 1 ? 1 : c < -1 ? -1 : c;
    return std::acos(c) * kDegreesPerRadian;
}

// The sizes of a piece's item: pipes and bends their two size values.
void piece_sizes(const PipePiece &p, double *size1, double *size2) {
    int layer = 0, pen = 0, display[2] = {0, 0}, attributes = 0, error = 0, word1 = 0, word2 = 0;
    *size1 = *size2 = 0;
    if (p.kind == kBend) {
        double points[21];
        inquire_pipe_bend(-p.id, &layer, points, size1, size2, &pen, display, &attributes, &error);
        return;
    }
    double start[3], end[3], vector[3];
    inquire_pipe(-p.id, &layer, start, end, vector, size1, size2, &word1, &word2, &pen, display, &attributes, &error);
}

// A bend's corner and centre.
void bend_corner(const PipePiece &p, double corner[3], double centre[3]) {
    int layer = 0, pen = 0, display[2] = {0, 0}, attributes = 0, error = 0;
    double points[21], size1 = 0, size2 = 0;
    inquire_pipe_bend(-p.id, &layer, points, &size1, &size2, &pen, display, &attributes, &error);
    vec_copy(corner, points + 3);
    vec_copy(centre, points + 9);
}

// A component's kind text: its submodel's name up to the first dot (the
// whole name when it has none).
std::string component_name(const PipePiece &p) {
    const ItemRecord *item = item_find_by_id(p.id);
    int length = 0;
    const char *name = item ? item_file_name(item, &length) : nullptr;
    std::string text = name ? std::string(name, size_t(length)) : std::string();
    const size_t dot = text.find('.');
    if (dot != std::string::npos) text.resize(dot);
    return text;
}

// The horizontal direction across an axis; the y axis for an axis within
// 0.999 of vertical.
void reference_across(const double axis[3], double out[3]) {
    const double up[3] = {0, 0, 1}, y[3] = {0, 1, 0}, zero[3] = {0, 0, 0};
    if (std::fabs(axis[2]) > 0.999) {
        vec_copy(out, y);
        return;
    }
    double across[3];
    vecpro(up, axis, across);
    ros3d(zero, across, out);
}

// The roll of a component about its axis (start to end), in degrees from 0
// up to 360: how far its placement turns the reference direction across
// its axis. The reference is taken across the axis as the component's own
// axes see it and turned with them; unturned components roll 0.
double component_roll(const PipePiece &p, const double start[3], const double end[3]) {
    int layer = 0, scale_flag = 0, axes_flag = 0, solid = 0, pen = 0, integer = 0, flag = 0, length = 0;
    int display[2] = {0, 0}, attributes = 0, error = 0;
    double origin[3], scale[3], axes[9], box[6];
    if (!inquire_placement_name_length(-p.id, &length, &error)) return 0;
    std::string name(size_t(length) + 1, '\0');
    if (!inquire_placement(-p.id, &layer, origin, &scale_flag, scale, &axes_flag, axes, box, &solid, &pen, &integer,
                           &flag, &name[0], &length, display, &attributes, &error) ||
        !axes_flag)
        return 0;
    double axis[3];
    ros3d(start, end, axis);
    // The axis in the component's own axes (the rows of its matrix are the
    // model's axes seen from it), the reference there, turned back.
    double local_axis[3] = {0, 0, 0}, local_reference[3], rolled[3] = {0, 0, 0}, reference[3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) local_axis[i] += axes[3 * j + i] * axis[j];
    reference_across(local_axis, local_reference);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) rolled[j] += axes[3 * j + i] * local_reference[i];
    reference_across(axis, reference);
    double turn[3];
    vecpro(reference, rolled, turn);
    double angle = std::atan2(vec_dot(turn, axis), vec_dot(reference, rolled)) * kDegreesPerRadian;
    if (angle < 0) angle += 360;
    if (std::fabs(angle) < 1e-9 || std::fabs(angle - 360) < 1e-9) angle = 0;
    return angle;
}

// The writer of one run: the open leg and the state after a bend.
class RunWriter {
public:
    RunWriter(int run, std::vector<std::string> *out) : run_(run), out_(out) {}

    // The first line of a branch carries the size of the piece it leaves
    // from and the angle to that piece's direction.
    void set_branch(double size, const double direction[3]) {
        branch_ = true;
        branch_size_ = size;
        vec_copy(branch_direction_, direction);
    }

    void piece(const PipePiece &p) {
        double start[3], end[3];
        vec_copy(start, p.run < 0 ? p.end : p.start);
        vec_copy(end, p.run < 0 ? p.start : p.end);
        double size1 = 0, size2 = 0;
        piece_sizes(p, &size1, &size2);
        if (p.kind == kPipeFirst) {
            run_size_ = size1;
            if (after_bend_ && size1 == bend_size_) {
                after_bend_ = false;
                vec_copy(start, bend_corner_);
            }
            flush_after_bend();
            flush_leg();
            leg_ = true;
            leg_size_ = size1;
            vec_copy(leg_start_, start);
            vec_copy(leg_end_, end);
            return;
        }
        if (p.kind == kBend) {
            double corner[3], centre[3];
            bend_corner(p, corner, centre);
            flush_after_bend();
            DetailLine l = base(size1);
            if (leg_ && leg_size_ == size1) {
                vec_copy(l.start, leg_start_);
                leg_ = false;
            } else {
                flush_leg();
                vec_copy(l.start, start);
            }
            vec_copy(l.end, corner);
            l.second = size2;
            double a[3], b[3];
            vec_copy(a, start);
            vec_sub(a, centre);
            vec_copy(b, end);
            vec_sub(b, centre);
            l.angle = angle_between(a, b);
            emit(l);
            after_bend_ = true;
            bend_size_ = size1;
            vec_copy(bend_corner_, corner);
            vec_copy(bend_end_, end);
            return;
        }
        if (p.kind == kSubmodel) {
            // A component: its own line in the size the run has reached.
            flush_after_bend();
            flush_leg();
            DetailLine l = base(run_size_);
            vec_copy(l.start, start);
            vec_copy(l.end, end);
            l.kind = component_name(p);
            l.angle = component_roll(p, start, end);
            emit(l);
            return;
        }
        // Reducing and special pipes: a line of their own.
        flush_after_bend();
        flush_leg();
        const bool reversed = p.run < 0 && (p.kind == 5 || p.kind == 6);
        DetailLine l = base(reversed ? size2 : size1);
        vec_copy(l.start, start);
        vec_copy(l.end, end);
        l.kind = "P" + std::to_string(p.kind - 3);
        l.second = p.kind == 7 ? 0 : reversed ? size1 : size2;
        // A reducing pipe leaves the run in its second size.
        run_size_ = p.kind == 7 ? l.size : l.second;
        emit(l);
    }

    void finish() {
        flush_after_bend();
        flush_leg();
    }

private:
    DetailLine base(double size) const {
        DetailLine l;
        l.run = run_;
        l.size = size;
        return l;
    }
    void emit(DetailLine &l) {
        if (branch_) {
            branch_ = false;
            l.branch_size = branch_size_;
            double d[3];
            vec_copy(d, l.end);
            vec_sub(d, l.start);
            l.branch_angle = angle_between(branch_direction_, d);
        }
        out_->push_back(line_text(l));
    }
    // A plain line (no bend radius, no angle).
    void emit_plain(double size, const double start[3], const double end[3]) {
        DetailLine l = base(size);
        vec_copy(l.start, start);
        vec_copy(l.end, end);
        emit(l);
    }
    void flush_leg() {
        if (!leg_) return;
        leg_ = false;
        emit_plain(leg_size_, leg_start_, leg_end_);
    }
    void flush_after_bend() {
        if (!after_bend_) return;
        after_bend_ = false;
        emit_plain(bend_size_, bend_corner_, bend_end_);
    }

    int run_;
    std::vector<std::string> *out_;
    bool branch_ = false;
    double branch_size_ = 0, branch_direction_[3] = {0, 0, 0};
    bool leg_ = false;
    double leg_size_ = 0, leg_start_[3] = {0, 0, 0}, leg_end_[3] = {0, 0, 0};
    bool after_bend_ = false;
    double bend_size_ = 0, bend_corner_[3] = {0, 0, 0}, bend_end_[3] = {0, 0, 0};
    // The size of the last straight pipe (kinds 4 to 7) of the run: what a
    // component takes; 0 before the first.
    double run_size_ = 0;
};

}  // namespace

std::vector<std::string> pipe_details_lines(const PieceArray &pieces, const TraceResult &trace) {
    std::vector<std::string> lines;
    int written = 0;
    for (int run = 1; run <= trace.runs; ++run) {
        // The pieces of the run in sequence order (the first of each number).
        std::vector<int> order;
        for (int sequence = 1;; ++sequence) {
            int found = 0;
            for (int k = 1; k <= pieces.count() && !found; ++k) {
                const PipePiece p = pieces.get(k);
                if (std::abs(p.run) == run && p.sequence == sequence && std::abs(p.kind) != kTee) found = k;
            }
            if (!found) break;
            order.push_back(found);
        }
        if (order.empty()) continue;
        RunWriter writer(++written, &lines);
        const int from = size_t(run - 1) < trace.leaves_from.size() ? trace.leaves_from[size_t(run - 1)] : 0;
        if (from != 0) {
            const PipePiece p = pieces.get(std::abs(from));
            double size1 = 0, size2 = 0, d[3];
            piece_sizes(p, &size1, &size2);
            vec_copy(d, p.end);
            vec_sub(d, p.start);
            if (p.run < 0) vec_negate(d);
            writer.set_branch(size1, d);
        }
        for (const int k : order) writer.piece(pieces.get(k));
        writer.finish();
    }
    return lines;
}
