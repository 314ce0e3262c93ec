// The agreement table of the modeller's booleans with Open CASCADE's: every
// fixed configuration, the full grid of blocks on the step plate, random
// pairs and random chains of 10 and 50 steps from fixed seeds. Prints one
// line per disagreement and the counts per group, and the convex cases
// whose volume and area are judged by clipping one operand by the other
// (where Open CASCADE's own result strays from it); exit status 1 when a
// case disagrees.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/differential/boolean_chains.h"
#include "bench/differential/boolean_differential.h"
#include "modeller/ufo_instances.h"

namespace {

// Cases, those that agree (refusals where both see a non-manifold result
// among them) and the refusals.
struct Tally {
    int cases = 0, agree = 0, refused = 0;
    int clipped = 0, occ_strays = 0;  // convex cases, and those where Open CASCADE strays from the clipped value
};

void run_group(const char *group, const std::vector<DiffCase> &cases, std::vector<std::pair<std::string, Tally>> *table) {
    Tally t;
    for (const DiffCase &c : cases) {
        const Comparison r = diff_run_case(c);
        ++t.cases;
        if (r.agrees) ++t.agree;
        if (r.velko_refused_by_rule) ++t.refused;
        if (r.clipped) ++t.clipped;
        if (r.occ_strays) {
            ++t.occ_strays;
            std::printf("  Open CASCADE strays from the clipped reference: %s: %s\n", c.name.c_str(),
                        describe(r).c_str());
        }
        if (!r.agrees && !r.velko_refused_by_rule) std::printf("  %s: %s\n", c.name.c_str(), describe(r).c_str());
    }
    table->push_back({group, t});
}

// Blocks 3 x 3 x 2 resting on the floor of the step plate's corner at every
// position of a 15 x 15 grid, united with it.
std::vector<DiffCase> step_grid(int op) {
    std::vector<DiffCase> out;
    for (int i = 0; i < 15; ++i)
        for (int j = 0; j < 15; ++j) {
            const double x = 0.5 + 0.5 * i, y = 0.5 + 0.5 * j;
            out.push_back({"grid block at " + std::to_string(x) + " " + std::to_string(y), op,
                           [] {
                               return diff_combine(1, diff_box({0, 0, 0}, {10, 10, 2}), diff_box({-1, -1, 1}, {5, 5, 3}));
                           },
                           [x, y] { return diff_box({x, y, 1}, {x + 3, y + 3, 3}); }});
        }
    return out;
}

}  // namespace

int main(int argc, char **argv) {
    // With an argument, only the fixed cases whose names hold it, each
    // with the modeller's messages.
    // With --chains, only the chains written as data.
    const bool chains_only = argc > 1 && std::string(argv[1]) == "--chains";
    // With --chain grid|prism SEED, every step of that one chain.
    if (argc > 3 && std::string(argv[1]) == "--chain") {
        const unsigned seed = unsigned(std::stoul(argv[3]));
        const bool grid = std::string(argv[2]) == "grid";
        const Chain chain = grid ? diff_grid_chain(seed, 8, 0.5, 6) : diff_prism_chain(seed, 20);
        for (size_t k = 0; k < chain.operands.size(); ++k) {
            const ChainOperand &o = chain.operands[k];
            std::printf("operand %zu op %d z %g..%g:", k, o.op, o.z0, o.z1);
            for (const Point3 &p : o.polygon) std::printf(" (%g,%g)", p[0], p[1]);
            std::printf("\n");
        }
        const ChainOutcome out = diff_run_chain(chain);
        for (const std::string &s : out.steps) std::printf("%s\n", s.c_str());
        std::printf("%s\n", out.stopped.empty() ? "ran to the end" : ("stopped at " + out.stopped).c_str());
        return out.disagreements.empty() && out.stopped.empty() ? 0 : 1;
    }
    if (argc > 1 && !chains_only) {
        for (const DiffCase &c : diff_fixed_cases()) {
            if (c.name.find(argv[1]) == std::string::npos) continue;
            const Comparison r = diff_run_case(c);
            std::printf("%s %s: %s\n%s\n", r.agrees ? "agrees" : "DIFFERS", c.name.c_str(), describe(r).c_str(),
                        r.velko.message.c_str());
        }
        return 0;
    }
    std::vector<std::pair<std::string, Tally>> table;
    if (!chains_only) {
        run_group("fixed configurations", diff_fixed_cases(), &table);
        const char *names[3] = {"step grid union", "step grid difference", "step grid intersection"};
        for (int op = 0; op < 3; ++op) run_group(names[op], step_grid(op), &table);
        run_group("random pairs", diff_random_pairs(11, 500), &table);
    }
    for (int steps : {10, 50}) {
        if (chains_only) break;
        Tally t;
        int chains_done = 0;
        const int count = steps == 10 ? 40 : 6;
        for (int seed = 1; seed <= count; ++seed) {
            const ChainOutcome out = diff_random_chain(100 * steps + seed, steps);
            t.cases += out.steps_run;
            t.agree += out.steps_agreeing;
            if (out.stopped.empty()) ++chains_done;
            else if (out.disagreements.empty())
                std::printf("  chain %d seed %d stopped at %s\n", steps, seed, out.stopped.c_str());
            for (const std::string &d : out.disagreements) std::printf("  chain %d seed %d %s\n", steps, seed, d.c_str());
        }
        std::printf("chains of %d steps: %d of %d ran to the end\n", steps, chains_done, count);
        table.push_back({"chain steps (" + std::to_string(steps) + ")", t});
    }
    // Chains written as data: boxes on a 0.5 grid counted by voxels, and
    // boxes with seven-sided prisms, 20 steps each.
    const struct {
        const char *group;
        int count;
        bool grid;
    } data_chains[] = {{"grid chain steps (8)", 300, true}, {"prism chain steps (20)", 300, false}};
    for (const auto &group : data_chains) {
        Tally t;
        int chains_done = 0;
        for (int seed = 1; seed <= group.count; ++seed) {
            const Chain chain = group.grid ? diff_grid_chain(seed, 8, 0.5, 6) : diff_prism_chain(seed, 20);
            const ChainOutcome out = diff_run_chain(chain);
            t.cases += out.steps_run;
            t.agree += out.steps_agreeing;
            if (out.stopped.empty()) ++chains_done;
            else if (out.disagreements.empty())
                std::printf("  %s stopped at %s\n", chain.name.c_str(), out.stopped.c_str());
            for (const std::string &d : out.disagreements) std::printf("  %s %s\n", chain.name.c_str(), d.c_str());
        }
        std::printf("%s: %d of %d ran to the end\n", group.group, chains_done, group.count);
        table.push_back({group.group, t});
    }
    std::printf("\n%-26s %7s %7s %9s %7s\n", "group", "cases", "agree", "refused", "ratio");
    bool all = true;
    for (const auto &row : table) {
        const Tally &t = row.second;
        std::printf("%-26s %7d %7d %9d %7.3f\n", row.first.c_str(), t.cases, t.agree, t.refused,
                    t.cases ? double(t.agree) / t.cases : 1.0);
        all = all && t.agree == t.cases;
    }
    for (const auto &row : table)
        if (row.second.clipped)
            std::printf("\n%s: %d convex cases judged by the clipped reference; Open CASCADE strays from it in %d\n",
                        row.first.c_str(), row.second.clipped, row.second.occ_strays);
    return all ? 0 : 1;
}
