// Swept shapes: a profile (a circle, a curve item's edge or the wire of a
// profile item's shape) moved along a spine (a segment, an arc or circle
// through three points, or a curve item's edge). Curve profiles give faces,
// profile wires give shells (closed into a solid on request); what is made
// is registered (the target list) and the id of the last face or shell is
// written. Also the dished (elliptical) head and the transition between
// two circles that the pipe items become.
//
// Every curve or profile taken from an item is a placed copy: the stored
// shape never changes. Each operation returns 1 when the sweep was built and
// 0 when an id is in no active list, a spine cannot be made or Open CASCADE
// refuses; nothing is registered then.
#pragma once

#include "exchange/shape/items/shape_placement.h"

int sweep_curve_along_segment(int curve_id, const ShapePlacement &placement, const double start[3],
                              const double end[3], int *id);
int sweep_profile_along_segment(int profile_id, const ShapePlacement &placement, const double start[3],
                                const double end[3], int solid, int *id);
// The spine is the arc first-second-third, or with full_circle set the
// whole circle through the three points.
int revolve_curve(int curve_id, const ShapePlacement &placement, const double first[3], const double second[3],
                  const double third[3], int full_circle, int *id);
int revolve_profile(int profile_id, const ShapePlacement &placement, const double first[3], const double second[3],
                    const double third[3], int solid, int *id);
int sweep_curve_along_curve(int curve_id, const ShapePlacement &placement, int spine_id,
                            const ShapePlacement &spine_placement, int *id);
int sweep_profile_along_curve(int profile_id, const ShapePlacement &placement, int spine_id,
                              const ShapePlacement &spine_placement, int solid, int *id);

extern "C" {
// The head from base centre P0 towards the apex T (depth |P0 T|) with the
// rim through E (radius |P0 E|) about axis A: a quarter ellipse from the
// rim to the top swept round the rim circle. Its shells are registered.
int dished_head_make(const double p0[3], const double t[3], const double e[3], const double a[3], int *id);
// The shell between the circle (c1, n1) through p1 and the circle (c2, n2)
// through p2, swept along the segment from p1 to p2.
int two_circle_sweep_make(const double c1[3], const double n1[3], const double p1[3], const double c2[3],
                          const double n2[3], const double p2[3], int *id);
}
