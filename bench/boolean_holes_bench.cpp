// How the cost of a boolean grows with the holes already cut: a plate with
// N round holes cut one by one by the modeller, for N = 100, 200, 400 and
// 800, beside Open CASCADE's one cut of its own plate with all N of its
// own cylinders as tools at once; prints each chain's time, slowest step
// and volume, the ratio of the chain to that one cut, and the chain's
// growth exponent between sizes. With the argument "chains" Open CASCADE
// also cuts its holes one by one for N = 100 and 200 (that takes minutes).
#include <cmath>
#include <cstdio>
#include <cstring>

#include "bench/differential/boolean_differential.h"

int main(int argc, char **argv) {
    const bool occ_chains = argc > 1 && std::strcmp(argv[1], "chains") == 0;
    const int sizes[] = {100, 200, 400, 800};
    std::printf("%6s %12s %12s %14s %12s %14s %8s\n", "holes", "chain s", "slowest ms", "volume", "OCC cut s",
                "OCC volume", "ratio");
    double previous = 0.0;
    int previous_holes = 0;
    bool all_done = true;
    for (int holes : sizes) {
        const HoleChain chain = diff_hole_chain(holes, false);
        const HoleChain one = diff_hole_one_cut(holes);
        all_done = all_done && chain.volume > 0;
        std::printf("%6d %12.3f %12.3f %14.9f %12.3f %14.9f %8.2f\n", holes, chain.seconds, 1e3 * chain.slowest,
                    chain.volume, one.seconds, one.volume, one.seconds > 0 ? chain.seconds / one.seconds : 0.0);
        if (previous > 0 && chain.seconds > 0)
            std::printf("       chain exponent %d -> %d holes: %.2f\n", previous_holes, holes,
                        std::log(chain.seconds / previous) / std::log(double(holes) / previous_holes));
        previous = chain.seconds;
        previous_holes = holes;
    }
    if (occ_chains) {
        const HoleChain o100 = diff_hole_chain(100, true), o200 = diff_hole_chain(200, true);
        std::printf("Open CASCADE one by one: 100 holes %.3f s, 200 holes %.3f s (growth %.2fx)\n", o100.seconds,
                    o200.seconds, o100.seconds > 0 ? o200.seconds / o100.seconds : 0.0);
    }
    return all_done ? 0 : 1;
}
