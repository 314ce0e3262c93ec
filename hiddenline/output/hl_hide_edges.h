// Hiding the edges of a hidden-line scene behind its faces: the parts of
// face contour edges, extra segments of faces and polyline segments that lie
// behind a covering face and inside its outline (as seen on the screen) are
// marked hidden (drawn later with the hidden pen) or have their pen cleared
// (not drawn at all). An edge running along a drawn outline edge of the
// covering face, behind it, is always cleared: the covering face draws it.
//
// A segment is the part of an edge between two base nodes; the nodes the
// hiding inserts between them live until the object is drawn.
#pragma once

#include "hiddenline/hl_records.h"

// The screen distance below which two positions count as one: a small part of
// the tile's extent.
double hl_hide_tolerance(void);

// Whether a face can hide anything: not seen edge-on and with a plane that is
// not parallel to the viewing direction.
bool hl_face_hides(const HlObject *face_object);

// Where the items of two faces meet end to end (a pipe and the bend it runs
// into): the end of each item at the joint (1 its start, 2 its end, 0 they
// do not meet) and whether their axes there point opposite ways.
struct HlJoint {
    int end_face = 0, end_cover = 0, opposite = 0;
};

// Hides every drawn edge of face object `face` (contour edges and extra
// segments) behind face object `cover`. clear: clear pens instead of
// marking hidden. At a joint the edges of the face's outline ring there
// are not hidden by the cover's own outline faces at the joint, and those of
// the face's end cap that turn away are hidden. 0 when a node or point could
// not be taken.
int hl_face_edges_vs_face(HlObject *face, const HlObject *cover, int clear, const HlJoint &joint = HlJoint());

// The joint of two axis lists (HlPipeAxis chains through link): the first
// pair of axes, one of each, at one point (within the tile tolerance) and
// parallel; *joint gets the ends they are (the first axis of a list is its
// start) and whether they point opposite ways. false when none meets.
bool hl_find_joint_axes(const HlPipeAxis *a, const HlPipeAxis *b, HlJoint *joint);

// Hides the polyline chain starting at `start` (one segment-start node per
// segment, linked by next_segment) behind face object `cover`; *visible_left
// := whether some coloured node stays visible.
int hl_polylines_vs_face(HlEdge *start, const HlObject *cover, int clear, int *visible_left);

// The depth test of the hiding, exposed for the intersection lines: the
// signed amount by which the screen point (x, z) at depth y lies behind the
// plane of the face (positive behind); in a perspective view in units of the
// inverse depth.
double hl_depth_behind(const HlFace *face, double x, double y, double z);
