// Plot records into drawing primitives: the record stream of a plot file
// (both byte orders) read into the vectors, texts, arcs and polygons that
// ETCH turns into items, with the reference points of its headers and its
// unit word. Reading is bounded by the data: a plot without an end record
// ends at the end of its words, and dash numbers, fill indexes and text
// counts are checked before they are used.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct PlotPrimitive {
    enum Kind { kVector, kText, kArc, kPolygon } kind = kVector;
    int pen = 0;
    int layer = 0;
    std::vector<double> points;  // x, y pairs: a vector's two ends, a polygon's vertices
    double centre[2] = {}, start[2] = {}, radius = 0, sweep = 0;
    double height = 0, ratio = 0, angle = 0;
    int font = 0;
    std::string text;
    int fill = 0, tile = 0;      // polygons
    bool joined = false;         // a vector that continues the one before
};

struct PlotReading {
    int status = 0;              // 0 end reached, 1 bad record
    int units = 0;               // the first units record's word (0: none)
    double reference[6][2] = {}; // 0 plot origin, 1..4 the corners, 5 the centre
    bool header_seen = false;
    std::vector<PlotPrimitive> primitives;
};

// The first word of a file in either byte order: 1 native, 2 swapped (a
// record plot begins with -4, -3, -50 or -60), 0 neither.
int plot_byte_order(int32_t first_word);

// Reads the words (as stored in the file) of a record plot. layer is the
// caller's layer (0: fragment records choose it).
PlotReading plot_records_read(const std::vector<int32_t> &words, bool swapped, int layer);
