// Reads back what HP-GL/2 output fills: the polygon-mode definitions
// (PM0 ... PM2) with their subpolygons in plotter units, whether each was
// filled (FP before the next definition), and the other instructions in
// order, so that a test can ask which points a fill covers.
#pragma once
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "plotutil/tests/drivers/hpgl2/hpb_pe_decode.h"

// Parses driver output in one left-to-right pass and answers geometric questions about the result.
// hpgl2_read keeps a current position that PE, PD and PA move, and copies it into an open ring
// while polygon mode is on; PM1 and PM2 hand that ring to the latest polygon. The functions after
// it only read the finished polygons. Coverage takes a polygon's rings together, so an inner ring
// cuts a hole, while the area adds the rings up separately.
struct Hpgl2Polygon {
    std::vector<std::vector<std::pair<long, long>>> rings;
    bool filled = false;
};

struct Hpgl2Reading {
    std::vector<Hpgl2Polygon> polygons;
    // Every instruction but PE, with its parameters: "WG800,10,20".
    std::vector<std::string> instructions;
    long pe_points = 0;
};

inline Hpgl2Reading hpgl2_read(const std::string &out) {
    Hpgl2Reading r;
    long x = 0, y = 0;
    bool in_polygon = false;
    std::vector<std::pair<long, long>> ring;
    auto add_point = [&] {
        if (in_polygon) ring.emplace_back(x, y);
    };
    auto close_ring = [&] {
        // A ring of fewer than three points encloses nothing and is dropped. back() needs a
        // polygon to exist, which holds because the callers check in_polygon, set just after PM0
        // adds one.
        if (ring.size() >= 3) r.polygons.back().rings.push_back(ring);
        ring.clear();
    };
    size_t i = 0;
    while (i < out.size()) {
        const unsigned char c = static_cast<unsigned char>(out[i]);
        if (!std::isupper(c) || i + 1 >= out.size() || !std::isupper(static_cast<unsigned char>(out[i + 1]))) {
            ++i;
            continue;
        }
        const std::string name = out.substr(i, 2);
        i += 2;
        if (name == "PE") {
            bool absolute = false;
            long pair[2];
            int have = 0;
            while (i < out.size() && out[i] != ';') {
                const int d0 = static_cast<unsigned char>(out[i]);
                if (d0 == '<') { ++i; continue; }
                if (d0 == '=') { absolute = true; ++i; continue; }
                // A byte outside the two digit ranges ends the PE data unconsumed, and a first
                // coordinate still waiting for its partner is lost with pair.
                if (d0 < 63 || d0 > 254 || (d0 > 126 && d0 < 191)) break;
                pair[have++] = pe_number(out, &i);
                if (have < 2) continue;
                have = 0;
                if (absolute) x = pair[0], y = pair[1];
                else x += pair[0], y += pair[1];
                // The = flag holds for one pair: from (0,0), an absolute 10,20 followed by a plain
                // 5,0 ends at (15,20).
                absolute = false;
                ++r.pe_points;
                add_point();
            }
            continue;
        }
        size_t end = i;
        while (end < out.size() && (std::isdigit(static_cast<unsigned char>(out[end])) || out[end] == '-' ||
                                    out[end] == '.' || out[end] == ','))
            ++end;
        const std::string params = out.substr(i, end - i);
        i = end;
        r.instructions.push_back(name + params);
        if (name == "PM" && params == "0") {
            r.polygons.emplace_back();
            in_polygon = true;
            // PM0 makes the current position the first vertex, so starting at (10,20) and moving
            // by 5,0 and 0,5 gives a ring of three points. After PM1 the ring starts empty and
            // takes its first vertex from the next move.
            ring.assign(1, {x, y});
        } else if (name == "PM" && params == "1") {
            if (in_polygon) close_ring();
        } else if (name == "PM" && params == "2") {
            if (in_polygon) close_ring();
            in_polygon = false;
        } else if (name == "FP") {
            if (!r.polygons.empty()) r.polygons.back().filled = true;
        } else if ((name == "PD" || name == "PA") && !params.empty()) {
            const size_t comma = params.find(',');
            if (comma != std::string::npos) {
                x = std::stol(params.substr(0, comma));
                y = std::stol(params.substr(comma + 1));
                add_point();
            }
        }
    }
    return r;
}

// Whether a filled polygon covers the point, by the odd-even rule over its
// subpolygons (each closed back to its first point).
inline bool hpgl2_covers(const Hpgl2Polygon &p, double px, double py) {
    bool inside = false;
    for (const auto &ring : p.rings)
        for (size_t k = 0; k < ring.size(); ++k) {
            const auto &a = ring[k], &b = ring[(k + 1) % ring.size()];
            // Comparing both ends with the same strict test counts a vertex shared by two edges
            // once and rejects horizontal edges, which also keeps the divisor from being zero.
            if ((a.second > py) != (b.second > py) &&
                px < double(a.first) + (py - double(a.second)) / double(b.second - a.second) * double(b.first - a.first))
                inside = !inside;
        }
    return inside;
}

inline bool hpgl2_filled_at(const Hpgl2Reading &r, double px, double py) {
    for (const Hpgl2Polygon &p : r.polygons)
        if (p.filled && hpgl2_covers(p, px, py)) return true;
    return false;
}

// The area a polygon's subpolygons enclose, each taken positive.
inline double hpgl2_area(const Hpgl2Polygon &p) {
    double total = 0;
    // Winding direction does not matter and holes add: a 10 by 10 square with a 4 by 4 hole gives
    // 116, not 84.
    for (const auto &ring : p.rings) {
        double twice = 0;
        for (size_t k = 0; k < ring.size(); ++k) {
            const auto &a = ring[k], &b = ring[(k + 1) % ring.size()];
            twice += double(a.first) * double(b.second) - double(b.first) * double(a.second);
        }
        total += (twice < 0 ? -twice : twice) / 2;
    }
    return total;
}
