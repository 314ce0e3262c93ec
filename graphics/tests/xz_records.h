// Test support: the point records the item builders take, for points in
// the plane y = 0 of the front view.
#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

#include "kernel/containers/arrays.h"

// A new kernel array of 28-byte records: the point (x, 0, z) of each (x, z)
// pair and its pen word (the last word repeats when words runs short). Free
// it with mafree.
inline int xz_point_records(const std::vector<double> &xz, const std::vector<int> &words) {
    const int n = int(xz.size() / 2), size = 28;
    int handle = 0, status = 0;
    maallc(&size, &n, &handle, &status);
    for (int i = 0; i < n; ++i) {
        unsigned char record[28] = {};
        const double p[3] = {xz[2 * size_t(i)], 0, xz[2 * size_t(i) + 1]};
        std::memcpy(record, p, 24);
        const int w = words.empty() ? 0 : words[std::min(size_t(i), words.size() - 1)];
        std::memcpy(record + 24, &w, 4);
        const int at = i + 1, one = 1;
        mastor(&handle, &at, &one, record);
    }
    return handle;
}
