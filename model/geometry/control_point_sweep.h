// The worker of the solids statement that sweeps a profile along control
// points read from point variables or from a data file, and the statement
// values it reads (filled by the statement's parser before the call).
#pragma once
#include <string>

struct ControlPointSweepRequest {
    int first = 0, last = 0;   // point variables first..last (negative first: the other kind)
    int count = 0;             // points of the data file
    std::string file_name;     // the data file
    double profile[6] = {0, 0, 0, 0, 0, 0};  // the profile vectors
    double twist = 0.0;        // twist angle in degrees
    int check = 0;             // test the solid for self-intersection
    int keep = 0;              // keep the solid and make a solid-instance item
    int layer = 1;             // layer of that item
    int pen_word = 0;          // and its pen word
    std::string solid_name;    // the solid's name for the messages and the item
    int error = 0;             // out: the command's error status (1 failed)
    int instance_id = 0;       // out: the id of the solid-instance item
};

ControlPointSweepRequest &control_point_sweep_request();

extern "C" {
// Builds the swept solid. source_kind 1: the points are the point variables
// of the request; otherwise the data file, whose lines (those starting with
// '#' passed over) hold a flag (non-zero marks the point) and x, y, z. The
// points are made planar (reported and projected); a polygon without a
// plane ends with message (1, 9). The sweep uses min(curve approximation,
// 100) segments and the twist in radians. Every failure prints its message,
// sets the request's error status and the IF-error flag to 1; the point
// array is freed in every case.
void control_point_sweep(const int *source_kind);
}
