// The drawing seen in plan as the boundary walk sees it: straight segments
// of vector series and arcs (full circles as two halves), each with its
// item and segment, gathered from a traversal; and the plane geometry the
// walk needs on them: positions along an element and tangents (where the
// walk meets other elements the planar hit primitives say).
#pragma once

#include <vector>

// One element in plan. A segment runs from a to b; an arc from a (at
// start angle) through a signed sweep (positive counter-clockwise) to b.
struct PlanElement {
    int item_id = 0;
    int segment = 0;  // vector series: the segment's end record (1-based); arcs: 0 or the half (1, 2)
    bool arc = false;
    double a[2] = {0, 0}, b[2] = {0, 0};
    double centre[2] = {0, 0};
    double radius = 0, start = 0, sweep = 0;
};

// The tolerances of the element tests: hit is how near two hits along an
// element count as one; touch how far a point may lie off an element and
// still be on it.
struct PlanTolerances {
    double hit = 1e-4;
    double touch = 1e-3;
};

// The elements of the traversal kind (3 PARTITION, 5 FOREGROUND falling back
// to PARTITION, 7 the named index) whose layer is shown. Vector-series
// segments with a drawn end record and two different points; arcs whose
// normal is within 0.999 of the z axis and whose radius exceeds min_radius.
// Points are taken as (p - reference) / scale. 0 on a user break.
int plan_elements_gather(int kind, const char *name, const double reference[2], double scale, double min_radius,
                         std::vector<PlanElement> *out);

// The length of an element (arc length for arcs).
double plan_length(const PlanElement &e);
// The point at position t (0..length) along the element.
void plan_point_at(const PlanElement &e, double t, double p[2]);
// The unit tangent at position t, in the direction of rising t.
void plan_tangent_at(const PlanElement &e, double t, double d[2]);
// The position along the element of a point on (or near) it; for an arc the
// angle from its start in its sweep's sense, in [0, 2 pi), as arc length.
double plan_position(const PlanElement &e, const double p[2]);
// Whether a point lies on the element within the touch tolerance.
bool plan_on_element(const PlanElement &e, const double p[2], double touch);
