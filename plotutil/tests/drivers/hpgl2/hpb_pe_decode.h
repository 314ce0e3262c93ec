// Reads back the encoded polylines (PE) in a piece of HP-GL/2 output: the
// points they reach in plotter units, from the first absolute point on,
// each with whether the pen was down on the way there.
#pragma once
#include <string>
#include <vector>

struct PePoint {
    long x, y;
    bool down;
};

// One base-64 number of a PE run starting at *at (six bits per character
// from 63 up, the last character from 191 up, the sign in the lowest bit);
// *at is left after it.
inline long pe_number(const std::string &out, size_t *at) {
    unsigned long long v = 0;
    int shift = 0;
    while (*at < out.size()) {
        const int d = static_cast<unsigned char>(out[(*at)++]);
        if (d >= 63 && d <= 126) {
            v += static_cast<unsigned long long>(d - 63) << shift;
            shift += 6;
            continue;
        }
        v += static_cast<unsigned long long>(d - 191) << shift;
        break;
    }
    return (v & 1) ? -long(v >> 1) : long(v >> 1);
}

inline std::vector<PePoint> pe_points(const std::string &out, long start_x = 0, long start_y = 0) {
    std::vector<PePoint> points;
    long x = start_x, y = start_y;
    for (size_t at = out.find("PE"); at != std::string::npos; at = out.find("PE", at)) {
        size_t i = at + 2;
        bool up = false, absolute = false;
        long pair[2];
        int have = 0;
        while (i < out.size()) {
            const int c = static_cast<unsigned char>(out[i]);
            if (c == '<') { up = true; ++i; continue; }
            if (c == '=') { absolute = true; ++i; continue; }
            if (c < 63 || c > 254 || (c > 126 && c < 191)) break;
            pair[have++] = pe_number(out, &i);
            if (have < 2) continue;
            have = 0;
            if (absolute) x = pair[0], y = pair[1];
            else x += pair[0], y += pair[1];
            points.push_back({x, y, !up});
            up = absolute = false;
        }
        at = i;
    }
    return points;
}
