// How the cost of a boolean grows with the holes already cut: a plate with
// N round holes cut one by one, for N = 100 and 200, by the modeller and by
// Open CASCADE on the same facets. Prints each chain's time and slowest
// step, and the growth from 100 to 200 holes beside Open CASCADE's. With
// the argument "modeller" only the modeller's chains run (Open CASCADE's
// take minutes).
#include <cstdio>
#include <cstring>

#include "bench/differential/boolean_differential.h"

int main(int argc, char **argv) {
    const bool occ = !(argc > 1 && std::strcmp(argv[1], "modeller") == 0);
    const HoleChain v100 = diff_hole_chain(100, false), v200 = diff_hole_chain(200, false);
    const HoleChain o100 = occ ? diff_hole_chain(100, true) : HoleChain{}, o200 = occ ? diff_hole_chain(200, true) : HoleChain{};
    std::printf("%-14s %6s %12s %12s %14s\n", "", "holes", "chain s", "slowest ms", "volume");
    const struct {
        const char *who;
        int holes;
        const HoleChain &c;
    } rows[] = {{"modeller", 100, v100}, {"modeller", 200, v200}, {"Open CASCADE", 100, o100}, {"Open CASCADE", 200, o200}};
    for (const auto &r : rows)
        if (r.c.seconds > 0)
            std::printf("%-14s %6d %12.3f %12.3f %14.9f\n", r.who, r.holes, r.c.seconds, 1e3 * r.c.slowest, r.c.volume);
    const double velko = v200.seconds / v100.seconds;
    if (occ) {
        const double reference = o200.seconds / o100.seconds;
        std::printf("growth 100 -> 200 holes: modeller %.2fx, Open CASCADE %.2fx, ratio %.2f\n", velko, reference,
                    velko / reference);
        std::printf("slowest step growth: modeller %.2fx, Open CASCADE %.2fx\n", v200.slowest / v100.slowest,
                    o200.slowest / o100.slowest);
    } else {
        std::printf("growth 100 -> 200 holes: modeller %.2fx; slowest step %.2fx\n", velko,
                    v200.slowest / v100.slowest);
    }
    return v100.volume > 0 && v200.volume > 0 ? 0 : 1;
}
