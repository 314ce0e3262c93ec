// Sorting for the polygon fill: heap sorts in memory, and the merge sort
// of a scratch file of integers through four run files, which keeps one
// buffer of 5000 values however long the file is.
#include <algorithm>
#include <vector>

#include "plotutil/drivers/hpgl2/hpf_fill.h"

namespace {

// One heap sort for every element kind: first(a, b) tells that a belongs
// nearer the heap's root than b, and so nearer the end of the sorted array.
template <class Element, class First>
void heap_sort(Element *a, int n, First first) {
    if (n < 2) return;
    // Moves e down from slot i of a heap whose last index is m, lifting the better child into the
    // gap until neither child belongs above e. Since e is a copy, its old slot may be overwritten.
    auto sift = [&](Element e, int i, int m) {
        while (2 * i + 1 <= m) {
            int c = 2 * i + 1;
            if (c < m && first(a[c + 1], a[c])) ++c;
            if (!first(a[c], e)) break;
            a[i] = a[c];
            i = c;
        }
        a[i] = e;
    };
    for (int i = (n - 1) / 2; i >= 0; --i) sift(a[i], i, n - 1);
    // The root goes to the end of the shrinking heap, so what first() prefers ends up last. With a
    // < b, {3, 1, 2} becomes the heap {1, 3, 2} and then {3, 2, 1}.
    for (int m = n - 1; m >= 1; --m) {
        const Element kept = a[0];
        sift(a[m], 0, m - 1);
        a[m] = kept;
    }
}

struct Crossing {
    int32_t x, kind;
};

}  // namespace

// Sorts in descending order, which the merge, the y table and its binary search depend on.
void heap_sort_ints(int32_t *values, int count) {
    heap_sort(values, count, [](int32_t a, int32_t b) { return a < b; });
}

// Sorts by ascending x and carries each kind along with its x. Crossings with equal x come out in
// no promised order.
void hpf_sort_crossings(int32_t *x, int32_t *kind, int count) {
    if (count < 2) return;
    std::vector<Crossing> pairs(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) pairs[size_t(i)] = {x[i], kind[i]};
    heap_sort(pairs.data(), count, [](const Crossing &a, const Crossing &b) { return a.x > b.x; });
    for (int i = 0; i < count; ++i) {
        x[i] = pairs[size_t(i)].x;
        kind[i] = pairs[size_t(i)].kind;
    }
}

// Equal values must be neighbours, so sort first. {9, 9, 5, 2} becomes {9, 5, 2} and returns 3;
// slots past the returned count keep stale values.
int hpf_unique(int32_t *values, int count) {
    if (count <= 0) return 0;
    int kept = 1;
    for (int i = 1; i < count; ++i)
        if (values[i] != values[kept - 1]) values[kept++] = values[i];
    return kept;
}

// Merges one descending run from each file into one descending run. A value that loses a
// comparison stays held for the next round, and na and nb still count it as unwritten. With {9, 4}
// and {7}, 9 and 7 go out while 4 is held for the tail loop.
bool merge_run_files(std::FILE *a, std::FILE *b, std::FILE *out, int64_t na, int64_t nb) {
    int32_t va = 0, vb = 0;
    bool held_a = false, held_b = false;
    while (na > 0 && nb > 0) {
        if (!held_a) held_a = hpf_read_int(a, &va);
        if (!held_b) held_b = hpf_read_int(b, &vb);
        if (!held_a || !held_b) return false;  // a run shorter than its count
        if (va < vb) {
            if (!hpf_write_ints(out, &vb, 1)) return false;
            held_b = false;
            --nb;
        } else {
            if (!hpf_write_ints(out, &va, 1)) return false;
            held_a = false;
            --na;
        }
    }
    for (; na > 0; --na) {
        // The held value was already taken from the file, so it must go out before another read.
        if (!held_a && !hpf_read_int(a, &va)) return false;
        held_a = false;
        if (!hpf_write_ints(out, &va, 1)) return false;
    }
    for (; nb > 0; --nb) {
        if (!held_b && !hpf_read_int(b, &vb)) return false;
        held_b = false;
        if (!hpf_write_ints(out, &vb, 1)) return false;
    }
    return true;
}

// Merges runs pairwise from one pair of files into the other pair, alternating the output file so
// that the next pass again finds its runs spread over both. Direction 1 reads run1 and run2; the
// other direction reads run3 and run4.
bool hpf_merge_pass(HpfScratch &scratch, int direction, int64_t run_length, int64_t count_a, int64_t count_b,
                    int64_t *out_a, int64_t *out_b) {
    const int from = direction == 1 ? kHpfRun1 : kHpfRun3, to = direction == 1 ? kHpfRun3 : kHpfRun1;
    std::FILE *in[2] = {scratch.reread(from), scratch.reread(from + 1)};
    std::FILE *out[2] = {scratch.rewrite(to), scratch.rewrite(to + 1)};
    if (!in[0] || !in[1] || !out[0] || !out[1]) return false;
    int64_t written[2] = {0, 0};
    int current = 0;
    while (count_a >= run_length && count_b >= run_length) {
        if (!merge_run_files(in[0], in[1], out[current], run_length, run_length)) return false;
        written[current] += 2 * run_length;
        count_a -= run_length;
        count_b -= run_length;
        current = 1 - current;
    }
    // The first file holds as many runs as the second or one more, and just the last run can be
    // short, so a single merge uses up what is left, even when one side is empty.
    if (count_a > 0 || count_b > 0) {
        if (!merge_run_files(in[0], in[1], out[current], count_a, count_b)) return false;
        written[current] += count_a + count_b;
    }
    *out_a = written[0];
    *out_b = written[1];
    return true;
}

// Sorts the first n integers of the file in descending order and puts them back into the same
// file. False means that a scratch file failed, and its contents may then be incomplete.
bool hpf_sort_file(HpfScratch &scratch, int which, int64_t n) {
    if (n <= 0) return true;
    std::vector<int32_t> block(size_t(std::min<int64_t>(n, kHpfRunLength)));
    std::FILE *file = scratch.reread(which);
    if (!file) return false;
    auto read_block = [&](int count) {
        for (int i = 0; i < count; ++i)
            if (!hpf_read_int(file, &block[size_t(i)])) return false;
        return true;
    };
    if (n <= kHpfRunLength) {
        if (!read_block(int(n))) return false;
        heap_sort_ints(block.data(), int(n));
        // rewrite returns the stream that file already points to, so writing through file is
        // valid.
        return scratch.rewrite(which) && hpf_write_ints(file, block.data(), size_t(n));
    }
    std::FILE *runs[2] = {scratch.rewrite(kHpfRun1), scratch.rewrite(kHpfRun2)};
    if (!runs[0] || !runs[1]) return false;
    int64_t counts[2] = {0, 0};
    int target = 0;
    for (int64_t left = n; left > 0; left -= kHpfRunLength) {
        const int count = int(std::min<int64_t>(left, kHpfRunLength));
        if (!read_block(count)) return false;
        heap_sort_ints(block.data(), count);
        if (!hpf_write_ints(runs[target], block.data(), size_t(count))) return false;
        counts[target] += count;
        target = 1 - target;
    }
    int direction = 1;
    // With a run length of 5000, 12000 values start as runs of 5000, 5000 and 2000. The first pass
    // leaves 10000 and 2000, the second one run of 12000.
    for (int64_t length = kHpfRunLength; length < n; length *= 2) {
        if (!hpf_merge_pass(scratch, direction, length, counts[0], counts[1], &counts[0], &counts[1]))
            return false;
        direction = 1 - direction;
    }
    // direction names the pair the next pass would read, so the finished run lies in the first
    // file of that pair.
    std::FILE *sorted = scratch.reread(direction == 1 ? kHpfRun1 : kHpfRun3);
    if (!sorted || !scratch.rewrite(which)) return false;
    for (int64_t i = 0; i < n; ++i) {
        int32_t v;
        if (!hpf_read_int(sorted, &v) || !hpf_write_ints(file, &v, 1)) return false;
    }
    for (int run = kHpfRun1; run <= kHpfRun4; ++run)
        if (!scratch.rewrite(run)) return false;
    return true;
}
