// The two halves of writing a pipe detailing file after the pieces are
// linked: tracing the user's route through them into runs, and writing the
// runs' lines.
#pragma once
#include <string>
#include <vector>

#include "commands/files/detailing/pipe_pieces.h"

// One entry of the route: kind 1 a route point, -1 a branch start, -2 a
// branch end.
struct RouteEntry {
    int kind = 1;
    double point[3] = {0, 0, 0};
};

// What the trace found: the number of runs and, per run (index run - 1),
// the piece its branch leaves from (negative when the leg's to-point is at
// that piece's start; 0 for the main run).
struct TraceResult {
    int runs = 0;
    std::vector<int> leaves_from;
};

// Gives every piece along the route its run and sequence number. false
// after a leg that cannot be traced: message (11,12), the leg's points and
// message (10,1) are printed and *stuck holds the leg's from-point.
bool pipe_route_trace(PieceArray &pieces, const std::vector<RouteEntry> &route, TraceResult *result,
                      double stuck[3]);

// The lines of the file (without the first one, the name line), one per
// written pipe run, bend or component.
std::vector<std::string> pipe_details_lines(const PieceArray &pieces, const TraceResult &trace);
