// The 28-byte point-and-pen record: three doubles (x, y, z) and one 32-bit
// word (a pen word or a marker) packed without padding, as item blocks,
// kernel arrays and files hold them. Such records often lie at addresses
// that are not 8-byte aligned, so they are read and written only through
// these memcpy accessors, never through casts of their addresses.
#pragma once

#include <cstdint>
#include <cstring>

constexpr int kPointPenRecordSize = 28;

struct PointPen {
    double point[3] = {0.0, 0.0, 0.0};
    int32_t word = 0;
};

// Record k (0-based) of a buffer of packed records.
inline PointPen point_pen_read(const void *records, int k) {
    const unsigned char *p = static_cast<const unsigned char *>(records) + size_t(k) * kPointPenRecordSize;
    PointPen r;
    std::memcpy(r.point, p, 3 * sizeof(double));
    std::memcpy(&r.word, p + 24, sizeof r.word);
    return r;
}

inline void point_pen_write(void *records, int k, const PointPen &r) {
    unsigned char *p = static_cast<unsigned char *>(records) + size_t(k) * kPointPenRecordSize;
    std::memcpy(p, r.point, 3 * sizeof(double));
    std::memcpy(p + 24, &r.word, sizeof r.word);
}
