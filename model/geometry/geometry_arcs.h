// Arcs and bends for hidden lines, picking and export: the polyline points
// of an arc and the pick record of an arc or a bend.
#pragma once
#include <vector>

struct ItemRecord;

// What picking reports of an arc or a bend.
struct PickRecord {
    int type = 0;  // absolute type code
    // Arc: radius, centre, start point, end point, middle point (at half the
    // sweep), the start direction and the normal. A full circle has its end
    // and middle points on its start point.
    double radius = 0.0;
    double centre[3] = {0, 0, 0};
    double start[3] = {0, 0, 0};
    double end[3] = {0, 0, 0};
    double middle[3] = {0, 0, 0};
    double direction[3] = {0, 0, 0};
    double normal[3] = {0, 0, 0};
    // Bend: its seven points and its two legs, each from the corner point
    // (the fourth point) to the first and to the third point: their lengths
    // and unit directions.
    double points[7][3] = {};
    double leg_lengths[2] = {0, 0};
    double leg_directions[2][3] = {};
};

// The points of an arc as a polyline: segments = |sweep| / (2 pi) * n
// truncated, made even (an odd count goes up by one), at least 3; *n
// becomes the segment count and points gets segments + 1 points (three
// doubles each) at angles sweep * i / segments: centre + r cos t * start
// direction + r sin t * (normal x start direction). 0 for an item that is
// no arc.
int arc_polyline_points(const ItemRecord *arc, int *n, std::vector<double> *points);

extern "C" {
// The pick record of an arc or a bend. *status 0 done; a null item prints
// message (16, 18) and gives *status 1; other types give *status 1 with
// only the type in the record.
void pick_record_of_item(const ItemRecord *item, PickRecord *record, int *status);
}
