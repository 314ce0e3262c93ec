// Chains of booleans written as data: the grid and prism chains drawn from
// a seed, their run beside Open CASCADE and a voxel count, and their run
// by the modeller alone down to the bytes of the solid file.
#include "bench/differential/boolean_chains.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

#include "kernel/messages/output.h"
#include "modeller/file/ufo_file.h"
#include "modeller/operations/ufo_fronts.h"
#include "modeller/ufo_instances.h"

ChainOperand chain_box(int op, const Point3 &lo, const Point3 &hi) {
    return {op, {{lo[0], lo[1], 0}, {hi[0], lo[1], 0}, {hi[0], hi[1], 0}, {lo[0], hi[1], 0}}, lo[2], hi[2]};
}

namespace {

std::string fmt(const char *format, double a, double b = 0) {
    char s[160];
    std::snprintf(s, sizeof s, format, a, b);
    return s;
}

// Mostly unions and differences, so that the solid stays.
int random_op(std::mt19937 &rng) {
    const int pick = std::uniform_int_distribution<int>(0, 9)(rng);
    return pick < 5 ? 0 : pick < 9 ? 1 : 2;
}

// A box with corners on the grid inside [0, cells * pitch] on each axis.
ChainOperand grid_box(std::mt19937 &rng, int op, double pitch, int cells) {
    Point3 lo, hi;
    for (int i = 0; i < 3; ++i) {
        const int a = std::uniform_int_distribution<int>(0, cells - 1)(rng);
        const int size = std::uniform_int_distribution<int>(1, std::max(1, cells / 2))(rng);
        lo[i] = a * pitch;
        hi[i] = std::min(a + size, cells) * pitch;
    }
    return chain_box(op, lo, hi);
}

// A seven-sided prism round a centre in the chain's region: corners at
// jittered angles and radii (so now and then not convex), rounded to four
// decimals; bottom and top on the 0.5 grid.
ChainOperand heptagon_prism(std::mt19937 &rng, int op) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double cx = 1.5 + 3.0 * unit(rng), cy = 1.5 + 3.0 * unit(rng), r = 0.8 + 1.7 * unit(rng);
    const double turn = 2 * M_PI * unit(rng), step = 2 * M_PI / 7;
    ChainOperand out;
    out.op = op;
    for (int k = 0; k < 7; ++k) {
        const double a = turn + step * (k + 0.6 * (unit(rng) - 0.5)), rk = r * (0.8 + 0.4 * unit(rng));
        out.polygon.push_back({std::round(1e4 * (cx + rk * std::cos(a))) / 1e4,
                               std::round(1e4 * (cy + rk * std::sin(a))) / 1e4, 0.0});
    }
    const int z0 = std::uniform_int_distribution<int>(0, 8)(rng), h = std::uniform_int_distribution<int>(1, 6)(rng);
    out.z0 = 0.5 * z0;
    out.z1 = 0.5 * (z0 + h);
    return out;
}

int32_t make_operand(const ChainOperand &o) { return diff_prism(o.polygon, o.z0, o.z1); }

// The cells of a cube of cells a side on the grid, set where the solid is.
struct Voxels {
    int cells = 0;
    double pitch = 0.0;
    std::vector<char> in;

    Voxels(int n, double p) : cells(n), pitch(p), in(size_t(n) * n * n, 0) {}
    // The cells of a grid box: inside when the cell's centre is.
    Voxels of(const ChainOperand &o) const {
        Voxels box(cells, pitch);
        double lo[3] = {o.polygon[0][0], o.polygon[0][1], o.z0}, hi[3] = {o.polygon[2][0], o.polygon[2][1], o.z1};
        for (int x = 0; x < cells; ++x)
            for (int y = 0; y < cells; ++y)
                for (int z = 0; z < cells; ++z) {
                    const double c[3] = {(x + 0.5) * pitch, (y + 0.5) * pitch, (z + 0.5) * pitch};
                    bool inside = true;
                    for (int i = 0; i < 3; ++i) inside = inside && c[i] > lo[i] && c[i] < hi[i];
                    box.in[(size_t(x) * cells + y) * cells + z] = inside;
                }
        return box;
    }
    void apply(int op, const Voxels &b) {
        for (size_t i = 0; i < in.size(); ++i)
            in[i] = op == 0 ? (in[i] || b.in[i]) : op == 1 ? (in[i] && !b.in[i]) : (in[i] && b.in[i]);
    }
    double volume() const {
        size_t n = 0;
        for (char c : in) n += c != 0;
        return double(n) * pitch * pitch * pitch;
    }
};

// Whether point q lies inside the operand (strictly: a point on a side
// counts as outside).
bool inside_operand(const ChainOperand &o, const double q[3]) {
    if (q[2] <= o.z0 || q[2] >= o.z1) return false;
    bool in = false;
    for (size_t i = 0, n = o.polygon.size(); i < n; ++i) {
        const Point3 &a = o.polygon[i], &b = o.polygon[(i + 1) % n];
        if ((a[1] > q[1]) != (b[1] > q[1]) && q[0] < a[0] + (q[1] - a[1]) * (b[0] - a[0]) / (b[1] - a[1])) in = !in;
    }
    return in;
}

}  // namespace

double diff_sampled_volume(const std::vector<const ChainOperand *> &ops, int points, double *error) {
    double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
    for (const ChainOperand *o : ops)
        for (const Point3 &p : o->polygon)
            for (int i = 0; i < 3; ++i) {
                const double v = i < 2 ? p[i] : o->z0, w = i < 2 ? p[i] : o->z1;
                lo[i] = std::min(lo[i], v);
                hi[i] = std::max(hi[i], w);
            }
    std::mt19937_64 rng(29);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    long in = 0;
    for (int k = 0; k < points; ++k) {
        double q[3];
        for (int i = 0; i < 3; ++i) q[i] = lo[i] + (hi[i] - lo[i]) * unit(rng);
        bool r = inside_operand(*ops[0], q);
        for (size_t j = 1; j < ops.size(); ++j) {
            const bool b = inside_operand(*ops[j], q);
            r = ops[j]->op == 0 ? (r || b) : ops[j]->op == 1 ? (r && !b) : (r && b);
        }
        in += r;
    }
    const double box = (hi[0] - lo[0]) * (hi[1] - lo[1]) * (hi[2] - lo[2]), p = double(in) / points;
    *error = box * std::sqrt(p * (1 - p) / points);
    return box * p;
}

namespace {

bool same_volume(double a, double b, double scale) {
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(b), scale);
}

}  // namespace

Chain diff_grid_chain(unsigned seed, int steps, double pitch, int cells) {
    std::mt19937 rng(seed);
    Chain chain{fmt("grid chain of seed %g on a %g grid", seed, pitch), {}, pitch};
    chain.operands.push_back(grid_box(rng, 0, pitch, cells));
    for (int s = 0; s < steps; ++s) {
        const int op = random_op(rng);
        chain.operands.push_back(grid_box(rng, op, pitch, cells));
    }
    return chain;
}

Chain diff_prism_chain(unsigned seed, int steps) {
    std::mt19937 rng(seed);
    Chain chain{fmt("prism chain of seed %g", seed), {}, 0.0};
    std::uniform_int_distribution<int> coin(0, 1);
    auto operand = [&](int op) { return coin(rng) ? heptagon_prism(rng, op) : grid_box(rng, op, 0.5, 12); };
    chain.operands.push_back(operand(0));
    for (int s = 0; s < steps; ++s) {
        const int op = random_op(rng);
        chain.operands.push_back(operand(op));
    }
    return chain;
}

ChainOutcome diff_run_chain(const Chain &chain) {
    ChainOutcome out;
    // The counted cells cover the first octant up to the farthest corner
    // (a grid chain's solid lies there; what an operand reaches below
    // zero is taken away or cut off, never counted).
    int cells = 0;
    if (chain.pitch > 0)
        for (const ChainOperand &o : chain.operands)
            for (const Point3 &p : o.polygon)
                cells = std::max({cells, int(std::ceil(p[0] / chain.pitch)), int(std::ceil(p[1] / chain.pitch)),
                                  int(std::ceil(o.z1 / chain.pitch))});
    Voxels counted(cells, chain.pitch);
    int32_t current = 0;
    std::vector<const ChainOperand *> applied;  // the operands the current solid is made of
    for (size_t k = 0; k < chain.operands.size(); ++k) {
        const ChainOperand &o = chain.operands[k];
        if (!current) {
            // The start, or a fresh start after an empty result.
            applied = {&o};
            current = make_operand(o);
            if (cells) counted = counted.of(o);
            if (!current) {
                out.stopped = fmt("operand %g: not made", double(k));
                break;
            }
            continue;
        }
        const std::string step = fmt("step %g op %g: ", double(k), o.op);
        const int32_t block = make_operand(o), before = diff_duplicate(current);
        int32_t result = 0;
        const Comparison c = diff_run(o.op, current, block, &result);
        ++out.steps_run;
        bool agrees = c.agrees || c.velko_refused_by_rule;
        std::string why = describe(c);
        applied.push_back(&o);
        const ResultKind kind = c.velko.kind;
        if (c.occ_breaks_bounds && c.velko.valid && (kind == ResultKind::kOne || kind == ResultKind::kSeveral)) {
            // Open CASCADE's figure is no reference: the modeller's volume
            // must lie within five standard errors of the sampled count.
            double error = 0.0;
            const double sampled = diff_sampled_volume(applied, 16000000, &error);
            agrees = std::fabs(c.velko.volume - sampled) <= 5 * error;
            why += fmt(" | sampled volume %.6g", sampled) + fmt(" (standard error %.3g)", error);
        }
        if (cells && !c.velko_refused_by_rule) {
            Voxels next = counted;
            next.apply(o.op, counted.of(o));
            const double exact = next.volume(), scale = cells * chain.pitch;
            if (c.velko.kind != ResultKind::kFailed && !same_volume(c.velko.volume, exact, scale * scale * scale)) {
                agrees = false;
                why += fmt(" | counted volume %.12g", exact);
            }
            if (!same_volume(c.occ.volume, exact, scale * scale * scale))
                why += fmt(" | Open CASCADE strays from the counted volume %.12g", exact);
            counted = next;
        }
        out.steps.push_back(step + why);
        if (agrees)
            ++out.steps_agreeing;
        else
            out.disagreements.push_back(step + why);
        if (c.velko.kind == ResultKind::kFailed || (!c.velko.valid && c.velko.kind != ResultKind::kNonManifold)) {
            out.stopped = step + why;
            diff_release(before);
            break;
        }
        if (c.velko_refused_by_rule) {
            // The refused step leaves its operands half cut: go on from
            // the solid before it.
            diff_release(current);
            diff_release(block);
            current = before;
            applied.pop_back();
            continue;
        }
        diff_release(before);
        current = result;
        if (c.velko.kind == ResultKind::kEmpty) diff_release(current), current = 0;
    }
    ufo_reset_instances();
    return out;
}

std::string diff_chain_solid_file(const Chain &chain) {
    std::string messages;
    int32_t current = 0;
    {
        OutputCapture capture;
        for (size_t k = 0; k < chain.operands.size(); ++k) {
            const ChainOperand &o = chain.operands[k];
            if (!current) {
                current = make_operand(o);
                continue;
            }
            const int32_t block = make_operand(o), before = diff_duplicate(current);
            int32_t result = 0;
            if (!ufo_boolean(o.op, current, block, &result)) {
                diff_release(current);
                diff_release(block);
                current = before;
                if (capture.text().find("a non-manifold will result") == std::string::npos) break;
                continue;
            }
            diff_release(before);
            current = result;
            if (diff_measure(current).kind == ResultKind::kEmpty) diff_release(current), current = 0;
        }
        messages = capture.text();
    }
    std::string bytes;
    char name[] = "/tmp/velko-chain-XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0) {
        close(fd);
        if (current && ufo_file_write(name, current)) {
            std::ifstream in(name, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        std::remove(name);
    }
    ufo_reset_instances();
    return bytes + messages;
}
