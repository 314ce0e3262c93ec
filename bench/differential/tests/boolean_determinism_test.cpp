// The same chain of booleans gives the same solid, byte for byte in the
// solid file, whatever the heap looks like: each chain is run, the heap is
// then laid out differently (blocks of varying sizes allocated and kept,
// some of them given back in between) and the chain is run again.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bench/differential/boolean_chains.h"
#include "modeller/ufo_instances.h"

namespace {

// Blocks of sizes from a few bytes to a few record blocks, every third
// given back, so that later allocations land in holes and after them.
class HeapShuffle {
public:
    explicit HeapShuffle(unsigned salt) {
        unsigned x = salt * 2654435761u + 1;
        for (int i = 0; i < 3000; ++i) {
            x = x * 1103515245u + 12345u;
            const size_t size = 8 + (x >> 8) % (i % 4 == 0 ? 20000 : 600);
            kept_.emplace_back(new char[size]);
            kept_.back()[0] = char(i);
        }
        for (size_t i = 0; i < kept_.size(); i += 3) kept_[i].reset();
    }

private:
    std::vector<std::unique_ptr<char[]>> kept_;
};

std::vector<Chain> chains() {
    std::vector<Chain> out;
    // The seven-sided prism less a box, united with a second box.
    Chain three{"prism less a box, with a box", {}, 0.0};
    three.operands.push_back({0,
                              {{0.6938, 3.8005, 0}, {0.6539, 2.2824, 0}, {1.8159, 1.3047, 0}, {3.3048, 1.6036, 0},
                               {3.9994, 2.9540, 0}, {3.3767, 4.3390, 0}, {1.9056, 4.7158, 0}},
                              0.5, 2.0});
    three.operands.push_back(chain_box(1, {1, 3, 0}, {1.5, 3.5, 1}));
    three.operands.push_back(chain_box(0, {1.5, 3, 0}, {2, 3.5, 3.5}));
    out.push_back(three);
    for (unsigned seed : {3u, 17u, 40u}) out.push_back(diff_grid_chain(seed, 8, 0.5, 8));
    for (unsigned seed : {4u, 46u, 99u, 143u, 297u}) out.push_back(diff_prism_chain(seed, 20));
    return out;
}

TEST(BooleanDeterminism, ChainsGiveTheSameFileWhateverTheHeap) {
    std::vector<std::unique_ptr<HeapShuffle>> shuffles;
    for (const Chain &chain : chains()) {
        const std::string first = diff_chain_solid_file(chain);
        ASSERT_GT(first.size(), 280u) << chain.name << ": no solid written";
        for (unsigned salt = 1; salt <= 3; ++salt) {
            shuffles.emplace_back(new HeapShuffle(salt));
            const std::string again = diff_chain_solid_file(chain);
            EXPECT_TRUE(again == first) << chain.name << " differs in run " << salt + 1 << " (" << again.size()
                                        << " bytes against " << first.size() << ")";
        }
    }
    ufo_reset_instances();
}

}  // namespace
